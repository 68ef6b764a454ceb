#include "platform/database/DatabaseError.h"

#include "DatabaseFixture.h"
#include "support/FileContent.h"
#include "support/JetWriter.h"
#include "support/SiteDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

class BadFile : public DatabaseFixture {
protected:
    BadFile()
    {
        SiteDatabase site;
        for (int i = 0; i < 400; ++i)
            site.AddRow("tblSite", {{"GeogAddress", "M25/4711A"}, {"DevAddress", "001"}, {"NumLanes", i}});
        site.Write(m_good);
        m_bytes = ReadFile(m_good);
    }

    // Opens the file and reads every table: the layer's error or success,
    // never a crash.
    std::string OpenAndReadAll(const std::string& fileName)
    {
        try {
            m_connection.Close();
            OpenFile(fileName);
            for (const std::string& name : SiteDatabase::RequiredTables()) {
                OpenTable(name);
                for (; !m_table.Eof(); m_table.Next())
                    m_table.FindField("DevAddress");
            }
            return "";
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
    }

    TempDir m_folder;
    std::string m_good = m_folder.File("good.mdb");
    std::string m_bytes;
};

} // namespace

TEST_F(BadFile, TheGoodFileReads)
{
    EXPECT_EQ(OpenAndReadAll(m_good), "");
}

TEST_F(BadFile, RefusesFilesThatAreNoDatabase)
{
    const std::string bad = m_folder.File("bad.mdb");
    struct Case { std::string bytes; const char* message; } cases[] = {
        {"", "' is not a valid Access database (the file is empty)"},
        {m_bytes.substr(0, m_bytes.size() - 100), "' is not a valid Access database (the file is truncated)"},
        {m_bytes.substr(0, 5000), "' is not a valid Access database (the file is truncated)"},
        {m_bytes.substr(0, 4096), "' is not a valid Access database (the file is truncated)"},
        {RandomBytes(64 * 1024, 1), "' is not a valid Access database"},
        {std::string(m_bytes.size(), '\0'), "' is not a valid Access database (its catalog cannot be read)"},
        {"Provider=Microsoft.Jet.OLEDB.4.0\r\n", "' is not a valid Access database"},
    };
    for (const auto& c : cases) {
        WriteFile(bad, c.bytes);
        EXPECT_EQ(OpenAndReadAll(bad), "'" + bad + c.message) << c.bytes.size() << " bytes";
        EXPECT_FALSE(m_connection.Connected());
    }
    EXPECT_EQ(OpenAndReadAll(m_folder.File("missing.mdb")), "Could not find file '" + m_folder.File("missing.mdb") + "'");
}

TEST_F(BadFile, ReportsTablesCutOffAtAPageBoundary)
{
    const std::string bad = m_folder.File("cut.mdb");
    WriteFile(bad, m_bytes.substr(0, m_bytes.size() - 3 * 4096));
    const std::string message = OpenAndReadAll(bad);
    EXPECT_EQ(message, "'" + bad + "' is not a valid Access database (its catalog is damaged)");
}

// The property blobs of the catalog carry lengths that mdbtools follows
// unchecked; ones that run past their record or do not advance are damage.
TEST_F(BadFile, RefusesDamagedPropertyBlobs)
{
    // The first blob, inline in its table's catalog row: the record of
    // property names at offset 4, then the block of the first column: its
    // name's length at 64, the name, the record of its Required value.
    const std::size_t blob = m_bytes.find(std::string("MR2\0", 4));
    ASSERT_NE(blob, std::string::npos);
    const std::size_t required = 66 + GetLittleEndian(m_bytes, blob + 64, 2);
    ASSERT_EQ(GetLittleEndian(m_bytes, blob + required, 2), 9u);
    struct Case { std::size_t offset; std::uint32_t value; int size; const char* what; } cases[] = {
        {4, 0, 4, "a record of length 0"},
        {4, 0x7FFF, 4, "a record past the blob's end"},
        {10, 0x7FFF, 2, "a name past its record's end"},
        {required, 0, 2, "a value record of length 0"},
    };
    const std::string bad = m_folder.File("props.mdb");
    for (const auto& c : cases) {
        std::string bytes = m_bytes;
        PutLittleEndian(bytes, blob + c.offset, c.value, c.size);
        WriteFile(bad, bytes);
        EXPECT_EQ(OpenAndReadAll(bad), "'" + bad + "' is not a valid Access database (its catalog is damaged)")
            << c.what;
    }
}

// mdbtools reads a table through its usage map without checking that the
// map was found: here the catalog's and tblCo's maps are rows of no bytes.
TEST_F(BadFile, RefusesTablesWithoutUsageMap)
{
    // Page 1 holds the file's map, then a used and a free map per table:
    // the catalog's used map is row 1, tblCo's row 3.
    struct Case { std::size_t row; std::string message; } cases[] = {
        {1, "' is not a valid Access database (its catalog is damaged)"},
        {3, "Table 'tblCo' in '" + m_folder.File("maps.mdb") + "' cannot be read"},
    };
    const std::string bad = m_folder.File("maps.mdb");
    for (const auto& c : cases) {
        std::string bytes = m_bytes;
        const std::size_t offsets = 4096 + 14;
        PutLittleEndian(bytes, offsets + 2 * c.row, GetLittleEndian(bytes, offsets + 2 * (c.row - 1), 2), 2);
        WriteFile(bad, bytes);
        const std::string message = OpenAndReadAll(bad);
        EXPECT_EQ(message, c.row == 1 ? "'" + bad + c.message : c.message) << "row " << c.row;
    }
}

