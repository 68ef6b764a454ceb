#include "BexorImportTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using MissingColumn = BexorImportTest;

struct Case {
    const char* table;
    const char* column;
    // Whether what the table's rows would have made is absent.
    std::function<bool()> untouched;
};

TEST_F(MissingColumn, EndsTheImportOfItsTableWithAMessageBeforeAnythingIsMade)
{
    auto noControlOffice = [this] { return m_form.m_bexorRcc.GetFirstControlOffice() == nullptr; };
    auto noOutstation = [this] { return Outstation(10, 2, 1, 1) == nullptr; };
    auto noSiteParameters = [this] {
        std::int32_t smoothing = -1, buffer = -1;
        NetworkSite()->GetHiocc2SiteParameters(smoothing, buffer);
        return smoothing == 0;
    };
    auto siteControlUnchanged = [this](std::uint8_t site) {
        return [this, site] { return SiteControl(site) == 0x10; };
    };
    const Case cases[] = {
        {"tblCo", "CoAddress", noControlOffice},
        {"tblCo", "NTPServerIPAddress", noControlOffice},
        {"tblLcc", "IPAddress", [this] { return Lcc(10, 2) == nullptr; }},
        {"tblTpr", "LCCConnection", [this] { return Transponder(10, 2, 1) == nullptr; }},
        {"tblOs", "OutstationDefaults", noOutstation},
        {"tblOs", "Loop7", noOutstation},
        {"tblOs", "Gateway", noOutstation},
        {"tblSite", "SiteDefaults", [this] { return NetworkSite() == nullptr; }},
        {"tblSiteDefaults", "HIOCC2BufferLength", noSiteParameters},
        {"tblSiteDefaults", "SevenLaneRiseSpeed7", noSiteParameters},
        {"tblLaneDefaults", "LaneNum",
         [this] {
             std::int32_t v[5] = {-1, -1, -1, -1, -1};
             NetworkSite()->GetHiocc2LaneParameters(1, v[0], v[1], v[2], v[3], v[4]);
             return v[4] == 0;
         }},
        {"tblOsDefaults", "TprDevAddress",
         [this] {
             std::int32_t presence = -1, absence = -1, logging = -1;
             Outstation(10, 2, 1, 1)->GetCommonConfiguration(presence, absence, logging);
             return logging == 0;
         }},
        {"tblQpSig", "SiteDevAddress", siteControlUnchanged(1)},
        {"tblQpSign", "SiteCoAddress", siteControlUnchanged(2)},
        {"tblCmSig", "SiteLccDevAddress", siteControlUnchanged(3)},
        {"tblCmSign", "SiteTprDevAddress", siteControlUnchanged(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        Reset();
        AddEveryTable();
        m_database.RemoveColumn(c.table, c.column);
        ImportEveryTable();

        const std::string name = std::string("\t") + (c.table + 1);
        const std::string message = std::string("Column '") + c.column + "' not found in table '" + name + "'";
        EXPECT_EQ(m_form.Errors(), std::vector<std::string>({message}));
        EXPECT_TRUE(c.untouched());
    }
}

TEST_F(MissingColumn, OfTwoMissingTheMessageNamesTheOneTheTableCheckComesToFirst)
{
    // Lane columns come element by element: lane count, lane, then the four
    // kinds.
    const struct {
        const char* table;
        const char* first;
        const char* later;
    } cases[] = {
        {"tblCo", "IssueNumber", "NTPServerIPAddress"},
        {"tblOs", "OutstationDefaults", "Loop1"},
        {"tblOs", "Loop7", "IPAddress"},
        {"tblSiteDefaults", "HIOCC2BufferLength", "OneLaneFallFlow1"},
        {"tblSiteDefaults", "OneLaneFallFlow2", "SevenLaneRiseSpeed7"},
        {"tblSiteDefaults", "OneLaneRiseSpeed7", "TwoLaneFallFlow1"},
        {"tblSiteDefaults", "ThreeLaneFallSpeed4", "ThreeLaneRiseSpeed4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.first + " and " + c.later);
        Reset();
        AddEveryTable();
        m_database.RemoveColumn(c.table, c.later);
        m_database.RemoveColumn(c.table, c.first);
        ImportEveryTable();

        const std::string name = std::string("\t") + (c.table + 1);
        EXPECT_EQ(m_form.Errors(),
                  std::vector<std::string>({std::string("Column '") + c.first + "' not found in table '" + name + "'"}));
    }
}

TEST_F(MissingColumn, WithEveryColumnInPlaceEachTableMakesWhatTheCasesLookFor)
{
    AddEveryTable();
    ImportEveryTable();

    EXPECT_TRUE(m_form.Errors().empty());
    ASSERT_NE(NetworkSite(), nullptr);
    std::int32_t smoothing = -1, buffer = -1;
    NetworkSite()->GetHiocc2SiteParameters(smoothing, buffer);
    EXPECT_EQ(smoothing, 5);
    std::int32_t v[5] = {-1, -1, -1, -1, -1};
    NetworkSite()->GetHiocc2LaneParameters(1, v[0], v[1], v[2], v[3], v[4]);
    EXPECT_EQ(v[4], 6);
    std::int32_t presence = -1, absence = -1, logging = -1;
    Outstation(10, 2, 1, 1)->GetCommonConfiguration(presence, absence, logging);
    EXPECT_EQ(logging, 7);
    EXPECT_EQ(std::vector<std::int32_t>({SiteControl(1), SiteControl(2), SiteControl(3), SiteControl(4)}),
              std::vector<std::int32_t>({0x11, 0x11, 0x1A, 0x1A}));
}

} // namespace
