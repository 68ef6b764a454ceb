#include "export/Exportfile.h"

#include "export/KaveTree.h"
#include "support/CommaLocale.h"
#include "support/FileContent.h"
#include "support/FixedClock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const DateTime kImportedOn {2024, 3, 5, 7, 8, 9};
const std::string kSource = "/data/CO10site.TMP";

std::string Join(std::initializer_list<Lines> groups)
{
    std::string text;
    for (const Lines& lines : groups)
        for (const std::string& line : lines)
            text += line + "\r\n";
    return text;
}

Lines SplitLines(const std::string& text)
{
    Lines lines;
    std::size_t start = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string Text(BexorRcc& rcc, std::uint8_t version, std::uint8_t ipConfig, KaveFileKind kind)
{
    auto text = KaveConfigurationText(rcc, kSource, version, ipConfig, kind, kImportedOn);
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

// The lines of the algorithm block, from its title to the closing lines.
Lines AlgorithmLines(const std::string& text)
{
    Lines lines = SplitLines(text);
    auto first = std::find(lines.begin(), lines.end(), "! Algorithm Parameters");
    auto last = std::find(first, lines.end(), "!Algorithms 6-8 not defined");
    return first == lines.end() ? Lines() : Lines(first + 1, last);
}

int CountValues(const std::string& line)
{
    return static_cast<int>(std::count(line.begin(), line.end(), ','));
}

// Every line ends in exactly one CR LF, and in every outstation's algorithm
// block each of the five lengths equals the number of values after it.
void ExpectWellFormed(const std::string& text)
{
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (const std::string& line : SplitLines(text))
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    EXPECT_EQ(Join({SplitLines(text)}), text);

    Lines lines = SplitLines(text);
    for (auto at = lines.begin(); (at = std::find(at, lines.end(), "! Algorithm Parameters")) != lines.end();) {
        auto end = std::find(at, lines.end(), "!Algorithms 6-8 not defined");
        ASSERT_NE(end, lines.end());
        // A length line holds one value; every data line holds at least two.
        int algorithms = 0, length = -1, counted = 0;
        auto check = [&] {
            if (length >= 0) {
                EXPECT_EQ(counted & 0xFF, length) << "algorithm " << algorithms;
            }
        };
        for (++at; at != end; ++at) {
            ASSERT_EQ(at->back(), ',') << *at;
            if (CountValues(*at) == 1) {
                check();
                ++algorithms;
                length = std::stoi(at->substr(0, 2), nullptr, 16);
                counted = 0;
            } else {
                counted += CountValues(*at);
            }
        }
        check();
        EXPECT_EQ(algorithms, 5);
    }
}

// Lane tables whose row `row` holds, lane by lane, a run of values from the
// first of each table on, and whose neighbouring rows hold 0xEE so that a
// wrong row shows.
LaneTables TablesOfRow(int row, int riseFlow, int fallFlow, int riseSpeed, int fallSpeed)
{
    LaneTables tables;
    for (int l = 0; l < 7; ++l) {
        for (int n : {row - 1, row + 1})
            for (LaneTableKind kind : LaneTables::kKinds)
                tables[kind].Set(n, l, 0xEE);
        tables[LaneTableKind::RiseFlow].Set(row, l, riseFlow + l);
        tables[LaneTableKind::FallFlow].Set(row, l, fallFlow + l);
        tables[LaneTableKind::RiseSpeed].Set(row, l, riseSpeed + l);
        tables[LaneTableKind::FallSpeed].Set(row, l, fallSpeed + l);
    }
    return tables;
}

// A tree with a distinct value in every field the file shows, and nodes that
// must not be written: an unselected control office before the chosen one, a
// second selected one after it, an unselected LCC, an LCC and transponders
// without selected outstations, an unselected transponder and outstation.
void BuildFixture(KaveTree& tree)
{
    BexorRcc& rcc = tree.rcc;
    tree.ControlOffice(5, false);
    tree.Lcc(5, 1, "CO5", true);
    BexorControlOffice* co = tree.ControlOffice(10, true);
    co->SetSettings("North", 41, 42, 43, 44, 45, 5.5f, 12.0f, 2.25f, 1, 46, "10.1.1.9");
    tree.ControlOffice(20, true);
    tree.Lcc(20, 1, "CO20", true);
    tree.Transponder(20, 1, 1, "CO20", true);
    tree.Outstation(20, 1, 1, 1, "CO20", true);

    tree.Lcc(10, 2, "LCC-2", false);
    tree.Transponder(10, 2, 1, "T", true);
    tree.Outstation(10, 2, 1, 1, "O", true);
    BexorLcc* lcc = tree.Lcc(10, 3, "LCC-GEO", true);
    lcc->SetPrimaryIpAddress("10.0.0.1");
    lcc->SetSlaveIpAddress("10.0.0.2");
    tree.Lcc(10, 4, "LCC-4", true);
    tree.Transponder(10, 4, 1, "T", true);
    tree.Outstation(10, 4, 1, 1, "O", false);

    tree.Transponder(10, 3, 5, "TPR-A", true);
    tree.Transponder(10, 3, 6, "TPR-B", false);
    tree.Outstation(10, 3, 6, 1, "O", true);
    tree.Transponder(10, 3, 7, "TPR-C", true);
    tree.Outstation(10, 3, 7, 1, "O", false);
    BexorOutstation* os = tree.Outstation(10, 3, 5, 0101, "OS-GEO-1", true);
    tree.Outstation(10, 3, 5, 0102, "OS-GEO-2", false);
    os->SetIpSettings("192.168.5.65", 5065, "192.168.5.254", "255.255.0.0");
    os->SetDetails(1, 47, "Gantry \"A\", north", 0);
    os->SetCommonConfiguration(21, 22, 5);
    for (int i = 0; i < 32; ++i)
        os->SetLoopValue(i, i + 1);

    rcc.SetDefaultCommonConfiguration(12, 13, 7);
    rcc.SetDefaultSiteParameters(0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29);
    rcc.SetDefaultLaneParameters(0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38);
    rcc.SetDefaultLaneTables(TablesOfRow(1, 0x90, 0x98, 0xA8, 0xB8));

    // Added first, written second: sites go by address. It takes the root's
    // defaults, so none of its own 0xEE values may show.
    BexorSite* b = tree.Site(*os, 2, 2, false, 3.76f, 2.3f, true);
    b->SetSiteControl(0x5A);
    b->SetSiteParameters(0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE);
    for (int n = 0; n < 3; ++n)
        b->SetLaneParameters(n, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE);
    LaneTables unused;
    for (int l = 0; l < 7; ++l)
        for (LaneTableKind kind : LaneTables::kKinds)
            unused[kind].Set(1, l, 0xEE);
    b->SetLaneTables(unused);

    // Hard shoulder, three lanes, own values.
    BexorSite* a = tree.Site(*os, 1, 3, true, 3.6f, 2.0f, false);
    a->SetSiteControl(0x55);
    a->SetSiteParameters(0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69);
    a->SetLaneTables(TablesOfRow(2, 0x70, 0x78, 0x80, 0x88));
    for (int n = 0; n < 4; ++n)
        a->SetLaneParameters(n, 0xA0 + n, 0xB0 + n, 0xC0 + n, 0xD0 + n, 0xE0 + n, 0xF0 + n, 0x40 + n, 0x50 + n);
}

// The fixture's file, worked out line by line.
const Lines kHeader = {
    "! Configuration file for the KAVE",
    "!--------------------------------",
    "",
    "!Produced From File: /data/CO10site.mdb",
    "!Imported On: 05/03/2024 07:08:09",
    "",
};
const Lines kIssueOnly = {
    "41\t\t! Data Issue Number",
    "",
};
Lines NetworkedControlOffice(const std::string& version)
{
    return {
        "012/0/000/000\t! Control Office Electronic Address",
        version + "\t\t! BEXOR Version",
        "41\t\t! Data Issue Number",
        "",
        "1\t\t! Number of Local Communication Controllers",
        "",
    };
}
const Lines kLccAddresses = {
    "012/3/000/000\t! LCC Electronic Address",
    "LCC-GEO\t! LCC Geographic Address",
};
const Lines kLccIp = {
    "10.0.0.1\t! LCC IP Address",
    "255.255.255.0\t! LCC Subnet Mask",
    "0.0.0.0\t\t! LCC Gateway Address",
    "10.1.1.9\t! NTP IP Address",
};
const Lines kLccCountAndTransponder = {
    "",
    "1\t\t! Number of Transponders",
    "",
    "012/3/005/000\t! Transponder Electronic Address",
    "TPR-A\t! Transponder Geographic Address",
    "",
    "1\t\t! Number of Outstations",
    "",
    "! Outstation Address\t101",
    "",
    "012/3/005/101\t! Outstation Electronic Address",
    "OS-GEO-1\t! Outstation Geographic Address",
};
const Lines kOutstationIp = {"192.168.5.65:5065\t! Outstation IP Address"};
const Lines kOutstationMaskAndGateway = {
    "255.255.0.0\t! Outstation Subnet Mask",
    "192.168.5.254\t! Outstation Gateway Address",
};
Lines CommonConfiguration(const std::string& loopPairThresholds)
{
    return {
        "",
        "! Common Configuration",
        "2\t\t! Number of Sites",
        "21\t\t! Max Presence Time (1-24 hours)",
        "22\t\t! Max Absence Time (5-250 (x2) hours)",
        "05H\t\t! OAL Logging Control (bitmap 00H-07H)",
        "43\t\t! Vehicle Reporting Time (60 seconds)",
        "42\t\t! Alert Repeat Time (1-240 seconds)",
        loopPairThresholds + "\t\t! Include Loop Pair Thresholds? (YES | NO)",
        "45\t\t! Loop Pair Fault Detection Threshold (1-32)",
        "44\t\t! Loop Pair Fault Clearance Threshold (1-32)",
        "",
    };
}
const Lines kOutstationRest = {
    "! Loop Configuration",
    "\"Gantry \"A\", north\"",
    "01H,02H,03H,04H,05H,06H,07H,08H",
    "09H,0AH,0BH,0CH,0DH,0EH,0FH,10H",
    "11H,12H,13H,14H,15H,16H,17H,18H",
    "19H,1AH,1BH,1CH,1DH,1EH,1FH,20H",
    "",
    "! Site Parameters",
    "09H,64H,03H\t! Site 1: Loop Spacing: 3.59999990463257m; Loop length: 2m; Number of lanes: 3",
    "1AH,82H,02H\t! Site 2: Loop Spacing: 3.75999999046326m; Loop length: 2.29999995231628m; Number of lanes: 2",
    "!00H,00H,00H\t! Site 3: Loop Spacing: 0m; Loop length: 0m; Number of lanes: 0",
    "!00H,00H,00H\t! Site 4: Loop Spacing: 0m; Loop length: 0m; Number of lanes: 0",
    "",
    "! Site Control",
    "! Bit 0: Incident Detection",
    "! Bit 1: Flow Threshold",
    "! Bit 2: Traffic Data",
    "! Bit 3: Speed Threshold",
    "! Bit 4: Reset Faulty Detectors",
    "! Bit 5: Incident Detection",
    "! Bit 6: Vehicle Presence",
    "! Bit 7: Not used",
    "",
    "55H\t\t! Site 1",
    "5AH\t\t! Site 2",
    "00H\t\t! Site 3",
    "00H\t\t! Site 4",
    "",
    "! Algorithm Parameters",
    "1CH,",
    "61H,62H,63H,64H,00H,B1H,A1H,C1H,01H,B2H,A2H,C2H,02H,B3H,A3H,C3H,",
    "21H,22H,23H,24H,01H,32H,31H,33H,02H,32H,31H,33H,",
    "20H,",
    "65H,66H,70H,71H,72H,73H,74H,75H,76H,78H,79H,7AH,7BH,7CH,7DH,7EH,",
    "25H,26H,90H,91H,92H,93H,94H,95H,96H,98H,99H,9AH,9BH,9CH,9DH,9EH,",
    "08H,",
    "0FH,01H,2FH,37H,78H,17H,01H,2EH,",
    "20H,",
    "67H,68H,80H,81H,82H,83H,84H,85H,86H,88H,89H,8AH,8BH,8CH,8DH,8EH,",
    "27H,28H,A8H,A9H,AAH,ABH,ACH,ADH,AEH,B8H,B9H,BAH,BBH,BCH,BDH,BEH,",
    "1DH,",
    "61H,69H,D1H,E1H,F1H,41H,51H,D2H,E2H,F2H,42H,52H,D3H,E3H,F3H,43H,53H,",
    "21H,29H,34H,35H,36H,37H,38H,34H,35H,36H,37H,38H,",
    "!Algorithms 6-8 not defined",
    "00H,",
    "00H,",
    "00H",
    "! End of Algorithm Parameters",
    "",
    "! End of File",
};

std::string GoldenKav()
{
    return Join({kHeader, kIssueOnly, kLccAddresses, kLccCountAndTransponder, CommonConfiguration("NO"),
                 kOutstationRest});
}
std::string GoldenK2v()
{
    return Join({kHeader, NetworkedControlOffice("6"), kLccAddresses, kLccCountAndTransponder,
                 CommonConfiguration("YES"), kOutstationRest});
}
std::string GoldenIp()
{
    return Join({kHeader, kIssueOnly, kLccAddresses, kLccCountAndTransponder, kOutstationIp,
                 CommonConfiguration("YES"), kOutstationRest});
}
std::string GoldenBcfIp()
{
    return Join({kHeader, {"1.0.2\t\t! KAVE Configuration File Version Number"}, NetworkedControlOffice("8"),
                 kLccAddresses, kLccIp, kLccCountAndTransponder, kOutstationIp, kOutstationMaskAndGateway,
                 CommonConfiguration("YES"), kOutstationRest});
}

// The one line of the text that contains `part`, or "" when there is none.
std::string LineWith(const std::string& text, const std::string& part)
{
    for (const std::string& line : SplitLines(text))
        if (line.find(part) != std::string::npos)
            return line;
    return {};
}

} // namespace

TEST(KaveConfiguration, GoldenFilePerKind)
{
    KaveTree tree;
    BuildFixture(tree);
    struct Case {
        const char* name; KaveFileKind kind; std::uint8_t version; std::uint8_t ipConfig; std::string golden;
    };
    const Case cases[] = {
        {"kav", KaveFileKind::kav, 3, 0, GoldenKav()},
        {"k2v", KaveFileKind::k2v, 6, 0, GoldenK2v()},
        {"ip", KaveFileKind::ip, 6, 1, GoldenIp()},
        {"bcf", KaveFileKind::bcf, 8, 1, GoldenBcfIp()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = Text(tree.rcc, c.version, c.ipConfig, c.kind);
        EXPECT_EQ(SplitLines(text), SplitLines(c.golden));
        EXPECT_EQ(text, c.golden);
        ExpectWellFormed(text);
    }
}

TEST(KaveConfiguration, LinesPerKindVersionAndLink)
{
    KaveTree tree;
    BuildFixture(tree);
    struct Case {
        KaveFileKind kind; std::uint8_t version; std::uint8_t ipConfig;
        const char* fileVersion; bool networked; bool lccIp; bool outstationIp; bool outstationMask;
        const char* loopPairThresholds;
    } cases[] = {
        {KaveFileKind::kav, 3, 0, nullptr, false, false, false, false, "NO"},
        {KaveFileKind::kav, 4, 0, nullptr, false, false, false, false, "YES"},
        {KaveFileKind::k2v, 6, 0, nullptr, true, false, false, false, "YES"},
        {KaveFileKind::ip, 6, 1, nullptr, false, false, true, false, "YES"},
        {KaveFileKind::bcf, 8, 0, "1.0.1", true, false, false, false, "YES"},
        {KaveFileKind::bcf, 8, 1, "1.0.2", true, true, true, true, "YES"},
        // The writer does not check that kind and link fit together.
        {KaveFileKind::k2v, 6, 1, nullptr, true, false, false, false, "YES"},
        {KaveFileKind::ip, 8, 0, nullptr, false, false, true, false, "YES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " v" << int(c.version) << " ip" << int(c.ipConfig));
        std::string text = Text(tree.rcc, c.version, c.ipConfig, c.kind);
        EXPECT_EQ(LineWith(text, "! KAVE Configuration File Version Number"),
                  c.fileVersion ? std::string(c.fileVersion) + "\t\t! KAVE Configuration File Version Number" : "");
        EXPECT_EQ(!LineWith(text, "! Control Office Electronic Address").empty(), c.networked);
        EXPECT_EQ(LineWith(text, "! BEXOR Version"),
                  c.networked ? std::to_string(c.version) + "\t\t! BEXOR Version" : "");
        EXPECT_EQ(!LineWith(text, "! Number of Local Communication Controllers").empty(), c.networked);
        for (const char* label : {"! LCC IP Address", "! LCC Subnet Mask", "! LCC Gateway Address", "! NTP IP Address"})
            EXPECT_EQ(!LineWith(text, label).empty(), c.lccIp) << label;
        EXPECT_EQ(!LineWith(text, "! Outstation IP Address").empty(), c.outstationIp);
        EXPECT_EQ(!LineWith(text, "! Outstation Subnet Mask").empty(), c.outstationMask);
        EXPECT_EQ(!LineWith(text, "! Outstation Gateway Address").empty(), c.outstationMask);
        EXPECT_EQ(LineWith(text, "! Include Loop Pair Thresholds?"),
                  std::string(c.loopPairThresholds) + "\t\t! Include Loop Pair Thresholds? (YES | NO)");
        EXPECT_NE(LineWith(text, "! Data Issue Number"), "");
        ExpectWellFormed(text);
    }
}

TEST(KaveConfiguration, LccIpAddressByRoleAndNtpDefault)
{
    struct Case { std::uint8_t role; const char* primary; const char* slave; const char* written; } cases[] = {
        {0, "10.0.0.1", "10.0.0.2", "10.0.0.1"}, {1, "10.0.0.1", "10.0.0.2", "10.0.0.1"},
        {2, "10.0.0.1", "10.0.0.2", "10.0.0.2"}, {0, "", "10.0.0.2", "10.0.0.2"},
        {1, "", "10.0.0.2", "10.0.0.2"}, {2, "10.0.0.1", "", "10.0.0.1"}, {2, "", "", ""},
    };
    for (const Case& c : cases) {
        KaveTree tree;
        tree.Chain();
        BexorLcc* lcc = tree.rcc.GetFirstControlOffice()->GetFirstLcc();
        lcc->SetRole(c.role);
        lcc->SetPrimaryIpAddress(c.primary);
        lcc->SetSlaveIpAddress(c.slave);
        std::string text = Text(tree.rcc, 8, 1, KaveFileKind::bcf);
        EXPECT_EQ(LineWith(text, "! LCC IP Address"), std::string(c.written) + "\t! LCC IP Address")
            << int(c.role) << " " << c.primary << " " << c.slave;
        // No NTP server set: the default address with two TABs.
        EXPECT_EQ(LineWith(text, "! NTP IP Address"), "0.0.0.0\t\t! NTP IP Address");
    }
}

TEST(KaveConfiguration, EmptyTextsAreWrittenAsTheyAre)
{
    KaveTree tree;
    tree.ControlOffice(10, true);
    tree.Lcc(10, 1, "", true);
    tree.Transponder(10, 1, 1, "", true);
    BexorOutstation* os = tree.Outstation(10, 1, 1, 1, "", true);
    os->SetDetails(0, 0, "", 0);
    std::string text = Text(tree.rcc, 8, 1, KaveFileKind::bcf);
    for (const char* line : {"\t! LCC Geographic Address", "\t! Transponder Geographic Address",
                             "\t! Outstation Geographic Address", ":0\t! Outstation IP Address",
                             "\t! Outstation Subnet Mask", "\t! Outstation Gateway Address", "\"\""})
        EXPECT_EQ(LineWith(text, line), line);
}

TEST(KaveConfiguration, LoopCodesInSinglePrecision)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float spacing; float length; const char* line; } cases[] = {
        {3.6f, 2.0f, "09H,64H,01H\t! Site 1: Loop Spacing: 3.59999990463257m; Loop length: 2m; Number of lanes: 1"},
        {4.0f, 2.0f, "32H,64H,01H\t! Site 1: Loop Spacing: 4m; Loop length: 2m; Number of lanes: 1"},
        // Double precision would give 19H and 81H here.
        {3.76f, 2.3f, "1AH,82H,01H\t! Site 1: Loop Spacing: 3.75999999046326m; Loop length: 2.29999995231628m; "
                      "Number of lanes: 1"},
        {3.7f, 1.0f, "14H,00H,01H\t! Site 1: Loop Spacing: 3.70000004768372m; Loop length: 1m; Number of lanes: 1"},
        // A 16th digit of exactly 5 rounds the text up.
        {8.069f, 10.125f, "C8H,90H,01H\t! Site 1: Loop Spacing: 8.06900024414063m; Loop length: 10.125m; "
                          "Number of lanes: 1"},
        // Below the offset the code wraps.
        {3.0f, 0.5f, "CEH,CEH,01H\t! Site 1: Loop Spacing: 3m; Loop length: 0.5m; Number of lanes: 1"},
        // No integer: 00H.
        {nan, 1e30f, "00H,00H,01H\t! Site 1: Loop Spacing: NANm; Loop length: 1.00000001504747E30m; "
                     "Number of lanes: 1"},
    };
    for (const Case& c : cases) {
        KaveTree tree;
        tree.Site(*tree.Chain(), 1, 1, false, c.spacing, c.length, false);
        EXPECT_EQ(LineWith(Text(tree.rcc, 3, 0, KaveFileKind::kav), "! Site 1:"), c.line);
    }
}

TEST(KaveConfiguration, CategoryLengthsInWholeDecimetres)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float length; const char* code; } cases[] = {
        {5.5f, "37H"}, {12.0f, "78H"}, {2.45f, "19H"}, {2.35f, "17H"},
        // A half goes away from zero.
        {2.25f, "17H"}, {-1.25f, "F3H"}, {0.0f, "00H"},
        // 256 decimetres wrap; no integer at all gives 00H.
        {25.6f, "00H"}, {nan, "00H"}, {std::numeric_limits<float>::infinity(), "00H"}, {1e30f, "00H"},
    };
    for (const Case& c : cases) {
        KaveTree tree;
        tree.Chain();
        tree.rcc.FindControlOffice(DeviceKey(10, 0, 0, 0, 0, ""))
            ->SetSettings("", 0, 0, 0, 0, 0, c.length, 1.0f, 1.0f, 0, 0, "");
        Lines algorithms = AlgorithmLines(Text(tree.rcc, 3, 0, KaveFileKind::kav));
        ASSERT_GE(algorithms.size(), 4u);
        EXPECT_EQ(algorithms[3], std::string("0FH,01H,00H,") + c.code + ",0AH,0AH,00H,00H,") << c.length;
    }
}

