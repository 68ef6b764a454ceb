#include "BexorImportTest.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using NetworkImport = BexorImportTest;

TEST_F(NetworkImport, ControlOfficeTakesEverySettingOfItsRow)
{
    m_database.AddRow("tblCo", {{"CoAddress", "012"},
                                {"Name", "North"},
                                {"IssueNumber", 7},
                                {"AlertRepeatTime", 11},
                                {"VehicleDataReportTime", 12},
                                {"LoopPairFaultClearance", 13},
                                {"LoopPairFaultDetection", 14},
                                {"Cat1Length", 2.5},
                                {"Cat2Length", 6.1},
                                {"Cat3Length", 11.75},
                                {"LaneGeneration", true},
                                {"AvgPeriod", 15},
                                {"NTPServerIPAddress", "10.1.2.3"}});
    // The same address again: the first office stays.
    m_database.AddRow("tblCo", {{"CoAddress", "012"}, {"Name", "Second"}});
    Import({&FormImport::ImportControlOffices});

    BexorControlOffice* office = m_form.m_bexorRcc.GetFirstControlOffice();
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(m_form.m_bexorRcc.GetNextControlOffice(), nullptr);
    EXPECT_EQ(office->GetControlOfficeAddress(), 10);
    EXPECT_EQ(office->GetGeographicAddress(), "");
    std::string name, ntpServer;
    std::int32_t issue, alert, report, clearance, detection, avgPeriod;
    float cat1, cat2, cat3;
    std::uint8_t laneGeneration;
    office->GetSettings(name, issue, alert, report, clearance, detection, cat1, cat2, cat3, laneGeneration, avgPeriod,
                        ntpServer);
    EXPECT_EQ(name, "North");
    EXPECT_EQ(std::vector<std::int32_t>({issue, alert, report, clearance, detection, avgPeriod}),
              std::vector<std::int32_t>({7, 11, 12, 13, 14, 15}));
    EXPECT_EQ(cat1, 2.5f);
    EXPECT_EQ(cat2, 6.1f);
    EXPECT_EQ(cat3, 11.75f);
    EXPECT_EQ(laneGeneration, 1);
    EXPECT_EQ(ntpServer, "10.1.2.3");
    EXPECT_TRUE(m_form.Errors().empty());
}

TEST_F(NetworkImport, LccsArePlacedUnderTheirControlOfficeByTheLowByteOfTheirNumber)
{
    AddControlOffice("012");
    m_database.AddRow("tblLcc", {{"CoAddress", "012"},
                                 {"DevAddress", "258"},
                                 {"GeogAddress", "M25/4010A"},
                                 {"IPAddress", "10.0.0.1"},
                                 {"SlaveIPAddress", "10.0.0.2"}});
    AddLcc("024", "3"); // control office 20 is not in the tree
    Import({&FormImport::ImportControlOffices, &FormImport::ImportLccs});

    BexorLcc* lcc = Lcc(10, 2);
    ASSERT_NE(lcc, nullptr);
    EXPECT_EQ(lcc->GetGeographicAddress(), "M25/4010A");
    EXPECT_EQ(lcc->GetPrimaryIpAddress(), "10.0.0.1");
    EXPECT_EQ(lcc->GetSlaveIpAddress(), "10.0.0.2");
    EXPECT_EQ(lcc->IsMasterSlave(), 0);
    EXPECT_EQ(Lcc(20, 3), nullptr);
    EXPECT_TRUE(m_form.Errors().empty());
}

TEST_F(NetworkImport, LccsOfADatabaseWithoutSlaveAddressesHaveAnEmptyOne)
{
    m_database.RemoveColumn("tblLcc", "SlaveIPAddress");
    AddControlOffice("012");
    m_database.AddRow("tblLcc", {{"CoAddress", "012"}, {"DevAddress", "2"}, {"IPAddress", "10.0.0.1"}});
    Import({&FormImport::ImportControlOffices, &FormImport::ImportLccs});

    ASSERT_NE(Lcc(10, 2), nullptr);
    EXPECT_EQ(Lcc(10, 2)->GetPrimaryIpAddress(), "10.0.0.1");
    EXPECT_EQ(Lcc(10, 2)->GetSlaveIpAddress(), "");
    EXPECT_TRUE(m_form.Errors().empty());
}

