#include "configuration/HandOver.h"
#include "configuration/LevelKeys.h"
#include "configuration/SignRcc.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

struct Address {
    std::uint8_t co, lcc, tpr, dev;
};

// One device class and the Add of `Owner` that takes it.
template <class Owner>
struct Kind {
    const char* name;
    const std::type_info* type;
    std::function<bool(Owner&, Address)> add;
};

template <class Owner, class Device>
Kind<Owner> KindOf(const char* name, bool (Owner::*add)(Device*))
{
    return {name, &typeid(Device), [add](Owner& owner, Address a) {
                return HandOver(owner, add, std::make_unique<Device>(a.co, a.lcc, a.tpr, a.dev, "M1/1000A"));
            }};
}

// The ten classes that share a transponder's device map, each with its Add
// on `Owner` (the transponder or the root).
template <class Owner>
std::vector<Kind<Owner>> DeviceKinds()
{
    return {
        KindOf("MatrixIndicator", &Owner::AddMatrixIndicator),
        KindOf("MessageSign", &Owner::AddMessageSign),
        KindOf("MS3Sign", &Owner::AddMS3Sign),
        KindOf("MS4Sign", &Owner::AddMS4Sign),
        KindOf("VariMessageSign", &Owner::AddVariMessageSign),
        KindOf("CIESign", &Owner::AddCIESign),
        KindOf("TunnelDevice", &Owner::AddTunnelDevice),
        KindOf("ALM", &Owner::AddALM),
        KindOf("MetDetector", &Owner::AddMetDetector),
        KindOf("IntelligentIndicator", &Owner::AddIntelligentIndicator),
    };
}

std::vector<int> WalkDevices(SignTransponder& transponder)
{
    std::vector<int> addresses;
    for (Qelm2Device* device = transponder.GetFirstDevice(); device; device = transponder.GetNextDevice())
        addresses.push_back(device->GetDeviceAddress());
    return addresses;
}

std::vector<int> WalkControlOffices(SignRcc& root)
{
    std::vector<int> addresses;
    for (SignControlOffice* office = root.GetFirstControlOffice(); office; office = root.GetNextControlOffice())
        addresses.push_back(office->GetControlOfficeAddress());
    return addresses;
}

template <class Device>
void AddPlain(SignTransponder& transponder, bool (SignTransponder::*add)(Device*), std::uint8_t device)
{
    ASSERT_TRUE(HandOver(transponder, add, std::make_unique<Device>(10, 2, 5, device, "")));
}

template <class Sign>
void AddSign(SignTransponder& transponder, bool (SignTransponder::*add)(Sign*), std::uint8_t device,
             const std::string& geographicAddress, std::int32_t emiType)
{
    auto sign = std::make_unique<Sign>(10, 2, 5, device, geographicAddress);
    sign->SetEmiSettings(40, emiType, "", 0);
    ASSERT_TRUE(HandOver(transponder, add, std::move(sign)));
}

void AddSite(SignTransponder& transponder, const std::string& geographicAddress)
{
    ASSERT_TRUE(HandOver(transponder, &SignTransponder::AddSigSite,
                         std::make_unique<SigSite>(10, 2, 5, 0, geographicAddress)));
}

void AddControlOffice(SignRcc& root, std::uint8_t co)
{
    ASSERT_TRUE(HandOver(root, &SignRcc::AddControlOffice, std::make_unique<SignControlOffice>(co, 0, 0, 0, "")));
}

// Control office 10, LCC 2 and transponder 5 below it.
void AddLevels(SignRcc& root, Address a = {10, 2, 5, 0})
{
    AddControlOffice(root, a.co);
    ASSERT_TRUE(HandOver(root, &SignRcc::AddLcc, std::make_unique<SignLcc>(a.co, a.lcc, 0, 0, "")));
    ASSERT_TRUE(
        HandOver(root, &SignRcc::AddTransponder, std::make_unique<SignTransponder>(a.co, a.lcc, a.tpr, 0, "")));
}

} // namespace

