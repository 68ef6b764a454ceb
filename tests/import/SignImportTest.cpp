// The importers of "Site Data" (message signs and indicators) and
// tblSIGSites (signal sites).

#include "SignImportFixture.h"
#include "platform/Exception.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

constexpr char kSiteData[] = "Site Data";
constexpr char kSigSites[] = "tblSIGSites";

void AddSign(SiteDatabase& database, int type, const std::string& electronicAddress, const std::string& site = "S")
{
    database.AddRow(kSiteData, {{"Type", type}, {"Electronic Address", electronicAddress}, {"Site", site}});
}

} // namespace

using MessageSignImport = SignImportTest;

TEST_F(MessageSignImport, EachKindGivesItsClassWithTheCatalogueSettingsOfItsOwnRow)
{
    // Rows in an order where a setting kept from the row before would show:
    // the VMS and CIE rows follow rows with lantern override, the TUN-only
    // type follows a CIE type.
    AddSign(m_database, 10, "001/2/010/001");
    AddSign(m_database, 50, "001/2/010/002");
    AddSign(m_database, 20, "001/2/010/003");
    AddSign(m_database, 60, "001/2/010/004");
    AddSign(m_database, 72, "001/2/010/005");
    AddSign(m_database, 30, "001/2/010/006");
    AddSign(m_database, 440, "001/2/010/007");
    OpenDatabase();
    m_form.ImportMessageSigns();
    EXPECT_TRUE(m_form.Errors().empty());

    const char* expected[] = {
        "EMS 10 1 3 4 2",      "VMS 50 0 7 9 10", "MS3 20 1 3 12 9 219", "CIE 60 2 0 5 11 12",
        "CIE 72 0 0 0 0 0", "MS4 30 1 13 181 4", "EMI 440 21 22",
    };
    for (std::uint8_t dev = 1; dev <= 7; ++dev)
        EXPECT_EQ(SettingsText(Device(1, 2, 8, dev)), expected[dev - 1]) << "device " << int(dev);
}

TEST_F(MessageSignImport, CutsTheElectronicAddressByPositionAndCreatesParentsNamedByTheSite)
{
    AddSign(m_database, 20, "001/2/010/001", "M25/1234A");
    // The characters between the pieces and after the 13th are not looked at.
    AddSign(m_database, 20, "001x2y010z002trailing", "M25/9999Z");
    // A device piece beyond the end of the text is empty: device 0.
    AddSign(m_database, 20, "001/2/010", "M25/9999Z");
    m_database.RemoveColumn(kSiteData, "IPAddress");
    OpenDatabase();
    m_form.ImportMessageSigns();

    for (std::uint8_t dev : {1, 2, 0})
        EXPECT_EQ(SettingsText(Device(1, 2, 8, dev)), "MS3 20 1 3 12 9 219") << "device " << int(dev);
    EXPECT_EQ(IpSettingsOf(*Device(1, 2, 8, 1)), (IpSettings {"", 0, "", ""}));
    // The parents keep the site of the row that created them.
    EXPECT_EQ(ControlOffice(1)->GetGeographicAddress(), "M25/1234A");
    EXPECT_EQ(Lcc(1, 2)->GetGeographicAddress(), "M25/1234A");
    EXPECT_EQ(Transponder(1, 2, 8)->GetGeographicAddress(), "M25/1234A");
    EXPECT_EQ(Device(1, 2, 8, 2)->GetGeographicAddress(), "M25/9999Z");
}

