// What the list pages show, decided without the controls: the KAVE LCC
// items with the role each stands for, and a sign's detail pane.

#include "WizardFixture.h"

#include "configuration/BexorLcc.h"
#include "configuration/MS3Sign.h"
#include "configuration/MessageSign.h"
#include "configuration/SigSite.h"
#include "configuration/TunnelDevice.h"
#include "wizard/ListContent.h"

#include <gtest/gtest.h>

namespace {

struct Transponder {
    std::uint8_t connection; // 0 single, 1 master, 2 slave, 3 invalid
    std::uint8_t ip;
};

} // namespace

TEST(BexorLccItems, OneItemForEachRoleItsTranspondersOfTheLinkServe)
{
    using Items = std::vector<LccItem>;
    struct Case {
        const char* name;
        std::uint8_t masterSlave;
        const char* geog;
        bool selected;
        std::uint8_t role; // as an earlier choice left it
        std::vector<Transponder> transponders;
        std::uint8_t ipConfig;
        Items items;
    } cases[] = {
        {"master/slave, both roles", 1, "L", true, LccSlave, {{1, 0}, {2, 0}}, 0,
         {{"012/1/000/000  L M", LccMaster, false}, {"012/1/000/000  L S", LccSlave, true}}},
        {"master/slave, chosen as master", 1, "L", true, LccMaster, {{1, 0}, {2, 0}}, 0,
         {{"012/1/000/000  L M", LccMaster, true}, {"012/1/000/000  L S", LccSlave, false}}},
        {"master/slave, not chosen", 1, "L", false, LccMaster, {{0, 0}, {2, 0}}, 0,
         {{"012/1/000/000  L M", LccMaster, false}, {"012/1/000/000  L S", LccSlave, false}}},
        {"master/slave, slaves only", 1, "L", true, LccSlave, {{2, 0}}, 0,
         {{"012/1/000/000  L S", LccSlave, true}}},
        // The role goes with the item, whatever the name's last letters.
        {"master/slave named like a slave item", 1, "NORTH S", true, LccMaster, {{1, 0}}, 0,
         {{"012/1/000/000  NORTH S M", LccMaster, true}}},
        {"single named like a slave item", 0, "NORTH S", true, LccSingle, {{0, 0}}, 0,
         {{"012/1/000/000  NORTH S", LccSingle, true}}},
        {"single with slaves only", 0, "L", true, LccSingle, {{2, 0}}, 0, {}},
        {"single with a master", 0, "L", true, LccSingle, {{1, 0}, {2, 0}}, 0,
         {{"012/1/000/000  L", LccSingle, true}}},
        {"transponders of the other link", 1, "L", true, LccSingle, {{1, 1}, {2, 1}}, 0, {}},
        {"the IP link", 1, "L", true, LccSingle, {{1, 0}, {2, 1}}, 1, {{"012/1/000/000  L S", LccSlave, false}}},
        {"invalid connections", 1, "L", true, LccSingle, {{3, 0}}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BexorLcc lcc(10, 1, 0, 0, c.geog);
        lcc.SetMasterSlave(c.masterSlave);
        lcc.SetSelected(c.selected ? 1 : 0);
        lcc.SetRole(c.role);
        std::uint8_t address = 1;
        for (const Transponder& t : c.transponders) {
            auto* tpr = new BexorTransponder(10, 1, address++, 0, "T");
            tpr->SetLccConnection(t.connection);
            tpr->SetIpEnabled(t.ip);
            ASSERT_TRUE(lcc.AddTransponder(tpr));
        }
        EXPECT_EQ(BexorLccItems(lcc, c.ipConfig), c.items);
    }
    EXPECT_STREQ(LccRoleText(LccSingle), "Single");
    EXPECT_STREQ(LccRoleText(LccMaster), "Master");
    EXPECT_STREQ(LccRoleText(LccSlave), "Slave");
}

TEST(SignPaneValues, TypesTheCatalogueLacksAndDevicesWithoutAPane)
{
    TempDir folder;
    WriteFile(folder.File("SignInfo.csv"), TestCatalogue);
    SignInfo catalogue;
    ASSERT_TRUE(catalogue.Load(folder.Path().string()));

    MessageSign known(10, 1, 1, 1, "G1");
    known.SetSettings(10, 0, 0, 0, 2);
    MessageSign unknown(10, 1, 1, 2, "G2");
    unknown.SetSettings(99, 0, 0, 0, 2);
    MS3Sign unknownMs3(10, 1, 1, 3, "G3");
    unknownMs3.SetSettings(99, 0, 2, 10);
    TunnelDevice tunnel(10, 1, 1, 4, "G4");
    tunnel.SetDeviceType(0x05);
    const SigSite site(10, 1, 1, 5, "G5");

    EXPECT_EQ(SignPaneValuesOf(known, catalogue), (SignPaneValues{"10", "EMS2X16"}));
    EXPECT_EQ(SignPaneValuesOf(unknown, catalogue), (SignPaneValues{"99", ""}));
    EXPECT_EQ(SignPaneValuesOf(unknownMs3, catalogue), (SignPaneValues{"99", " (MS3)"}));
    // Two hex digits, and no mnemonic where the catalogue has no type 5.
    EXPECT_EQ(SignPaneValuesOf(tunnel, catalogue), (SignPaneValues{"05", ""}));
    EXPECT_EQ(SignPaneValuesOf(site, catalogue), SignPaneValues{});
}