TEST(SignTransponder, DeviceWalkInAddressOrderWithoutSites)
{
    SignTransponder transponder(10, 2, 5, 0, "");
    EXPECT_EQ(transponder.GetNextDevice(), nullptr);
    EXPECT_EQ(transponder.GetFirstDevice(), nullptr);
    EXPECT_EQ(transponder.GetNextDevice(), nullptr);

    AddPlain(transponder, &SignTransponder::AddMessageSign, 5);
    AddSite(transponder, "M25/4567A");
    AddPlain(transponder, &SignTransponder::AddALM, 1);
    AddPlain(transponder, &SignTransponder::AddTunnelDevice, 3);
    EXPECT_EQ(WalkDevices(transponder), (std::vector<int>{1, 3, 5}));
    // The walk stays at its end.
    EXPECT_EQ(transponder.GetNextDevice(), nullptr);
    EXPECT_EQ(transponder.GetNextDevice(), nullptr);

    ASSERT_NE(transponder.GetFirstDevice(), nullptr);
    transponder.Clear();
    EXPECT_EQ(transponder.GetNextDevice(), nullptr);
    EXPECT_EQ(transponder.GetFirstDevice(), nullptr);
    EXPECT_EQ(transponder.FindSigSite("M25/4567A"), nullptr);
}

// Every class shares the one device map: whatever class holds an address,
// no device of any class can be added under it again.
TEST(SignTransponder, OneAddressOneDeviceAcrossClasses)
{
    const auto kinds = DeviceKinds<SignTransponder>();
    for (const auto& first : kinds) {
        for (const auto& second : kinds) {
            SignTransponder transponder(10, 2, 5, 0, "");
            ASSERT_TRUE(first.add(transponder, {10, 2, 5, 7})) << first.name;
            EXPECT_FALSE(second.add(transponder, {10, 2, 5, 7})) << first.name << " then " << second.name;
            Qelm2Device* device = transponder.GetFirstDevice();
            ASSERT_NE(device, nullptr);
            EXPECT_TRUE(typeid(*device) == *first.type) << first.name << " then " << second.name;
            EXPECT_EQ(transponder.GetNextDevice(), nullptr);
        }
    }
}

TEST(SignTransponder, RefusedAddsLeaveTheMapAndTheHeldNode)
{
    SignTransponder transponder(10, 2, 5, 0, "");
    EXPECT_FALSE(transponder.AddMS3Sign(nullptr));
    EXPECT_FALSE(transponder.AddSigSite(nullptr));

    auto* held = new MatrixIndicator(10, 2, 5, 7, "");
    ASSERT_TRUE(transponder.AddMatrixIndicator(held));
    // The very node again: refused, and the map still owns it.
    EXPECT_FALSE(transponder.AddMatrixIndicator(held));
    EXPECT_EQ(transponder.GetFirstDevice(), held);

    auto* site = new SigSite(10, 2, 5, 0, "M25/4567A");
    ASSERT_TRUE(transponder.AddSigSite(site));
    EXPECT_FALSE(transponder.AddSigSite(site));
    EXPECT_EQ(transponder.FindSigSite("M25/4567A"), site);
}

