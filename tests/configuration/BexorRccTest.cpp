#include "configuration/BexorRcc.h"
#include "configuration/LaneTablesSample.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

enum class Kind { Lcc, Transponder, Outstation, Site };

const char* Name(Kind kind)
{
    switch (kind) {
    case Kind::Lcc: return "LCC";
    case Kind::Transponder: return "transponder";
    case Kind::Outstation: return "outstation";
    case Kind::Site: return "site";
    }
    return "";
}

// Adds a node of the kind with those bytes as an importer does: on refusal
// the node is still the caller's and is destroyed here.
bool Add(BexorRcc& rcc, Kind kind, int co, int lcc, int tpr, int dev, int siteAddress = 1)
{
    auto b = [](int v) { return static_cast<std::uint8_t>(v); };
    switch (kind) {
    case Kind::Lcc: {
        auto node = std::make_unique<BexorLcc>(b(co), b(lcc), 0, 0, "");
        return rcc.AddLcc(node.get()) && node.release();
    }
    case Kind::Transponder: {
        auto node = std::make_unique<BexorTransponder>(b(co), b(lcc), b(tpr), 0, "");
        return rcc.AddTransponder(node.get()) && node.release();
    }
    case Kind::Outstation: {
        auto node = std::make_unique<BexorOutstation>(b(co), b(lcc), b(tpr), b(dev), "");
        return rcc.AddOutstation(node.get()) && node.release();
    }
    case Kind::Site: {
        auto node = std::make_unique<BexorSite>(b(co), b(lcc), b(tpr), b(dev), "");
        node->SetDetails(b(siteAddress), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        return rcc.AddSite(node.get()) && node.release();
    }
    }
    return false;
}

bool AddControlOffice(BexorRcc& rcc, int co)
{
    auto node = std::make_unique<BexorControlOffice>(static_cast<std::uint8_t>(co), 0, 0, 0, "");
    return rcc.AddControlOffice(node.get()) && node.release();
}

// Control office 10, LCC 1, transponder 8, outstation 65 with site 1.
class BexorRccTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AddControlOffice(rcc, 10));
        ASSERT_TRUE(Add(rcc, Kind::Lcc, 10, 1, 0, 0));
        ASSERT_TRUE(Add(rcc, Kind::Transponder, 10, 1, 8, 0));
        ASSERT_TRUE(Add(rcc, Kind::Outstation, 10, 1, 8, 65));
        ASSERT_TRUE(Add(rcc, Kind::Site, 10, 1, 8, 65, 1));
    }

    BexorControlOffice* ControlOffice(int co)
    {
        return rcc.FindControlOffice(DeviceKey(static_cast<std::uint8_t>(co), 0, 0, 0, 0, ""));
    }
    BexorLcc* Lcc() { return ControlOffice(10)->FindLcc(DeviceKey(10, 1, 0, 0, 0, "")); }
    BexorTransponder* Transponder() { return Lcc()->FindTransponder(DeviceKey(10, 1, 8, 0, 0, "")); }
    BexorOutstation* Outstation() { return Transponder()->FindOutstation(DeviceKey(10, 1, 8, 65, 0, "")); }

    BexorRcc rcc;
};

template <class Node, class First, class Next>
std::vector<int> Walk(First first, Next next, std::uint8_t (Qelm2Device::*address)() const)
{
    std::vector<int> addresses;
    for (Node* node = first(); node; node = next())
        addresses.push_back((node->*address)());
    return addresses;
}

} // namespace

TEST_F(BexorRccTree, AddsReachTheirParentsAndAreRefusedWhereALevelIsMissing)
{
    EXPECT_NE(Outstation()->FindSiteByAddress(1), nullptr);

    struct Case { Kind kind; int co, lcc, tpr, dev; bool added; } cases[] = {
        {Kind::Lcc, 20, 1, 0, 0, false},
        {Kind::Lcc, 10, 2, 0, 0, true},
        {Kind::Transponder, 20, 1, 8, 0, false},
        {Kind::Transponder, 10, 3, 8, 0, false},
        {Kind::Transponder, 10, 1, 9, 0, true},
        {Kind::Outstation, 20, 1, 8, 65, false},
        {Kind::Outstation, 10, 3, 8, 65, false},
        {Kind::Outstation, 10, 1, 7, 65, false},
        {Kind::Outstation, 10, 1, 8, 66, true},
        {Kind::Site, 20, 1, 8, 65, false},
        {Kind::Site, 10, 3, 8, 65, false},
        {Kind::Site, 10, 1, 7, 65, false},
        {Kind::Site, 10, 1, 8, 67, false},
        {Kind::Site, 10, 1, 8, 66, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Add(rcc, c.kind, c.co, c.lcc, c.tpr, c.dev), c.added)
            << Name(c.kind) << " " << c.co << "/" << c.lcc << "/" << c.tpr << "/" << c.dev;

    EXPECT_NE(Lcc()->FindTransponder(DeviceKey(10, 1, 9, 0, 0, "")), nullptr);
    BexorOutstation* second = Transponder()->FindOutstation(DeviceKey(10, 1, 8, 66, 0, ""));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetSiteCount(), 1);
    EXPECT_EQ(Outstation()->GetSiteCount(), 1);
}

