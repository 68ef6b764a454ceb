#include "configuration/BexorOutstation.h"
#include "configuration/BexorSite.h"
#include "configuration/LaneTablesSample.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Record n holds 100n + 1 ... 100n + 8.
void FillRecord(BexorSite& site, int lane)
{
    int v = 100 * lane;
    site.SetLaneParameters(lane, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, v + 8);
}

std::vector<int> Hiocc(const BexorSite& site, int& lane)
{
    int period = -1, threshold = -1, lower = -1;
    site.GetHioccLaneParameters(lane, period, threshold, lower);
    return {period, threshold, lower};
}

std::vector<int> Hiocc2(const BexorSite& site, int lane)
{
    int a = -1, b = -1, c = -1, d = -1, e = -1;
    site.GetHiocc2LaneParameters(lane, a, b, c, d, e);
    return {a, b, c, d, e};
}

struct Details {
    std::uint8_t commFlag, hardShoulder, tcFlag, hiocc2Flag, eraSite, siteDefaults;
    int siteNum, numLanes;
    float loopSpacing, loopLength;
};

Details Read(const BexorSite& site)
{
    Details d{};
    site.GetDetailsWithHiocc2(d.commFlag, d.siteNum, d.numLanes, d.hardShoulder, d.loopSpacing, d.loopLength,
                              d.tcFlag, d.hiocc2Flag, d.eraSite, d.siteDefaults);
    return d;
}

} // namespace

