#include "configuration/ALM.h"
#include "configuration/CIESign.h"
#include "configuration/IntelligentIndicator.h"
#include "configuration/MS3Sign.h"
#include "configuration/MS4Sign.h"
#include "configuration/MatrixIndicator.h"
#include "configuration/MessageSign.h"
#include "configuration/MetDetector.h"
#include "configuration/SigSite.h"
#include "configuration/TunnelDevice.h"
#include "configuration/VariMessageSign.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

struct Db {
    int db1, db2;
    bool operator==(const Db&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Db& db) { return out << db.db1 << "," << db.db2; }

Db Ms3Bytes(const MS3Sign& sign)
{
    std::int32_t type, lines, reduced;
    std::uint8_t lantern, db1, db2;
    sign.GetSettings(type, lantern, lines, reduced, db1, db2);
    return {db1, db2};
}

Db Ms4Bytes(const MS4Sign& sign)
{
    std::int32_t type, lines;
    std::uint8_t lantern, db1, db2;
    sign.GetSettings(type, lantern, db1, db2, lines);
    return {db1, db2};
}

// One device of every class at a device address of its own, in the order of
// DeviceKind, with the kind it reports; a plain node last.
struct ClassCase {
    std::unique_ptr<Qelm2Device> device;
    DeviceKind kind;
};

std::vector<ClassCase> OneOfEveryClass()
{
    std::vector<ClassCase> cases;
    cases.push_back({std::make_unique<MatrixIndicator>(1, 2, 3, 1, ""), DeviceKind::MatrixIndicator});
    cases.push_back({std::make_unique<MessageSign>(1, 2, 3, 2, ""), DeviceKind::MessageSign});
    cases.push_back({std::make_unique<MS3Sign>(1, 2, 3, 3, ""), DeviceKind::MS3Sign});
    cases.push_back({std::make_unique<MS4Sign>(1, 2, 3, 4, ""), DeviceKind::MS4Sign});
    cases.push_back({std::make_unique<VariMessageSign>(1, 2, 3, 5, ""), DeviceKind::VariMessageSign});
    cases.push_back({std::make_unique<CIESign>(1, 2, 3, 6, ""), DeviceKind::CIESign});
    cases.push_back({std::make_unique<TunnelDevice>(1, 2, 3, 7, ""), DeviceKind::TunnelDevice});
    cases.push_back({std::make_unique<ALM>(1, 2, 3, 8, ""), DeviceKind::ALM});
    cases.push_back({std::make_unique<MetDetector>(1, 2, 3, 9, ""), DeviceKind::MetDetector});
    cases.push_back({std::make_unique<IntelligentIndicator>(1, 2, 3, 10, ""), DeviceKind::IntelligentIndicator});
    cases.push_back({std::make_unique<SigSite>(1, 2, 3, 0, ""), DeviceKind::SigSite});
    cases.push_back({std::make_unique<Qelm2Device>(1, 2, 3, 0, ""), DeviceKind::Node});
    return cases;
}

} // namespace

// Each row is one SetSettings call on the same sign, so a line count without
// bytes of its own must show the bytes of the row before.
TEST(SignDevices, ProtocolBytesFollowTheLineCount)
{
    struct Step { int lineCount; Db ms3, ms4; } steps[] = {
        {4, {0, 0}, {13, 181}},
        {3, {9, 219}, {13, 181}},
        {1, {9, 219}, {13, 181}},
        {2, {1, 227}, {1, 227}},
        {0, {1, 227}, {1, 227}},
        {-2, {1, 227}, {1, 227}},
        {3, {9, 219}, {1, 227}},
        {4, {9, 219}, {13, 181}},
    };
    MS3Sign ms3(10, 1, 2, 3, "M1/1000A");
    MS4Sign ms4(10, 1, 2, 4, "M1/1000A");
    for (const auto& step : steps) {
        ms3.SetSettings(400, 1, step.lineCount, 12);
        ms4.SetSettings(410, 1, step.lineCount);
        EXPECT_EQ(Ms3Bytes(ms3), step.ms3) << "MS3 with " << step.lineCount << " lines";
        EXPECT_EQ(Ms4Bytes(ms4), step.ms4) << "MS4 with " << step.lineCount << " lines";
    }
}

