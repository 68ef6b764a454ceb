// The importer of tblSIGSignals: where each signal ends up.

#include "SignImportFixture.h"

#include <gmock/gmock.h>


using ::testing::ElementsAre;

namespace {

constexpr char kSignals[] = "tblSIGSignals";
constexpr char kPlace[] = "M25/1234A";

// The settings of the site every signal of these tests stands at.
const IpSettings kSiteIp {"10.0.0.9", 77, "10.0.0.1", "255.255.255.0"};

void AddSignal(SiteDatabase& database, int type, const std::string& dev, const std::string& place = kPlace,
               const std::string& co = "001", const std::string& lcc = "2", const std::string& tpr = "010")
{
    database.AddRow(kSignals, {{"COAddress", co}, {"LCCDevAddress", lcc}, {"TPRDevAddress", tpr}, {"DevAddress", dev},
                               {"GeogAddress", place}, {"IndicatorType", type}, {"PortNo", 4001}});
}

} // namespace

class SignalImport : public SignImportTest {
protected:
    // Control office 1, LCC 2 and transponder 8, with a signal site at kPlace.
    SignTransponder* AddSite(bool intelligent)
    {
        Tree().AddControlOffice(new SignControlOffice(1, 0, 0, 0, ""));
        Tree().AddLcc(new SignLcc(1, 2, 0, 0, ""));
        Tree().AddTransponder(new SignTransponder(1, 2, 8, 0, ""));
        auto* site = new SigSite(1, 2, 8, 0, kPlace);
        site->SetIntelligentInd(intelligent);
        site->SetIpSettings(kSiteIp.ipAddress, kSiteIp.port, kSiteIp.gateway, kSiteIp.subnetMask);
        EXPECT_TRUE(Tree().AddSigSite(site));
        return Transponder(1, 2, 8);
    }

    struct Emi {
        std::uint8_t address = 0;
        std::int32_t type = 0;
        std::string ipAddress;
        std::int32_t port = 0;
        bool operator==(const Emi&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Emi& emi)
        {
            return out << '{' << int(emi.address) << ", " << emi.type << ", " << emi.ipAddress << ", " << emi.port
                       << '}';
        }
    };
    // The EMI settings of an MS3 or MS4 sign.
    static Emi EmiOf(Qelm2Device* sign)
    {
        Emi emi;
        auto* carrier = dynamic_cast<AttachedIndicator*>(sign);
        if (!carrier)
            ADD_FAILURE() << "no MS3 or MS4 sign";
        else
            carrier->GetEmiSettings(emi.address, emi.type, emi.ipAddress, emi.port);
        return emi;
    }
};