TEST(KaveConfiguration, OutstationWithoutSitesUsingTheDefaults)
{
    KaveTree tree;
    BexorOutstation* os = tree.Chain();
    os->SetCommonConfiguration(1, 2, 3);
    os->SetDetails(0, 0x123, "", 1);
    tree.rcc.SetDefaultCommonConfiguration(12, 13, 0x107);
    std::string text = Text(tree.rcc, 6, 0, KaveFileKind::k2v);
    EXPECT_EQ(LineWith(text, "! Number of Sites"), "0\t\t! Number of Sites");
    EXPECT_EQ(LineWith(text, "! Max Presence Time"), "12\t\t! Max Presence Time (1-24 hours)");
    EXPECT_EQ(LineWith(text, "! Max Absence Time"), "13\t\t! Max Absence Time (5-250 (x2) hours)");
    EXPECT_EQ(LineWith(text, "! OAL Logging Control"), "07H\t\t! OAL Logging Control (bitmap 00H-07H)");
    for (int slot = 1; slot <= 4; ++slot) {
        std::string n = std::to_string(slot);
        EXPECT_EQ(LineWith(text, "! Site " + n + ":"),
                  "!00H,00H,00H\t! Site " + n + ": Loop Spacing: 0m; Loop length: 0m; Number of lanes: 0");
        EXPECT_EQ(LineWith(text, "\t\t! Site " + n), "00H\t\t! Site " + n);
    }
    EXPECT_EQ(AlgorithmLines(text),
              (Lines {"00H,", "00H,", "08H,", "0FH,01H,23H,00H,00H,00H,00H,00H,", "00H,", "00H,"}));
    ExpectWellFormed(text);
}