TEST_F(MessageSignImport, TakesTheIpSettingsThatTheTableHolds)
{
    struct Case {
        const char* name;
        std::vector<const char*> removedColumns;
        const char* ipAddress;
        IpSettings expected;
    };
    const Case cases[] = {
        {"no IPAddress: PortNo and Gateway unread", {"IPAddress"}, "", {"", 0, "", ""}},
        {"IPAddress without Gateway", {"Gateway"}, "10.0.0.5", {"10.0.0.5", 4001, "0.0.0.0", ""}},
        {"IPAddress with Gateway", {}, "10.0.0.5", {"10.0.0.5", 4001, "10.0.0.1", ""}},
        {"an empty IPAddress", {}, "", {"", 4001, "10.0.0.1", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SiteDatabase database;
        database.AddRow(kSiteData, {{"Type", 20}, {"Electronic Address", "001/2/010/001"}, {"IPAddress", c.ipAddress},
                                    {"PortNo", 4001}, {"Gateway", "10.0.0.1"}, {"Site", "M25/1234A"}});
        for (const char* column : c.removedColumns)
            database.RemoveColumn(kSiteData, column);
        ImportFrom(database, &FormImport::ImportMessageSigns);

        ASSERT_NE(Device(1, 2, 8, 1), nullptr);
        EXPECT_EQ(IpSettingsOf(*Device(1, 2, 8, 1)), c.expected);
        // The parents get no IP settings.
        EXPECT_EQ(IpSettingsOf(*Transponder(1, 2, 8)), (IpSettings {}));
    }
}

TEST_F(MessageSignImport, CollectsUnknownTypesIntoOneBoxAfterTheLastRow)
{
    AddSign(m_database, 900, "001/2/010/001");
    AddSign(m_database, 20, "001/2/010/002");
    AddSign(m_database, 901, "002/2/010/001");
    AddSign(m_database, 900, "001/2/010/003");
    OpenDatabase();
    m_form.ImportMessageSigns();

    EXPECT_THAT(m_form.Errors(), ElementsAre("MSS Entry Error - Unknown message type: 900 in Site Data \n\r"
                                             "MSS Entry Error - Unknown message type: 901 in Site Data \n\r"
                                             "MSS Entry Error - Unknown message type: 900 in Site Data \n\r"));
    EXPECT_EQ(DeviceCount(1, 2, 8), 1);
    EXPECT_NE(Device(1, 2, 8, 2), nullptr);
    // A row of an unknown type leaves its parents in the tree.
    EXPECT_NE(Transponder(2, 2, 8), nullptr);
    EXPECT_EQ(DeviceCount(2, 2, 8), 0);
}

TEST_F(MessageSignImport, KeepsTheFirstDeviceOfAnElectronicAddress)
{
    AddSign(m_database, 20, "001/2/010/001");
    AddSign(m_database, 440, "001/2/010/001");
    OpenDatabase();
    m_form.ImportMessageSigns();

    EXPECT_EQ(DeviceCount(1, 2, 8), 1);
    EXPECT_EQ(SettingsText(Device(1, 2, 8, 1)), "MS3 20 1 3 12 9 219");
    EXPECT_TRUE(m_form.Errors().empty());
}

TEST_F(MessageSignImport, AMalformedElectronicAddressEndsTheImportWithTheConversionError)
{
    struct Case {
        const char* address;
        bool rangeError; // else the conversion error of a non-digit LCC
    };
    const Case cases[] = {
        {"001/X/010/001", false},
        {"001", false},     // no LCC character at all
        {"001/2/01", true}, // transponder cut short
        {"01", true},       // control office cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        SiteDatabase database;
        AddSign(database, 20, c.address);
        if (c.rangeError)
            EXPECT_THROW(ImportFrom(database, &FormImport::ImportMessageSigns), ERangeError);
        else
            EXPECT_THROW(ImportFrom(database, &FormImport::ImportMessageSigns), EConvertError);
    }
}

TEST_F(MessageSignImport, ARequiredColumnThatTheTableLacksStopsBeforeAnyRow)
{
    struct Case {
        std::vector<const char*> removedColumns;
        const char* message; // empty: the table imports
    };
    const Case cases[] = {
        {{"Type"}, "Column 'Type' not found in table 'Site Data'"},
        {{"Electronic Address"}, "Column 'Electronic Address' not found in table 'Site Data'"},
        {{"Site"}, "Column 'Site' not found in table 'Site Data'"},
        {{"PortNo"}, "Column 'PortNo' not found in table 'Site Data'"},
        // PortNo is only required beside IPAddress.
        {{"PortNo", "IPAddress"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SiteDatabase database;
        AddSign(database, 20, "001/2/010/001");
        for (const char* column : c.removedColumns)
            database.RemoveColumn(kSiteData, column);
        ImportFrom(database, &FormImport::ImportMessageSigns);

        if (*c.message) {
            EXPECT_THAT(m_form.Errors(), ElementsAre(c.message));
            EXPECT_EQ(Tree().GetFirstControlOffice(), nullptr);
        } else {
            EXPECT_TRUE(m_form.Errors().empty());
            EXPECT_NE(Device(1, 2, 8, 1), nullptr);
        }
    }
}

using SignalSiteImport = SignImportTest;

TEST_F(SignalSiteImport, PlacesEachSiteUnderParentsWithoutAGeographicAddress)
{
    m_database.AddRow(kSigSites, {{"COAddress", "001"}, {"LCCDevAddress", "2"}, {"TPRDevAddress", "010"},
                                  {"GeogAddress", "M25/1234A"}, {"IPAddress", "10.0.0.9"}, {"Gateway", "10.0.0.1"},
                                  {"IntelligentInd", true}});
    m_database.AddRow(kSigSites, {{"COAddress", "001"}, {"LCCDevAddress", "2"}, {"TPRDevAddress", "010"},
                                  {"GeogAddress", "M25/1234B"}, {"IPAddress", ""}, {"Gateway", ""}});
    // One transponder and geographic address twice: the first site stays.
    m_database.AddRow(kSigSites, {{"COAddress", "001"}, {"LCCDevAddress", "2"}, {"TPRDevAddress", "010"},
                                  {"GeogAddress", "M25/1234A"}, {"IPAddress", "10.9.9.9"}, {"IntelligentInd", false}});
    OpenDatabase();
    m_form.ImportSignalSites();
    EXPECT_TRUE(m_form.Errors().empty());

    SignTransponder* transponder = Transponder(1, 2, 8);
    ASSERT_NE(transponder, nullptr);
    for (const Qelm2Device* parent : {static_cast<const Qelm2Device*>(ControlOffice(1)),
                                      static_cast<const Qelm2Device*>(Lcc(1, 2)),
                                      static_cast<const Qelm2Device*>(transponder)})
        EXPECT_EQ(parent->GetGeographicAddress(), "");

    SigSite* first = transponder->FindSigSite("M25/1234A");
    ASSERT_NE(first, nullptr);
    bool intelligent = false;
    first->GetIntelligentInd(intelligent);
    EXPECT_TRUE(intelligent);
    EXPECT_EQ(first->GetDeviceAddress(), 0);
    EXPECT_EQ(IpSettingsOf(*first), (IpSettings {"10.0.0.9", 0, "10.0.0.1", ""}));

    SigSite* second = transponder->FindSigSite("M25/1234B");
    ASSERT_NE(second, nullptr);
    second->GetIntelligentInd(intelligent);
    EXPECT_FALSE(intelligent);
    // Sites are no devices.
    EXPECT_EQ(DeviceCount(1, 2, 8), 0);
}

TEST_F(SignalSiteImport, TakesTheIpSettingsThatTheTableHolds)
{
    struct Case {
        const char* name;
        std::vector<const char*> removedColumns;
        IpSettings expected;
    };
    const Case cases[] = {
        {"no IPAddress: Gateway unread", {"IPAddress"}, {"", 0, "", ""}},
        {"IPAddress without Gateway", {"Gateway"}, {"10.0.0.9", 0, "0.0.0.0", ""}},
        {"IPAddress with Gateway", {}, {"10.0.0.9", 0, "10.0.0.1", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SiteDatabase database;
        database.AddRow(kSigSites, {{"COAddress", "001"}, {"LCCDevAddress", "2"}, {"TPRDevAddress", "010"},
                                    {"GeogAddress", "M25/1234A"}, {"IPAddress", "10.0.0.9"},
                                    {"Gateway", "10.0.0.1"}});
        for (const char* column : c.removedColumns)
            database.RemoveColumn(kSigSites, column);
        ImportFrom(database, &FormImport::ImportSignalSites);

        ASSERT_NE(Transponder(1, 2, 8), nullptr);
        SigSite* site = Transponder(1, 2, 8)->FindSigSite("M25/1234A");
        ASSERT_NE(site, nullptr);
        EXPECT_EQ(IpSettingsOf(*site), c.expected);
    }
}

TEST_F(SignalSiteImport, UsesTheParentsThatTheMessageSignsCreated)
{
    AddSign(m_database, 20, "001/2/010/001", "M25/1234A");
    m_database.AddRow(kSigSites, {{"COAddress", "001"}, {"LCCDevAddress", "2"}, {"TPRDevAddress", "010"},
                                  {"GeogAddress", "M25/1234A"}});
    OpenDatabase();
    m_form.ImportMessageSigns();
    m_form.ImportSignalSites();

    EXPECT_EQ(Transponder(1, 2, 8)->GetGeographicAddress(), "M25/1234A");
    EXPECT_NE(Transponder(1, 2, 8)->FindSigSite("M25/1234A"), nullptr);
    EXPECT_EQ(DeviceCount(1, 2, 8), 1);
}

TEST_F(SignalSiteImport, ARequiredColumnThatTheTableLacksStopsBeforeAnyRow)
{
    m_database.AddRow(kSigSites, {{"COAddress", "001"}, {"LCCDevAddress", "2"}, {"TPRDevAddress", "010"},
                                  {"GeogAddress", "M25/1234A"}});
    m_database.RemoveColumn(kSigSites, "IntelligentInd");
    OpenDatabase();
    m_form.ImportSignalSites();

    EXPECT_THAT(m_form.Errors(), ElementsAre("Column 'IntelligentInd' not found in table '\tblSIGSites'"));
    EXPECT_EQ(Tree().GetFirstControlOffice(), nullptr);
}

TEST_F(SignImportTest, AnEmptyTableIsReportedByItsFullName)
{
    struct Case {
        void (FormImport::*importer)();
        const char* message;
    };
    const Case cases[] = {
        {&FormImport::ImportMessageSigns, "Table 'Site Data' empty"},
        {&FormImport::ImportSignalSites, "Table 'tblSIGSites' empty"},
        {&FormImport::ImportSignals, "Table 'tblSIGSignals' empty"},
        {&FormImport::ImportTunnelDevices, "Table 'tblTUNDevices' empty"},
        {&FormImport::ImportAmbientLightMonitors, "Table 'tblTILALMs' empty"},
        {&FormImport::ImportMetDetectors, "Table 'tblMETDetectors' empty"},
    };
    OpenDatabase();
    for (const Case& c : cases) {
        m_form.m_box.Clear();
        (m_form.*c.importer)();
        EXPECT_THAT(m_form.Errors(), ElementsAre(c.message));
    }
}
