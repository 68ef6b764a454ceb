#include "platform/database/AdoConnection.h"
#include "platform/database/AdoTable.h"
#include "platform/database/DatabaseError.h"

#include "DatabaseFixture.h"

#include "support/SiteDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class SiteDatabaseFile : public DatabaseFixture {
protected:
    void Open()
    {
        m_site.Write(m_folder.File("CO10.TMP"));
        OpenFile(m_folder.File("CO10.TMP"));
    }
    std::vector<std::string> TableNames()
    {
        std::vector<std::string> names;
        m_connection.GetTableNames(names);
        return names;
    }

    TempDir m_folder;
    SiteDatabase m_site;
};

} // namespace

TEST_F(SiteDatabaseFile, HoldsTheRequiredTablesAndControlOffices)
{
    Open();
    std::vector<std::string> expected = SiteDatabase::RequiredTables();
    expected.push_back("tblCOMControlOffices");
    EXPECT_EQ(TableNames(), expected);
    OpenTable("tblSiteDefaults");
    EXPECT_TRUE(m_table.Eof());
    EXPECT_NE(m_table.FindField("SevenLaneRiseSpeed7"), nullptr);
}

TEST_F(SiteDatabaseFile, VariantsLeaveOutAndRename)
{
    m_site.RemoveTable("tblCOMControlOffices");
    m_site.RemoveTable("tblQpSign");
    m_site.RenameTable("tblCo", "tblco");
    m_site.RemoveColumn("tblLcc", "SlaveIPAddress");
    m_site.RenameTable("tblLcc", "TBLLCC");
    Open();
    const auto names = TableNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "tblQpSign"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "tblCOMControlOffices"), 0);
    EXPECT_EQ(names[0], "tblco");
    OpenTable("tblLcc");
    EXPECT_EQ(m_table.TableName(), "tblLcc");
    EXPECT_NE(m_table.FindField("IPAddress"), nullptr);
    EXPECT_EQ(m_table.FindField("SlaveIPAddress"), nullptr);
}

// The marker rows of the defaults read: insert with address texts, let the
// columns take their defaults, read them back, find and delete the rows.
TEST_F(SiteDatabaseFile, MarkerRowsTakeTheColumnDefaults)
{
    m_site.SetControlOffices({1, 2, 4});
    m_site.SetDefault("tblOsDefaults", "MaxAbsenceTime", "=250");
    m_site.AddRow("tblCo", {{"CoAddress", "012"}, {"Name", "North"}});
    Open();

    OpenTable("tblCOMControlOffices");
    int free = 1;
    while (m_table.Locate("ControlOffice", free))
        ++free;
    EXPECT_EQ(free, 3);
    m_table.Insert();
    m_table.FieldByName("ControlOffice").SetAsInteger(free);
    m_table.FieldByName("COAddress").SetAsString("003");
    m_table.FieldByName("Description").SetAsString("default");
    m_table.Post();

    OpenTable("tblCo");
    m_table.Insert();
    m_table.FieldByName("CoAddress").SetAsString("003");
    m_table.FieldByName("IssueNumber").SetAsString("05");
    m_table.FieldByName("IssueDate").SetAsString("04/04/2005 12:28:17");
    m_table.Post();

    OpenTable("tblLcc");
    m_table.Insert();
    m_table.FieldByName("CoAddress").SetAsString("003");
    m_table.FieldByName("DevAddress").SetAsString("d");
    m_table.FieldByName("GeogAddress").SetAsString("def");
    m_table.Post();

    for (const char* name : {"tblOsDefaults", "tblSiteDefaults", "tblLaneDefaults"}) {
        OpenTable(name);
        m_table.Insert();
        m_table.FieldByName("DevAddress").SetAsString("def");
        m_table.FieldByName("CoAddress").SetAsString("003");
        m_table.FieldByName("LccDevAddress").SetAsString("d");
        m_table.FieldByName("TprDevAddress").SetAsString("def");
        if (std::string(name) == "tblLaneDefaults")
            m_table.FieldByName("LaneNum").SetAsInteger(0);
        m_table.Post();
    }

    OpenTable("tblOsDefaults");
    ASSERT_TRUE(m_table.Locate("DevAddress", "DEF"));
    EXPECT_EQ(m_table.FieldByName("MaxPresenceTime").AsInteger(), 1);
    EXPECT_EQ(m_table.FieldByName("MaxAbsenceTime").AsInteger(), 250);
    EXPECT_EQ(m_table.FieldByName("OALLoggingControl").AsInteger(), 3);
    EXPECT_THROW(m_table.FieldByName("LccDevAddress").AsInteger(), EConvertError); // "d"

    OpenTable("tblSiteDefaults");
    ASSERT_TRUE(m_table.Locate("DevAddress", "def"));
    EXPECT_EQ(m_table.FieldByName("HIOCC2BufferLength").AsInteger(), 9);
    // The nine site values come first, then four columns per lane count and
    // lane: 9 + (2 * 7 + 4) * 4 + 4.
    EXPECT_EQ(m_table.FieldByName("ThreeLaneRiseSpeed5").AsInteger(), 85);
    EXPECT_EQ(m_table.FieldByName("SevenLaneRiseSpeed7").AsInteger(), 205);

    OpenTable("tblLaneDefaults");
    ASSERT_TRUE(m_table.Locate("DevAddress", "def"));
    EXPECT_EQ(m_table.FieldByName("LaneNum").AsInteger(), 0);
    EXPECT_EQ(m_table.FieldByName("HIOCC2NumberOfVehicles").AsInteger(), 8);

    OpenTable("tblCo");
    ASSERT_TRUE(m_table.Locate("CoAddress", "003"));
    EXPECT_EQ(m_table.FieldByName("IssueNumber").AsInteger(), 5);
    m_table.Delete();
    m_table.First();
    EXPECT_EQ(m_table.FieldByName("Name").AsString(), "North");
    m_table.Next();
    EXPECT_TRUE(m_table.Eof());
}
