#include "export/Exportfile.h"

#include "support/ChildProcess.h"
#include "support/FileContent.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// Two upper-case hex digits of the low 8 bits, then "H".
std::string ByteHex(int value)
{
    char text[4];
    std::snprintf(text, sizeof text, "%02XH", value & 0xFF);
    return text;
}

mode_t Mode(const std::string& fileName)
{
    struct stat info {};
    return stat(fileName.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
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

TEST(Exportfile, TextTakesNumbersAndGrowsPastItsReservedRoom)
{
    ExportText text;
    text.Reserve(8);
    text.Line(Decimal{0}, ",", Decimal{-5}, ",", Decimal{INT64_MIN}, ",", Decimal{INT64_MAX});
    text.Line(HexByte{0}, HexByte{10}, HexByte{255}, HexByte{256}, HexByte{-1}, HexByte{0x1234});
    std::string expected = "0,-5,-9223372036854775808,9223372036854775807\r\n00H0AHFFH00HFFH34H\r\n";
    // Many small parts, far beyond the room reserved.
    for (int i = 0; i < 5000; ++i) {
        text.Append(HexByte{i}, ",");
        expected += ByteHex(i) + ",";
    }
    text.Line();
    expected += "\r\n";
    EXPECT_EQ(text.Text(), expected);
    EXPECT_EQ(text.Take(), expected);
    EXPECT_EQ(text.Text(), "");
}

TEST(Exportfile, TextTakesBytesInHexBinaryAndOctal)
{
    struct Case {
        std::uint8_t value;
        const char* text;
    } cases[] = {
        {0, "0,00000000,000"},   {1, "1,00000001,001"},   {10, "A,00001010,012"},
        {15, "F,00001111,017"},  {16, "10,00010000,020"}, {83, "53,01010011,123"},
        {219, "DB,11011011,333"}, {255, "FF,11111111,377"},
    };
    for (const auto& c : cases) {
        ExportText text;
        text.Append(Hex{c.value}, ",", BinaryByte{c.value}, ",", OctalByte{c.value});
        EXPECT_EQ(text.Text(), c.text) << int(c.value);
    }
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
    TempDir temp;
    std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
    const std::string target = temp.File("site.kav");
    WriteFile(target, "kept");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    const int result = InChildProcess([&] { return WriteExportFile(target, std::string("new\r\n")); });
    if (result == NoChildUser)
        GTEST_SKIP() << "no unprivileged user to write as";
    EXPECT_EQ(result, 0);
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

TEST(Exportfile, AReplacedFileKeepsItsPermissions)
{
    TempDir temp;
    const std::string target = temp.File("site.kav");
    mode_t previous = umask(022);
    for (const mode_t mode : {0640, 0600, 0664, 0604}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        WriteFile(target, "earlier");
        std::filesystem::permissions(target, static_cast<std::filesystem::perms>(mode));
        EXPECT_TRUE(WriteExportFile(target, std::string("new\r\n")));
        EXPECT_EQ(ReadFile(target), "new\r\n");
        EXPECT_EQ(Mode(target), mode);
    }
    umask(previous);
    EXPECT_EQ(FolderEntries(temp.Path()), std::vector<std::string>{"site.kav"});
}

TEST(Exportfile, WritesTheFileASymbolicLinkNames)
{
    // Each link is made in the folder "links"; the files live in "files".
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link, what it names
        const char* written;                                      // the file that gets the text
    } cases[] = {
        {"a relative link", {{"site.kav", "../files/site.kav"}}, "files/site.kav"},
        {"an absolute link", {{"site.kav", "@files/site.kav"}}, "files/site.kav"},
        {"a chain of links", {{"site.kav", "next.kav"}, {"next.kav", "../files/other.kav"}}, "files/other.kav"},
        {"a link to no file yet", {{"site.kav", "../files/new.kav"}}, "files/new.kav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir temp;
        std::filesystem::create_directory(temp.Path() / "links");
        std::filesystem::create_directory(temp.Path() / "files");
        WriteFile(temp.File("files/site.kav"), "earlier, longer text");
        WriteFile(temp.File("files/other.kav"), "earlier, longer text");
        std::filesystem::permissions(temp.File("files/site.kav"), std::filesystem::perms(0640));
        for (const auto& [link, named] : c.links) {
            const std::string to = named[0] == '@' ? temp.File(named.substr(1)) : named;
            std::filesystem::create_symlink(to, temp.Path() / "links" / link);
        }
        const std::vector<std::string> files = FolderEntries(temp.Path() / "files");

        EXPECT_TRUE(WriteExportFile(temp.File("links/site.kav"), std::string("new\r\n")));
        EXPECT_EQ(ReadFile(temp.File(c.written)), "new\r\n");
        for (const auto& [link, named] : c.links) {
            if (!std::filesystem::is_symlink(temp.Path() / "links" / link)) {
                ADD_FAILURE() << link << " is no longer a link";
                continue;
            }
            const std::string to = named[0] == '@' ? temp.File(named.substr(1)) : named;
            EXPECT_EQ(std::filesystem::read_symlink(temp.Path() / "links" / link).string(), to);
        }
        if (std::string(c.written) == "files/site.kav")
            EXPECT_EQ(Mode(temp.File(c.written)), 0640u);
        else
            EXPECT_EQ(ReadFile(temp.File("files/site.kav")), "earlier, longer text");
        // Nothing left behind beside the links or the files.
        EXPECT_EQ(FolderEntries(temp.Path() / "links").size(), c.links.size());
        std::vector<std::string> expected = files;
        const std::string written = std::filesystem::path(c.written).filename().string();
        if (std::find(expected.begin(), expected.end(), written) == expected.end())
            expected.push_back(written);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FolderEntries(temp.Path() / "files"), expected);
    }
}

TEST(Exportfile, ALinkChainThatDoesNotEndIsNotFollowed)
{
    TempDir temp;
    std::filesystem::create_symlink("b.kav", temp.Path() / "a.kav");
    std::filesystem::create_symlink("a.kav", temp.Path() / "b.kav");
    EXPECT_FALSE(WriteExportFile(temp.File("a.kav"), std::string("x\r\n")));
    EXPECT_EQ(FolderEntries(temp.Path()), (std::vector<std::string>{"a.kav", "b.kav"}));
}

TEST(Exportfile, AWritableFileInAFolderThatMayNotBeWrittenIsWrittenInPlace)
{
    // The folder is the test's own; the child that writes may not write it:
    // it is read-only, and when the test runs as root the child runs as
    // "nobody", who owns neither the folder nor the file.
    TempDir temp;
    std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
    const std::filesystem::path folder = temp.Path() / "locked";
    std::filesystem::create_directory(folder);
    const std::string target = (folder / "site.kav").string();
    const std::string text = "new text, shorter\r\n";
    for (const bool fits : {true, false}) {
        SCOPED_TRACE(fits ? "the text fits" : "the disk takes 4 bytes");
        WriteFile(target, "an earlier text, longer than the new one\r\n");
        std::filesystem::permissions(target, std::filesystem::perms(geteuid() == 0 ? 0666 : 0644));
        std::filesystem::permissions(folder, std::filesystem::perms(0555));
        const int result = InChildProcess([&] { return WriteExportFile(target, text); },
                                          fits ? RLIM_INFINITY : 4);
        std::filesystem::permissions(folder, std::filesystem::perms(0755));
        if (result == NoChildUser)
            GTEST_SKIP() << "no unprivileged user to write as";
        if (fits) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(ReadFile(target), text);
        } else {
            // The old text is kept whole, not cut at the limit.
            EXPECT_EQ(result, 0);
            EXPECT_EQ(ReadFile(target), "an earlier text, longer than the new one\r\n");
        }
        EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"site.kav"});
    }
}
