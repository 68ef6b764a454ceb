#include "BexorImportTest.h"
#include "ImportTestForm.h"
#include "SignImportFixture.h"
#include "platform/database/DatabaseError.h"
#include "support/SiteDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr char kTitle[] = "QELM2 Configuration Builder";

std::string Progress(int percent)
{
    return std::string(kTitle) + " - Importing Database (" + std::to_string(percent) + "%)";
}

// The captions of a run: the progress of each percentage, then the title.
std::vector<std::string> Captions(const std::vector<int>& percents)
{
    std::vector<std::string> captions;
    for (int percent : percents)
        captions.push_back(Progress(percent));
    captions.push_back(kTitle);
    return captions;
}

// Also notes the buttons' state with every caption, and can raise an error
// when given a status text, as an importer's error would escape at that step.
class DriverTestForm : public ImportTestForm {
public:
    DriverTestForm() : ImportTestForm(&m_catalogue) {}

    void SetCaption(const std::string& caption) override
    {
        ImportTestForm::SetCaption(caption);
        m_navigationAtCaption.push_back(GetNavigationState());
    }
    void SetStatusText(const std::string& text) override
    {
        ImportTestForm::SetStatusText(text);
        if (text == m_failAt)
            throw Exception("raised at " + text);
    }
    // Every caption but the last was set with the buttons off.
    bool ButtonsOffWhileImporting() const
    {
        for (std::size_t i = 0; i + 1 < m_navigationAtCaption.size(); ++i)
            if (m_navigationAtCaption[i] != NavigationState{})
                return false;
        return !m_navigationAtCaption.empty();
    }

    std::vector<NavigationState> m_navigationAtCaption;
    std::string m_failAt;
    // Empty: the tables are empty too, so no type is looked up.
    SignInfo m_catalogue;
};

using Driver = bool (FormImport::*)(const std::string&);

struct DriverCase {
    const char* name;
    Driver driver;
};
const DriverCase kDrivers[] = {
    {"detection side", &FormImport::ImportBexorDatabase},
    {"signalling side", &FormImport::ImportSignDatabase},
};

const std::vector<std::string> kDefaultsStatusTexts = {
    "Cleaning up database records: ",      "Creating default record sets: ", "Creating outstation default record sets: ",
    "Creating site default record sets: ", "Creating lane default record sets: ", "Cleaning up database records: ",
};

class ImportDrivers : public ::testing::Test {
protected:
    std::string Write()
    {
        const std::string path = m_temp.File("CO10.TMP");
        m_site.Write(path);
        return path;
    }

    TempDir m_temp;
    SiteDatabase m_site;
};

} // namespace

TEST_F(ImportDrivers, DetectionSideRunsEveryStepInOrder)
{
    const std::string path = Write();
    for (const NavigationState before : {NavigationState{true, true, true}, NavigationState{false, true, false}}) {
        DriverTestForm form;
        form.m_navigation = before;
        EXPECT_TRUE(form.ImportBexorDatabase(path));
        EXPECT_EQ(form.m_captions, Captions({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 92, 94, 96, 98, 99, 100}));
        std::vector<std::string> statusTexts = {"Creating default record sets: "};
        statusTexts.insert(statusTexts.end(), kDefaultsStatusTexts.begin(), kDefaultsStatusTexts.end());
        statusTexts.insert(statusTexts.end(),
                           {"Importing control offices: ", "Importing lccs: ", "Importing transponders: ",
                            "Importing outstations: ", "Importing sites: ", "Importing site defaults: ",
                            "Importing lane defaults: ", "Importing outstation defaults: ",
                            "Importing queue protection signals: ", "Importing queue protection signs: ",
                            "Importing congestion monitoring signals: ", "Importing congestion monitoring signs: "});
        EXPECT_EQ(form.m_statusTexts, statusTexts);
        EXPECT_TRUE(form.ButtonsOffWhileImporting());
        EXPECT_EQ(form.m_navigation, before);
        EXPECT_FALSE(form.m_pADOConnection->Connected());
    }
}

