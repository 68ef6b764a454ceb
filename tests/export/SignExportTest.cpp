#include "export/SignExport.h"

#include "SignTreeFixture.h"
#include "platform/SysUtils.h"
#include "support/FileContent.h"
#include "support/FixedClock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::optional<std::vector<std::string>> WalkedAddresses(SignRcc& rcc)
{
    const auto transponders = SelectedSignTransponders(rcc);
    if (!transponders)
        return std::nullopt;
    std::vector<std::string> addresses;
    ForEachSelectedDevice(*transponders, [&addresses](const Qelm2Device& device) {
        addresses.push_back(device.GetElectronicAddress());
    });
    return addresses;
}

TEST(SelectedSignTransponders, NoFileDue)
{
    SignRcc rcc;
    EXPECT_EQ(WalkedAddresses(rcc), std::nullopt) << "empty tree";

    AddPath(rcc, 10, 2, 5, false);
    AddDevice(rcc, &SignRcc::AddALM, 10, 2, 5, 1, "A1/0001A");
    EXPECT_EQ(WalkedAddresses(rcc), std::nullopt) << "no control office selected";

    // The first selected control office has no LCC; a later one is not
    // looked at.
    auto* office = new SignControlOffice(8, 0, 0, 0, "");
    office->SetSelected(1);
    ASSERT_TRUE(rcc.AddControlOffice(office));
    rcc.FindControlOffice(DeviceKey(10, 0, 0, 0, 0, ""))->SetSelected(1);
    EXPECT_EQ(WalkedAddresses(rcc), std::nullopt) << "first selected control office without LCC";
}

TEST(SelectedSignTransponders, NothingSelectedBelowTheControlOffice)
{
    SignRcc rcc;
    AddPath(rcc, 10, 2, 5, true, false);
    AddDevice(rcc, &SignRcc::AddALM, 10, 2, 5, 1, "A1/0001A");
    EXPECT_EQ(WalkedAddresses(rcc), std::vector<std::string>());
}

TEST(SelectedSignTransponders, SelectedDevicesInKeyOrder)
{
    SignRcc rcc;
    AddPath(rcc, 10, 3, 6);
    AddPath(rcc, 10, 2, 6);
    AddPath(rcc, 10, 2, 5);
    AddPath(rcc, 10, 4, 5, true, false);
    AddPath(rcc, 10, 2, 7, true, true, false);
    AddPath(rcc, 20, 2, 5);
    for (auto [lcc, tpr, dev, selected] : {std::tuple {3, 6, 9, true}, {2, 6, 2, true}, {2, 5, 9, true},
                                           {2, 5, 1, true}, {2, 5, 4, false}, {4, 5, 1, true}, {2, 7, 1, true}}) {
        AddDevice(rcc, &SignRcc::AddALM, 10, static_cast<std::uint8_t>(lcc), static_cast<std::uint8_t>(tpr),
                  static_cast<std::uint8_t>(dev), "A1/0001A", selected);
    }
    AddDevice(rcc, &SignRcc::AddALM, 20, 2, 5, 1, "A1/0001A");

    EXPECT_EQ(WalkedAddresses(rcc),
              (std::vector<std::string> {"012/2/005/001", "012/2/005/011", "012/2/006/002", "012/3/006/011"}));
}

// Each writer, and how it builds its text from the test's tree at the test
// moment.
struct Writer {
    const char* name;
    std::function<bool(SignRcc&, const SignInfo&, const std::string&)> write;
    std::function<std::optional<std::string>(SignRcc&, const SignInfo&)> build;
};

const Writer Writers[] = {
    {"Vetra",
     [](SignRcc& r, const SignInfo& s, const std::string& f) {
         return ExportVetraConfiguration(r, s, f, "/data/CO10SITE.TMP", "", 1, InputSource::Database);
     },
     [](SignRcc& r, const SignInfo& s) {
         return VetraConfigurationText(r, s, "/data/CO10SITE.TMP", "", 1, InputSource::Database, TestMoment);
     }},
    {"Nardel",
     [](SignRcc& r, const SignInfo& s, const std::string& f) { return ExportNardelConfiguration(r, s, f, 0); },
     [](SignRcc& r, const SignInfo& s) { return NardelConfigurationText(r, s, 0); }},
    {"NardelIp", [](SignRcc& r, const SignInfo&, const std::string& f) { return ExportNardelIpConfiguration(r, f); },
     [](SignRcc& r, const SignInfo&) { return NardelIpConfigurationText(r); }},
    {"TQ40",
     [](SignRcc& r, const SignInfo& s, const std::string& f) {
         return ExportTQ40Configuration(r, s, f, "/data/CO10SITE.TMP", 1);
     },
     [](SignRcc& r, const SignInfo& s) { return TQ40ConfigurationText(r, s, "/data/CO10SITE.TMP", 1, TestMoment); }},
};

using SignWritersTest = SignTreeTest;

TEST_F(SignWritersTest, WriteTheBuiltTextUnchanged)
{
    BuildFullTree();
    FixedClock clock(TestMoment);
    TempDir temp;
    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        const std::string target = temp.File(std::string(writer.name) + ".out");
        WriteFile(target, "an earlier file, longer than none of the new ones");
        ASSERT_TRUE(writer.write(rcc, signInfo, target));
        const auto built = writer.build(rcc, signInfo);
        ASSERT_TRUE(built);
        EXPECT_EQ(ReadFile(target), *built);
    }
}

TEST_F(SignWritersTest, NoFileDueLeavesAnExistingFile)
{
    AddPath(rcc, 10, 2, 37, false);
    AddDevice(rcc, &SignRcc::AddALM, 10, 2, 37, 1, "A1/0001A");
    TempDir temp;
    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        const std::string target = temp.File(std::string(writer.name) + ".out");
        WriteFile(target, "earlier");
        EXPECT_TRUE(writer.write(rcc, signInfo, target));
        EXPECT_EQ(ReadFile(target), "earlier");
        EXPECT_TRUE(writer.write(rcc, signInfo, temp.File("absent")));
        EXPECT_FALSE(FileExists(temp.File("absent")));
    }
}

TEST_F(SignWritersTest, FailedWriteReturnsFalseAndLeavesNoFile)
{
    BuildEmptyTransponder();
    TempDir temp;
    WriteFile(temp.File("plain"), "");
    const std::string target = temp.File("plain") + "/site.out";
    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        EXPECT_FALSE(writer.write(rcc, signInfo, target));
        EXPECT_FALSE(FileExists(target));
    }
}

} // namespace
