#include "ImportTestForm.h"
#include "TableRows.h"
#include "configuration/Conversions.h"
#include "import/BexorLookup.h"
#include "platform/database/DatabaseError.h"
#include "support/SiteDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using TableSnapshot = std::map<std::string, std::vector<TextRow>>;

// The columns that the marker rows set, per table.
const std::map<std::string, std::vector<std::string>>& MarkerColumns()
{
    static const std::map<std::string, std::vector<std::string>> columns = {
        {"tblCo", {"CoAddress", "IssueNumber", "IssueDate"}},
        {"tblLcc", {"CoAddress", "DevAddress", "GeogAddress"}},
        {"tblTpr", {"CoAddress", "LccDevAddress", "DevAddress", "GeogAddress"}},
        {"tblOs", {"CoAddress", "LccDevAddress", "TprDevAddress", "DevAddress", "GeogAddress"}},
        {"tblOsDefaults", {"CoAddress", "LccDevAddress", "TprDevAddress", "DevAddress"}},
        {"tblSite", {"DevAddress", "CoAddress", "LccDevAddress", "TprDevAddress", "OsDevAddress", "GeogAddress"}},
        {"tblSiteDefaults", {"DevAddress", "CoAddress", "LccDevAddress", "TprDevAddress"}},
        {"tblLaneDefaults", {"DevAddress", "CoAddress", "LccDevAddress", "TprDevAddress", "LaneNum"}},
    };
    return columns;
}

// What those columns hold in the marker rows for a control-office code.
TableSnapshot ExpectedMarkers(const std::string& code)
{
    return {
        {"tblCo", {{code, "5", "04/04/2005 12:28:17"}}},
        {"tblLcc", {{code, "d", "def"}}},
        {"tblTpr", {{code, "d", "def", "def"}}},
        {"tblOs", {{code, "d", "def", "def", "def"}}},
        {"tblOsDefaults", {{code, "d", "def", "def"}}},
        {"tblSite", {{"def", code, "d", "def", "def", "def"}}},
        {"tblSiteDefaults", {{"def", code, "d", "def"}}},
        {"tblLaneDefaults", {{"def", code, "d", "def", "0"}}},
    };
}

const std::vector<std::string> kComColumns = {"ControlOffice", "COAddress", "Description"};

TableSnapshot Snapshot(AdoConnection& connection)
{
    TableSnapshot snapshot;
    for (const auto& [table, columns] : MarkerColumns())
        snapshot[table] = TableRows(connection, table, columns);
    return snapshot;
}

// Takes a snapshot of the marker tables once the marker rows are in place,
// that is when the reading of the defaults begins.
class MarkerWatchForm : public ImportTestForm {
public:
    void SetStatusText(const std::string& text) override
    {
        ImportTestForm::SetStatusText(text);
        if (text == "Creating outstation default record sets: ") {
            m_markers = Snapshot(*m_pADOConnection);
            if (m_hasComControlOffices)
                m_comRows = TableRows(*m_pADOConnection, "tblCOMControlOffices", kComColumns);
        }
    }

    TableSnapshot m_markers;
    std::vector<TextRow> m_comRows;
};

class DatabaseDefaults : public ::testing::Test {
protected:
    // Writes the database, opens it and checks its tables, as the driver does.
    void Open()
    {
        const std::string path = m_temp.File("CO10.TMP");
        m_site.Write(path);
        ASSERT_TRUE(m_form.OpenDatabase(path));
        std::string message;
        ASSERT_TRUE(m_form.CheckDatabaseTables(message)) << message;
    }
    std::vector<TextRow> Rows(const std::string& table, const std::vector<std::string>& columns)
    {
        return TableRows(*m_form.m_pADOConnection, table, columns);
    }
    std::vector<TextRow> ComRows() { return Rows("tblCOMControlOffices", kComColumns); }
    bool MarkerTablesEmpty()
    {
        for (const auto& [table, rows] : Snapshot(*m_form.m_pADOConnection))
            if (!rows.empty())
                return false;
        return true;
    }

    TempDir m_temp;
    SiteDatabase m_site;
    MarkerWatchForm m_form;
};