TEST(SignTransponder, SignalSitesByExactGeographicAddress)
{
    SignTransponder transponder(10, 2, 5, 0, "");
    AddSite(transponder, "M25/4567B");
    AddSite(transponder, "M25/4567A");
    EXPECT_FALSE(HandOver(transponder, &SignTransponder::AddSigSite,
                          std::make_unique<SigSite>(10, 2, 5, 0, "M25/4567A")));

    struct Case { const char* text; const char* found; } cases[] = {
        {"M25/4567A", "M25/4567A"}, {"M25/4567B", "M25/4567B"}, {"m25/4567A", nullptr},
        {"M25/4567A ", nullptr},    {" M25/4567A", nullptr},    {"M25/4567", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SigSite* site = transponder.FindSigSite(c.text);
        if (c.found) {
            ASSERT_NE(site, nullptr) << c.text;
            EXPECT_EQ(site->GetGeographicAddress(), c.found);
        } else {
            EXPECT_EQ(site, nullptr) << '"' << c.text << '"';
        }
    }
    EXPECT_EQ(transponder.GetFirstDevice(), nullptr);
}

TEST(SignTransponder, FindMS3OrMS4Sign)
{
    SignTransponder transponder(10, 2, 5, 0, "");
    // At A a message sign comes before an MS4 sign.
    AddPlain(transponder, &SignTransponder::AddMessageSign, 1);
    AddSign(transponder, &SignTransponder::AddMS4Sign, 2, "A", 0);
    // At B only the later sign has an indicator.
    AddSign(transponder, &SignTransponder::AddMS3Sign, 3, "B", 0);
    AddSign(transponder, &SignTransponder::AddMS4Sign, 4, "B", 43);
    // At C neither has one; at D the EMI type is negative.
    AddSign(transponder, &SignTransponder::AddMS3Sign, 5, "C", 0);
    AddSign(transponder, &SignTransponder::AddMS4Sign, 6, "C", 0);
    AddSign(transponder, &SignTransponder::AddMS3Sign, 7, "D", -1);
    // At E stands only an indicator of its own.
    ASSERT_TRUE(HandOver(transponder, &SignTransponder::AddMatrixIndicator,
                         std::make_unique<MatrixIndicator>(10, 2, 5, 8, "E")));
    AddSite(transponder, "E");

    struct Case { const char* address; bool nameOnly; int found; } cases[] = {
        {"", true, 0},   {"A", true, 2},   {"A", false, 0}, {"B", true, 3}, {"B", false, 4},
        {"C", true, 5},  {"C", false, 0},  {"D", true, 7},  {"D", false, 0}, {"E", true, 0},
        {"B ", true, 0}, {"b", false, 0},
    };
    for (const auto& c : cases) {
        Qelm2Device* sign = transponder.FindMS3OrMS4Sign(c.address, c.nameOnly);
        EXPECT_EQ(sign ? sign->GetDeviceAddress() : 0, c.found) << '"' << c.address << "\" " << c.nameOnly;
    }
    // The sign comes back as its own class.
    EXPECT_NE(dynamic_cast<MS4Sign*>(transponder.FindMS3OrMS4Sign("A", true)), nullptr);

    // The lookups leave the device walk where it was.
    ASSERT_EQ(transponder.GetFirstDevice()->GetDeviceAddress(), 1);
    transponder.FindMS3OrMS4Sign("D", true);
    transponder.FindSigSite("E");
    EXPECT_EQ(transponder.GetNextDevice()->GetDeviceAddress(), 2);
}

// The signs are kept by geographic address as they come and go; the answer
// stays that of a walk in key order.
TEST(SignTransponder, FindMS3OrMS4SignFollowsAddsAndRemovals)
{
    SignTransponder transponder(10, 2, 5, 0, "");
    EXPECT_EQ(transponder.GetDeviceCount(), 0);
    auto device = [&](const char* address, bool nameOnly) {
        Qelm2Device* sign = transponder.FindMS3OrMS4Sign(address, nameOnly);
        return sign ? sign->GetDeviceAddress() : 0;
    };
    // Added against the key order: the lowest device address still wins.
    AddSign(transponder, &SignTransponder::AddMS4Sign, 9, "A", 0);
    AddSign(transponder, &SignTransponder::AddMS3Sign, 4, "A", 0);
    AddSign(transponder, &SignTransponder::AddMS4Sign, 6, "A", 43);
    EXPECT_EQ(device("A", true), 4);
    EXPECT_EQ(device("A", false), 6);
    // Key order means every address byte: a lower control office comes first
    // whatever its device address.
    auto* early = new MS3Sign(9, 2, 5, 200, "A");
    ASSERT_TRUE(transponder.AddMS3Sign(early));
    EXPECT_EQ(transponder.FindMS3OrMS4Sign("A", true), early);
    transponder.RemoveDevice(early);

    // A sign refused for its address, or added twice, changes nothing.
    AddPlain(transponder, &SignTransponder::AddMatrixIndicator, 2);
    auto refused = std::make_unique<MS3Sign>(10, 2, 5, 2, "B");
    EXPECT_FALSE(transponder.AddMS3Sign(refused.get()));
    EXPECT_EQ(device("B", true), 0);
    Qelm2Device* held = transponder.FindMS3OrMS4Sign("A", true);
    EXPECT_FALSE(transponder.AddMS3Sign(static_cast<MS3Sign*>(held)));

    // A sign of another transponder at the same geographic address is not
    // removed from this one.
    SignTransponder other(10, 2, 6, 0, "");
    auto* stranger = new MS3Sign(10, 2, 6, 1, "A");
    ASSERT_TRUE(other.AddMS3Sign(stranger));
    transponder.RemoveDevice(stranger);
    EXPECT_EQ(other.FindMS3OrMS4Sign("A", true), stranger);

    // Removed signs are no longer found; the next in key order is.
    transponder.RemoveDevice(held);
    EXPECT_EQ(device("A", true), 6);
    transponder.RemoveDevice(transponder.FindMS3OrMS4Sign("A", false));
    EXPECT_EQ(device("A", false), 0);
    EXPECT_EQ(device("A", true), 9);
    transponder.RemoveDevice(transponder.FindMS3OrMS4Sign("A", true));
    EXPECT_EQ(device("A", true), 0);
    EXPECT_EQ(WalkDevices(transponder), (std::vector<int>{2}));
    EXPECT_EQ(transponder.GetDeviceCount(), 1);

    AddSign(transponder, &SignTransponder::AddMS3Sign, 3, "C", 1);
    transponder.Clear();
    EXPECT_EQ(device("C", true), 0);
    EXPECT_EQ(transponder.GetDeviceCount(), 0);
    AddSign(transponder, &SignTransponder::AddMS4Sign, 3, "C", 1);
    EXPECT_EQ(device("C", false), 3);
}

TEST(SignTransponder, RemoveDeviceEndsTheWalk)
{
    SignTransponder transponder(10, 2, 5, 0, "");
    for (std::uint8_t device : {1, 3, 5, 7})
        AddPlain(transponder, &SignTransponder::AddMS3Sign, device);

    ASSERT_EQ(transponder.GetFirstDevice()->GetDeviceAddress(), 1);
    Qelm2Device* current = transponder.GetNextDevice();
    ASSERT_EQ(current->GetDeviceAddress(), 3);
    transponder.RemoveDevice(current);
    EXPECT_EQ(transponder.GetNextDevice(), nullptr);
    EXPECT_EQ(transponder.GetNextDevice(), nullptr);
    EXPECT_EQ(WalkDevices(transponder), (std::vector<int>{1, 5, 7}));

    // Removing the first and the last device, each under a fresh walk.
    transponder.RemoveDevice(transponder.GetFirstDevice());
    EXPECT_EQ(transponder.GetNextDevice(), nullptr);
    EXPECT_EQ(WalkDevices(transponder), (std::vector<int>{5, 7}));
    transponder.GetFirstDevice();
    transponder.RemoveDevice(transponder.GetNextDevice());
    EXPECT_EQ(WalkDevices(transponder), (std::vector<int>{5}));
}

TEST(SignTransponder, RemoveDeviceOfAnotherTransponderChangesNothing)
{
    SignTransponder transponder(10, 2, 5, 0, "");
    SignTransponder other(10, 2, 6, 0, "");
    AddPlain(transponder, &SignTransponder::AddMS3Sign, 1);
    AddPlain(transponder, &SignTransponder::AddMS3Sign, 2);
    // The same address in another transponder: found by identity, not by key.
    auto* stranger = new MS3Sign(10, 2, 5, 1, "");
    ASSERT_TRUE(other.AddMS3Sign(stranger));

    ASSERT_EQ(transponder.GetFirstDevice()->GetDeviceAddress(), 1);
    transponder.RemoveDevice(stranger);
    transponder.RemoveDevice(nullptr);
    EXPECT_EQ(transponder.GetNextDevice()->GetDeviceAddress(), 2);
    EXPECT_EQ(WalkDevices(transponder), (std::vector<int>{1, 2}));
    EXPECT_EQ(other.GetFirstDevice(), stranger);
    EXPECT_EQ(stranger->GetDeviceAddress(), 1);
}

TEST(SignRcc, ControlOfficeWalkAndRefusedDuplicates)
{
    SignRcc root;
    EXPECT_EQ(root.GetNextControlOffice(), nullptr);
    EXPECT_EQ(root.GetFirstControlOffice(), nullptr);
    EXPECT_FALSE(root.AddControlOffice(nullptr));

    for (std::uint8_t co : {30, 10, 20})
        AddControlOffice(root, co);
    EXPECT_EQ(WalkControlOffices(root), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(root.GetNextControlOffice(), nullptr);

    SignControlOffice* first = root.FindControlOffice(ControlOfficeKey(10));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(HandOver(root, &SignRcc::AddControlOffice, std::make_unique<SignControlOffice>(10, 0, 0, 0, "X")));
    EXPECT_FALSE(root.AddControlOffice(first));
    EXPECT_EQ(root.FindControlOffice(ControlOfficeKey(10)), first);
    EXPECT_EQ(WalkControlOffices(root), (std::vector<int>{10, 20, 30}));
}

// Each container keys a node by the bytes of its own level and above only.
TEST(SignRcc, KeysDropTheBytesBelowTheLevel)
{
    SignRcc root;
    ASSERT_TRUE(HandOver(root, &SignRcc::AddControlOffice, std::make_unique<SignControlOffice>(10, 3, 4, 5, "")));
    ASSERT_TRUE(HandOver(root, &SignRcc::AddLcc, std::make_unique<SignLcc>(10, 2, 5, 7, "")));
    ASSERT_TRUE(HandOver(root, &SignRcc::AddTransponder, std::make_unique<SignTransponder>(10, 2, 5, 9, "")));
    ASSERT_TRUE(HandOver(root, &SignRcc::AddSigSite, std::make_unique<SigSite>(10, 2, 5, 6, "M1/1000A")));

    EXPECT_EQ(root.FindControlOffice(DeviceKey(10, 3, 4, 5, 0, "")), nullptr);
    SignControlOffice* office = root.FindControlOffice(DeviceKey(10, 0, 0, 0, 0, ""));
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->FindLcc(DeviceKey(10, 2, 5, 7, 0, "")), nullptr);
    SignLcc* lcc = office->FindLcc(DeviceKey(10, 2, 0, 0, 0, ""));
    ASSERT_NE(lcc, nullptr);
    EXPECT_EQ(lcc->GetDeviceAddress(), 7);
    EXPECT_EQ(lcc->FindTransponder(DeviceKey(10, 2, 5, 9, 0, "")), nullptr);
    SignTransponder* transponder = lcc->FindTransponder(DeviceKey(10, 2, 5, 0, 0, ""));
    ASSERT_NE(transponder, nullptr);
    EXPECT_NE(transponder->FindSigSite("M1/1000A"), nullptr);
    // Keys of another form find nothing.
    EXPECT_EQ(root.FindControlOffice(DeviceKey(10, 0, 0, 0, 0, "x")), nullptr);
    EXPECT_EQ(office->FindLcc(DeviceKey(10, 2, 0, 0, 1, "")), nullptr);
}

// Every Add of the root walks down with the node's own bytes and places
// nothing when a level on the way is missing.
TEST(SignRcc, AddsWalkDownToTheParent)
{
    auto kinds = DeviceKinds<SignRcc>();
    kinds.push_back(KindOf("SigSite", &SignRcc::AddSigSite));
    struct Case { Address address; bool placed; } cases[] = {
        {{10, 2, 5, 1}, true},
        {{11, 2, 5, 1}, false}, // no control office 11
        {{10, 3, 5, 1}, false}, // no LCC 3
        {{10, 2, 6, 1}, false}, // no transponder 6
    };
    for (const auto& kind : kinds) {
        SignRcc root;
        AddLevels(root);
        for (const auto& c : cases)
            EXPECT_EQ(kind.add(root, c.address), c.placed)
                << kind.name << " at " << int(c.address.co) << "/" << int(c.address.lcc) << "/" << int(c.address.tpr);
        SignLcc* lcc = root.FindControlOffice(ControlOfficeKey(10))->FindLcc(LccKey(10, 2));
        SignTransponder* transponder = lcc->FindTransponder(TransponderKey(10, 2, 5));
        if (*kind.type == typeid(SigSite)) {
            EXPECT_NE(transponder->FindSigSite("M1/1000A"), nullptr);
            EXPECT_EQ(transponder->GetFirstDevice(), nullptr);
        } else {
            Qelm2Device* device = transponder->GetFirstDevice();
            ASSERT_NE(device, nullptr) << kind.name;
            EXPECT_TRUE(typeid(*device) == *kind.type) << kind.name;
            EXPECT_EQ(transponder->GetNextDevice(), nullptr);
            // A second device under the same address is refused by the transponder.
            EXPECT_FALSE(kind.add(root, {10, 2, 5, 1})) << kind.name;
        }
    }

    SignRcc root;
    EXPECT_FALSE(HandOver(root, &SignRcc::AddLcc, std::make_unique<SignLcc>(10, 2, 0, 0, "")));
    EXPECT_FALSE(HandOver(root, &SignRcc::AddTransponder, std::make_unique<SignTransponder>(10, 2, 5, 0, "")));
    AddLevels(root);
    EXPECT_FALSE(HandOver(root, &SignRcc::AddLcc, std::make_unique<SignLcc>(10, 2, 0, 0, "")));
    EXPECT_FALSE(HandOver(root, &SignRcc::AddTransponder, std::make_unique<SignTransponder>(10, 2, 5, 0, "")));
    EXPECT_FALSE(HandOver(root, &SignRcc::AddTransponder, std::make_unique<SignTransponder>(10, 4, 5, 0, "")));
    EXPECT_FALSE(root.AddLcc(nullptr));
    EXPECT_FALSE(root.AddTransponder(nullptr));
    EXPECT_FALSE(root.AddMS3Sign(nullptr));
    EXPECT_FALSE(root.AddSigSite(nullptr));
}

// The number found last is kept across Clear and used again for an unknown
// code; every step is a new import into the same root.
TEST(SignRcc, SelectControlOfficeKeepsTheLastKnownCode)
{
    struct Step { const char* code; std::optional<int> selected; } steps[] = {
        {"", 0},           // a new root's number is 0
        {"30", 30},
        {"80", 30},        // unknown: the number of the code before
        {"79", std::nullopt}, // known, but no such control office
        {"10", 10},
        {"1O", 10},
    };
    SignRcc root;
    for (const auto& step : steps) {
        root.Clear();
        for (std::uint8_t co : {0, 10, 30})
            AddControlOffice(root, co);
        root.SelectControlOffice(step.code);
        std::vector<int> selected;
        for (SignControlOffice* office = root.GetFirstControlOffice(); office; office = root.GetNextControlOffice())
            if (office->IsSelected())
                selected.push_back(office->GetControlOfficeAddress());
        EXPECT_EQ(selected, step.selected ? std::vector<int>{*step.selected} : std::vector<int>{})
            << '"' << step.code << '"';
    }
}

TEST(SignRcc, ClearDestroysTheWholeTree)
{
    // Long texts live on the heap, so anything left undestroyed shows as a leak.
    const std::string place(40, 'G');
    SignRcc root;
    for (std::uint8_t co : {10, 20}) {
        AddLevels(root, {co, 2, 5, 0});
        ASSERT_TRUE(HandOver(root, &SignRcc::AddLcc, std::make_unique<SignLcc>(co, 3, 0, 0, place)));
        ASSERT_TRUE(HandOver(root, &SignRcc::AddTransponder, std::make_unique<SignTransponder>(co, 3, 1, 0, place)));
        std::uint8_t device = 1;
        for (const auto& kind : DeviceKinds<SignRcc>())
            ASSERT_TRUE(kind.add(root, {co, 2, 5, device++})) << kind.name;
        auto sign = std::make_unique<MS4Sign>(co, 3, 1, 1, place);
        sign->SetEmiSettings(2, 443, place, 1);
        ASSERT_TRUE(HandOver(root, &SignRcc::AddMS4Sign, std::move(sign)));
        ASSERT_TRUE(HandOver(root, &SignRcc::AddSigSite, std::make_unique<SigSite>(co, 3, 1, 0, place)));
    }

    ASSERT_NE(root.GetFirstControlOffice(), nullptr);
    root.Clear();
    EXPECT_EQ(root.GetNextControlOffice(), nullptr);
    EXPECT_EQ(root.GetFirstControlOffice(), nullptr);
    EXPECT_EQ(root.FindControlOffice(ControlOfficeKey(10)), nullptr);

    // Built again and left for the destructor.
    AddLevels(root);
    ASSERT_TRUE(HandOver(root, &SignRcc::AddSigSite, std::make_unique<SigSite>(10, 2, 5, 0, place)));
    ASSERT_TRUE(HandOver(root, &SignRcc::AddMS3Sign, std::make_unique<MS3Sign>(10, 2, 5, 1, place)));
}
