#include "import/FormImport.h"

#include "ImportTestForm.h"
#include "platform/database/DatabaseError.h"
#include "support/SiteDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A site database that each test changes before it is written into a
// temporary folder, and the form that opens it.
class SiteDatabaseFile : public ::testing::Test {
protected:
    std::string Write(const std::string& name = "CO10.TMP")
    {
        const std::string path = m_temp.File(name);
        m_site.Write(path);
        return path;
    }

    TempDir m_temp;
    SiteDatabase m_site;
    ImportTestForm m_form;
};

} // namespace

TEST(FormImport, TableMessageNameReplacesTheFirstLetterOfTblByATab)
{
    EXPECT_EQ(TableMessageName("tblCo"), "\tblCo");
    EXPECT_EQ(TableMessageName("Site Data"), "Site Data");
    EXPECT_EQ(TableMessageName("MS Type Data"), "MS Type Data");
    EXPECT_EQ(TableMessageName("TBLCo"), "TBLCo");
    EXPECT_EQ(OpenFailureMessage("tblQpSign"), "Could not connect to table '\tblQpSign'");
    EXPECT_EQ(OpenFailureMessage("Site Data"), "Could not connect to table 'Site Data'");
}

TEST(FormImport, OpensASiteDatabaseAndChecksItsTables)
{
    TempDir temp;
    SiteDatabase database;
    database.Write(temp.File("CO10.TMP"));

    ImportTestForm form;
    ASSERT_TRUE(form.OpenDatabase(temp.File("CO10.TMP")));
    std::string message;
    EXPECT_TRUE(form.CheckDatabaseTables(message));
    EXPECT_TRUE(form.m_hasComControlOffices);
    EXPECT_TRUE(form.OpenTable("tblCo"));
    EXPECT_FALSE(form.OpenDatabase(temp.File("missing.TMP")));

    // A folder whose name is not ASCII: the path is the system's 8-bit text.
    std::filesystem::create_directory(temp.Path() / "Donn\xC3\xA9" "es");
    database.Write((temp.Path() / "Donn\xC3\xA9" "es" / "CO20.TMP").string());
    EXPECT_TRUE(form.OpenDatabase(temp.Path().string() + "/Donn\xE9" "es/CO20.TMP"));
}

TEST(FormImport, ConnectionStringForAPlainPathHoldsThePathUnquoted)
{
    const std::vector<std::string> properties = {
        "Provider=Microsoft.Jet.OLEDB.4.0",
        "Password=\"\"",
        "User ID=Admin",
        "Data Source=C:\\data\\CO10.TMP",
        "Mode=Share Deny None",
        "Extended Properties=\"\"",
        "Locale Identifier=1033",
        "Jet OLEDB:System database=\"\"",
        "Jet OLEDB:Registry Path=\"\"",
        "Jet OLEDB:Database Password=\"\"",
        "Jet OLEDB:Engine Type=4",
        "Jet OLEDB:Database Locking Mode=0",
        "Jet OLEDB:Global Partial Bulk Ops=2",
        "Jet OLEDB:Global Bulk Transactions=1",
        "Jet OLEDB:New Database Password=\"\"",
        "Jet OLEDB:Create System Database=False",
        "Jet OLEDB:Encrypt Database=False",
        "Jet OLEDB:Don't Copy Locale on Compact=False",
        "Jet OLEDB:Compact Without Replica Repair=False",
        "Jet OLEDB:SFP=False",
    };
    std::string expected;
    for (const std::string& property : properties)
        expected += (expected.empty() ? "" : ";") + property;

    ImportTestForm form;
    // There is no such file here: the string is set before the open fails.
    EXPECT_FALSE(form.OpenDatabase("C:\\data\\CO10.TMP"));
    EXPECT_EQ(form.m_pADOConnection->ConnectionString(), expected);
    EXPECT_FALSE(form.m_pADOConnection->LoginPrompt());
    EXPECT_TRUE(form.Errors().empty());
}