TEST_F(SignalImport, PlacesEachSignalByTypeSiteSignAndWizardChoice)
{
    enum class Sign { None, MS3, MS4, EMS };
    enum class Result { Attached, Matrix, Intelligent, Nothing };
    struct Case {
        int type;
        bool intelligent;
        Sign sign;
        ConfigType configType;
        TQ40Mode mode;
        std::uint8_t ipConfig;
        Result expected;
    };
    const ConfigType TQ40 = ConfigType::TQ40, Vetra = ConfigType::Vetra, Nardel = ConfigType::Nardel;
    const TQ40Mode Rdk = TQ40Mode::RdkDevices, VetraMode = TQ40Mode::Vetra;
    const Case cases[] = {
        // Types 442 to 447 attach to an MS3 or MS4 sign at their place...
        {442, false, Sign::MS3, Vetra, Rdk, 0, Result::Attached},
        {445, false, Sign::MS4, Vetra, Rdk, 0, Result::Attached},
        {447, false, Sign::MS3, TQ40, Rdk, 1, Result::Attached},
        // ...other types only at an intelligent site.
        {441, false, Sign::MS3, Vetra, Rdk, 0, Result::Matrix},
        {448, false, Sign::MS4, Vetra, Rdk, 0, Result::Matrix},
        {440, true, Sign::MS4, Vetra, Rdk, 0, Result::Attached},
        {440, true, Sign::MS3, TQ40, Rdk, 0, Result::Attached},
        // Another class of sign takes no indicator.
        {445, false, Sign::EMS, Vetra, Rdk, 0, Result::Matrix},
        {445, true, Sign::EMS, TQ40, Rdk, 1, Result::Intelligent},
        {445, false, Sign::None, Vetra, Rdk, 0, Result::Matrix},
        // An intelligent site without a sign: only the TQ40 RDK device file
        // makes something else of it.
        {440, true, Sign::None, TQ40, Rdk, 1, Result::Intelligent},
        {440, true, Sign::None, TQ40, Rdk, 0, Result::Nothing},
        {440, true, Sign::None, TQ40, VetraMode, 1, Result::Matrix},
        {440, true, Sign::None, Vetra, Rdk, 1, Result::Matrix},
        {440, true, Sign::None, Nardel, Rdk, 1, Result::Matrix},
        {440, false, Sign::None, TQ40, Rdk, 1, Result::Matrix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.intelligent ? ", intelligent" : "") << ", sign "
                                        << int(c.sign) << ", config " << int(c.configType) << ", mode "
                                        << int(c.mode) << ", ip " << int(c.ipConfig));
        Tree().Clear();
        m_form.m_configType = c.configType;
        m_form.m_tq40Mode = c.mode;
        m_form.m_ipConfig = c.ipConfig;
        AddSite(c.intelligent);
        // The sign stands at device 1, the signal is device 2.
        if (c.sign == Sign::MS3)
            Tree().AddMS3Sign(new MS3Sign(1, 2, 8, 1, kPlace));
        else if (c.sign == Sign::MS4)
            Tree().AddMS4Sign(new MS4Sign(1, 2, 8, 1, kPlace));
        else if (c.sign == Sign::EMS)
            Tree().AddMessageSign(new MessageSign(1, 2, 8, 1, kPlace));
        SiteDatabase database;
        AddSignal(database, c.type, "002");
        OpenDatabase(database);
        m_form.ImportSignals();
        EXPECT_TRUE(m_form.Errors().empty());

        if (c.sign == Sign::MS3 || c.sign == Sign::MS4) {
            // An attached signal keeps the site's IP address with its own port.
            const Emi attached = c.expected == Result::Attached ? Emi {2, c.type, kSiteIp.ipAddress, 4001} : Emi {};
            EXPECT_EQ(EmiOf(Device(1, 2, 8, 1)), attached);
        }
        Qelm2Device* signal = Device(1, 2, 8, 2);
        std::string mnemonic;
        std::uint8_t db1 = 0, db2 = 0;
        m_signInfo.GetEmiData(c.type, mnemonic, db1, db2);
        const std::string expected[] = {
            "none", "EMI " + std::to_string(c.type) + " " + std::to_string(db1) + " " + std::to_string(db2), "94xx",
            "none"};
        EXPECT_EQ(SettingsText(signal), expected[int(c.expected)]);
        if (signal) {
            EXPECT_EQ(signal->GetGeographicAddress(), kPlace);
            EXPECT_EQ(IpSettingsOf(*signal), (IpSettings {kSiteIp.ipAddress, 4001, kSiteIp.gateway, kSiteIp.subnetMask}));
        }
    }
}

TEST_F(SignalImport, ALaterSignalAtThePlaceReplacesTheAttachedOne)
{
    AddSite(false);
    Tree().AddMS3Sign(new MS3Sign(1, 2, 8, 1, kPlace));
    AddSignal(m_database, 445, "002");
    AddSignal(m_database, 442, "003");
    OpenDatabase();
    m_form.ImportSignals();

    EXPECT_EQ(EmiOf(Device(1, 2, 8, 1)), (Emi {3, 442, kSiteIp.ipAddress, 4001}));
    EXPECT_EQ(DeviceCount(1, 2, 8), 1);
}