TEST(SignDevices, GettersReportInTheirOwnOrder)
{
    {
        MS3Sign sign(1, 2, 3, 4, "");
        sign.SetSettings(-7, 5, 3, 11);
        std::int32_t type, lines, reduced;
        std::uint8_t lantern, db1, db2;
        sign.GetSettings(type, lantern, lines, reduced, db1, db2);
        EXPECT_EQ(std::tie(type, lantern, lines, reduced, db1, db2),
                  std::make_tuple(-7, std::uint8_t{5}, 3, 11, std::uint8_t{9}, std::uint8_t{219}));
    }
    {
        MS4Sign sign(1, 2, 3, 4, "");
        sign.SetSettings(-7, 5, 4);
        std::int32_t type, lines;
        std::uint8_t lantern, db1, db2;
        sign.GetSettings(type, lantern, db1, db2, lines);
        EXPECT_EQ(std::tie(type, lantern, db1, db2, lines),
                  std::make_tuple(-7, std::uint8_t{5}, std::uint8_t{13}, std::uint8_t{181}, 4));
    }
    {
        MatrixIndicator device(1, 2, 3, 4, "");
        device.SetSettings(442, 6, 7);
        std::int32_t type;
        std::uint8_t db1, db2;
        device.GetSettings(type, db1, db2);
        EXPECT_EQ(std::tie(type, db1, db2), std::make_tuple(442, std::uint8_t{6}, std::uint8_t{7}));
    }
    {
        MessageSign device(1, 2, 3, 4, "");
        device.SetSettings(300, 1, 2, 3, 4);
        std::int32_t type, lines;
        std::uint8_t lantern, db1, db2;
        device.GetSettings(type, lantern, db1, db2, lines);
        EXPECT_EQ(std::tie(type, lantern, db1, db2, lines),
                  std::make_tuple(300, std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}, 4));
    }
    {
        VariMessageSign device(1, 2, 3, 4, "");
        device.SetSettings(500, 1, 2000, 3, 4);
        std::int32_t type, confirmation;
        std::uint8_t lantern, db1, db2;
        device.GetSettings(type, lantern, confirmation, db1, db2);
        EXPECT_EQ(std::tie(type, lantern, confirmation, db1, db2),
                  std::make_tuple(500, std::uint8_t{1}, 2000, std::uint8_t{3}, std::uint8_t{4}));
    }
    {
        CIESign device(1, 2, 3, 4, "");
        device.SetSettings(600, 2, 1, 3000, 4, 5);
        std::int32_t type, mode, confirmation;
        std::uint8_t lantern, db1, db2;
        device.GetSettings(type, mode, lantern, confirmation, db1, db2);
        EXPECT_EQ(std::tie(type, mode, lantern, confirmation, db1, db2),
                  std::make_tuple(600, 2, std::uint8_t{1}, 3000, std::uint8_t{4}, std::uint8_t{5}));
    }
    {
        TunnelDevice device(1, 2, 3, 4, "");
        std::uint8_t deviceType = 99;
        device.GetDeviceType(deviceType);
        EXPECT_EQ(deviceType, 0);
        device.SetDeviceType(200);
        device.GetDeviceType(deviceType);
        EXPECT_EQ(deviceType, 200);
    }
    {
        SigSite site(1, 2, 3, 0, "M25/4567A");
        bool intelligent = true;
        site.GetIntelligentInd(intelligent);
        EXPECT_FALSE(intelligent);
        site.SetIntelligentInd(true);
        site.GetIntelligentInd(intelligent);
        EXPECT_TRUE(intelligent);
    }
}

TEST(SignDevices, EmiSettingsOfBothSignClasses)
{
    auto check = [](auto& sign) {
        std::uint8_t address = 9;
        std::int32_t type = 9, port = 9;
        std::string ip = "x";
        sign.GetEmiSettings(address, type, ip, port);
        EXPECT_EQ(std::tie(address, type, ip, port), std::make_tuple(std::uint8_t{0}, 0, std::string(), 0));

        sign.SetEmiSettings(65, 443, "192.168.100.200", 4001);
        sign.GetEmiSettings(address, type, ip, port);
        EXPECT_EQ(std::tie(address, type, ip, port),
                  std::make_tuple(std::uint8_t{65}, 443, std::string("192.168.100.200"), 4001));

        // A second indicator replaces all four values.
        sign.SetEmiSettings(66, -1, "", 0);
        sign.GetEmiSettings(address, type, ip, port);
        EXPECT_EQ(std::tie(address, type, ip, port), std::make_tuple(std::uint8_t{66}, -1, std::string(), 0));
    };
    MS3Sign ms3(1, 2, 3, 4, "");
    MS4Sign ms4(1, 2, 3, 5, "");
    check(ms3);
    check(ms4);
}

