// The generated site network that the import benchmark measures: both drivers
// import all of it, without a message, so the benchmark times a whole import.

#include "ImportTestForm.h"
#include "SignImportFixture.h"
#include "configuration/SignInfo.h"
#include "support/SiteNetwork.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Three rounds of the signalling-side classes, and a transponder that is not
// full.
constexpr int kOutstations = 24;

class SiteNetworkTest : public ::testing::Test {
protected:
    SiteNetworkTest()
    {
        EXPECT_TRUE(m_catalogue.Load());
        SiteNetworkDatabase(kOutstations).Write(m_file);
    }

    SignInfo m_catalogue;
    TempDir m_temp;
    std::string m_file = m_temp.File("CO24.TMP");
    ImportTestForm m_form{&m_catalogue};
};

TEST_F(SiteNetworkTest, DetectionSideImportPlacesEverySiteWithItsParameterRows)
{
    ASSERT_TRUE(m_form.ImportBexorDatabase(m_file));
    EXPECT_EQ(m_form.Errors(), std::vector<std::string>{});
    int sites = 0;
    BexorRcc& rcc = m_form.m_bexorRcc;
    for (auto* co = rcc.GetFirstControlOffice(); co; co = rcc.GetNextControlOffice())
        for (auto* lcc = co->GetFirstLcc(); lcc; lcc = co->GetNextLcc())
            for (auto* tpr = lcc->GetFirstTransponder(); tpr; tpr = lcc->GetNextTransponder())
                for (auto* os = tpr->GetFirstOutstation(); os; os = tpr->GetNextOutstation())
                    for (auto* site = os->GetFirstSite(); site; site = os->GetNextSite()) {
                        ++sites;
                        // Every site is named in the queue-protection and the
                        // congestion-monitoring tables.
                        EXPECT_EQ(site->GetSiteControl() & 0x0B, 0x0B);
                    }
    EXPECT_EQ(sites, kOutstations * kSiteNetworkSitesPerOutstation);
}

TEST_F(SiteNetworkTest, SignallingSideImportGivesDevicesOfEveryClass)
{
    m_form.m_configType = ConfigType::TQ40;
    m_form.m_tq40Mode = TQ40Mode::RdkDevices;
    m_form.m_ipConfig = 1;
    ASSERT_TRUE(m_form.ImportSignDatabase(m_file));
    EXPECT_EQ(m_form.Errors(), std::vector<std::string>{});
    std::map<std::string, int> classes;
    int devices = 0;
    SignRcc& rcc = m_form.m_signRcc;
    for (auto* co = rcc.GetFirstControlOffice(); co; co = rcc.GetNextControlOffice())
        for (auto* lcc = co->GetFirstLcc(); lcc; lcc = co->GetNextLcc())
            for (auto* tpr = lcc->GetFirstTransponder(); tpr; tpr = lcc->GetNextTransponder())
                for (auto* device = tpr->GetFirstDevice(); device; device = tpr->GetNextDevice()) {
                    ++devices;
                    const std::string settings = SettingsText(device);
                    ++classes[settings.substr(0, settings.find(' '))];
                }
    EXPECT_EQ(devices, SiteNetworkSignallingDevices(kOutstations));
    for (const char* kind : {"EMS", "MS3", "MS4", "EMI", "VMS", "CIE", "TUN", "ALM", "MET", "94xx"})
        EXPECT_GT(classes[kind], 0) << kind;
}

} // namespace
