// The importers of tunnel devices, ambient light monitors and met detectors.

#include "SignImportFixture.h"
#include "configuration/Conversions.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

constexpr char kTunnel[] = "tblTUNDevices";

struct Importer {
    const char* table;
    void (FormImport::*import)();
    // What each of its devices is (SettingsText).
    const char* settings;
};

const Importer kImporters[] = {
    {kTunnel, &FormImport::ImportTunnelDevices, "TUN 72"}, // DeviceType 48
    {"tblTILALMs", &FormImport::ImportAmbientLightMonitors, "ALM"},
    {"tblMETDetectors", &FormImport::ImportMetDetectors, "MET"},
};

void AddDevice(SiteDatabase& database, const std::string& table, const std::string& dev,
               const std::string& place = "M25/1234A", const char* deviceType = "48")
{
    std::vector<std::pair<std::string, Variant>> values = {
        {"COAddress", "001"}, {"LCCDevAddress", "2"},    {"TPRDevAddress", "010"},  {"DevAddress", dev},
        {"GeogAddress", place}, {"IPAddress", "10.0.0.5"}, {"PortNo", 4001}, {"Gateway", "10.0.0.1"}};
    if (table == kTunnel)
        values.emplace_back("DeviceType", deviceType);
    database.AddRow(table, values);
}

} // namespace

using DeviceImport = SignImportTest;

TEST_F(DeviceImport, EachRowGivesADeviceOfTheTablesClassUnderParentsNamedByIt)
{
    for (const Importer& importer : kImporters) {
        SCOPED_TRACE(importer.table);
        SiteDatabase database;
        AddDevice(database, importer.table, "003", "M25/1234A");
        // A second row under the transponder the first one created.
        AddDevice(database, importer.table, "004", "M25/1234B");
        ImportFrom(database, importer.import);
        EXPECT_TRUE(m_form.Errors().empty());

        ASSERT_NE(Transponder(1, 2, 8), nullptr);
        for (const Qelm2Device* parent : {static_cast<Qelm2Device*>(ControlOffice(1)),
                                          static_cast<Qelm2Device*>(Lcc(1, 2)),
                                          static_cast<Qelm2Device*>(Transponder(1, 2, 8))})
            EXPECT_EQ(parent->GetGeographicAddress(), "M25/1234A");
        EXPECT_EQ(DeviceCount(1, 2, 8), 2);
        EXPECT_EQ(SettingsText(Device(1, 2, 8, 3)), importer.settings);
        EXPECT_EQ(SettingsText(Device(1, 2, 8, 4)), importer.settings);
        EXPECT_EQ(Device(1, 2, 8, 4)->GetGeographicAddress(), "M25/1234B");
        EXPECT_EQ(IpSettingsOf(*Device(1, 2, 8, 3)), (IpSettings {"10.0.0.5", 4001, "10.0.0.1", ""}));
    }
}