// A class test through the common base tells every class apart: no class
// may pass for another.
TEST(SignDevices, ExactClassTestThroughTheBase)
{
    const std::vector<ClassCase> cases = OneOfEveryClass();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Qelm2Device* device = cases[i].device.get();
        bool is[] = {
            dynamic_cast<MatrixIndicator*>(device) != nullptr, dynamic_cast<MessageSign*>(device) != nullptr,
            dynamic_cast<MS3Sign*>(device) != nullptr,         dynamic_cast<MS4Sign*>(device) != nullptr,
            dynamic_cast<VariMessageSign*>(device) != nullptr, dynamic_cast<CIESign*>(device) != nullptr,
            dynamic_cast<TunnelDevice*>(device) != nullptr,    dynamic_cast<ALM*>(device) != nullptr,
            dynamic_cast<MetDetector*>(device) != nullptr,     dynamic_cast<IntelligentIndicator*>(device) != nullptr,
            dynamic_cast<SigSite*>(device) != nullptr,
        };
        for (std::size_t j = 0; j < std::size(is); ++j)
            EXPECT_EQ(is[j], i == j) << "device " << i << " as class " << j;
    }
    // The address values reach the base unchanged.
    EXPECT_EQ(cases[2].device->GetElectronicAddress(), "001/2/003/003");
}

// Each class reports its own kind, and As gives a device only as its own
// class; every node that is no sign device reports Node.
TEST(SignDevices, KindReportedByEachClass)
{
    const std::vector<ClassCase> cases = OneOfEveryClass();
    for (const ClassCase& c : cases) {
        const Qelm2Device* device = c.device.get();
        EXPECT_EQ(device->GetKind(), c.kind) << device->GetDeviceAddress();
        EXPECT_EQ(As<MS3Sign>(device) != nullptr, c.kind == DeviceKind::MS3Sign) << device->GetDeviceAddress();
        EXPECT_EQ(As<SigSite>(device) != nullptr, c.kind == DeviceKind::SigSite) << device->GetDeviceAddress();
        // Only the two sign classes carry an indicator.
        const bool carries = c.kind == DeviceKind::MS3Sign || c.kind == DeviceKind::MS4Sign;
        EXPECT_EQ(AttachedIndicatorOf(device) != nullptr, carries) << device->GetDeviceAddress();
    }
    // The indicator is the sign's own.
    auto* ms4 = static_cast<MS4Sign*>(cases[3].device.get());
    AttachedIndicatorOf(cases[3].device.get())->SetEmiSettings(7, 42, "10.0.0.1", 99);
    std::uint8_t address = 0;
    std::int32_t type = 0, port = 0;
    std::string ip;
    ms4->GetEmiSettings(address, type, ip, port);
    EXPECT_EQ(std::tie(address, type, ip, port), std::make_tuple(std::uint8_t {7}, 42, std::string("10.0.0.1"), 99));
    EXPECT_EQ(As<MS4Sign>(static_cast<Qelm2Device*>(nullptr)), nullptr);
    EXPECT_EQ(AttachedIndicatorOf(static_cast<Qelm2Device*>(nullptr)), nullptr);
}

TEST(SignDevices, TypeTexts)
{
    EXPECT_EQ(ALM(1, 2, 3, 4, "").GetTypeText(), "ALM");
    EXPECT_EQ(ALM(9, 9, 9, 9, "X").GetTypeText(), "ALM");
    EXPECT_EQ(MetDetector(1, 2, 3, 4, "").GetTypeText(), "MET");
    IntelligentIndicator indicator(1, 2, 3, 4, "");
    indicator.Init();
    EXPECT_EQ(indicator.GetTypeText(), "94xx");
    EXPECT_EQ(indicator.GetElectronicAddress(), "001/2/003/004");
}

TEST(SignDevices, DestroyedThroughTheBaseWithTheirTexts)
{
    // Texts longer than any small-string buffer, so a partial destruction
    // would leak under the sanitizers.
    const std::string longText(64, 'a');
    std::unique_ptr<Qelm2Device> ms3 = std::make_unique<MS3Sign>(1, 2, 3, 4, longText);
    static_cast<MS3Sign&>(*ms3).SetEmiSettings(5, 443, longText, 1);
    std::unique_ptr<Qelm2Device> ms4 = std::make_unique<MS4Sign>(1, 2, 3, 5, longText);
    static_cast<MS4Sign&>(*ms4).SetEmiSettings(5, 443, longText, 1);
    ms3.reset();
    ms4.reset();
    SUCCEED();
}
