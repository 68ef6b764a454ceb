#include "platform/database/AdoConnection.h"
#include "platform/database/AdoTable.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/FieldConversions.h"

#include "DatabaseFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Real files written by Access itself, kept outside the repository.
std::string AccessFile(const std::string& name)
{
    return std::string(QELM2_SHARED_TEST_DATA) + "/access/" + name;
}

#define REQUIRE_ACCESS_FILE(name)                                                                            \
    if (!std::filesystem::exists(AccessFile(name)))                                                          \
    GTEST_SKIP() << "Access test file " << AccessFile(name) << " is absent; the tests on real files are skipped"

class RealFile : public DatabaseFixture {
protected:
    void OpenFile(const std::string& name) { DatabaseFixture::OpenFile(AccessFile(name)); }
    std::vector<std::string> ColumnTexts(const std::string& column)
    {
        std::vector<std::string> texts;
        for (m_table.First(); !m_table.Eof(); m_table.Next())
            texts.push_back(m_table.FieldByName(column).AsString());
        return texts;
    }
};

} // namespace

TEST_F(RealFile, ListsUserTablesOnly)
{
    REQUIRE_ACCESS_FILE("testV2000.mdb");
    OpenFile("testV2000.mdb");
    std::vector<std::string> names;
    m_connection.GetTableNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Table1", "Table2", "Table3", "Table4"}));
}

TEST_F(RealFile, ReadsEveryScalarType)
{
    REQUIRE_ACCESS_FILE("testV2000.mdb");
    OpenFile("testV2000.mdb");
    OpenTable("table1");
    struct Column { const char* name; FieldType type; const char* first; const char* second; } columns[] = {
        {"A", FieldType::Text, "abcdefg", "a"},
        {"B", FieldType::Text, "hijklmnop", "b"},
        {"C", FieldType::Byte, "2", "0"},
        {"D", FieldType::Integer, "222", "0"},
        {"E", FieldType::LongInteger, "333333333", "0"},
        {"F", FieldType::Double, "444.555", "0"},
        {"G", FieldType::DateTime, "21/09/1974 00:00:00", "12/12/1981 00:00:00"},
        {"H", FieldType::Currency, "3.5", "0"},
        {"I", FieldType::Boolean, "True", "False"},
    };
    for (const auto& c : columns) {
        EXPECT_EQ(m_table.FieldByName(c.name).DataType(), c.type) << c.name;
        EXPECT_EQ(ColumnTexts(c.name), (std::vector<std::string>{c.first, c.second})) << c.name;
    }
    m_table.First();
    EXPECT_EQ(m_table.FieldByName("A").Size(), 50);
    EXPECT_EQ(m_table.FieldByName("e").AsInteger(), 333333333);
    EXPECT_DOUBLE_EQ(m_table.FieldByName("F").AsFloat(), 444.555);
    EXPECT_TRUE(m_table.FieldByName("I").AsBoolean());
    EXPECT_EQ(m_table.FindField("Z"), nullptr);
    EXPECT_THROW(m_table.FieldByName("Z"), EDatabaseError);
}

TEST_F(RealFile, InsertTakesTheDeclaredDefaults)
{
    REQUIRE_ACCESS_FILE("testV2000.mdb");
    OpenFile("testV2000.mdb");
    OpenTable("Table1");
    m_table.Insert();
    // Number and currency columns default to 0; text and date have none.
    for (const char* column : {"C", "D", "E", "F", "H"}) {
        EXPECT_FALSE(m_table.FieldByName(column).IsNull()) << column;
        EXPECT_EQ(m_table.FieldByName(column).AsInteger(), 0) << column;
    }
    EXPECT_TRUE(m_table.FieldByName("A").IsNull());
    EXPECT_TRUE(m_table.FieldByName("G").IsNull());
    EXPECT_FALSE(m_table.FieldByName("I").AsBoolean());
    m_table.FieldByName("A").SetAsString("new");
    m_table.FieldByName("E").SetAsString("05");
    m_table.FieldByName("G").SetAsString("04/04/2005 12:28:17");
    m_table.Post();
    EXPECT_EQ(m_table.FieldByName("E").AsInteger(), 5);
    EXPECT_EQ(m_table.FieldByName("G").AsString(), "04/04/2005 12:28:17");
    EXPECT_EQ(ColumnTexts("A"), (std::vector<std::string>{"abcdefg", "a", "new"}));
}

