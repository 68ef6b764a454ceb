#include "platform/Exception.h"
#include "platform/FileOpen.h"
#include "platform/SysUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(SysUtils, IntToStrAndHex)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
    EXPECT_EQ(IntToHex(255, 1), "FF");
    EXPECT_EQ(IntToHex(10, 4), "000A");
    EXPECT_EQ(IntToHex(-1, 1), "FFFFFFFF");
}

TEST(SysUtils, StrToIntAcceptsItsForms)
{
    struct Case { const char* text; int value; } cases[] = {
        {"0", 0}, {"42", 42}, {"  42", 42}, {"+7", 7}, {"-7", -7}, {"05", 5},
        {"$1F", 31}, {"0x1f", 31}, {"0X1F", 31}, {"-$10", -16},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"$FFFFFFFF", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(SysUtils, StrToIntRejectsTheRest)
{
    for (const char* text : {"", " ", "-", "$", "0x", "d", "12 ", "1.5", "2147483648", "-2147483649",
                             "$100000000", "\t5", "1e3"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(SysUtils, FileNames)
{
    EXPECT_EQ(ExtractFileExt("/data/CO10site.mdb"), ".mdb");
    EXPECT_EQ(ExtractFileExt("/data.d/site"), "");
    EXPECT_EQ(ExtractFileExt("a.b.TMP"), ".TMP");
    EXPECT_EQ(ExtractFileDir("/data/site.mdb"), "/data");
    EXPECT_EQ(ExtractFileDir("site.mdb"), "");
    EXPECT_EQ(ExtractFileDir("/site.mdb"), "/");
    EXPECT_EQ(ChangeFileExt("/data/site.TMP", ".mdb"), "/data/site.mdb");
    EXPECT_EQ(ChangeFileExt("/data.d/site", ".mdb"), "/data.d/site.mdb");
    // A backslash is part of a name on Linux.
    EXPECT_EQ(ExtractFileDir("C:\\x\\site.mdb"), "");
}

TEST(SysUtils, FileExistsOnlyForRegularFilesDirectoryExistsOnlyForFolders)
{
    TempDir temp;
    const auto& dir = temp.Path();
    std::ofstream(dir / "file").put('x');
    EXPECT_TRUE(FileExists((dir / "file").string()));
    EXPECT_FALSE(FileExists(dir.string()));
    EXPECT_FALSE(FileExists((dir / "missing").string()));
    EXPECT_FALSE(FileExists(""));

    EXPECT_TRUE(DirectoryExists(dir.string()));
    EXPECT_TRUE(DirectoryExists("/"));
    EXPECT_FALSE(DirectoryExists((dir / "file").string()));
    EXPECT_FALSE(DirectoryExists((dir / "missing").string()));
    EXPECT_FALSE(DirectoryExists(""));
}

// The folder's own spelling of a name that matches without regard to case;
// the name itself where the folder holds it exactly, or nothing like it.
TEST(SysUtils, FileNameAsSpelledInTheFolder)
{
    TempDir temp;
    const std::string dir = temp.Path().string();
    for (const char* name : {"DEVICE.MSS", "Device.sig", "device.SIG", "Caf\xC3\xA9.MDB"})
        std::ofstream(temp.Path() / name).put('x');
    std::filesystem::create_directory(temp.Path() / "NOTES.TXT");
    struct Case { const char* name; const char* spelled; } cases[] = {
        {"Device.mss", "DEVICE.MSS"},
        {"DEVICE.MSS", "DEVICE.MSS"},
        {"Device.sig", "Device.sig"}, // held exactly
        {"DEVICE.SIG", "Device.sig"}, // of two spellings, the first in order
        {"caf\xC9.mdb", "Caf\xE9.MDB"},
        {"notes.txt", "notes.txt"}, // a folder is no file
        {"Other.mss", "Other.mss"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileNameAsSpelledIn(dir, c.name), c.spelled) << c.name;
    EXPECT_EQ(FileNameAsSpelledIn(dir + "/missing", "Device.mss"), "Device.mss");
}

TEST(SysUtils, ExecutableDirHoldsThisProgram)
{
    auto dir = ExecutableDir();
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "platform_tests"));
}

TEST(SysUtils, FileNamesReachTheFileSystemInUtf8)
{
    // The system spells "Données" in Windows-1252; the folder on disk is UTF-8.
    TempDir temp;
    std::filesystem::create_directory(temp.Path() / "Donn\xC3\xA9" "es");
    std::ofstream(temp.Path() / "Donn\xC3\xA9" "es" / "site.mdb").put('x');
    const std::string folder = temp.Path().string() + "/Donn\xE9" "es";

    EXPECT_TRUE(DirectoryExists(folder));
    EXPECT_TRUE(FileExists(folder + "/site.mdb"));
    EXPECT_FALSE(FileExists(temp.Path().string() + "/Donn\xC3\xA9" "es/site.mdb"));
    std::ifstream file;
    OpenForReading(file, folder + "/site.mdb");
    EXPECT_EQ(file.get(), 'x');
}
