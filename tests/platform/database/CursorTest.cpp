#include "platform/database/DatabaseError.h"

#include "DatabaseFixture.h"
#include "support/FileContent.h"
#include "support/JetWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A table of three rows in a file of its own: how the one cursor walks,
// searches, inserts, posts and deletes.
class Cursor : public DatabaseFixture {
protected:
    void SetUp() override
    {
        JetTable table{"tblMarker",
                       {{"Name", FieldType::Text, 4, "", true}, {"Count", FieldType::LongInteger, 0, "15"}},
                       {{"abc", 1}, {"def", 2}, {"DEFAULT", 3}}};
        WriteJetDatabase(m_folder.File("cursor.mdb"), {table});
        OpenFile(m_folder.File("cursor.mdb"));
        OpenTable("tblMarker");
    }
    std::string Current() { return m_table.Eof() ? "eof" : m_table.FieldByName("name").AsString(); }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (m_table.First(); !m_table.Eof(); m_table.Next())
            names.push_back(Current());
        return names;
    }

    TempDir m_folder;
};

} // namespace

TEST_F(Cursor, LocateFindsTheFirstWholeMatchFromTheFirstRow)
{
    m_table.Next();
    m_table.Next();
    struct Case { const char* field; Variant value; bool found; const char* current; } cases[] = {
        {"NAME", "ABC", true, "abc"},    // behind the cursor, other case
        {"Name", "de", false, "abc"},    // no part of a value; the cursor stays
        {"Name", "Default", true, "DEFAULT"},
        {"count", 2, true, "def"},       {"Count", "3", true, "DEFAULT"},
        {"Count", "x", false, "DEFAULT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_table.Locate(c.field, c.value), c.found) << c.current;
        EXPECT_EQ(Current(), c.current);
    }
    EXPECT_THROW(m_table.Locate("Missing", "abc"), EDatabaseError);
}

TEST_F(Cursor, DeleteRemovesTheCurrentRowAndMovesOn)
{
    ASSERT_TRUE(m_table.Locate("Name", "def"));
    m_table.Delete();
    EXPECT_EQ(Current(), "DEFAULT");
    m_table.Delete(); // the last row: the cursor goes to the new last one
    EXPECT_EQ(Current(), "abc");
    m_table.Delete();
    EXPECT_TRUE(m_table.Eof());
    EXPECT_THROW(m_table.Delete(), EDatabaseError);
    OpenTable("TBLMARKER");
    EXPECT_TRUE(m_table.Eof());
}

TEST_F(Cursor, PostAppendsAndRefusesARequiredNull)
{
    m_table.Insert();
    EXPECT_EQ(m_table.FieldByName("Count").AsInteger(), 15);
    m_table.FieldByName("Count").SetAsInteger(4);
    try {
        m_table.Post();
        ADD_FAILURE() << "posted a row without its required Name";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "The field 'tblMarker.Name' cannot contain a Null value because it is required");
    }
    // The row stays open for the missing value.
    m_table.FieldByName("Name").SetAsString("new");
    m_table.Post();
    EXPECT_EQ(Current(), "new");
    EXPECT_EQ(m_table.FieldByName("Count").AsInteger(), 4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"abc", "def", "DEFAULT", "new"}));
}

TEST_F(Cursor, MovingAwayPostsAChangedNewRowAndDropsAnUntouchedOne)
{
    m_table.Insert();
    m_table.First(); // nothing set: dropped
    m_table.Insert();
    m_table.FieldByName("Name").SetAsString("one");
    m_table.Next(); // set: posted
    m_table.Insert();
    m_table.FieldByName("Name").SetAsString("two");
    m_table.Close(); // closing drops it
    m_table.Open();
    EXPECT_EQ(Names(), (std::vector<std::string>{"abc", "def", "DEFAULT", "one"}));
}