TEST_F(SiteDatabaseFile, PathsWithASemicolonOrAQuoteOpenTheirOwnFile)
{
    // A file beside them that the path cut at its ";" would name: it fails the
    // table check.
    m_site.RemoveTable("tblCo");
    Write("CO10.TMP");
    m_site = SiteDatabase();

    const struct {
        std::string name;
        std::string dataSource; // as the connection string writes the file name
    } cases[] = {
        {"CO10.TMP;Mode=Read", "CO10.TMP;Mode=Read\""},
        {"it's.TMP", "it's.TMP\""},
        {"say \"hi\".TMP", "say \"\"hi\"\".TMP\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.name);
        ImportTestForm form;
        ASSERT_TRUE(form.OpenDatabase(path));
        const std::string quoted = "Data Source=\"" + m_temp.Path().string() + "/" + c.dataSource + ";Mode=";
        EXPECT_NE(form.m_pADOConnection->ConnectionString().find(quoted), std::string::npos)
            << form.m_pADOConnection->ConnectionString();
        std::string message;
        EXPECT_TRUE(form.CheckDatabaseTables(message)) << message;
    }
}

TEST_F(SiteDatabaseFile, OpenDatabaseFailsSilentlyForWhatIsNoDatabase)
{
    const std::string text = m_temp.File("notes.TMP");
    std::ofstream(text) << "not a database\n";
    EXPECT_FALSE(m_form.OpenDatabase(text));
    EXPECT_FALSE(m_form.OpenDatabase(m_temp.File("missing.TMP")));
    EXPECT_FALSE(m_form.OpenDatabase(""));
    EXPECT_FALSE(m_form.m_pADOConnection->Connected());
    EXPECT_TRUE(m_form.Errors().empty());
}

TEST_F(SiteDatabaseFile, OpenDatabaseClosesTheEarlierConnection)
{
    m_site.AddRow("tblCo", {{"CoAddress", "012"}});
    const std::string first = Write("CO10.TMP");
    m_site = SiteDatabase();
    const std::string second = Write("CO20.TMP");

    ASSERT_TRUE(m_form.OpenDatabase(first));
    ASSERT_TRUE(m_form.OpenTable("tblCo"));
    ASSERT_FALSE(m_form.m_pADOTable->Eof());
    ASSERT_TRUE(m_form.OpenDatabase(second));
    EXPECT_FALSE(m_form.m_pADOTable->Active());
    ASSERT_TRUE(m_form.OpenTable("tblCo"));
    EXPECT_TRUE(m_form.m_pADOTable->Eof());
}

TEST(FormImport, CheckDatabaseTablesReportsTheFirstMissingTable)
{
    const struct {
        const char* name;
        std::vector<std::string> removed;
        std::vector<std::pair<std::string, std::string>> renamed;
        std::string message; // empty when the check passes
        bool hasComControlOffices;
    } cases[] = {
        {"complete", {}, {}, "", true},
        {"two missing", {"tblSite", "tblLcc"}, {}, "File is not a valid database, table 'tblLcc' not found.", true},
        {"letter case",
         {},
         {{"tblCo", "tblco"}, {"tblLcc", "TBLLCC"}, {"tblCOMControlOffices", "TBLcomControlOffices"}},
         "",
         true},
        {"no control-office list", {"tblCOMControlOffices"}, {}, "", false},
        {"no list and no tblCo",
         {"tblCOMControlOffices", "tblCo"},
         {},
         "File is not a valid database, table 'tblCo' not found.",
         false},
        {"tblQpSign", {"tblQpSign"}, {}, "File is not a valid database, table 'tblQpSign' not found", true},
        {"last and first", {"tblTUNDeviceTypes", "tblCo"}, {}, "File is not a valid database, table 'tblCo' not found.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir temp;
        SiteDatabase site;
        for (const std::string& table : c.removed)
            site.RemoveTable(table);
        for (const auto& [from, to] : c.renamed)
            site.RenameTable(from, to);
        site.Write(temp.File("CO10.TMP"));

        ImportTestForm form;
        ASSERT_TRUE(form.OpenDatabase(temp.File("CO10.TMP")));
        // The flag is set in either case, whatever it held.
        form.m_hasComControlOffices = !c.hasComControlOffices;
        std::string message;
        EXPECT_EQ(form.CheckDatabaseTables(message), c.message.empty());
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(form.m_hasComControlOffices, c.hasComControlOffices);
        EXPECT_TRUE(form.Errors().empty());
    }
}

TEST(FormImport, CheckDatabaseTablesNamesEachRequiredTableThatIsMissing)
{
    for (const std::string& table : SiteDatabase::RequiredTables()) {
        SCOPED_TRACE(table);
        TempDir temp;
        SiteDatabase site;
        site.RemoveTable(table);
        site.Write(temp.File("CO10.TMP"));

        ImportTestForm form;
        ASSERT_TRUE(form.OpenDatabase(temp.File("CO10.TMP")));
        std::string message;
        EXPECT_FALSE(form.CheckDatabaseTables(message));
        const std::string stop = table == "tblQpSign" ? "" : ".";
        EXPECT_EQ(message, "File is not a valid database, table '" + table + "' not found" + stop);
    }
}

TEST_F(SiteDatabaseFile, OpenTableStartsOnTheFirstRowAndClosesTheTableBefore)
{
    m_site.AddRow("tblCo", {{"CoAddress", "012"}});
    m_site.AddRow("tblCo", {{"CoAddress", "024"}});
    ASSERT_TRUE(m_form.OpenDatabase(Write()));
    AdoTable& table = *m_form.m_pADOTable;

    ASSERT_TRUE(m_form.OpenTable("tblCo"));
    table.Next();
    EXPECT_EQ(table.FieldByName("CoAddress").AsString(), "024");
    ASSERT_TRUE(m_form.OpenTable("tblCo"));
    EXPECT_EQ(table.FieldByName("CoAddress").AsString(), "012");

    ASSERT_TRUE(m_form.OpenTable("tblLcc"));
    EXPECT_EQ(table.TableName(), "tblLcc");
    EXPECT_TRUE(table.Eof());
    EXPECT_NE(table.FindField("CoAddress"), nullptr);
    EXPECT_EQ(table.FindField("IssueNumber"), nullptr);

    // The data-access layer's error is the caller's to handle.
    EXPECT_THROW(m_form.OpenTable("tblNoSuchTable"), EDatabaseError);
}