TEST_F(BexorRccTree, DuplicateKeysAreRefusedAtEveryLevel)
{
    BexorSite* site = Outstation()->FindSiteByAddress(1);
    EXPECT_FALSE(AddControlOffice(rcc, 10));
    for (Kind kind : {Kind::Lcc, Kind::Transponder, Kind::Outstation, Kind::Site})
        EXPECT_FALSE(Add(rcc, kind, 10, 1, 8, 65, 1)) << Name(kind);
    EXPECT_EQ(Outstation()->FindSiteByAddress(1), site) << "the first one stays";
    EXPECT_TRUE(Add(rcc, Kind::Site, 10, 1, 8, 65, 2)) << "another site address is another key";

    // The node the tree already holds, added again, stays the tree's.
    EXPECT_FALSE(rcc.AddControlOffice(ControlOffice(10)));
    EXPECT_FALSE(rcc.AddLcc(Lcc()));
    EXPECT_FALSE(rcc.AddTransponder(Transponder()));
    EXPECT_FALSE(rcc.AddOutstation(Outstation()));
    EXPECT_FALSE(rcc.AddSite(site));

    EXPECT_FALSE(rcc.AddControlOffice(nullptr));
    EXPECT_FALSE(rcc.AddLcc(nullptr));
    EXPECT_FALSE(rcc.AddTransponder(nullptr));
    EXPECT_FALSE(rcc.AddOutstation(nullptr));
    EXPECT_FALSE(rcc.AddSite(nullptr));
}

