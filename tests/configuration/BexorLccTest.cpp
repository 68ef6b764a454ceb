#include "configuration/BexorControlOffice.h"
#include "configuration/BexorLcc.h"
#include "configuration/BexorRcc.h"
#include "configuration/BexorTransponder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives a transponder outstations 1.. with the selection flags listed.
BexorTransponder* NewTransponder(int tpr, bool selected, const std::vector<bool>& outstations)
{
    auto* transponder = new BexorTransponder(10, 1, static_cast<std::uint8_t>(tpr), 0, "");
    transponder->SetSelected(selected ? 1 : 0);
    std::uint8_t dev = 1;
    for (bool outstationSelected : outstations) {
        auto* outstation = new BexorOutstation(10, 1, static_cast<std::uint8_t>(tpr), dev++, "");
        outstation->SetSelected(outstationSelected ? 1 : 0);
        transponder->AddOutstation(outstation);
    }
    return transponder;
}

BexorSite* NewSite(int dev, int siteAddress)
{
    auto* site = new BexorSite(10, 1, 8, static_cast<std::uint8_t>(dev), "");
    site->SetDetails(static_cast<std::uint8_t>(siteAddress), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    return site;
}

} // namespace

TEST(BexorLcc, ActiveTranspondersAreSelectedAndHaveASelectedOutstation)
{
    struct Case { bool selected; std::vector<bool> outstations; int selectedOutstations; } cases[] = {
        {true, {false, true, true}, 2},
        {true, {false}, 0},
        {false, {true}, 1},
        {true, {}, 0},
        {true, {true}, 1},
    };
    BexorLcc lcc(10, 1, 0, 0, "");
    EXPECT_EQ(lcc.CountActiveTransponders(), 0);
    int tpr = 1;
    for (const auto& c : cases)
        ASSERT_TRUE(lcc.AddTransponder(NewTransponder(tpr++, c.selected, c.outstations)));

    // The counters run inside a walk without moving it.
    BexorTransponder* transponder = lcc.GetFirstTransponder();
    for (const auto& c : cases) {
        ASSERT_NE(transponder, nullptr);
        EXPECT_EQ(transponder->CountSelectedOutstations(), c.selectedOutstations)
            << "transponder " << int(transponder->GetTransponderAddress());
        EXPECT_EQ(lcc.CountActiveTransponders(), 2);
        transponder = lcc.GetNextTransponder();
    }
    EXPECT_EQ(transponder, nullptr);
}

TEST(BexorTransponder, FindSiteByAddressAsksTheOutstationsInKeyOrder)
{
    BexorTransponder transponder(10, 1, 8, 0, "");
    EXPECT_EQ(transponder.FindSiteByAddress(1), nullptr) << "no outstations";
    EXPECT_EQ(transponder.IsIpEnabled(), 0);
    EXPECT_EQ(transponder.GetLccConnection(), 0);

    auto* high = new BexorOutstation(10, 1, 8, 66, "");
    auto* low = new BexorOutstation(10, 1, 8, 65, "");
    BexorSite* highSite1 = NewSite(66, 1);
    BexorSite* highSite2 = NewSite(66, 2);
    BexorSite* lowSite1 = NewSite(65, 1);
    ASSERT_TRUE(high->AddSite(highSite1));
    ASSERT_TRUE(high->AddSite(highSite2));
    ASSERT_TRUE(low->AddSite(lowSite1));
    ASSERT_TRUE(transponder.AddOutstation(high));
    ASSERT_TRUE(transponder.AddOutstation(low));

    ASSERT_EQ(transponder.GetFirstOutstation(), low);
    EXPECT_EQ(transponder.FindSiteByAddress(1), lowSite1) << "the lower key wins";
    EXPECT_EQ(transponder.FindSiteByAddress(2), highSite2);
    EXPECT_EQ(transponder.FindSiteByAddress(3), nullptr);
    EXPECT_EQ(transponder.GetNextOutstation(), high) << "the walk goes on where it was";
}

TEST(BexorControlOffice, SettingsComeBackInTheirOrder)
{
    BexorControlOffice co(10, 0, 0, 0, "");
    co.SetSettings("North", 1, 2, 3, 4, 5, 2.5f, 3.25f, 17.75f, 1, 6, "10.1.1.1");
    std::string name, ntp;
    int issue, alert, report, clearance, detection, avg;
    float cat1, cat2, cat3;
    std::uint8_t laneGeneration;
    co.GetSettings(name, issue, alert, report, clearance, detection, cat1, cat2, cat3, laneGeneration, avg, ntp);
    EXPECT_EQ(name, "North");
    EXPECT_EQ(std::vector<int>({issue, alert, report, clearance, detection, avg}),
              std::vector<int>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(std::vector<float>({cat1, cat2, cat3}), std::vector<float>({2.5f, 3.25f, 17.75f}));
    EXPECT_EQ(laneGeneration, 1);
    EXPECT_EQ(ntp, "10.1.1.1");
}

// The detection-side parents key a child by all four of its address bytes,
// while the root keys a control office by its own byte only.
TEST(BexorTree, ParentsKeyTheirChildrenByAllFourBytes)
{
    BexorRcc rcc;
    auto* co = new BexorControlOffice(10, 3, 4, 5, "");
    ASSERT_TRUE(rcc.AddControlOffice(co));
    EXPECT_EQ(rcc.FindControlOffice(DeviceKey(10, 0, 0, 0, 0, "")), co);
    EXPECT_EQ(rcc.FindControlOffice(DeviceKey(10, 3, 4, 5, 0, "")), nullptr);

    auto* lcc = new BexorLcc(10, 2, 5, 7, "");
    ASSERT_TRUE(co->AddLcc(lcc));
    auto* transponder = new BexorTransponder(10, 2, 5, 7, "");
    ASSERT_TRUE(lcc->AddTransponder(transponder));
    auto* outstation = new BexorOutstation(10, 2, 5, 7, "");
    ASSERT_TRUE(transponder->AddOutstation(outstation));

    const DeviceKey full(10, 2, 5, 7, 0, "");
    EXPECT_EQ(co->FindLcc(full), lcc);
    EXPECT_EQ(co->FindLcc(DeviceKey(10, 2, 0, 0, 0, "")), nullptr);
    EXPECT_EQ(lcc->FindTransponder(full), transponder);
    EXPECT_EQ(lcc->FindTransponder(DeviceKey(10, 2, 5, 0, 0, "")), nullptr);
    EXPECT_EQ(transponder->FindOutstation(full), outstation);
    EXPECT_EQ(transponder->FindOutstation(DeviceKey(10, 2, 5, 7, 1, "")), nullptr);
}
