#include "BexorImportTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using QueueCongestionImport = BexorImportTest;

const std::vector<Importer> kSiteControlImporters = {
    &FormImport::ImportQueueProtectionSignals, &FormImport::ImportQueueProtectionSigns,
    &FormImport::ImportCongestionMonitoringSignals, &FormImport::ImportCongestionMonitoringSigns};

TEST_F(QueueCongestionImport, EachTableAddsItsBitsToTheSitesItNames)
{
    struct Case {
        std::vector<std::string> tables; // one row naming the site in each
        bool tcFlag;
        int siteControl;
    };
    const Case cases[] = {
        {{}, false, 0x10},
        {{"tblQpSig"}, false, 0x11},
        {{"tblQpSign"}, false, 0x11},
        {{"tblCmSig"}, false, 0x1A},
        {{"tblCmSign"}, false, 0x1A},
        {{"tblQpSig", "tblCmSign"}, false, 0x1B},
        {{"tblQpSig", "tblQpSig"}, false, 0x11},
        {{"tblCmSig", "tblCmSign", "tblQpSign", "tblQpSig"}, true, 0x1F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tables.size()) + " rows, site control " + std::to_string(c.siteControl));
        Reset();
        AddControlOffice("012");
        AddLcc("012", "2");
        AddTransponder("012", "2", "001");
        AddOutstation("012", "2", "001", "001");
        AddSite("012", "2", "001", "001", "001", c.tcFlag);
        AddSite("012", "2", "001", "001", "002"); // never named
        for (const std::string& table : c.tables)
            m_database.AddRow(table, {{"SiteCoAddress", "012"},
                                      {"SiteLccDevAddress", "2"},
                                      {"SiteTprDevAddress", "001"},
                                      {"SiteDevAddress", "001"}});
        ImportAfterNetwork(kSiteControlImporters);

        ASSERT_NE(NetworkSite(), nullptr);
        EXPECT_EQ(NetworkSite()->GetSiteControl(), c.siteControl);
        EXPECT_EQ(Site(10, 2, 1, 1, 2)->GetSiteControl(), 0x10);
        EXPECT_TRUE(m_form.Errors().empty());
    }
}

TEST_F(QueueCongestionImport, RowsFindTheirSiteUnderTheFirstOutstationThatHasIt)
{
    AddNetwork();
    AddOutstation("012", "2", "001", "002");
    AddSite("012", "2", "001", "002", "002"); // only under outstation 002
    AddSite("012", "2", "001", "002", "001"); // also under outstation 001
    auto name = [&](const std::string& co, const std::string& lcc, const std::string& tpr, const std::string& site) {
        m_database.AddRow("tblQpSig", {{"SiteCoAddress", co},
                                       {"SiteLccDevAddress", lcc},
                                       {"SiteTprDevAddress", tpr},
                                       {"SiteDevAddress", site}});
    };
    name("012", "2", "001", "002");
    name("012", "2", "001", "001");
    // Nothing in the tree answers these.
    name("024", "2", "001", "001");
    name("012", "3", "001", "001");
    name("012", "2", "002", "001");
    name("012", "2", "001", "005");
    ImportAfterNetwork({&FormImport::ImportQueueProtectionSignals});

    EXPECT_EQ(Site(10, 2, 1, 2, 2)->GetSiteControl(), 0x11);
    EXPECT_EQ(Site(10, 2, 1, 1, 1)->GetSiteControl(), 0x11);
    EXPECT_EQ(Site(10, 2, 1, 2, 1)->GetSiteControl(), 0x10);
    EXPECT_TRUE(m_form.Errors().empty());
}

} // namespace
