#include "platform/database/DatabaseError.h"

#include "DatabaseFixture.h"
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