TEST_F(DeviceImport, TakesTheIpSettingsThatTheTableHolds)
{
    struct Case {
        const char* name;
        std::vector<const char*> removedColumns;
        IpSettings expected;
    };
    const Case cases[] = {
        {"no IPAddress: PortNo and Gateway unread", {"IPAddress"}, {"", 0, "", ""}},
        {"IPAddress without Gateway", {"Gateway"}, {"10.0.0.5", 4001, "0.0.0.0", ""}},
        {"no IPAddress nor PortNo", {"IPAddress", "PortNo"}, {"", 0, "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SiteDatabase database;
        AddDevice(database, "tblTILALMs", "003");
        for (const char* column : c.removedColumns)
            database.RemoveColumn("tblTILALMs", column);
        ImportFrom(database, &FormImport::ImportAmbientLightMonitors);

        ASSERT_NE(Device(1, 2, 8, 3), nullptr);
        EXPECT_EQ(IpSettingsOf(*Device(1, 2, 8, 3)), c.expected);
    }
}

TEST_F(DeviceImport, ImportsOnlyTheThreeTunnelDeviceTypesReadAsHexadecimal)
{
    struct Case {
        const char* text;
        int code; // -1: the row is skipped
    };
    const Case cases[] = {
        {"6", 0x06}, {"06", 0x06}, {"48", 0x48}, {"49", 0x49}, {"148", 0x48}, // only the low 8 bits count
        {"07", -1},  {"47", -1},   {"", -1},    {"ZZ", -1},   {"72", -1},    // 72 is 0x72
    };
    // The column's width in the site data is too small for "148".
    for (JetColumn& column : m_database.Table(kTunnel).columns)
        if (column.name == "DeviceType")
            column.size = 3;
    int dev = 1;
    for (const Case& c : cases)
        AddDevice(m_database, kTunnel, ByteToOctalText(static_cast<std::uint8_t>(dev++)), "M25/1234A", c.text);
    // A NULL value reads as an empty text.
    m_database.AddRow(kTunnel, {{"COAddress", "001"}, {"LCCDevAddress", "2"}, {"TPRDevAddress", "010"},
                                {"DevAddress", ByteToOctalText(11)}, {"GeogAddress", "M25/1234A"}});
    OpenDatabase();
    m_form.ImportTunnelDevices();

    EXPECT_TRUE(m_form.Errors().empty());
    dev = 1;
    for (const Case& c : cases)
        EXPECT_EQ(SettingsText(Device(1, 2, 8, static_cast<std::uint8_t>(dev++))),
                  c.code < 0 ? "none" : "TUN " + std::to_string(c.code))
            << '"' << c.text << '"';
    EXPECT_EQ(Device(1, 2, 8, 11), nullptr);
}

TEST_F(DeviceImport, ASkippedTunnelRowCreatesNoParents)
{
    AddDevice(m_database, kTunnel, "001", "M25/1234A", "07");
    OpenDatabase();
    m_form.ImportTunnelDevices();

    EXPECT_EQ(Tree().GetFirstControlOffice(), nullptr);
}

TEST_F(DeviceImport, AddsToAnExistingTransponderAndDropsADeviceOnATakenAddress)
{
    Tree().AddControlOffice(new SignControlOffice(1, 0, 0, 0, "M1/1"));
    Tree().AddLcc(new SignLcc(1, 2, 0, 0, "M1/1"));
    Tree().AddTransponder(new SignTransponder(1, 2, 8, 0, "M1/1"));
    Tree().AddMS3Sign(new MS3Sign(1, 2, 8, 3, "M1/1"));
    AddDevice(m_database, "tblMETDetectors", "003");
    AddDevice(m_database, "tblMETDetectors", "004");
    OpenDatabase();
    m_form.ImportMetDetectors();

    EXPECT_EQ(Transponder(1, 2, 8)->GetGeographicAddress(), "M1/1");
    EXPECT_EQ(DeviceCount(1, 2, 8), 2);
    EXPECT_EQ(SettingsText(Device(1, 2, 8, 3)), "MS3 0 0 0 0 0 0");
    EXPECT_EQ(SettingsText(Device(1, 2, 8, 4)), "MET");
}

TEST_F(DeviceImport, ARequiredColumnThatTheTableLacksStopsBeforeAnyRow)
{
    struct Case {
        const char* table;
        void (FormImport::*import)();
        const char* removedColumn;
        const char* message;
    };
    const Case cases[] = {
        {kTunnel, &FormImport::ImportTunnelDevices, "DeviceType",
         "Column 'DeviceType' not found in table '\tblTUNDevices'"},
        {kTunnel, &FormImport::ImportTunnelDevices, "PortNo", "Column 'PortNo' not found in table '\tblTUNDevices'"},
        {"tblTILALMs", &FormImport::ImportAmbientLightMonitors, "GeogAddress",
         "Column 'GeogAddress' not found in table '\tblTILALMs'"},
        {"tblMETDetectors", &FormImport::ImportMetDetectors, "COAddress",
         "Column 'COAddress' not found in table '\tblMETDetectors'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SiteDatabase database;
        // A tunnel row that would be skipped still needs its columns.
        AddDevice(database, c.table, "001", "M25/1234A", "07");
        AddDevice(database, c.table, "002");
        database.RemoveColumn(c.table, c.removedColumn);
        ImportFrom(database, c.import);

        EXPECT_THAT(m_form.Errors(), ElementsAre(c.message));
        EXPECT_EQ(Tree().GetFirstControlOffice(), nullptr);
    }
}