// Transponder rows of LCC 2, in order, each with its own address unless a
// case repeats one.
struct ConnectionCase {
    std::vector<std::pair<std::string, std::string>> rows; // address, LCCConnection
    // Codes of the transponders 1, 2, 3 afterwards; -1: not in the tree.
    std::vector<int> codes;
    int masterSlave;
    bool invalidMessage;
};

TEST_F(NetworkImport, LccConnectionGivesTheTransponderItsCodeAndTheLastValidRowTheLccItsFlag)
{
    const ConnectionCase cases[] = {
        {{{"001", "1"}}, {0, -1, -1}, 0, false},
        {{{"001", "Y"}, {"002", "N"}}, {1, 2, -1}, 1, false},
        {{{"001", "Y"}, {"002", "1"}}, {1, 0, -1}, 0, false},
        {{{"001", "1"}, {"002", "N"}}, {0, 2, -1}, 1, false},
        // A refused duplicate still sets the LCC's flag.
        {{{"001", "1"}, {"001", "Y"}}, {0, -1, -1}, 1, false},
        // Letter case counts; the bad row and every later one are not read.
        {{{"001", "y"}}, {-1, -1, -1}, 0, true},
        {{{"001", "Y"}, {"002", "x"}, {"003", "1"}}, {1, -1, -1}, 1, true},
        {{{"001", "1"}, {"002", ""}, {"003", "N"}}, {0, -1, -1}, 0, true},
    };
    for (const ConnectionCase& c : cases) {
        SCOPED_TRACE(c.rows.front().second + " then " + std::to_string(c.rows.size() - 1) + " more");
        Reset();
        AddControlOffice("012");
        AddLcc("012", "2");
        for (const auto& [address, connection] : c.rows)
            AddTransponder("012", "2", address, connection);
        Import({&FormImport::ImportControlOffices, &FormImport::ImportLccs, &FormImport::ImportTransponders});

        for (std::uint8_t tpr = 1; tpr <= 3; ++tpr) {
            BexorTransponder* transponder = Transponder(10, 2, tpr);
            EXPECT_EQ(transponder ? transponder->GetLccConnection() : -1, c.codes[tpr - 1]) << "transponder " << +tpr;
            if (transponder) {
                EXPECT_EQ(transponder->GetGeographicAddress(), "T00" + std::to_string(tpr));
            }
        }
        ASSERT_NE(Lcc(10, 2), nullptr);
        EXPECT_EQ(Lcc(10, 2)->IsMasterSlave(), c.masterSlave);
        const std::vector<std::string> expected = {"Invalid LCC Connection Type in table '\tblTpr'"};
        EXPECT_EQ(m_form.Errors(), c.invalidMessage ? expected : std::vector<std::string>());
    }
}

TEST_F(NetworkImport, OutstationTakesItsDetailsIpSettingsAndTwentyLoops)
{
    // A column past the twentieth loop is not read.
    m_database.Table("tblOs").columns.push_back({"Loop21", FieldType::LongInteger});
    AddControlOffice("012");
    AddLcc("012", "2");
    AddTransponder("012", "2", "001");
    std::vector<std::pair<std::string, Variant>> row = {{"CoAddress", "012"},
                                                        {"LccDevAddress", "2"},
                                                        {"TprDevAddress", "001"},
                                                        {"DevAddress", "017"},
                                                        {"GeogAddress", "M25/4012B"},
                                                        {"CommFlag", true},
                                                        {"ReportingOffset", 30},
                                                        {"Description", "Junction 10"},
                                                        {"OutstationDefaults", true},
                                                        {"IPAddress", "10.0.1.5"},
                                                        {"Port", 5000},
                                                        {"Netmask", "255.255.255.0"},
                                                        {"Gateway", "10.0.1.1"},
                                                        {"Loop21", 99}};
    for (int loop = 1; loop <= 20; ++loop)
        row.emplace_back("Loop" + std::to_string(loop), 100 + loop);
    m_database.AddRow("tblOs", row);
    Import({&FormImport::ImportControlOffices, &FormImport::ImportLccs, &FormImport::ImportTransponders,
            &FormImport::ImportOutstations});

    BexorOutstation* outstation = Outstation(10, 2, 1, 15);
    ASSERT_NE(outstation, nullptr);
    EXPECT_EQ(outstation->GetGeographicAddress(), "M25/4012B");
    EXPECT_EQ(outstation->GetIpAddress(), "10.0.1.5");
    EXPECT_EQ(outstation->GetPort(), 5000);
    EXPECT_EQ(outstation->GetGateway(), "10.0.1.1");
    EXPECT_EQ(outstation->GetSubnetMask(), "255.255.255.0");
    std::uint8_t commFlag, useDefaults;
    std::int32_t offset;
    std::string description;
    outstation->GetDetails(commFlag, offset, description, useDefaults);
    EXPECT_EQ(commFlag, 1);
    EXPECT_EQ(offset, 30);
    EXPECT_EQ(description, "Junction 10");
    EXPECT_EQ(useDefaults, 1);
    for (int i = 0; i < BexorOutstation::kLoops; ++i) {
        std::int32_t value = -1;
        outstation->GetLoopValue(i, value);
        EXPECT_EQ(value, i < 20 ? 101 + i : 0) << "loop " << i + 1;
    }
    EXPECT_EQ(Transponder(10, 2, 1)->IsIpEnabled(), 1);
    EXPECT_TRUE(m_form.Errors().empty());
}