// A long property blob is a chain of rows on long-value pages; one that
// comes back to itself would be followed for ever.
TEST_F(BadFile, RefusesALongValueChainThatNeverEnds)
{
    // The first long-value page's row 0 is the last piece of the first long
    // blob (tblSiteDefaults'): point it at itself.
    std::size_t page = 3;
    while (page * 4096 < m_bytes.size() && m_bytes.compare(page * 4096 + 4, 4, "LVAL") != 0)
        ++page;
    ASSERT_LT(page * 4096, m_bytes.size());
    const std::size_t row = page * 4096 + GetLittleEndian(m_bytes, page * 4096 + 14, 2);
    ASSERT_EQ(m_bytes.compare(row, 4, std::string(4, '\0')), 0);
    std::string bytes = m_bytes;
    PutLittleEndian(bytes, row, static_cast<std::uint32_t>(page << 8), 4);
    const std::string bad = m_folder.File("chain.mdb");
    WriteFile(bad, bytes);
    EXPECT_EQ(OpenAndReadAll(bad), "'" + bad + "' is not a valid Access database (its catalog is damaged)");
}

// mdbtools follows a memo's chain of long-value rows until it has read the
// memo's length; a row of no data that leads back to itself never gets there.
TEST_F(BadFile, RefusesAMemoWhoseChainNeverEnds)
{
    const std::string file = m_folder.File("memo.mdb");
    WriteJetDatabase(file, {{"tblNotes", {{"Note", FieldType::Memo}}, {{std::string(3000, 'n')}}}});
    std::string bytes = ReadFile(file);
    // The memo's last piece is row 0 of the first long-value page: make it
    // the page's last 4 bytes, pointing at itself.
    std::size_t page = 3;
    while (page * 4096 < bytes.size() && bytes.compare(page * 4096 + 4, 4, "LVAL") != 0)
        ++page;
    ASSERT_LT(page * 4096, bytes.size());
    PutLittleEndian(bytes, page * 4096 + 14, 4092, 2);
    PutLittleEndian(bytes, page * 4096 + 4092, static_cast<std::uint32_t>(page << 8), 4);
    WriteFile(file, bytes);
    m_connection.Close();
    OpenFile(file);
    try {
        OpenTable("tblNotes");
        ADD_FAILURE() << "read a memo whose chain never ends";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Table 'tblNotes' in '" + file + "' is damaged: a value of column 'Note' never ends");
    }
}

// A row whose variable-column offset lies past the next one: mdbtools hands
// out a value of negative length that starts past the page.
TEST_F(BadFile, RefusesAValueThatEndsBeforeItStarts)
{
    const std::string file = m_folder.File("offsets.mdb");
    WriteJetDatabase(file, {{"tblNotes", {{"Note", FieldType::Memo}}, {{"x"}}}});
    std::string bytes = ReadFile(file);
    // The row is the last of page 4 (after the table's definition on page 3):
    // its null mask, its count of variable columns, then the offset of Note.
    PutLittleEndian(bytes, 4 * 4096 + 4096 - 5, 0xF000, 2);
    WriteFile(file, bytes);
    m_connection.Close();
    OpenFile(file);
    try {
        OpenTable("tblNotes");
        ADD_FAILURE() << "read a value that ends before it starts";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Table 'tblNotes' in '" + file + "' is damaged: a value of column 'Note' is cut short");
    }
}

// A block of properties that gives one property twice: mdbtools would lose a
// value and a name on every open.
TEST_F(BadFile, RefusesAPropertyGivenTwice)
{
    const std::string file = m_folder.File("twice.mdb");
    WriteJetDatabase(file, {{"tblCount", {{"Count", FieldType::LongInteger, 0, "15"}}, {{1}}}});
    std::string bytes = ReadFile(file);
    // The column's block: its name's length at 64, the name, its
    // DefaultValue, then its Required, which is made a second DefaultValue.
    const std::size_t blob = bytes.find(std::string("MR2\0", 4));
    ASSERT_NE(blob, std::string::npos);
    const std::size_t defaultValue = blob + 66 + GetLittleEndian(bytes, blob + 64, 2);
    const std::size_t required = defaultValue + GetLittleEndian(bytes, defaultValue, 2);
    ASSERT_EQ(GetLittleEndian(bytes, defaultValue + 4, 2), 0u);
    ASSERT_EQ(GetLittleEndian(bytes, required + 4, 2), 1u);
    PutLittleEndian(bytes, required + 4, 0, 2);
    WriteFile(file, bytes);
    m_connection.Close();
    try {
        OpenFile(file);
        ADD_FAILURE() << "opened a file whose properties give one twice";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "'" + file + "' is not a valid Access database (its catalog is damaged)");
    }
}

