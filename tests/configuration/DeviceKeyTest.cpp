#include "configuration/DeviceKey.h"
#include "configuration/Qelm2Device.h"

#include <gtest/gtest.h>

namespace {
DeviceKey Key(int co, int lcc, int tpr, int dev, int site, const std::string& name = "")
{
    return DeviceKey(static_cast<std::uint8_t>(co), static_cast<std::uint8_t>(lcc), static_cast<std::uint8_t>(tpr),
                     static_cast<std::uint8_t>(dev), static_cast<std::uint8_t>(site), name);
}
} // namespace

TEST(DeviceKey, Ordering)
{
    struct Case { DeviceKey lower, higher; } cases[] = {
        {Key(1, 255, 0, 0, 0), Key(2, 0, 0, 0, 0)},
        {Key(127, 0, 0, 0, 0), Key(128, 0, 0, 0, 0)},
        {Key(0, 0, 0, 0, 127), Key(0, 0, 0, 0, 200)},
        {Key(1, 2, 3, 4, 5, "zzz"), Key(1, 2, 3, 5, 0, "")},
        {Key(0, 0, 0, 0, 0, ""), Key(0, 0, 0, 0, 0, "A")},
        {Key(0, 0, 0, 0, 0, "M1/1000A"), Key(0, 0, 0, 0, 0, "M1/1000B")},
        {Key(0, 0, 0, 0, 0, "M1/100"), Key(0, 0, 0, 0, 0, "M1/1000")},
        {Key(0, 0, 0, 0, 0, "Z"), Key(0, 0, 0, 0, 0, "a")},
        {Key(0, 0, 0, 0, 0, "a"), Key(0, 0, 0, 0, 0, "\xe9")},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.lower < c.higher) << c.lower.m_name << " < " << c.higher.m_name;
        EXPECT_FALSE(c.higher < c.lower);
    }
    EXPECT_FALSE(Key(1, 2, 3, 4, 5, "x") < Key(1, 2, 3, 4, 5, "x"));
}

TEST(Qelm2Device, NewNodeAndIpSettings)
{
    Qelm2Device node(10, 3, 8, 65, "M1/1000A");
    EXPECT_EQ(node.GetElectronicAddress(), "012/3/010/101");
    EXPECT_EQ(node.GetGeographicAddress(), "M1/1000A");
    EXPECT_EQ(node.IsSelected(), 0);
    EXPECT_EQ(node.GetPort(), 0);
    EXPECT_EQ(node.GetIpAddress(), "");
    EXPECT_EQ(node.GetGateway(), "");
    EXPECT_EQ(node.GetSubnetMask(), "");

    node.SetIpSettings("10.0.0.1", 5000, "10.0.0.254", "255.255.255.0");
    node.SetSelected(1);
    EXPECT_EQ(node.GetIpAddress(), "10.0.0.1");
    EXPECT_EQ(node.GetPort(), 5000);
    EXPECT_EQ(node.GetGateway(), "10.0.0.254");
    EXPECT_EQ(node.GetSubnetMask(), "255.255.255.0");
    EXPECT_EQ(node.IsSelected(), 1);
    node.SetIpSettings("", 0, "", "");
    EXPECT_EQ(node.GetIpAddress(), "");
}

TEST(Qelm2Device, ElectronicAddressBounds)
{
    EXPECT_EQ(Qelm2Device(0, 0, 0, 0, "").GetElectronicAddress(), "000/0/000/000");
    EXPECT_EQ(Qelm2Device(255, 255, 255, 255, "").GetElectronicAddress(), "377/255/377/377");
}