TEST_F(RealFile, ChangesLastAsLongAsTheConnection)
{
    REQUIRE_ACCESS_FILE("indexTestV2000.mdb");
    OpenFile("indexTestV2000.mdb");
    OpenTable("Table2");
    EXPECT_EQ(ColumnTexts("data"), (std::vector<std::string>{"foo0", "foo1", "foo2"}));
    m_table.Insert();
    EXPECT_EQ(m_table.FieldByName("id").AsInteger(), 0); // its DefaultValue
    m_table.FieldByName("id").SetAsInteger(7);
    m_table.FieldByName("data").SetAsString("def");
    m_table.Post();
    ASSERT_TRUE(m_table.Locate("data", "FOO1"));
    m_table.Delete();

    OpenTable("Table3");
    OpenTable("TABLE2");
    EXPECT_EQ(ColumnTexts("DATA"), (std::vector<std::string>{"foo0", "foo2", "def"}));
    ASSERT_TRUE(m_table.Locate("id", 7));
    EXPECT_EQ(m_table.FieldByName("data").AsString(), "def");

    // A new connection reads the file again: nothing was written to it.
    m_connection.Close();
    EXPECT_FALSE(m_table.Active());
    m_connection.Open();
    OpenTable("Table2");
    EXPECT_EQ(ColumnTexts("data"), (std::vector<std::string>{"foo0", "foo1", "foo2"}));
}

TEST_F(RealFile, ReadsEveryTableOfBothFiles)
{
    REQUIRE_ACCESS_FILE("indexTestV2000.mdb");
    REQUIRE_ACCESS_FILE("testV2000.mdb");
    struct Case { const char* file; const char* table; int rows; const char* lastColumn; } cases[] = {
        {"indexTestV2000.mdb", "Table1", 4, "otherfk3"}, {"indexTestV2000.mdb", "Table2", 3, "data"},
        {"indexTestV2000.mdb", "Table3", 4, "data"},     {"testV2000.mdb", "Table2", 0, "column89"},
        {"testV2000.mdb", "Table3", 0, "b"},             {"testV2000.mdb", "Table4", 0, "data"},
    };
    for (const auto& c : cases) {
        m_connection.Close();
        OpenFile(c.file);
        OpenTable(c.table);
        int rows = 0;
        for (m_table.First(); !m_table.Eof(); m_table.Next())
            ++rows;
        EXPECT_EQ(rows, c.rows) << c.file << " " << c.table;
        EXPECT_NE(m_table.FindField(c.lastColumn), nullptr) << c.file << " " << c.table;
    }
}

TEST_F(RealFile, PostRefusesWhatJetRefusesAndKeepsTheRowOpen)
{
    REQUIRE_ACCESS_FILE("testV2000.mdb");
    OpenFile("testV2000.mdb");
    OpenTable("Table1");
    struct Case { const char* column; const char* value; const char* message; } cases[] = {
        {"A", "123456789012345678901234567890123456789012345678901",
         "The text '123456789012345678901234567890123456789012345678901' is too long for the field 'Table1.A' "
         "(at most 50 characters)"},
        {"E", "d", "The value 'd' cannot be stored in the field 'Table1.E' (Long Integer)"},
        {"G", "2005-04-04", "The value '2005-04-04' cannot be stored in the field 'Table1.G' (Date/Time)"},
    };
    for (const auto& c : cases) {
        m_table.Insert();
        m_table.FieldByName(c.column).SetAsString(c.value);
        try {
            m_table.Post();
            ADD_FAILURE() << c.column << " accepted " << c.value;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        m_table.Delete(); // drops the refused row
    }
    EXPECT_EQ(ColumnTexts("A").size(), 2u);
    EXPECT_THROW(m_table.FieldByName("A").SetAsString("x"), EDatabaseError); // not inserting
}

TEST_F(RealFile, ErrorsNameTheTableOrFile)
{
    REQUIRE_ACCESS_FILE("testV2000.mdb");
    OpenFile("testV2000.mdb");
    m_table.SetTableName("tblCo");
    try {
        m_table.Open();
        ADD_FAILURE() << "opened a table the file lacks";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Table 'tblCo' not found in '" + AccessFile("testV2000.mdb") + "'");
    }
    EXPECT_FALSE(m_table.Active());
    OpenTable("Table3");
    EXPECT_TRUE(m_table.Eof());
    EXPECT_FALSE(m_table.FindFirst());
    EXPECT_THROW(m_table.Delete(), EDatabaseError);
    EXPECT_THROW(m_table.SetTableName("Table1"), EDatabaseError);
}