TEST(BexorRcc, EveryLevelWalksInKeyOrder)
{
    BexorRcc rcc;
    EXPECT_EQ(rcc.GetNextControlOffice(), nullptr);
    EXPECT_EQ(rcc.GetFirstControlOffice(), nullptr);
    for (int co : {30, 10, 20})
        ASSERT_TRUE(AddControlOffice(rcc, co));
    for (int lcc : {3, 1, 2})
        ASSERT_TRUE(Add(rcc, Kind::Lcc, 10, lcc, 0, 0));
    for (int tpr : {3, 1, 2})
        ASSERT_TRUE(Add(rcc, Kind::Transponder, 10, 1, tpr, 0));
    for (int dev : {3, 1, 2})
        ASSERT_TRUE(Add(rcc, Kind::Outstation, 10, 1, 1, dev));
    for (int site : {3, 1, 2})
        ASSERT_TRUE(Add(rcc, Kind::Site, 10, 1, 1, 1, site));

    const std::vector<int> ascending{1, 2, 3};
    EXPECT_EQ(Walk<BexorControlOffice>([&] { return rcc.GetFirstControlOffice(); },
                                       [&] { return rcc.GetNextControlOffice(); },
                                       &Qelm2Device::GetControlOfficeAddress),
              (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(rcc.GetNextControlOffice(), nullptr);

    BexorControlOffice* co = rcc.GetFirstControlOffice();
    EXPECT_EQ(Walk<BexorLcc>([&] { return co->GetFirstLcc(); }, [&] { return co->GetNextLcc(); },
                             &Qelm2Device::GetLccAddress),
              ascending);
    BexorLcc* lcc = co->GetFirstLcc();
    EXPECT_EQ(Walk<BexorTransponder>([&] { return lcc->GetFirstTransponder(); },
                                     [&] { return lcc->GetNextTransponder(); },
                                     &Qelm2Device::GetTransponderAddress),
              ascending);
    BexorTransponder* tpr = lcc->GetFirstTransponder();
    EXPECT_EQ(Walk<BexorOutstation>([&] { return tpr->GetFirstOutstation(); },
                                    [&] { return tpr->GetNextOutstation(); }, &Qelm2Device::GetDeviceAddress),
              ascending);
    BexorOutstation* os = tpr->GetFirstOutstation();
    std::vector<int> sites;
    for (BexorSite* site = os->GetFirstSite(); site; site = os->GetNextSite())
        sites.push_back(site->GetSiteAddress());
    EXPECT_EQ(sites, ascending);
    EXPECT_EQ(os->GetNextSite(), nullptr);
}

TEST_F(BexorRccTree, ClearDestroysTheTreeAndEndsTheWalk)
{
    ASSERT_TRUE(AddControlOffice(rcc, 20));
    ASSERT_NE(rcc.GetFirstControlOffice(), nullptr);
    rcc.Clear();
    EXPECT_EQ(rcc.GetNextControlOffice(), nullptr);
    EXPECT_EQ(rcc.GetFirstControlOffice(), nullptr);
    EXPECT_EQ(ControlOffice(10), nullptr);
    EXPECT_FALSE(Add(rcc, Kind::Lcc, 10, 1, 0, 0)) << "its control office is gone";

    // Every inner level clears its own subtree and walk too.
    SetUp();
    BexorTransponder* tpr = Transponder();
    ASSERT_NE(tpr->GetFirstOutstation(), nullptr);
    tpr->Clear();
    EXPECT_EQ(tpr->GetNextOutstation(), nullptr);
    EXPECT_EQ(tpr->GetFirstOutstation(), nullptr);
    Lcc()->Clear();
    EXPECT_EQ(Lcc()->GetFirstTransponder(), nullptr);
    ControlOffice(10)->Clear();
    EXPECT_EQ(ControlOffice(10)->GetFirstLcc(), nullptr);
}

TEST(BexorRcc, SelectControlOfficeRemembersTheLastKnownCode)
{
    BexorRcc rcc;
    for (int co : {0, 10, 30})
        ASSERT_TRUE(AddControlOffice(rcc, co));
    auto selected = [&] {
        std::set<int> addresses;
        for (BexorControlOffice* co = rcc.GetFirstControlOffice(); co; co = rcc.GetNextControlOffice())
            if (co->IsSelected())
                addresses.insert(co->GetControlOfficeAddress());
        return addresses;
    };
    auto unselectAll = [&] {
        for (BexorControlOffice* co = rcc.GetFirstControlOffice(); co; co = rcc.GetNextControlOffice())
            co->SetSelected(0);
    };

    struct Step { const char* code; std::set<int> selected; } steps[] = {
        {"", {0}},     // a new root holds control office number 0
        {"30", {30}},
        {"80", {30}},  // unknown: keeps 30
        {"20", {}},    // known, but the tree has no control office 20
        {"", {}},      // keeps 20
        {"10", {10}},
    };
    for (const auto& step : steps) {
        unselectAll();
        rcc.SelectControlOffice(step.code);
        EXPECT_EQ(selected(), step.selected) << '"' << step.code << '"';
    }

    // Selecting adds to the user's choice; it clears no other flag.
    unselectAll();
    rcc.GetFirstControlOffice()->SetSelected(1);
    rcc.SelectControlOffice("30");
    EXPECT_EQ(selected(), (std::set<int>{0, 30}));

    // The number outlives Clear: an unknown code after it still means 30.
    rcc.Clear();
    ASSERT_TRUE(AddControlOffice(rcc, 30));
    rcc.SelectControlOffice("xx");
    EXPECT_EQ(selected(), (std::set<int>{30}));
}

TEST(BexorRcc, DefaultsKeepTheirArgumentOrderAndSurviveClear)
{
    BexorRcc rcc;
    int a, b, c, d, e, f, g, h;
    rcc.GetDefaultSiteParameters(a, b, c, d, e, f, g, h);
    EXPECT_EQ(std::vector<int>({a, b, c, d, e, f, g, h}), std::vector<int>(8, 0)) << "a new root";

    rcc.SetDefaultCommonConfiguration(1, 2, 3);
    rcc.SetDefaultSiteParameters(11, 12, 13, 14, 15, 16, 17, 18, 19);
    rcc.SetDefaultLaneParameters(21, 22, 23, 24, 25, 26, 27, 28);
    rcc.SetDefaultLaneTables(SampleLaneTables());
    ASSERT_TRUE(AddControlOffice(rcc, 10));
    rcc.Clear();

    rcc.GetDefaultCommonConfiguration(a, b, c);
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({1, 2, 3}));
    rcc.GetDefaultSiteParameters(a, b, c, d, e, f, g, h);
    EXPECT_EQ(std::vector<int>({a, b, c, d, e, f, g, h}), std::vector<int>({11, 12, 13, 14, 15, 16, 17, 18}));
    rcc.GetDefaultHiocc2SiteParameters(a, b);
    EXPECT_EQ(std::vector<int>({a, b}), std::vector<int>({11, 19}));
    rcc.GetDefaultHioccLaneParameters(a, b, c);
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({21, 22, 23}));
    rcc.GetDefaultHiocc2LaneParameters(a, b, c, d, e);
    EXPECT_EQ(std::vector<int>({a, b, c, d, e}), std::vector<int>({24, 25, 26, 27, 28}));
    EXPECT_EQ(SampleLaneCells(rcc.GetDefaultLaneTables()), std::vector<int>({31, 32, 33, 34, 0, 0, 0}));
}