TEST_F(ImportDrivers, SignallingSideStepsDependOnTheFlow)
{
    const std::vector<std::string> always = {"Importing message signs: ", "Importing signals site data: ",
                                             "Importing signals: "};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), always.begin(), always.end());
        return more;
    };
    const struct {
        const char* name;
        ConfigType type;
        TQ40Mode mode;
        std::vector<int> percents;
        std::vector<std::string> statusTexts;
    } cases[] = {
        {"Vetra", ConfigType::Vetra, TQ40Mode::NotChosen, {0, 10, 20, 35, 45, 60, 80, 100}, always},
        {"TQ40 as Vetra", ConfigType::TQ40, TQ40Mode::Vetra, {0, 10, 20, 35, 45, 60, 80, 100}, always},
        {"Nardel",
         ConfigType::Nardel,
         TQ40Mode::NotChosen,
         {0, 10, 20, 35, 45, 60, 80, 100},
         with({"Importing tunnel devices: "})},
        {"TQ40 devices",
         ConfigType::TQ40,
         TQ40Mode::RdkDevices,
         {0, 10, 20, 35, 45, 60, 80, 90, 100},
         with({"Importing tunnel devices: ", "Importing ambient light monitors: ", "Importing met detectors: "})},
    };
    const std::string path = Write();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DriverTestForm form;
        form.m_configType = c.type;
        form.m_tq40Mode = c.mode;
        EXPECT_TRUE(form.ImportSignDatabase(path));
        EXPECT_EQ(form.m_captions, Captions(c.percents));
        EXPECT_EQ(form.m_statusTexts, c.statusTexts);
        EXPECT_TRUE(form.ButtonsOffWhileImporting());
        EXPECT_EQ(form.m_navigation, (NavigationState{true, true, true}));
        EXPECT_FALSE(form.m_pADOConnection->Connected());
    }
}

TEST_F(ImportDrivers, AFileThatIsNoDatabaseRunsNoStep)
{
    const std::string path = m_temp.File("CO10.TMP");
    std::ofstream(path) << "Standard Jet DB, or so it says\n";
    for (const DriverCase& c : kDrivers) {
        SCOPED_TRACE(c.name);
        DriverTestForm form;
        form.m_navigation = {true, false, true};
        EXPECT_FALSE((form.*c.driver)(path));
        EXPECT_EQ(form.Errors(), std::vector<std::string>{"File is not a valid RAV TILM Site Data database."});
        EXPECT_EQ(form.m_captions, Captions({0}));
        EXPECT_TRUE(form.m_statusTexts.empty());
        EXPECT_TRUE(form.ButtonsOffWhileImporting());
        EXPECT_EQ(form.m_navigation, (NavigationState{true, false, true}));
    }
}

TEST_F(ImportDrivers, AMissingTableRunsNoStepAndClosesTheConnection)
{
    m_site.RemoveTable("tblQpSign");
    m_site.RemoveTable("tblMETDetectors");
    const std::string path = Write();
    for (const DriverCase& c : kDrivers) {
        SCOPED_TRACE(c.name);
        DriverTestForm form;
        EXPECT_FALSE((form.*c.driver)(path));
        EXPECT_EQ(form.Errors(),
                  std::vector<std::string>{"File is not a valid database, table 'tblQpSign' not found"});
        EXPECT_EQ(form.m_captions, Captions({0, 10}));
        EXPECT_TRUE(form.m_statusTexts.empty());
        EXPECT_FALSE(form.m_pADOConnection->Connected());
        EXPECT_EQ(form.m_navigation, (NavigationState{true, true, true}));
    }
}

