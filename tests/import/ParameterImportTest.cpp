#include "BexorImportTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ParameterImport = BexorImportTest;
using Row = std::vector<std::pair<std::string, Variant>>;

Row Address(const std::string& tpr, const std::string& dev)
{
    return {{"CoAddress", "012"}, {"LccDevAddress", "2"}, {"TprDevAddress", tpr}, {"DevAddress", dev}};
}

const char* const kLaneKinds[] = {"LaneFallFlow", "LaneRiseFlow", "LaneFallSpeed", "LaneRiseSpeed"};

// A tblSiteDefaults row whose values tell their column: the nine site values
// 1 to 9 in the table's column order, lane element [n][l] of kind k
// 1000 * (k + 1) + 10 * n + l, all plus `offset`. The lane column of [n][l]
// is the lane count n + 1 as a word, the kind, the lane number l + 1.
Row SiteDefaultsRow(const std::string& tpr, const std::string& site, int offset)
{
    Row row = Address(tpr, site);
    const char* values[] = {"HIOCCSmoothingFactor", "HIOCCArtRaisingLevel", "HIOCCZeroOccupancy",
                            "HIOCCScanRate",        "FlowAggPeriod",        "FlowSmoothingFactor",
                            "SpeedAggPeriod",       "SpeedSmoothingFactor", "HIOCC2BufferLength"};
    for (int i = 0; i < 9; ++i)
        row.emplace_back(values[i], offset + i + 1);
    const char* words[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven"};
    for (int kind = 0; kind < 4; ++kind)
        for (int n = 0; n < 7; ++n)
            for (int l = 0; l < 7; ++l)
                row.emplace_back(words[n] + std::string(kLaneKinds[kind]) + std::to_string(l + 1),
                                 offset + 1000 * (kind + 1) + 10 * n + l);
    return row;
}

// In the getters' order; none for a site that is not in the tree.
std::vector<std::int32_t> SiteParameters(const BexorSite* site)
{
    if (!site)
        return {};
    std::vector<std::int32_t> v(9);
    site->GetSiteParameters(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    std::int32_t smoothing;
    site->GetHiocc2SiteParameters(smoothing, v[8]);
    return v;
}

TEST_F(ParameterImport, SiteDefaultsRowGivesItsSiteTheParametersAndAllFourLaneTables)
{
    AddNetwork();
    m_database.AddRow("tblSiteDefaults", SiteDefaultsRow("001", "001", 0));
    ImportAfterNetwork({&FormImport::ImportSiteDefaults});

    BexorSite* site = NetworkSite();
    ASSERT_NE(site, nullptr);
    // Smoothing, scan rate, raising level, zero occupancy, flow, speed, buffer.
    EXPECT_EQ(SiteParameters(site), std::vector<std::int32_t>({1, 4, 2, 3, 5, 6, 7, 8, 9}));
    for (int kind = 0; kind < 4; ++kind) {
        for (int n = 0; n < 7; ++n) {
            for (int l = 0; l < 7; ++l) {
                std::int32_t value = -1;
                site->GetLaneTables()[LaneTables::kKinds[kind]].Get(n, l, value);
                EXPECT_EQ(value, 1000 * (kind + 1) + 10 * n + l) << kLaneKinds[kind] << " " << n << " " << l;
            }
        }
    }
    EXPECT_TRUE(m_form.Errors().empty());
}

TEST_F(ParameterImport, SiteRowsFindTheirSiteAmongTheTransponderOutstationsAndTheLaterRowWins)
{
    AddNetwork();
    // Site 002 under outstations 001 and 002; site 003 only under 002.
    AddOutstation("012", "2", "001", "002");
    AddSite("012", "2", "001", "002", "002");
    AddSite("012", "2", "001", "001", "002");
    AddSite("012", "2", "001", "002", "003");
    m_database.AddRow("tblSiteDefaults", SiteDefaultsRow("007", "001", 900)); // no such transponder
    m_database.AddRow("tblSiteDefaults", SiteDefaultsRow("001", "002", 200));
    m_database.AddRow("tblSiteDefaults", SiteDefaultsRow("001", "003", 300));
    m_database.AddRow("tblSiteDefaults", SiteDefaultsRow("001", "004", 400)); // no such site
    m_database.AddRow("tblSiteDefaults", SiteDefaultsRow("001", "003", 350)); // the later row wins
    ImportAfterNetwork({&FormImport::ImportSiteDefaults});

    EXPECT_EQ(SiteParameters(Site(10, 2, 1, 1, 1)), std::vector<std::int32_t>(9, 0));
    EXPECT_EQ(SiteParameters(Site(10, 2, 1, 1, 2)),
              std::vector<std::int32_t>({201, 204, 202, 203, 205, 206, 207, 208, 209}));
    EXPECT_EQ(SiteParameters(Site(10, 2, 1, 2, 2)), std::vector<std::int32_t>(9, 0));
    EXPECT_EQ(SiteParameters(Site(10, 2, 1, 2, 3)),
              std::vector<std::int32_t>({351, 354, 352, 353, 355, 356, 357, 358, 359}));
    // ThreeLaneRiseSpeed5 of the later row.
    ASSERT_NE(Site(10, 2, 1, 2, 3), nullptr);
    std::int32_t riseSpeed = -1;
    Site(10, 2, 1, 2, 3)->GetLaneTables()[LaneTableKind::RiseSpeed].Get(2, 4, riseSpeed);
    EXPECT_EQ(riseSpeed, 350 + 4024);
    EXPECT_TRUE(m_form.Errors().empty());
}

TEST_F(ParameterImport, LaneDefaultsRowFillsTheLaneRecordItNames)
{
    struct Case {
        std::vector<int> laneNums; // one row each, values 10 * row + 1 ... 10 * row + 8
        int lane;                  // the one record filled, -1 for none
        int row;                   // the row whose values it holds
    };
    const Case cases[] = {
        {{3}, 3, 1},
        {{0}, 0, 1},
        {{7}, 7, 1},
        // The later row for the same record wins.
        {{3, 3}, 3, 2},
        // Outside the eight records nothing is stored, and later rows go on.
        {{8, 5}, 5, 2},
        {{-1}, -1, 0},
        {{8}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lane " + std::to_string(c.lane) + " after " + std::to_string(c.laneNums.size()) + " rows");
        Reset();
        AddNetwork();
        for (std::size_t i = 0; i < c.laneNums.size(); ++i) {
            const int base = 10 * static_cast<int>(i + 1);
            Row row = Address("001", "001");
            row.insert(row.end(), {{"LaneNum", c.laneNums[i]},
                                   {"HIOCCOccPeriod", base + 1},
                                   {"HIOCCOccThreshold", base + 2},
                                   {"HIOCCLowerOcc", base + 3},
                                   {"HIOCC2CurrentSpeedThreshold", base + 4},
                                   {"HIOCC2SmoothSpeedThreshold", base + 5},
                                   {"HIOCC2ArtificialSpeed", base + 6},
                                   {"HIOCC2PreSetSpeed", base + 7},
                                   {"HIOCC2NumberOfVehicles", base + 8}});
            m_database.AddRow("tblLaneDefaults", row);
        }
        ImportAfterNetwork({&FormImport::ImportLaneDefaults});

        const BexorSite* site = NetworkSite();
        ASSERT_NE(site, nullptr);
        for (int record = 0; record < BexorSite::kLaneRecords; ++record) {
            const int base = record == c.lane ? 10 * c.row : 0;
            std::vector<std::int32_t> values(5);
            site->GetHiocc2LaneParameters(record, values[0], values[1], values[2], values[3], values[4]);
            EXPECT_EQ(values, record == c.lane
                                  ? std::vector<std::int32_t>({base + 4, base + 5, base + 6, base + 7, base + 8})
                                  : std::vector<std::int32_t>(5, 0))
                << "record " << record;
        }
        if (c.lane >= 0) {
            std::int32_t lane = c.lane;
            std::vector<std::int32_t> values(3);
            site->GetHioccLaneParameters(lane, values[0], values[1], values[2]);
            EXPECT_EQ(lane, c.lane);
            EXPECT_EQ(values, std::vector<std::int32_t>({10 * c.row + 1, 10 * c.row + 2, 10 * c.row + 3}));
        }
        EXPECT_TRUE(m_form.Errors().empty());
    }
}

TEST_F(ParameterImport, OutstationDefaultsRowGivesItsOutstationTheCommonConfiguration)
{
    AddNetwork();
    AddOutstation("012", "2", "001", "002");
    Row first = Address("001", "001");
    first.insert(first.end(), {{"MaxPresenceTime", 30}, {"MaxAbsenceTime", 40}, {"OALLoggingControl", 2}});
    Row missing = Address("001", "003"); // tblOs has no such outstation
    missing.insert(missing.end(), {{"MaxPresenceTime", 1}, {"MaxAbsenceTime", 1}, {"OALLoggingControl", 1}});
    Row later = Address("001", "001");
    later.insert(later.end(), {{"MaxPresenceTime", 31}, {"MaxAbsenceTime", 41}, {"OALLoggingControl", 3}});
    for (const Row& row : {first, missing, later})
        m_database.AddRow("tblOsDefaults", row);
    ImportAfterNetwork({&FormImport::ImportOutstationDefaults});

    std::int32_t presence = -1, absence = -1, logging = -1;
    Outstation(10, 2, 1, 1)->GetCommonConfiguration(presence, absence, logging);
    EXPECT_EQ(std::vector<std::int32_t>({presence, absence, logging}), std::vector<std::int32_t>({31, 41, 3}));
    Outstation(10, 2, 1, 2)->GetCommonConfiguration(presence, absence, logging);
    EXPECT_EQ(std::vector<std::int32_t>({presence, absence, logging}), std::vector<std::int32_t>({0, 0, 0}));
    EXPECT_TRUE(m_form.Errors().empty());
}

TEST_F(ParameterImport, EmptyParameterTablesChangeNothingAndSayNothing)
{
    AddNetwork();
    ImportAfterNetwork({&FormImport::ImportSiteDefaults, &FormImport::ImportLaneDefaults,
                        &FormImport::ImportOutstationDefaults});

    EXPECT_EQ(SiteParameters(NetworkSite()), std::vector<std::int32_t>(9, 0));
    std::int32_t values[5] = {-1, -1, -1, -1, -1};
    NetworkSite()->GetHiocc2LaneParameters(1, values[0], values[1], values[2], values[3], values[4]);
    EXPECT_EQ(std::vector<std::int32_t>(values, values + 5), std::vector<std::int32_t>(5, 0));
    std::int32_t presence = -1, absence = -1, logging = -1;
    Outstation(10, 2, 1, 1)->GetCommonConfiguration(presence, absence, logging);
    EXPECT_EQ(std::vector<std::int32_t>({presence, absence, logging}), std::vector<std::int32_t>({0, 0, 0}));
    EXPECT_TRUE(m_form.Errors().empty());
}

} // namespace
