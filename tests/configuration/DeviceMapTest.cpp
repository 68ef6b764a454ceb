#include "configuration/DeviceMap.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace {

// A node that counts how many of its kind are alive, to see what the map
// destroys and when.
class Counted : public Qelm2Device {
public:
    explicit Counted(int device) : Qelm2Device(1, 2, 3, static_cast<std::uint8_t>(device), "") { ++s_alive; }
    ~Counted() override { --s_alive; }
    static int s_alive;
};
int Counted::s_alive = 0;

DeviceKey KeyOf(int device)
{
    return DeviceKey(1, 2, 3, static_cast<std::uint8_t>(device), 0, "");
}

std::vector<int> Walk(DeviceMap<Counted>& map)
{
    std::vector<int> devices;
    for (Counted* node = map.GetFirst(); node; node = map.GetNext())
        devices.push_back(node->GetDeviceAddress());
    return devices;
}

} // namespace

static_assert(!std::is_copy_constructible_v<DeviceMap<Counted>>);
static_assert(!std::is_copy_assignable_v<DeviceMap<Counted>>);

TEST(DeviceMap, WalksInKeyOrderAndNeverPastTheEnd)
{
    DeviceMap<Counted> map;
    EXPECT_EQ(map.GetNext(), nullptr) << "before any walk";
    EXPECT_EQ(map.GetFirst(), nullptr) << "empty";
    EXPECT_EQ(map.GetNext(), nullptr);

    for (int device : {30, 200, 10, 20})
        ASSERT_TRUE(map.Add(KeyOf(device), new Counted(device)));
    EXPECT_EQ(map.GetNext(), nullptr) << "added, but no walk begun";
    EXPECT_EQ(Walk(map), (std::vector<int>{10, 20, 30, 200}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(map.GetNext(), nullptr) << "past the end stays there";
    EXPECT_EQ(map.GetFirst()->GetDeviceAddress(), 10) << "a new walk starts again";

    map.Clear();
    EXPECT_EQ(map.GetNext(), nullptr) << "after Clear";
    EXPECT_EQ(map.GetFirst(), nullptr);
}

TEST(DeviceMap, IterationLeavesTheCursorAlone)
{
    DeviceMap<Counted> map;
    for (int device : {1, 2, 3})
        map.Add(KeyOf(device), new Counted(device));
    ASSERT_EQ(map.GetFirst()->GetDeviceAddress(), 1);
    std::vector<int> seen;
    for (Counted* node : map)
        seen.push_back(node->GetDeviceAddress());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(map.GetNext()->GetDeviceAddress(), 2);
    EXPECT_EQ(map.Count(), 3);
}

TEST(DeviceMap, AddRefusesNullAndDuplicatesAndFindsByExactKey)
{
    DeviceMap<Counted> map;
    EXPECT_FALSE(map.Add(KeyOf(1), nullptr));
    EXPECT_EQ(map.Count(), 0);

    auto* first = new Counted(1);
    ASSERT_TRUE(map.Add(KeyOf(1), first));
    Counted second(1); // refused: stays the caller's
    EXPECT_FALSE(map.Add(KeyOf(1), &second));
    EXPECT_FALSE(map.Add(KeyOf(1), first)) << "the same node twice";
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map.Find(KeyOf(1)), first);
    EXPECT_EQ(map.Find(DeviceKey(1, 2, 3, 1, 0, "x")), nullptr);
    EXPECT_EQ(map.Find(DeviceKey(1, 2, 3, 1, 1, "")), nullptr);
}

TEST(DeviceMap, DestroysItsChildrenOnClearAndDestruction)
{
    {
        DeviceMap<Counted> map;
        for (int device : {1, 2, 3})
            map.Add(KeyOf(device), new Counted(device));
        EXPECT_EQ(Counted::s_alive, 3);
        map.Clear();
        EXPECT_EQ(Counted::s_alive, 0);
        EXPECT_EQ(map.Count(), 0);
        map.Add(KeyOf(4), new Counted(4));
    }
    EXPECT_EQ(Counted::s_alive, 0);
}