TEST(KaveConfiguration, LaneNumbersAndRecords)
{
    KaveTree tree;
    BexorOutstation* os = tree.Chain();
    // No hard shoulder: lanes 1 and 2 from records 1 and 2. Record 2 was never
    // filled, so its lookup answers with record 0 while the lane stays 2.
    BexorSite* site = tree.Site(*os, 1, 2, false, 4.0f, 2.0f, false);
    site->SetSiteParameters(1, 2, 3, 4, 5, 6, 7, 8, 9);
    site->SetLaneParameters(0, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18);
    site->SetLaneParameters(1, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28);
    Lines algorithms = AlgorithmLines(Text(tree.rcc, 3, 0, KaveFileKind::kav));
    ASSERT_EQ(algorithms.size(), 10u);
    EXPECT_EQ(algorithms[0], "0CH,");
    EXPECT_EQ(algorithms[1], "01H,02H,03H,04H,01H,22H,21H,23H,02H,12H,11H,13H,");
    EXPECT_EQ(algorithms[8], "0CH,");
    EXPECT_EQ(algorithms[9], "01H,09H,24H,25H,26H,27H,28H,00H,00H,00H,00H,00H,");
}

TEST(KaveConfiguration, SitesOutsideTheTables)
{
    KaveTree tree;
    BexorOutstation* os = tree.Chain();
    // No lanes: only the site values, and they count. Eight lanes with a hard
    // shoulder: lanes 0 to 7, the last one beyond the records. Above seven
    // lanes and below one there is no table row.
    BexorSite* none = tree.Site(*os, 1, 0, false, 4.0f, 2.0f, false);
    BexorSite* eight = tree.Site(*os, 2, 8, true, 4.0f, 2.0f, false);
    tree.Site(*os, 3, -1, false, 4.0f, 2.0f, false);
    none->SetSiteParameters(1, 2, 3, 4, 5, 6, 7, 8, 9);
    for (int n = 0; n < 8; ++n)
        eight->SetLaneParameters(n, 0x10 + n, 0x20 + n, 0x30 + n, 0x40 + n, 0x50 + n, 0x60 + n, 0x70 + n, 0x80 + n);
    LaneTables unread;
    for (int l = 0; l < 7; ++l)
        for (int n = 0; n < 7; ++n)
            unread[LaneTableKind::RiseFlow].Set(n, l, 0xEE);
    eight->SetLaneTables(unread);

    std::string text = Text(tree.rcc, 3, 0, KaveFileKind::kav);
    EXPECT_EQ(LineWith(text, "! Site 2:"),
              "32H,64H,08H\t! Site 2: Loop Spacing: 4m; Loop length: 2m; Number of lanes: 8");
    EXPECT_EQ(LineWith(text, "! Site 3:"),
              "32H,64H,FFH\t! Site 3: Loop Spacing: 4m; Loop length: 2m; Number of lanes: -1");
    Lines algorithms = AlgorithmLines(text);
    ASSERT_EQ(algorithms.size(), 18u);
    EXPECT_EQ(algorithms[0], "2CH,"); // 4 + (4 + 8 x 4) + 4 = 44
    EXPECT_EQ(algorithms[1], "01H,02H,03H,04H,");
    EXPECT_EQ(algorithms[2], "00H,00H,00H,00H,00H,21H,11H,31H,01H,22H,12H,32H,02H,23H,13H,33H,03H,24H,14H,34H,"
                             "04H,25H,15H,35H,05H,26H,16H,36H,06H,27H,17H,37H,07H,00H,00H,00H,");
    EXPECT_EQ(algorithms[3], "00H,00H,00H,00H,");
    const std::string noRow = "00H,00H,00H,00H,00H,00H,00H,00H,00H,00H,00H,00H,00H,00H,";
    EXPECT_EQ(algorithms[5], "05H,06H," + noRow);
    EXPECT_EQ(algorithms[6], "00H,00H," + noRow);
    EXPECT_EQ(algorithms[14], "2EH,"); // 2 + (2 + 8 x 5) + 2 = 46
    EXPECT_EQ(algorithms[15], "01H,09H,");
    EXPECT_EQ(algorithms[16], "00H,00H,41H,51H,61H,71H,81H,42H,52H,62H,72H,82H,43H,53H,63H,73H,83H,44H,54H,64H,74H,"
                              "84H,45H,55H,65H,75H,85H,46H,56H,66H,76H,86H,47H,57H,67H,77H,87H,00H,00H,00H,00H,00H,");
    ExpectWellFormed(text);
}