TEST_F(NetworkImport, TheLastOutstationRowOfATransponderDecidesWhetherItIsReachedOverIp)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> outstations; // address, IPAddress
        int ipEnabled;
    };
    const Case cases[] = {
        {{}, 0},
        {{{"001", "10.0.0.9"}}, 1},
        {{{"001", "10.0.0.9"}, {"002", ""}}, 0},
        {{{"001", ""}, {"002", "10.0.0.9"}}, 1},
        // A refused duplicate still decides.
        {{{"001", ""}, {"001", "10.0.0.9"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outstations.size());
        Reset();
        AddControlOffice("012");
        AddLcc("012", "2");
        AddTransponder("012", "2", "001");
        AddTransponder("012", "2", "002"); // never named by an outstation
        for (const auto& [address, ip] : c.outstations)
            AddOutstation("012", "2", "001", address, ip);
        Import(kNetworkImporters);

        ASSERT_NE(Transponder(10, 2, 1), nullptr);
        EXPECT_EQ(Transponder(10, 2, 1)->IsIpEnabled(), c.ipEnabled);
        EXPECT_EQ(Transponder(10, 2, 2)->IsIpEnabled(), 0);
    }
}

TEST_F(NetworkImport, SiteTakesItsDetailsAndTheControlBitsOfItsFlags)
{
    AddControlOffice("012");
    AddLcc("012", "2");
    AddTransponder("012", "2", "001");
    AddOutstation("012", "2", "001", "003");
    m_database.AddRow("tblSite", {{"CoAddress", "012"},
                                  {"LccDevAddress", "2"},
                                  {"TprDevAddress", "001"},
                                  {"OsDevAddress", "003"},
                                  {"DevAddress", "011"},
                                  {"GeogAddress", "M25/4012A"},
                                  {"CommFlag", true},
                                  {"SiteNum", 4},
                                  {"NumLanes", 3},
                                  {"HardShoulder", true},
                                  {"LoopSpacing", 3.5},
                                  {"LoopLength", 2.25},
                                  {"TcFlag", false},
                                  {"HIOCC2Flag", true},
                                  {"ERASite", true},
                                  {"SiteDefaults", true}});
    Import(kNetworkImporters);

    BexorSite* site = Site(10, 2, 1, 3, 9);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->GetGeographicAddress(), "M25/4012A");
    EXPECT_EQ(site->GetDeviceAddress(), 3);
    std::uint8_t commFlag, hardShoulder, tcFlag, hiocc2Flag, eraSite, useDefaults;
    std::int32_t siteNum, numLanes;
    float spacing, length;
    site->GetDetailsWithHiocc2(commFlag, siteNum, numLanes, hardShoulder, spacing, length, tcFlag, hiocc2Flag, eraSite,
                               useDefaults);
    EXPECT_EQ(std::vector<int>({commFlag, siteNum, numLanes, hardShoulder, tcFlag, hiocc2Flag, eraSite, useDefaults}),
              std::vector<int>({1, 4, 3, 1, 0, 1, 1, 1}));
    EXPECT_EQ(spacing, 3.5f);
    EXPECT_EQ(length, 2.25f);
    EXPECT_EQ(site->GetSiteControl(), 0x50);
}