TEST_F(ImportDrivers, AnErrorOfTheDataAccessLayerEndsTheImportAfterTheButtonsAreBack)
{
    // The marker row of tblOsDefaults cannot be read back.
    m_site.RemoveColumn("tblOsDefaults", "MaxPresenceTime");
    DriverTestForm form;
    form.m_navigation = {false, true, true};
    EXPECT_THROW(form.ImportBexorDatabase(Write()), EDatabaseError);
    EXPECT_EQ(form.m_captions, Captions({0, 10, 20}));
    EXPECT_TRUE(form.ButtonsOffWhileImporting());
    EXPECT_EQ(form.m_navigation, (NavigationState{false, true, true}));
    EXPECT_TRUE(form.Errors().empty());
}

TEST_F(ImportDrivers, AnErrorEscapingAnyStepRestoresButtonsAndCaption)
{
    const struct {
        const char* failAt;
        Driver driver;
        std::vector<int> percents;
    } cases[] = {
        {"Importing sites: ", &FormImport::ImportBexorDatabase, {0, 10, 20, 30, 40, 50, 60, 70}},
        {"Importing congestion monitoring signs: ",
         &FormImport::ImportBexorDatabase,
         {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 92, 94, 96, 98, 99}},
        {"Importing message signs: ", &FormImport::ImportSignDatabase, {0, 10, 20}},
        {"Importing met detectors: ", &FormImport::ImportSignDatabase, {0, 10, 20, 35, 45, 60, 80, 90}},
    };
    const std::string path = Write();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failAt);
        DriverTestForm form;
        form.m_configType = ConfigType::TQ40;
        form.m_tq40Mode = TQ40Mode::RdkDevices;
        form.m_navigation = {true, false, true};
        form.m_failAt = c.failAt;
        EXPECT_THROW((form.*c.driver)(path), Exception);
        EXPECT_EQ(form.m_captions, Captions(c.percents));
        EXPECT_EQ(form.m_statusTexts.back(), c.failAt);
        EXPECT_EQ(form.m_navigation, (NavigationState{true, false, true}));
    }
}

using BexorDatabaseImport = BexorImportTest;

TEST_F(BexorDatabaseImport, FillsTheTreeAndLeavesNoMarkerRowBehind)
{
    // With the control-office list the marker rows carry "001", without it
    // "def"; a marker row read by the importers would make a control office
    // of its own or fail on its LCC number "d".
    for (const bool withList : {true, false}) {
        SCOPED_TRACE(withList ? "with the control-office list" : "without it");
        Reset();
        if (!withList)
            m_database.RemoveTable("tblCOMControlOffices");
        AddEveryTable();
        const std::string path = m_temp.File("CO10.TMP");
        m_database.Write(path);

        EXPECT_TRUE(m_form.ImportBexorDatabase(path));
        EXPECT_TRUE(m_form.Errors().empty());
        BexorRcc& rcc = m_form.m_bexorRcc;
        ASSERT_NE(rcc.GetFirstControlOffice(), nullptr);
        EXPECT_EQ(rcc.GetFirstControlOffice()->GetControlOfficeAddress(), 10);
        EXPECT_EQ(rcc.GetNextControlOffice(), nullptr);
        ASSERT_NE(NetworkSite(), nullptr);
        // The queue-protection signal of site 001, read after the sites.
        EXPECT_EQ(SiteControl(1), 0x11);
        std::int32_t presence = 0, absence = 0, logging = 0;
        rcc.GetDefaultCommonConfiguration(presence, absence, logging);
        EXPECT_EQ(std::vector<std::int32_t>({presence, absence, logging}), std::vector<std::int32_t>({1, 2, 3}));
    }
}

TEST_F(BexorDatabaseImport, AnEmptyNetworkShowsEachEmptyTableAndStillSucceeds)
{
    const std::string path = m_temp.File("CO10.TMP");
    m_database.Write(path);
    EXPECT_TRUE(m_form.ImportBexorDatabase(path));
    EXPECT_EQ(m_form.Errors(), (std::vector<std::string>{"Table 'tblCo' empty", "Table 'tblLcc' empty",
                                                         "Table 'tblTpr' empty", "Table 'tblOs' empty",
                                                         "Table 'tblSite' empty"}));
    EXPECT_EQ(m_form.m_captions, Captions({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 92, 94, 96, 98, 99, 100}));
    EXPECT_EQ(m_form.m_bexorRcc.GetFirstControlOffice(), nullptr);
}