TEST(KaveConfiguration, MoreThanFourSites)
{
    KaveTree tree;
    BexorOutstation* os = tree.Chain();
    for (std::uint8_t address = 1; address <= 5; ++address)
        tree.Site(*os, address, address, false, 4.0f, 2.0f, false)->SetSiteControl(address);
    std::string text = Text(tree.rcc, 3, 0, KaveFileKind::kav);
    EXPECT_EQ(LineWith(text, "! Site 4:"),
              "32H,64H,04H\t! Site 4: Loop Spacing: 4m; Loop length: 2m; Number of lanes: 4");
    EXPECT_EQ(LineWith(text, "! Site 5"), "");
    EXPECT_EQ(LineWith(text, "\t\t! Site 4"), "04H\t\t! Site 4");
    EXPECT_EQ(LineWith(text, "! Number of Sites"), "5\t\t! Number of Sites");
    Lines algorithms = AlgorithmLines(text);
    ASSERT_EQ(algorithms.size(), 26u);
    EXPECT_EQ(algorithms[0], "50H,"); // 4 x (2 + 3 + 4 + 5 + 6) = 80
    EXPECT_EQ(algorithms[6], "50H,"); // 16 x 5
    EXPECT_EQ(algorithms[20], "55H,"); // 5 x (1 + 2 + 3 + 4 + 5) + 2 x 5 = 85
    ExpectWellFormed(text);
}