std::vector<std::string> StatusTextsOfACompleteRun()
{
    return {"Cleaning up database records: ",           "Creating default record sets: ",
            "Creating outstation default record sets: ", "Creating site default record sets: ",
            "Creating lane default record sets: ",       "Cleaning up database records: "};
}

} // namespace

TEST_F(DatabaseDefaults, ReadsEveryDefaultFromTheColumnDefaults)
{
    // Each defaulted column defaults to its place among the value columns:
    // 1 to 9 for the site values of tblSiteDefaults, then 10 on for the lane
    // columns, four per lane.
    m_site.SetDefault("tblSiteDefaults", "ThreeLaneRiseSpeed5", "777");
    m_site.SetDefault("tblSiteDefaults", "OneLaneFallFlow7", "555");
    Open();
    m_form.ReadDatabaseDefaults();
    EXPECT_TRUE(m_form.Errors().empty());
    EXPECT_EQ(m_form.m_statusTexts, StatusTextsOfACompleteRun());

    const BexorRcc& rcc = m_form.m_bexorRcc;
    std::int32_t v[9] = {};
    rcc.GetDefaultCommonConfiguration(v[0], v[1], v[2]);
    EXPECT_EQ(std::vector<std::int32_t>(v, v + 3), (std::vector<std::int32_t>{1, 2, 3}));
    rcc.GetDefaultSiteParameters(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    EXPECT_EQ(std::vector<std::int32_t>(v, v + 8), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    rcc.GetDefaultHiocc2SiteParameters(v[0], v[1]);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 9);
    rcc.GetDefaultHioccLaneParameters(v[0], v[1], v[2]);
    rcc.GetDefaultHiocc2LaneParameters(v[3], v[4], v[5], v[6], v[7]);
    EXPECT_EQ(std::vector<std::int32_t>(v, v + 8), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));

    for (int n = 0; n < 7; ++n) {
        for (int l = 0; l < 7; ++l) {
            SCOPED_TRACE(testing::Message() << "n " << n << " l " << l);
            const std::int32_t first = 10 + (n * 7 + l) * 4;
            std::int32_t fallFlow = 0, riseFlow = 0, fallSpeed = 0, riseSpeed = 0;
            const LaneTables& lanes = rcc.GetDefaultLaneTables();
            lanes[LaneTableKind::FallFlow].Get(n, l, fallFlow);
            lanes[LaneTableKind::RiseFlow].Get(n, l, riseFlow);
            lanes[LaneTableKind::FallSpeed].Get(n, l, fallSpeed);
            lanes[LaneTableKind::RiseSpeed].Get(n, l, riseSpeed);
            EXPECT_EQ(fallFlow, n == 0 && l == 6 ? 555 : first);
            EXPECT_EQ(riseFlow, first + 1);
            EXPECT_EQ(fallSpeed, first + 2);
            EXPECT_EQ(riseSpeed, n == 2 && l == 4 ? 777 : first + 3);
        }
    }
}

TEST_F(DatabaseDefaults, WithoutTheControlOfficeListTheMarkersCarryDefAndAreAllDeleted)
{
    m_site.RemoveTable("tblCOMControlOffices");
    Open();
    m_form.ReadDatabaseDefaults();
    EXPECT_TRUE(m_form.Errors().empty());
    EXPECT_EQ(m_form.m_markers, ExpectedMarkers("def"));
    EXPECT_TRUE(MarkerTablesEmpty());
}

