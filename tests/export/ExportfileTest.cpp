#include "export/Exportfile.h"

#include "support/FileContent.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// Names in a folder, so that a test sees any file left behind.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(Exportfile, LinkNumberIsTheTopTwoBits)
{
    struct Case { std::uint8_t address; std::uint8_t link; } cases[] = {
        {0x00, 0}, {0x3F, 0}, {0x40, 1}, {0x7F, 1}, {0x80, 2}, {0xBF, 2}, {0xC0, 3}, {0xFF, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLinkNumber(c.address), c.link) << int(c.address);
    EXPECT_STREQ(NotSpecifiedText, "Not Specified");
}

TEST(Exportfile, TextLinesEndInCrLf)
{
    ExportText text;
    text.Line("! Header");
    text.Line();
    text.Line("4", "\t\t", "! Data Issue Number");
    std::string value = "\t";
    text.Line(value, std::string_view("x"));
    text.Append("; End of File");
    EXPECT_EQ(text.Text(), "! Header\r\n\r\n4\t\t! Data Issue Number\r\n\tx\r\n; End of File");
    EXPECT_EQ(text.Take(), "! Header\r\n\r\n4\t\t! Data Issue Number\r\n\tx\r\n; End of File");
}

TEST(Exportfile, WriteReplacesTheTargetWithTheExactBytes)
{
    TempDir temp;
    const std::string target = temp.File("site.kav");
    WriteFile(target, "an earlier, longer file that must go entirely\n");
    const std::string bytes = std::string("a\r\nb\r\r\n\xE9\xFF") + '\0' + "end\r\n";

    EXPECT_TRUE(WriteExportFile(target, bytes));
    EXPECT_EQ(ReadFile(target), bytes);
    EXPECT_EQ(FolderEntries(temp.Path()), std::vector<std::string>{"site.kav"});

    // An empty text gives an empty file; a new target is created.
    EXPECT_TRUE(WriteExportFile(target, std::string()));
    EXPECT_EQ(std::filesystem::file_size(target), 0u);
    EXPECT_TRUE(WriteExportFile(temp.File("new.cfg"), std::string("x\r\n")));
    EXPECT_EQ(ReadFile(temp.File("new.cfg")), "x\r\n");
}

TEST(Exportfile, WritesIntoAFolderWhoseNameIsNotAscii)
{
    TempDir temp;
    std::filesystem::create_directory(temp.Path() / "Donn\xC3\xA9" "es");
    EXPECT_TRUE(WriteExportFile(temp.Path().string() + "/Donn\xE9" "es/site.kav", std::string("x\r\n")));
    EXPECT_EQ(ReadFile((temp.Path() / "Donn\xC3\xA9" "es" / "site.kav").string()), "x\r\n");
    EXPECT_EQ(FolderEntries(temp.Path() / "Donn\xC3\xA9" "es"), std::vector<std::string>{"site.kav"});
}

TEST(Exportfile, NoFileDueOpensNothing)
{
    TempDir temp;
    const std::string target = temp.File("site.kav");
    WriteFile(target, "kept");
    auto before = std::filesystem::last_write_time(target);

    EXPECT_TRUE(WriteExportFile(target, std::nullopt));
    EXPECT_TRUE(WriteExportFile(temp.File("missing.kav"), std::nullopt));
    EXPECT_EQ(ReadFile(target), "kept");
    EXPECT_EQ(std::filesystem::last_write_time(target), before);
    EXPECT_EQ(FolderEntries(temp.Path()), std::vector<std::string>{"site.kav"});
}

TEST(Exportfile, FailedWriteReturnsFalseAndLeavesNoFile)
{
    TempDir temp;
    // The target's folder is a regular file.
    WriteFile(temp.File("plain"), "x");
    EXPECT_FALSE(WriteExportFile(temp.File("plain") + "/site.kav", std::string("text\r\n")));
    // The target is a folder.
    std::filesystem::create_directory(temp.File("folder.kav"));
    EXPECT_FALSE(WriteExportFile(temp.File("folder.kav"), std::string("text\r\n")));
    EXPECT_TRUE(std::filesystem::is_empty(temp.File("folder.kav")));
    // No name at all.
    EXPECT_FALSE(WriteExportFile("", std::string("text\r\n")));
    EXPECT_EQ(FolderEntries(temp.Path()), (std::vector<std::string>{"folder.kav", "plain"}));
    EXPECT_EQ(ReadFile(temp.File("plain")), "x");
}

TEST(Exportfile, ReadOnlyTargetIsKept)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    TempDir temp;
    const std::string target = temp.File("site.kav");
    WriteFile(target, "kept");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    EXPECT_FALSE(WriteExportFile(target, std::string("new\r\n")));
    EXPECT_EQ(ReadFile(target), "kept");
    EXPECT_EQ(FolderEntries(temp.Path()), std::vector<std::string>{"site.kav"});
}

TEST(Exportfile, NewFileTakesTheUsersUmask)
{
    TempDir temp;
    mode_t previous = umask(022);
    bool written = WriteExportFile(temp.File("site.kav"), std::string("x\r\n"));
    umask(previous);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(stat(temp.File("site.kav").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}