TEST(KaveConfiguration, WalkSkipsWhatIsNotWritten)
{
    KaveTree tree;
    BuildFixture(tree);
    std::string text = Text(tree.rcc, 3, 0, KaveFileKind::kav);
    for (const char* absent : {"CO5", "CO20", "LCC-2", "LCC-4", "TPR-B", "TPR-C", "OS-GEO-2"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;

    // A control office whose LCCs are all inactive still gives a file.
    KaveTree inactive;
    inactive.ControlOffice(10, true);
    inactive.Lcc(10, 1, "LCC", true);
    EXPECT_EQ(Text(inactive.rcc, 3, 0, KaveFileKind::kav),
              Join({kHeader, {"0\t\t! Data Issue Number", "", "! End of File"}}));
}

TEST(KaveConfiguration, NoFileDue)
{
    KaveTree unselected;
    unselected.ControlOffice(10, false);
    unselected.Lcc(10, 1, "LCC", true);
    EXPECT_FALSE(KaveConfigurationText(unselected.rcc, kSource, 3, 0, KaveFileKind::kav, kImportedOn));

    // The first selected control office has no LCC; a later one does.
    KaveTree noLcc;
    noLcc.ControlOffice(10, true);
    noLcc.ControlOffice(20, true);
    noLcc.Lcc(20, 1, "LCC", true);
    EXPECT_FALSE(KaveConfigurationText(noLcc.rcc, kSource, 3, 0, KaveFileKind::kav, kImportedOn));

    TempDir temp;
    const std::string target = temp.File("site.kav");
    WriteFile(target, "kept");
    EXPECT_TRUE(ExportKaveConfiguration(noLcc.rcc, target, kSource, 3, 0, KaveFileKind::kav));
    EXPECT_EQ(ReadFile(target), "kept");
}

TEST(KaveConfiguration, WritesTheFileUnderACommaLocale)
{
    KaveTree tree;
    BuildFixture(tree);
    FixedClock clock(kImportedOn);
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma could be set up";
    TempDir temp;
    const std::string target = temp.File("site.bcf");
    WriteFile(target, "an earlier file");
    EXPECT_TRUE(ExportKaveConfiguration(tree.rcc, target, kSource, 8, 1, KaveFileKind::bcf));
    EXPECT_EQ(ReadFile(target), GoldenBcfIp());
}

TEST(KaveConfiguration, FailedWriteReturnsFalse)
{
    KaveTree tree;
    BuildFixture(tree);
    TempDir temp;
    WriteFile(temp.File("plain"), "x");
    EXPECT_FALSE(ExportKaveConfiguration(tree.rcc, temp.File("plain") + "/site.kav", kSource, 3, 0,
                                         KaveFileKind::kav));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);
}