TEST(DatabaseDefaultsCode, IsTheLowestControlOfficeNumberThatTheListLacks)
{
    std::vector<int> oneTo99;
    for (int number = 1; number <= 99; ++number)
        oneTo99.push_back(number);
    const struct {
        std::vector<int> numbers;
        std::string number;
        std::string code;
    } cases[] = {
        {{}, "1", "001"},
        {{1, 2, 4}, "3", "003"},
        {{2, 3}, "1", "001"},
        {oneTo99, "100", "144"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TempDir temp;
        SiteDatabase site;
        site.SetControlOffices(c.numbers);
        site.Write(temp.File("CO10.TMP"));
        MarkerWatchForm form;
        ASSERT_TRUE(form.OpenDatabase(temp.File("CO10.TMP")));
        std::string message;
        ASSERT_TRUE(form.CheckDatabaseTables(message));
        const auto before = TableRows(*form.m_pADOConnection, "tblCOMControlOffices", kComColumns);

        form.ReadDatabaseDefaults();
        EXPECT_TRUE(form.Errors().empty());
        auto expectedList = before;
        expectedList.push_back({c.number, c.code, "default"});
        EXPECT_EQ(form.m_comRows, expectedList);
        EXPECT_EQ(form.m_markers, ExpectedMarkers(c.code));

        EXPECT_EQ(TableRows(*form.m_pADOConnection, "tblCOMControlOffices", kComColumns), before);
        for (const auto& [table, rows] : Snapshot(*form.m_pADOConnection))
            EXPECT_TRUE(rows.empty()) << table;
    }
}

TEST_F(DatabaseDefaults, WithEveryControlOfficeNumberTakenNothingIsWrittenOrRead)
{
    std::vector<int> all;
    for (int number = 1; number <= 100; ++number)
        all.push_back(number);
    m_site.SetControlOffices(all);
    Open();
    m_form.m_bexorRcc.SetDefaultCommonConfiguration(70, 80, 90);
    LaneTables lanes;
    lanes[LaneTableKind::FallFlow].Set(0, 0, 42);
    m_form.m_bexorRcc.SetDefaultLaneTables(lanes);
    m_form.m_bexorRcc.SetDefaultLaneParameters(11, 12, 13, 14, 15, 16, 17, 18);
    const auto before = ComRows();

    m_form.ReadDatabaseDefaults();
    EXPECT_EQ(m_form.Errors(), std::vector<std::string>{"Could not create default entry '\tblCOMControlOffices'"});
    EXPECT_EQ(m_form.m_statusTexts,
              (std::vector<std::string>{"Cleaning up database records: ", "Creating default record sets: "}));
    EXPECT_EQ(ComRows(), before);
    EXPECT_TRUE(MarkerTablesEmpty());

    std::int32_t v[8] = {};
    m_form.m_bexorRcc.GetDefaultCommonConfiguration(v[0], v[1], v[2]);
    EXPECT_EQ(std::vector<std::int32_t>(v, v + 3), (std::vector<std::int32_t>{70, 80, 90}));
    m_form.m_bexorRcc.GetDefaultLaneTables()[LaneTableKind::FallFlow].Get(0, 0, v[0]);
    EXPECT_EQ(v[0], 42);
    m_form.m_bexorRcc.GetDefaultHioccLaneParameters(v[0], v[1], v[2]);
    EXPECT_EQ(std::vector<std::int32_t>(v, v + 3), (std::vector<std::int32_t>{11, 12, 13}));
}

TEST(DatabaseDefaultsCleanUp, DeletesStaleMarkerRowsAndKeepsTheRealOnes)
{
    const struct {
        const char* table;
        const char* column;
        Variant real;
        Variant stale;
    } cases[] = {
        {"tblCo", "CoAddress", "012", "DEF"},
        {"tblLcc", "CoAddress", "012", "def"},
        {"tblTpr", "DevAddress", "001", "def"},
        {"tblOs", "DevAddress", "001", "Def"},
        {"tblOsDefaults", "DevAddress", "001", "def"},
        {"tblSite", "DevAddress", "001", "def"},
        {"tblSiteDefaults", "DevAddress", "001", "def"},
        {"tblLaneDefaults", "DevAddress", "001", "def"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        TempDir temp;
        SiteDatabase site;
        site.SetControlOffices({});
        // Stale rows before and after a real one; their other columns are
        // empty, so a default read from one of them would be 0.
        site.AddRow(c.table, {{c.column, c.stale}});
        site.AddRow(c.table, {{c.column, c.real}});
        site.AddRow(c.table, {{c.column, c.stale}});
        site.Write(temp.File("CO10.TMP"));
        ImportTestForm form;
        ASSERT_TRUE(form.OpenDatabase(temp.File("CO10.TMP")));
        std::string message;
        ASSERT_TRUE(form.CheckDatabaseTables(message));

        form.ReadDatabaseDefaults();
        EXPECT_TRUE(form.Errors().empty());
        EXPECT_EQ(TableRows(*form.m_pADOConnection, c.table, {c.column}),
                  std::vector<TextRow>{{c.real.Text()}});
        std::int32_t presence = 0, absence = 0, logging = 0;
        form.m_bexorRcc.GetDefaultCommonConfiguration(presence, absence, logging);
        EXPECT_EQ(presence, 1);
        std::int32_t period = 0, threshold = 0, lower = 0;
        form.m_bexorRcc.GetDefaultHioccLaneParameters(period, threshold, lower);
        EXPECT_EQ(period, 1);
    }
}

TEST(DatabaseDefaultsErrors, OfTheDataAccessLayerEndTheRun)
{
    const struct {
        const char* table;
        const char* column;
    } cases[] = {
        {"tblCo", "IssueDate"},                  // written into the marker row
        {"tblLaneDefaults", "LaneNum"},          // written
        {"tblOsDefaults", "OALLoggingControl"},  // read back
        {"tblSiteDefaults", "SevenLaneRiseSpeed7"}, // read back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        TempDir temp;
        SiteDatabase site;
        site.RemoveColumn(c.table, c.column);
        site.Write(temp.File("CO10.TMP"));
        ImportTestForm form;
        ASSERT_TRUE(form.OpenDatabase(temp.File("CO10.TMP")));
        std::string message;
        ASSERT_TRUE(form.CheckDatabaseTables(message));
        EXPECT_THROW(form.ReadDatabaseDefaults(), EDatabaseError);
        EXPECT_TRUE(form.Errors().empty());
    }
}

namespace {

// Every table of the site database, each row as the texts of all its columns.
TableSnapshot EveryTable(AdoConnection& connection, SiteDatabase& site)
{
    std::vector<std::string> tables = SiteDatabase::RequiredTables();
    if (site.HasTable("tblCOMControlOffices"))
        tables.push_back("tblCOMControlOffices");
    TableSnapshot snapshot;
    for (const std::string& table : tables) {
        std::vector<std::string> columns;
        for (const JetColumn& column : site.Table(table).columns)
            columns.push_back(column.name);
        snapshot[table] = TableRows(connection, table, columns);
    }
    return snapshot;
}

// Notes every table as the import finds it, and again once the marker step
// is over, when the control offices are read.
class CopyWatchForm : public ImportTestForm {
public:
    explicit CopyWatchForm(SiteDatabase& site) : m_site(site) {}

    void SetStatusText(const std::string& text) override
    {
        ImportTestForm::SetStatusText(text);
        if (m_statusTexts.size() == 1)
            m_before = EveryTable(*m_pADOConnection, m_site);
        if (text == "Importing control offices: ")
            m_after = EveryTable(*m_pADOConnection, m_site);
    }

    SiteDatabase& m_site;
    TableSnapshot m_before;
    TableSnapshot m_after;
};

// A control office with one LCC, transponder, outstation and site, each with
// values of its own that name the office.
void AddOfficeNetwork(SiteDatabase& site, const std::string& co)
{
    site.AddRow("tblCo", {{"CoAddress", co}, {"Name", "Office " + co}, {"IssueNumber", 7}});
    site.AddRow("tblLcc", {{"CoAddress", co}, {"DevAddress", "2"}, {"GeogAddress", "L" + co}});
    site.AddRow("tblTpr", {{"CoAddress", co},
                           {"LccDevAddress", "2"},
                           {"DevAddress", "001"},
                           {"LCCConnection", "1"},
                           {"GeogAddress", "T" + co}});
    site.AddRow("tblOs", {{"CoAddress", co},
                          {"LccDevAddress", "2"},
                          {"TprDevAddress", "001"},
                          {"DevAddress", "001"},
                          {"Description", "Outstation " + co}});
    site.AddRow("tblSite", {{"CoAddress", co},
                            {"LccDevAddress", "2"},
                            {"TprDevAddress", "001"},
                            {"OsDevAddress", "001"},
                            {"DevAddress", "001"},
                            {"NumLanes", 3},
                            {"GeogAddress", "S" + co}});
}

} // namespace

TEST(DatabaseDefaultsCopy, KeepsEveryRowOfTheDatabaseWhateverNumbersItsOfficesUse)
{
    struct ListedOffice {
        int number;
        std::string description;
    };
    const struct {
        const char* name;
        std::vector<ListedOffice> list;
        std::vector<std::string> offices;
    } cases[] = {
        {"an empty list and a real office 001", {}, {"001", "012"}},
        {"a list that lacks a number of tblCo", {{1, "North"}, {2, "South"}, {4, "West"}}, {"003"}},
        {"an office described Default", {{1, "DEFAULT"}, {2, "Default"}}, {"001", "002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that stops early leaves the others to run.
        [&] {
            TempDir temp;
            SiteDatabase site;
            for (const ListedOffice& office : c.list) {
                const std::string code = ByteToOctalText(static_cast<std::uint8_t>(office.number));
                site.AddRow("tblCOMControlOffices", {{"ControlOffice", office.number},
                                                     {"COAddress", code},
                                                     {"Description", office.description}});
            }
            for (const std::string& co : c.offices)
                AddOfficeNetwork(site, co);
            const std::string path = temp.File("CO10.TMP");
            site.Write(path);
            CopyWatchForm form(site);

            ASSERT_TRUE(form.ImportBexorDatabase(path));
            EXPECT_TRUE(form.Errors().empty());
            EXPECT_EQ(form.m_after, form.m_before);
            ASSERT_FALSE(form.m_before["tblCo"].empty());

            BexorRcc& rcc = form.m_bexorRcc;
            std::vector<BexorControlOffice*> offices;
            for (BexorControlOffice* office = rcc.GetFirstControlOffice(); office; office = rcc.GetNextControlOffice())
                offices.push_back(office);
            ASSERT_EQ(offices.size(), c.offices.size());
            for (std::size_t i = 0; i < offices.size(); ++i) {
                const std::string& co = c.offices[i];
                SCOPED_TRACE(co);
                const std::uint8_t number = OctalTextToByte(co);
                BexorControlOffice* office = offices[i];
                EXPECT_EQ(office->GetControlOfficeAddress(), number);
                std::string name, ntp;
                std::int32_t issue = 0, alert, report, clearance, detection, period;
                float cat1, cat2, cat3;
                std::uint8_t laneGeneration;
                office->GetSettings(name, issue, alert, report, clearance, detection, cat1, cat2, cat3, laneGeneration,
                                    period, ntp);
                EXPECT_EQ(name, "Office " + co);
                EXPECT_EQ(issue, 7);
                BexorLcc* lcc = FindBexorLcc(rcc, number, 2);
                ASSERT_NE(lcc, nullptr);
                EXPECT_EQ(lcc->GetGeographicAddress(), "L" + co);
                BexorTransponder* transponder = FindBexorTransponder(rcc, number, 2, 1);
                ASSERT_NE(transponder, nullptr);
                EXPECT_EQ(transponder->GetGeographicAddress(), "T" + co);
                BexorOutstation* outstation = FindBexorOutstation(rcc, number, 2, 1, 1);
                ASSERT_NE(outstation, nullptr);
                std::uint8_t commFlag = 0, defaults = 0;
                std::int32_t offset = 0;
                std::string description;
                outstation->GetDetails(commFlag, offset, description, defaults);
                EXPECT_EQ(description, "Outstation " + co);
                BexorSite* node = outstation->FindSiteByAddress(1);
                ASSERT_NE(node, nullptr);
                EXPECT_EQ(node->GetGeographicAddress(), "S" + co);
                std::int32_t siteNum = 0, lanes = 0;
                std::uint8_t hardShoulder, tcFlag, eraSite, siteDefaults;
                float spacing, length;
                node->GetDetails(commFlag, siteNum, lanes, hardShoulder, spacing, length, tcFlag, eraSite,
                                 siteDefaults);
                EXPECT_EQ(lanes, 3);
            }

            std::int32_t presence = 0, absence = 0, logging = 0;
            rcc.GetDefaultCommonConfiguration(presence, absence, logging);
            EXPECT_EQ(std::vector<std::int32_t>({presence, absence, logging}), std::vector<std::int32_t>({1, 2, 3}));
            std::int32_t occPeriod = 0, occThreshold = 0, lowerOcc = 0;
            rcc.GetDefaultHioccLaneParameters(occPeriod, occThreshold, lowerOcc);
            EXPECT_EQ(std::vector<std::int32_t>({occPeriod, occThreshold, lowerOcc}),
                      std::vector<std::int32_t>({1, 2, 3}));
        }();
    }
}