// Pages overwritten with random bytes after the header: whatever mdbtools
// makes of them, the layer gives its error or rows, and never crashes.
TEST_F(BadFile, SurvivesDamagedPages)
{
    const std::string bad = m_folder.File("damaged.mdb");
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::string bytes = m_bytes;
        std::mt19937 random(seed);
        const std::size_t page = 1 + random() % (bytes.size() / 4096 - 1);
        const std::string noise = RandomBytes(seed % 2 ? 4096 : 64, seed);
        bytes.replace(page * 4096 + (seed % 2 ? 0 : random() % 4000), noise.size(), noise);
        WriteFile(bad, bytes);
        OpenAndReadAll(bad);
    }
}

// A table of 300 rows alone in its file: its definition on page 3, its used
// usage map row 3 of page 1, its rows on the pages after.
class TablePages : public DatabaseFixture {
protected:
    TablePages()
    {
        JetTable table{"tblSite", {{"GeogAddress", FieldType::Text, 20}, {"NumLanes", FieldType::Integer}}, {}};
        for (int i = 0; i < 300; ++i)
            table.rows.push_back({Variant("M25/" + std::to_string(i)), Variant(i % 7)});
        WriteJetDatabase(m_file, {table});
        m_bytes = ReadFile(m_file);
    }
    // Reads the whole table: the number of rows, or the layer's error.
    std::string ReadRows(const std::string& bytes)
    {
        WriteFile(m_file, bytes);
        try {
            m_connection.Close();
            OpenFile(m_file);
            OpenTable("tblSite");
            int rows = 0;
            for (; !m_table.Eof(); m_table.Next())
                if (m_table.FieldByName("GeogAddress").AsString() == "M25/" + std::to_string(rows))
                    ++rows;
            return std::to_string(rows) + " rows";
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
    }

    TempDir m_folder;
    std::string m_file = m_folder.File("pages.mdb");
    std::string m_bytes;
};

// The row count of the definition may be stale after an unclean close; only
// a page the usage map names and the file lacks is damage.
TEST_F(TablePages, ReadsTheRowsOfPagesThatArePresent)
{
    constexpr std::size_t page = 4096;
    const std::size_t rowCount = 3 * page + 16;
    const std::size_t map = UsedMapStart(m_bytes, 3);
    ASSERT_EQ(m_bytes[map], 0); // a map of one bit per page from its first page
    const std::uint32_t firstPage = static_cast<unsigned char>(m_bytes[map + 1]);
    const std::size_t pages = m_bytes.size() / page;
    auto withPage = [&](std::string bytes, std::size_t number) {
        const std::size_t bit = number - firstPage;
        bytes[map + 5 + bit / 8] = static_cast<char>(bytes[map + 5 + bit / 8] | 1 << bit % 8);
        return bytes;
    };
    auto withCount = [&](std::string bytes, std::uint32_t count) {
        PutLittleEndian(bytes, rowCount, count, 4);
        return bytes;
    };
    const std::string damaged = "Table 'tblSite' in '" + m_file + "' is damaged: its page ";
    struct Case { std::string bytes; std::string result; const char* what; } cases[] = {
        {m_bytes, "300 rows", "the file as written"},
        {withCount(m_bytes, 1000), "300 rows", "a count above the rows"},
        {withCount(m_bytes, 0), "300 rows", "a count below the rows"},
        {withPage(m_bytes, pages + 3), damaged + std::to_string(pages + 3) + " cannot be read", "a page past the end"},
        {withPage(withCount(m_bytes, 1000), pages), damaged + std::to_string(pages) + " cannot be read",
         "a page past the end and a count above the rows"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadRows(c.bytes), c.result) << c.what;
}

// The library takes a file it may not read for no database at all: the user
// is told that it cannot be opened, and why. Root may read every file, so
// there the file is opened by a child process that runs as user nobody.
TEST_F(TablePages, TellsWhyAFileCannotBeOpened)
{
    auto openMessage = [this] {
        try {
            m_connection.Close();
            OpenFile(m_file);
            return std::string("opened");
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
    };
    const std::string expected = "Could not open file '" + m_file + "': Permission denied";
    namespace fs = std::filesystem;
    fs::permissions(m_file, fs::perms::owner_write);
    if (geteuid() != 0) {
        EXPECT_EQ(openMessage(), expected);
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "running as root without a user 'nobody' to give the file to: skipped";
    fs::permissions(m_folder.Path(), fs::perms::others_exec, fs::perm_options::add); // nobody may reach the file
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
            _exit(2);
        const std::string message = openMessage();
        _exit(write(channel[1], message.data(), message.size()) == static_cast<ssize_t>(message.size()) ? 0 : 3);
    }
    close(channel[1]);
    std::string message;
    char buffer[256];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with " << status;
    EXPECT_EQ(message, expected);
}