TEST_F(NetworkImport, SiteControlByteFollowsTcFlagAndEraSite)
{
    struct Case {
        bool eraColumn;
        bool tcFlag;
        bool eraSite;
        int siteControl;
    };
    const Case cases[] = {
        {true, false, false, 0x10}, {true, true, false, 0x14}, {true, false, true, 0x50}, {true, true, true, 0x54},
        // Without the column no site is an ERA site.
        {false, false, false, 0x10}, {false, true, false, 0x14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.siteControl) + (c.eraColumn ? "" : " without ERASite"));
        Reset();
        AddControlOffice("012");
        AddLcc("012", "2");
        AddTransponder("012", "2", "001");
        AddOutstation("012", "2", "001", "001");
        if (c.eraColumn)
            AddSite("012", "2", "001", "001", "001", c.tcFlag, c.eraSite);
        else {
            m_database.RemoveColumn("tblSite", "ERASite");
            m_database.AddRow("tblSite", {{"CoAddress", "012"}, {"LccDevAddress", "2"}, {"TprDevAddress", "001"},
                                          {"OsDevAddress", "001"}, {"DevAddress", "001"}, {"TcFlag", c.tcFlag}});
        }
        Import(kNetworkImporters);

        ASSERT_NE(NetworkSite(), nullptr);
        EXPECT_EQ(NetworkSite()->GetSiteControl(), c.siteControl);
        EXPECT_TRUE(m_form.Errors().empty());
    }
}

TEST_F(NetworkImport, NodesWithoutParentAreDroppedSilentlyWithTheirChildren)
{
    AddNetwork();
    // Control office 20 has no row: its LCC and everything below it go.
    AddLcc("024", "2");
    AddTransponder("024", "2", "001");
    AddOutstation("024", "2", "001", "001");
    AddSite("024", "2", "001", "001", "001");
    // Parents missing at each lower level of control office 10.
    AddTransponder("012", "5", "001");
    AddOutstation("012", "2", "007", "001");
    AddSite("012", "2", "001", "006", "001");
    // A second site of the same address under the same outstation.
    AddSite("012", "2", "001", "001", "001", true);
    Import(kNetworkImporters);

    EXPECT_EQ(m_form.m_bexorRcc.FindControlOffice(DeviceKey(20, 0, 0, 0, 0, "")), nullptr);
    EXPECT_EQ(Transponder(10, 5, 1), nullptr);
    EXPECT_EQ(Transponder(10, 2, 7), nullptr);
    EXPECT_EQ(Outstation(10, 2, 1, 6), nullptr);
    ASSERT_NE(Outstation(10, 2, 1, 1), nullptr);
    EXPECT_EQ(Outstation(10, 2, 1, 1)->GetSiteCount(), 1);
    EXPECT_EQ(NetworkSite()->GetSiteControl(), 0x10);
    EXPECT_NE(Lcc(10, 2), nullptr);
    EXPECT_TRUE(m_form.Errors().empty());
}

TEST_F(NetworkImport, EachEmptyNetworkTableIsReported)
{
    Import(kNetworkImporters);
    EXPECT_EQ(m_form.Errors(), std::vector<std::string>({"Table 'tblCo' empty", "Table 'tblLcc' empty",
                                                         "Table 'tblTpr' empty", "Table 'tblOs' empty",
                                                         "Table 'tblSite' empty"}));
    EXPECT_EQ(m_form.m_bexorRcc.GetFirstControlOffice(), nullptr);
}

// Reading a row raises these to the driver, whichever table it is in.
TEST_F(NetworkImport, AddressAndConversionErrorsEndTheImport)
{
    struct Case {
        const char* table;
        const char* column;
        const char* value;
        bool rangeError; // else a conversion error
    };
    const Case cases[] = {
        {"tblCo", "CoAddress", "12", true}, // an address of two characters
        {"tblSite", "DevAddress", "1", true}, // and of one
        {"tblQpSig", "SiteTprDevAddress", "01", true},
        {"tblLcc", "DevAddress", "two", false}, // an LCC number that is no number
        {"tblLaneDefaults", "LccDevAddress", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        Reset();
        AddEveryTable();
        JetTable& table = m_database.Table(c.table);
        for (std::size_t i = 0; i < table.columns.size(); ++i)
            if (table.columns[i].name == c.column)
                table.rows.front()[i] = Variant(c.value);
        if (c.rangeError)
            EXPECT_THROW(ImportEveryTable(), ERangeError);
        else
            EXPECT_THROW(ImportEveryTable(), EConvertError);
    }
}

} // namespace