// Cursors on one connection share its rows: one may delete the row another
// stands on.
TEST_F(Cursor, ASecondCursorSeesTheChanges)
{
    AdoTable other;
    other.SetConnection(&m_connection);
    other.SetTableName("tblMarker");
    other.Open();
    ASSERT_TRUE(m_table.Locate("Name", "DEFAULT"));
    ASSERT_TRUE(other.Locate("Name", "DEFAULT"));
    other.Delete();
    EXPECT_TRUE(m_table.FieldByName("Name").IsNull());
    EXPECT_THROW(m_table.Delete(), EDatabaseError);
    EXPECT_EQ(Names(), (std::vector<std::string>{"abc", "def"}));
}

namespace {

// Two tables of 1,000 rows on many pages each: the cursors read the file's
// rows as they move, so moving, searching and deleting cross pages.
class PagedTables : public DatabaseFixture {
protected:
    void SetUp() override
    {
        std::vector<JetTable> tables;
        for (const char* name : {"tblOne", "tblTwo"}) {
            JetTable table{name,
                           {{"Name", FieldType::Text, 20}, {"Number", FieldType::LongInteger},
                            {"Stra\xDF" "e", FieldType::Text, 20}},
                           {}};
            for (int i = 0; i < kRows; ++i)
                table.rows.push_back({Variant(std::string(name) + "-" + std::to_string(i)), Variant(i),
                                      Variant("Weg " + std::to_string(i))});
            tables.push_back(table);
        }
        WriteJetDatabase(m_folder.File("paged.mdb"), tables);
        OpenFile(m_folder.File("paged.mdb"));
        OpenTable("tblOne");
    }
    int Number() { return m_table.FieldByName("Number").AsInteger(); }
    // The Number of every row from the first.
    std::vector<int> Numbers()
    {
        std::vector<int> numbers;
        for (m_table.First(); !m_table.Eof(); m_table.Next())
            numbers.push_back(Number());
        return numbers;
    }
    static std::vector<int> Range(int from, int to)
    {
        std::vector<int> numbers;
        for (int i = from; i < to; ++i)
            numbers.push_back(i);
        return numbers;
    }

    static constexpr int kRows = 1000;
    TempDir m_folder;
};

} // namespace

TEST_F(PagedTables, CursorsOnOneFileReadTheirOwnRows)
{
    AdoTable other;
    other.SetConnection(&m_connection);
    other.SetTableName("tblTwo");
    other.Open();
    for (int i = 0; i < kRows; ++i) {
        ASSERT_FALSE(m_table.Eof());
        ASSERT_FALSE(other.Eof());
        ASSERT_EQ(m_table.FieldByName("Name").AsString(), "tblOne-" + std::to_string(i));
        ASSERT_EQ(other.FieldByName("Name").AsString(), "tblTwo-" + std::to_string(i));
        m_table.Next();
        other.Next();
        if (i == 500) { // a jump of one cursor leaves the other where it is
            ASSERT_TRUE(other.Locate("Number", 900));
            ASSERT_TRUE(other.Locate("Number", 501));
        }
    }
    EXPECT_TRUE(m_table.Eof());
    EXPECT_TRUE(other.Eof());
}

// Field names compare as Jet compares them, Windows-1252 letters included.
TEST_F(PagedTables, FindsFieldsWithoutRegardToCase)
{
    EXPECT_EQ(m_table.FindField("NAME"), &m_table.FieldByName("name"));
    EXPECT_EQ(m_table.FindField("STRA\xDF" "E")->FieldName(), "Stra\xDF" "e"); // no capital of the sharp s
    EXPECT_EQ(m_table.FindField("Nam"), nullptr);
    OpenTable("tblTwo");
    EXPECT_EQ(m_table.FieldByName("nUMBER").AsInteger(), 0);
}