TEST_F(SignalImport, ASignalWithoutItsParentsOrSiteAddsNothingAndSaysNothing)
{
    AddSite(false);
    // A sign at a place without a site takes no signal either.
    Tree().AddMS3Sign(new MS3Sign(1, 2, 8, 1, "M25/5555X"));
    AddSignal(m_database, 440, "002", kPlace, "003");             // no control office
    AddSignal(m_database, 440, "003", kPlace, "001", "5");        // no LCC
    AddSignal(m_database, 440, "004", kPlace, "001", "2", "011"); // no transponder
    AddSignal(m_database, 445, "005", "M25/5555X");               // no site
    AddSignal(m_database, 440, "006", std::string(kPlace) + " "); // no site: addresses match whole
    AddSignal(m_database, 440, "007");                            // imported
    OpenDatabase();
    m_form.ImportSignals();

    EXPECT_TRUE(m_form.Errors().empty());
    EXPECT_EQ(DeviceCount(1, 2, 8), 2);
    EXPECT_NE(Device(1, 2, 8, 7), nullptr);
    EXPECT_EQ(EmiOf(Device(1, 2, 8, 1)).type, 0);
    EXPECT_EQ(ControlOffice(3), nullptr);
    EXPECT_EQ(Transponder(1, 2, 9), nullptr);
}

TEST_F(SignalImport, CollectsUnknownTypesWhereControlOfficeAndLccExist)
{
    AddSite(false);
    AddSignal(m_database, 900, "002");
    AddSignal(m_database, 902, "003", kPlace, "003");             // no control office: no line
    AddSignal(m_database, 903, "004", kPlace, "001", "5");        // no LCC: no line
    AddSignal(m_database, 901, "005", kPlace, "001", "2", "011"); // no transponder: still a line
    AddSignal(m_database, 440, "006");
    OpenDatabase();
    m_form.ImportSignals();

    EXPECT_THAT(m_form.Errors(), ElementsAre("Unknown type in SIG file, Indicator type: 900.\n\r"
                                             "Unknown type in SIG file, Indicator type: 901.\n\r"));
    EXPECT_EQ(DeviceCount(1, 2, 8), 1);
    EXPECT_NE(Device(1, 2, 8, 6), nullptr);
}

TEST_F(SignalImport, TakesDb1AndDb2OfEachRowsOwnType)
{
    AddSite(false);
    AddSignal(m_database, 440, "002");
    // Held only as an EMS type: no EMI record, so 0 and 0.
    AddSignal(m_database, 10, "003");
    OpenDatabase();
    m_form.ImportSignals();

    EXPECT_EQ(SettingsText(Device(1, 2, 8, 2)), "EMI 440 21 22");
    EXPECT_EQ(SettingsText(Device(1, 2, 8, 3)), "EMI 10 0 0");
}

TEST_F(SignalImport, WithoutPortNoEverySignalHasPortZero)
{
    AddSite(false);
    Tree().AddMS4Sign(new MS4Sign(1, 2, 8, 1, kPlace));
    AddSignal(m_database, 445, "002");
    AddSignal(m_database, 440, "003");
    m_database.RemoveColumn(kSignals, "PortNo");
    OpenDatabase();
    m_form.ImportSignals();

    EXPECT_TRUE(m_form.Errors().empty());
    EXPECT_EQ(EmiOf(Device(1, 2, 8, 1)).port, 0);
    EXPECT_EQ(Device(1, 2, 8, 3)->GetPort(), 0);
}

TEST_F(SignalImport, AnIndicatorOnATakenAddressIsDropped)
{
    AddSite(false);
    Tree().AddMessageSign(new MessageSign(1, 2, 8, 2, "M25/5555X"));
    AddSignal(m_database, 440, "002");
    OpenDatabase();
    m_form.ImportSignals();

    EXPECT_EQ(DeviceCount(1, 2, 8), 1);
    EXPECT_EQ(SettingsText(Device(1, 2, 8, 2)), "EMS 0 0 0 0 0");
}

TEST_F(SignalImport, ARequiredColumnThatTheTableLacksStopsBeforeAnyRow)
{
    AddSite(false);
    AddSignal(m_database, 440, "002");
    m_database.RemoveColumn(kSignals, "IndicatorType");
    OpenDatabase();
    m_form.ImportSignals();

    EXPECT_THAT(m_form.Errors(), ElementsAre("Column 'IndicatorType' not found in table '\tblSIGSignals'"));
    EXPECT_EQ(DeviceCount(1, 2, 8), 0);
}
