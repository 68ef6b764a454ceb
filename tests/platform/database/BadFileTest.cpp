#include "platform/database/DatabaseError.h"

#include "DatabaseFixture.h"
#include "support/SiteDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

std::string ReadAll(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteAll(const std::string& fileName, const std::string& bytes)
{
    std::ofstream(fileName, std::ios::binary | std::ios::trunc) << bytes;
}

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
        m_bytes = ReadAll(m_good);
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
        WriteAll(bad, c.bytes);
        EXPECT_EQ(OpenAndReadAll(bad), "'" + bad + c.message) << c.bytes.size() << " bytes";
        EXPECT_FALSE(m_connection.Connected());
    }
    EXPECT_EQ(OpenAndReadAll(m_folder.File("missing.mdb")), "Could not find file '" + m_folder.File("missing.mdb") + "'");
}

TEST_F(BadFile, ReportsTablesCutOffAtAPageBoundary)
{
    const std::string bad = m_folder.File("cut.mdb");
    WriteAll(bad, m_bytes.substr(0, m_bytes.size() - 3 * 4096));
    const std::string message = OpenAndReadAll(bad);
    EXPECT_EQ(message, "'" + bad + "' is not a valid Access database (its catalog is damaged)");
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
        WriteAll(bad, bytes);
        OpenAndReadAll(bad);
    }
}