TEST_F(PagedTables, LocateAndDeleteCrossPages)
{
    ASSERT_TRUE(m_table.Locate("Name", "TBLONE-700"));
    m_table.Next();
    EXPECT_EQ(Number(), 701);
    ASSERT_TRUE(m_table.Locate("Number", kRows - 1));
    m_table.Delete(); // the last row: the one before becomes current
    EXPECT_EQ(Number(), kRows - 2);
    ASSERT_TRUE(m_table.Locate("Number", 0));
    m_table.Delete();
    EXPECT_EQ(Number(), 1);
    EXPECT_EQ(Numbers(), Range(1, kRows - 1));
    EXPECT_FALSE(m_table.Locate("Number", 0));

    m_table.Insert();
    m_table.FieldByName("Name").SetAsString("new");
    m_table.FieldByName("Number").SetAsInteger(5000);
    m_table.Post();
    m_table.Delete(); // the inserted row: back to the last file row
    EXPECT_EQ(Number(), kRows - 2);
    for (int i = 1; i < kRows - 1; ++i) {
        ASSERT_TRUE(m_table.Locate("Number", i));
        m_table.Delete();
    }
    EXPECT_TRUE(m_table.Eof());
    EXPECT_EQ(Numbers(), std::vector<int>{});
    OpenTable("TBLONE");
    EXPECT_TRUE(m_table.Eof());
}

// A field's value is made when it is read: it is still the current row's
// after the other cursor and searches have read other rows and pages.
TEST_F(PagedTables, FieldsReadLateGiveTheCurrentRow)
{
    AdoTable other;
    other.SetConnection(&m_connection);
    other.SetTableName("tblTwo");
    other.Open();
    for (int i = 0; i < 10; ++i)
        m_table.Next();
    for (int i = 0; i < 600; ++i)
        other.Next();
    EXPECT_EQ(Number(), 10);
    ASSERT_TRUE(m_table.Locate("Number", 700));
    ASSERT_TRUE(other.Locate("Number", 3));
    EXPECT_FALSE(m_table.Locate("Name", "tblOne-x")); // the cursor stays
    EXPECT_EQ(m_table.FieldByName("Name").AsString(), "tblOne-700");
    m_table.Next();
    ASSERT_TRUE(other.Locate("Number", 999));
    EXPECT_EQ(Number(), 701);
    EXPECT_EQ(m_table.FieldByName("Name").AsString(), "tblOne-701");
    EXPECT_EQ(other.FieldByName("Name").AsString(), "tblTwo-999");
}

namespace {

class TextSearch : public DatabaseFixture {
protected:
    // tblNames with the names given, the one "abcdefg" stored in Jet 4's
    // compressed form as `compressed` instead.
    void Write(const std::vector<std::string>& names, const std::string& compressed = {})
    {
        JetTable table{"tblNames", {{"Name", FieldType::Text, 10}}, {}};
        for (const std::string& name : names)
            table.rows.push_back({Variant(name)});
        const std::string file = m_folder.File("names.mdb");
        WriteJetDatabase(file, {table});
        if (!compressed.empty()) {
            std::string bytes = ReadFile(file);
            const std::string ucs2("a\0b\0c\0d\0e\0f\0g\0", 14);
            const std::size_t at = bytes.find(ucs2);
            ASSERT_NE(at, std::string::npos);
            bytes.replace(at, compressed.size(), compressed);
            WriteFile(file, bytes);
        }
        OpenFile(file);
        OpenTable("tblNames");
    }
    TempDir m_folder;
};

} // namespace

// A search passes over the file's rows when no page of the table holds the
// text; a text stored in any of Jet's forms is still found.
TEST_F(TextSearch, FindsATextInEveryStoredForm)
{
    Write({"M25", "dEf", "x"});
    EXPECT_TRUE(m_table.Locate("Name", "DEF"));
    EXPECT_EQ(m_table.FieldByName("Name").AsString(), "dEf");
    EXPECT_FALSE(m_table.Locate("Name", "de"));
    EXPECT_FALSE(m_table.Locate("Name", "def "));

    // Compressed: the mark FF FE, one byte a character, zero bytes switching
    // to two bytes a character and back.
    m_connection.Close();
    Write({"M25", "abcdefg", "x"}, std::string("\xFF\xFE" "D\0\0eF\0\0\0\0\0\0\0", 14));
    EXPECT_TRUE(m_table.Locate("Name", "def"));
    EXPECT_EQ(m_table.FieldByName("Name").AsString(), "DeF");
    m_table.Insert();
    m_table.FieldByName("Name").SetAsString("new");
    m_table.Post();
    EXPECT_FALSE(m_table.Locate("Name", "M2"));
    EXPECT_TRUE(m_table.Locate("Name", "NEW"));
}
