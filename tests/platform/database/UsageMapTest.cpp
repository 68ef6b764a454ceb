// A table's usage map names the pages that hold its rows. When the map is
// damaged (a type the library does not know, a pointer to some other row or
// page), the rows read are still the table's own, found on its data pages,
// or the layer's error naming the table: never rows of another page.

#include "platform/database/DatabaseError.h"

#include "DatabaseFixture.h"
#include "support/FileContent.h"
#include "support/JetWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kUsedMapPointer = 55; // in a Jet 4 table definition
constexpr int kRows = 300;                  // three data pages of each table

JetTable Table(const std::string& name, const std::string& prefix)
{
    JetTable table{name, {{"GeogAddress", FieldType::Text, 20}, {"Number", FieldType::LongInteger}}, {}};
    for (int i = 0; i < kRows; ++i)
        table.rows.push_back({Variant(prefix + std::to_string(i)), Variant(i)});
    return table;
}

// tblA and tblB, each on pages of its own; tblA's usage map is damaged.
class UsageMap : public DatabaseFixture {
protected:
    UsageMap()
    {
        const std::vector<std::uint32_t> definitions = WriteJetDatabase(m_file, {Table("tblA", "A/"), Table("tblB", "B/")});
        m_bytes = ReadFile(m_file);
        m_pointer = definitions[0] * kPage + kUsedMapPointer;
        m_otherPointer = definitions[1] * kPage + kUsedMapPointer;
        m_map = UsedMapStart(m_bytes, definitions[0]);
    }

    // The GeogAddress of every row of a table, then the layer's error when
    // it raised one.
    std::vector<std::string> Rows(const std::string& bytes, const std::string& table)
    {
        WriteFile(m_file, bytes);
        std::vector<std::string> rows;
        try {
            m_connection.Close();
            OpenFile(m_file);
            OpenTable(table);
            for (; !m_table.Eof(); m_table.Next())
                rows.push_back(m_table.FieldByName("GeogAddress").AsString());
        } catch (const EDatabaseError& e) {
            rows.push_back(e.Message());
        }
        return rows;
    }

    static std::vector<std::string> Expected(const std::string& prefix)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < kRows; ++i)
            rows.push_back(prefix + std::to_string(i));
        return rows;
    }

    std::string WithByte(std::size_t at, unsigned char value) const
    {
        std::string bytes = m_bytes;
        bytes[at] = static_cast<char>(value);
        return bytes;
    }
    std::string WithPointer(std::uint32_t pointer) const
    {
        std::string bytes = m_bytes;
        PutLittleEndian(bytes, m_pointer, pointer, 4);
        return bytes;
    }

    // Whether a read gave only rows of tblA, in the order of its pages, and
    // at most then the layer's error naming tblA.
    ::testing::AssertionResult OwnRowsOrError(std::vector<std::string> rows) const
    {
        if (!rows.empty() && rows.back().find("Table 'tblA' in '" + m_file + "'") == 0)
            rows.pop_back();
        const std::vector<std::string> own = Expected("A/");
        auto next = own.begin();
        for (const std::string& row : rows) {
            next = std::find(next, own.end(), row);
            if (next == own.end())
                return ::testing::AssertionFailure() << "read '" << row << "'";
            ++next;
        }
        return ::testing::AssertionSuccess();
    }

    TempDir m_folder;
    std::string m_file = m_folder.File("maps.mdb");
    std::string m_bytes;
    std::size_t m_pointer = 0;      // of tblA's used map, in its definition
    std::size_t m_otherPointer = 0; // of tblB's
    std::size_t m_map = 0;          // where tblA's used map starts
};

} // namespace

// The library walks every page of the file when it cannot walk the map;
// the rows of the table's own pages are its rows.
TEST_F(UsageMap, ReadsTheTablesOwnPagesWhateverTheMapSays)
{
    const std::uint32_t fileMap = 1 << 8; // row 0 of page 1 names every page
    const std::uint32_t otherMap = GetLittleEndian(m_bytes, m_otherPointer, 4);
    const std::uint32_t dataRow = static_cast<std::uint32_t>((m_otherPointer / kPage + 1) << 8); // of tblB
    const std::string refused = "Table 'tblA' in '" + m_file + "' cannot be read";
    struct Case { std::string bytes; std::vector<std::string> rows; const char* what; } cases[] = {
        {m_bytes, Expected("A/"), "the file as written"},
        {WithByte(m_map, 7), Expected("A/"), "a map type the library does not know"},
        {WithByte(m_map, 0xFF), Expected("A/"), "a map type the library does not know"},
        {WithPointer(fileMap), Expected("A/"), "the map of the whole file"},
        {WithPointer(dataRow), Expected("A/"), "a data row of another table"},
        {WithPointer(otherMap), {}, "the map of another table"},
        {WithPointer(static_cast<std::uint32_t>((m_bytes.size() / kPage + 5) << 8)), {refused}, "a page past the end"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rows(c.bytes, "tblA"), c.rows) << c.what;
}

// Every byte of the map's start and every row of the page of maps as the
// map: the table's own rows or an error naming it.
TEST_F(UsageMap, NeverReadsAnotherPagesRows)
{
    for (std::size_t at = m_map; at < m_map + 12; ++at)
        for (unsigned char value : {0x00, 0x01, 0x02, 0x05, 0x80, 0xFF})
            EXPECT_TRUE(OwnRowsOrError(Rows(WithByte(at, value), "tblA"))) << "byte " << at - m_map << " " << int{value};
    for (std::uint32_t pointer = 1 << 8; pointer < (1 << 8) + 8; ++pointer)
        EXPECT_TRUE(OwnRowsOrError(Rows(WithPointer(pointer), "tblA"))) << "map row " << (pointer & 0xFF);
    for (std::uint32_t page = 0; page < m_bytes.size() / kPage + 2; ++page)
        EXPECT_TRUE(OwnRowsOrError(Rows(WithPointer(page << 8), "tblA"))) << "page " << page;
}

// Searches go back to the rows they found, and two cursors read the file
// in turns, each from its own page.
TEST_F(UsageMap, FindsAndReadsInTurnsWithoutTheMap)
{
    WriteFile(m_file, WithByte(m_map, 7));
    OpenFile(m_file);
    OpenTable("tblA");
    for (int i : {250, 5, 299, 120}) {
        const std::string value = "A/" + std::to_string(i);
        ASSERT_TRUE(m_table.Locate("GeogAddress", value)) << value;
        EXPECT_EQ(m_table.FieldByName("Number").AsInteger(), i);
        m_table.Next();
        if (i + 1 < kRows) {
            EXPECT_EQ(m_table.FieldByName("GeogAddress").AsString(), "A/" + std::to_string(i + 1));
        }
    }
    m_table.First();
    AdoTable other;
    other.SetConnection(&m_connection);
    other.SetTableName("tblB");
    other.Open();
    for (int i = 0; i < kRows; ++i, m_table.Next(), other.Next()) {
        ASSERT_FALSE(m_table.Eof() || other.Eof()) << i;
        EXPECT_EQ(m_table.FieldByName("GeogAddress").AsString(), "A/" + std::to_string(i));
        EXPECT_EQ(other.FieldByName("GeogAddress").AsString(), "B/" + std::to_string(i));
    }
    EXPECT_TRUE(m_table.Eof() && other.Eof());
}