using SignDatabaseImport = SignImportTest;

TEST_F(SignDatabaseImport, FillsTheTreeWithTheDeviceKindsOfTheFlow)
{
    // An MS3 sign with its indicator, and one device in each table that only
    // some flows read; all under transponder 001/2/010.
    const std::vector<std::pair<std::string, Variant>> transponder = {
        {"COAddress", "001"}, {"LCCDevAddress", "2"}, {"TPRDevAddress", "010"}};
    auto at = [&](std::vector<std::pair<std::string, Variant>> values) {
        values.insert(values.begin(), transponder.begin(), transponder.end());
        return values;
    };
    m_database.AddRow("Site Data", {{"Type", 20}, {"Electronic Address", "001/2/010/001"}, {"Site", "M25/1234A"}});
    m_database.AddRow("tblSIGSites", at({{"GeogAddress", "M25/1234A"}}));
    m_database.AddRow("tblSIGSignals",
                      at({{"DevAddress", "002"}, {"GeogAddress", "M25/1234A"}, {"IndicatorType", 442}}));
    m_database.AddRow("tblTUNDevices", at({{"DevAddress", "005"}, {"GeogAddress", "M25/1235A"}, {"DeviceType", "48"}}));
    m_database.AddRow("tblTILALMs", at({{"DevAddress", "006"}, {"GeogAddress", "M25/1236A"}}));
    m_database.AddRow("tblMETDetectors", at({{"DevAddress", "007"}, {"GeogAddress", "M25/1237A"}}));
    const std::string path = m_temp.File("CO10.TMP");
    m_database.Write(path);

    const struct {
        const char* name;
        ConfigType type;
        TQ40Mode mode;
        std::vector<std::string> devices; // SettingsText of devices 001, 005, 006 and 007
    } cases[] = {
        {"Vetra", ConfigType::Vetra, TQ40Mode::NotChosen, {"MS3 20 1 3 12 9 219", "none", "none", "none"}},
        {"TQ40 as Vetra", ConfigType::TQ40, TQ40Mode::Vetra, {"MS3 20 1 3 12 9 219", "none", "none", "none"}},
        {"Nardel", ConfigType::Nardel, TQ40Mode::NotChosen, {"MS3 20 1 3 12 9 219", "TUN 72", "none", "none"}},
        {"TQ40 devices", ConfigType::TQ40, TQ40Mode::RdkDevices, {"MS3 20 1 3 12 9 219", "TUN 72", "ALM", "MET"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree().Clear();
        m_form.m_box.Clear();
        m_form.m_captions.clear();
        m_form.m_configType = c.type;
        m_form.m_tq40Mode = c.mode;
        EXPECT_TRUE(m_form.ImportSignDatabase(path));
        EXPECT_TRUE(m_form.Errors().empty());
        std::vector<std::string> devices;
        for (std::uint8_t dev : {1, 5, 6, 7})
            devices.push_back(SettingsText(Device(1, 2, 8, dev)));
        EXPECT_EQ(devices, c.devices);
        // The signal, read after the signs, stands on the sign.
        if (auto* sign = dynamic_cast<MS3Sign*>(Device(1, 2, 8, 1))) {
            std::uint8_t address = 0;
            std::int32_t type = 0, port = 0;
            std::string ipAddress;
            sign->GetEmiSettings(address, type, ipAddress, port);
            EXPECT_EQ(address, 2);
            EXPECT_EQ(type, 442);
        }
        EXPECT_EQ(m_form.m_captions.back(), kTitle);
        EXPECT_FALSE(m_form.m_pADOConnection->Connected());
    }
}