TEST(BexorSite, LaneRecordsAreFoundThroughTheirStoredLaneNumber)
{
    BexorSite site(10, 1, 8, 65, "");
    FillRecord(site, 0);
    FillRecord(site, 3);
    FillRecord(site, 7);

    struct Case { int lane, laneAfter; std::vector<int> hiocc, hiocc2; } cases[] = {
        {3, 3, {301, 302, 303}, {304, 305, 306, 307, 308}},
        {7, 7, {701, 702, 703}, {704, 705, 706, 707, 708}},
        {0, 0, {1, 2, 3}, {4, 5, 6, 7, 8}},
        // Never filled: the HIOCC lookup falls back on record 0 and says so.
        {5, 0, {1, 2, 3}, {0, 0, 0, 0, 0}},
        // Outside the records: zeros, lane untouched.
        {8, 8, {0, 0, 0}, {0, 0, 0, 0, 0}},
        {-1, -1, {0, 0, 0}, {0, 0, 0, 0, 0}},
        {INT_MAX, INT_MAX, {0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        int lane = c.lane;
        EXPECT_EQ(Hiocc(site, lane), c.hiocc) << "lane " << c.lane;
        EXPECT_EQ(lane, c.laneAfter) << "lane " << c.lane;
        EXPECT_EQ(Hiocc2(site, c.lane), c.hiocc2) << "lane " << c.lane;
    }
}

TEST(BexorSite, LaneNumbersOutsideTheRecordsStoreNothing)
{
    BexorSite site(10, 1, 8, 65, "");
    for (int lane : {8, -1, INT_MIN})
        site.SetLaneParameters(lane, 1, 2, 3, 4, 5, 6, 7, 8);
    for (int lane = 0; lane < 8; ++lane) {
        int asked = lane;
        EXPECT_EQ(Hiocc(site, asked), (std::vector<int>{0, 0, 0})) << lane;
        EXPECT_EQ(Hiocc2(site, lane), (std::vector<int>{0, 0, 0, 0, 0})) << lane;
    }

    // A later call for the same lane overwrites the record.
    FillRecord(site, 2);
    site.SetLaneParameters(2, 9, 9, 9, 9, 9, 9, 9, 9);
    int lane = 2;
    EXPECT_EQ(Hiocc(site, lane), (std::vector<int>{9, 9, 9}));
}

TEST(BexorSite, DetailsAndParametersComeBackInTheirOrder)
{
    BexorSite site(10, 1, 8, 65, "M1/1000A");
    site.SetDetails(4, 1, 12, 3, 2, 2.5f, 1.75f, 3, 4, 5, 6);
    EXPECT_EQ(site.GetSiteAddress(), 4);
    Details d = Read(site);
    EXPECT_EQ(std::vector<int>({d.commFlag, d.siteNum, d.numLanes, d.hardShoulder, d.tcFlag, d.hiocc2Flag,
                                d.eraSite, d.siteDefaults}),
              std::vector<int>({1, 12, 3, 2, 3, 4, 5, 6}));
    EXPECT_EQ(d.loopSpacing, 2.5f);
    EXPECT_EQ(d.loopLength, 1.75f);

    Details e{};
    site.GetDetails(e.commFlag, e.siteNum, e.numLanes, e.hardShoulder, e.loopSpacing, e.loopLength, e.tcFlag,
                    e.eraSite, e.siteDefaults);
    EXPECT_EQ(std::vector<int>({e.commFlag, e.siteNum, e.numLanes, e.hardShoulder, e.tcFlag, e.eraSite,
                                e.siteDefaults}),
              std::vector<int>({1, 12, 3, 2, 3, 5, 6}));

    site.SetSiteParameters(11, 12, 13, 14, 15, 16, 17, 18, 19);
    int a, b, c, dd, ee, f, g, h;
    site.GetSiteParameters(a, b, c, dd, ee, f, g, h);
    EXPECT_EQ(std::vector<int>({a, b, c, dd, ee, f, g, h}), std::vector<int>({11, 12, 13, 14, 15, 16, 17, 18}));
    site.GetHiocc2SiteParameters(a, b);
    EXPECT_EQ(std::vector<int>({a, b}), std::vector<int>({11, 19}));

    site.SetSiteControl(0x10);
    site.SetSiteControl(static_cast<std::uint8_t>(site.GetSiteControl() | 0x80));
    EXPECT_EQ(site.GetSiteControl(), 0x90) << "a bitmap, not a signed byte";

    site.SetLaneTables(SampleLaneTables());
    EXPECT_EQ(SampleLaneCells(site.GetLaneTables()), std::vector<int>({31, 32, 33, 34, 0, 0, 0}));
}

TEST(BexorSite, ResetParametersKeepsOnlyTheSiteAddress)
{
    BexorSite site(10, 1, 8, 65, "M1/1000A");
    site.SetDetails(4, 1, 12, 3, 1, 2.5f, 1.75f, 1, 1, 1, 1);
    site.SetSiteControl(0x54);
    site.SetSiteParameters(1, 2, 3, 4, 5, 6, 7, 8, 9);
    LaneTables lanes;
    lanes[LaneTableKind::FallFlow].Set(6, 6, 5);
    lanes[LaneTableKind::RiseSpeed].Set(0, 0, 5);
    site.SetLaneTables(lanes);
    FillRecord(site, 0);
    FillRecord(site, 4);

    site.ResetParameters();

    EXPECT_EQ(site.GetSiteAddress(), 4);
    EXPECT_EQ(site.GetGeographicAddress(), "M1/1000A");
    Details d = Read(site);
    EXPECT_EQ(std::vector<int>({d.commFlag, d.siteNum, d.numLanes, d.hardShoulder, d.tcFlag, d.hiocc2Flag,
                                d.eraSite, d.siteDefaults}),
              std::vector<int>(8, 0));
    EXPECT_EQ(d.loopSpacing, 0.0f);
    EXPECT_EQ(d.loopLength, 0.0f);
    EXPECT_EQ(site.GetSiteControl(), 0);
    int a, b, c, dd, ee, f, g, h;
    site.GetSiteParameters(a, b, c, dd, ee, f, g, h);
    EXPECT_EQ(std::vector<int>({a, b, c, dd, ee, f, g, h}), std::vector<int>(8, 0));
    site.GetHiocc2SiteParameters(a, b);
    EXPECT_EQ(std::vector<int>({a, b}), std::vector<int>(2, 0));
    site.GetLaneTables()[LaneTableKind::FallFlow].Get(6, 6, a);
    site.GetLaneTables()[LaneTableKind::RiseSpeed].Get(0, 0, b);
    EXPECT_EQ(std::vector<int>({a, b}), std::vector<int>(2, 0));
    int lane = 4;
    EXPECT_EQ(Hiocc(site, lane), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(lane, 0) << "the record is unfilled again";
    EXPECT_EQ(Hiocc2(site, 4), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(BexorOutstation, NewDetailsLoopsAndSites)
{
    BexorOutstation outstation(10, 1, 8, 65, "M1/1000");
    std::uint8_t commFlag = 9, defaults = 9;
    int offset = 9, presence = 9, absence = 9, logging = 9;
    std::string description = "x";
    outstation.GetDetails(commFlag, offset, description, defaults);
    EXPECT_EQ(std::vector<int>({commFlag, offset, defaults}), std::vector<int>(3, 0));
    EXPECT_EQ(description, "");
    outstation.GetCommonConfiguration(presence, absence, logging);
    EXPECT_EQ(std::vector<int>({presence, absence, logging}), std::vector<int>(3, 0));
    EXPECT_EQ(outstation.GetSiteCount(), 0);
    EXPECT_EQ(outstation.GetFirstSite(), nullptr);

    for (int i = 0; i < 32; ++i)
        outstation.SetLoopValue(i, i + 1);
    for (int index : {-1, 32, INT_MIN, INT_MAX})
        outstation.SetLoopValue(index, 99);
    for (int i = 0; i < 32; ++i) {
        int value = -1;
        outstation.GetLoopValue(i, value);
        EXPECT_EQ(value, i + 1) << i;
    }
    for (int index : {-1, 32, INT_MIN, INT_MAX}) {
        int value = -1;
        outstation.GetLoopValue(index, value);
        EXPECT_EQ(value, 0) << index;
    }

    outstation.SetDetails(1, 7, "Gantry", 1);
    outstation.SetCommonConfiguration(4, 5, 6);
    outstation.GetDetails(commFlag, offset, description, defaults);
    EXPECT_EQ(std::vector<int>({commFlag, offset, defaults}), std::vector<int>({1, 7, 1}));
    EXPECT_EQ(description, "Gantry");

    // ResetDetails clears the details and loops, not the common configuration.
    outstation.ResetDetails();
    outstation.GetDetails(commFlag, offset, description, defaults);
    EXPECT_EQ(std::vector<int>({commFlag, offset, defaults}), std::vector<int>(3, 0));
    EXPECT_EQ(description, "");
    int loop = -1;
    outstation.GetLoopValue(31, loop);
    EXPECT_EQ(loop, 0);
    outstation.GetCommonConfiguration(presence, absence, logging);
    EXPECT_EQ(std::vector<int>({presence, absence, logging}), std::vector<int>({4, 5, 6}));
}

TEST(BexorOutstation, AddSiteAndFindSiteByAddress)
{
    BexorOutstation outstation(10, 1, 8, 65, "");
    auto site = [](int address) {
        auto* s = new BexorSite(10, 1, 8, 65, "");
        s->SetDetails(static_cast<std::uint8_t>(address), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        return s;
    };
    BexorSite* two = site(2);
    BexorSite* one = site(1);
    EXPECT_FALSE(outstation.AddSite(nullptr));
    ASSERT_TRUE(outstation.AddSite(two));
    ASSERT_TRUE(outstation.AddSite(one));
    BexorSite duplicate(10, 1, 8, 65, "");
    duplicate.SetDetails(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(outstation.AddSite(&duplicate));
    EXPECT_EQ(outstation.GetSiteCount(), 2);

    ASSERT_EQ(outstation.GetFirstSite(), one);
    EXPECT_EQ(outstation.FindSiteByAddress(2), two);
    EXPECT_EQ(outstation.FindSiteByAddress(3), nullptr);
    EXPECT_EQ(outstation.GetSiteCount(), 2);
    EXPECT_EQ(outstation.GetNextSite(), two) << "the lookups leave the walk alone";
    EXPECT_EQ(outstation.GetNextSite(), nullptr);
}
