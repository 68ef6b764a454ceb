#include "import/FormImport.h"

#include "ImportTestForm.h"
#include "configuration/SignInfo.h"
#include "platform/SysUtils.h"
#include "support/FileContent.h"
#include "support/TempDir.h"
#include "support/UnopenableFiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

std::string Number(int value)
{
    return IntToStr(value);
}

// A device's class and settings in one line; IP settings are written only
// when some are set, which no device from these files should have.
std::string DescribeDevice(Qelm2Device& device)
{
    std::int32_t type = 0, lines = 0, reduced = 0, time = 0, mode = 0, emiType = 0, emiPort = 0;
    std::uint8_t lantern = 0, db1 = 0, db2 = 0, emiAddress = 0;
    std::string emiIp;
    std::string text;
    auto emi = [&](const AttachedIndicator& sign) {
        sign.GetEmiSettings(emiAddress, emiType, emiIp, emiPort);
        std::string settings = " emi " + Number(emiAddress) + " " + Number(emiType);
        if (!emiIp.empty() || emiPort != 0)
            settings += " ip '" + emiIp + "' " + Number(emiPort);
        return settings;
    };
    if (auto* emiDevice = dynamic_cast<MatrixIndicator*>(&device)) {
        emiDevice->GetSettings(type, db1, db2);
        text = "EMI type " + Number(type) + " db " + Number(db1) + " " + Number(db2);
    } else if (auto* ems = dynamic_cast<MessageSign*>(&device)) {
        ems->GetSettings(type, lantern, db1, db2, lines);
        text = "EMS type " + Number(type) + " lantern " + Number(lantern) + " db " + Number(db1) + " "
               + Number(db2) + " lines " + Number(lines);
    } else if (auto* ms3 = dynamic_cast<MS3Sign*>(&device)) {
        ms3->GetSettings(type, lantern, lines, reduced, db1, db2);
        text = "MS3 type " + Number(type) + " lantern " + Number(lantern) + " lines " + Number(lines) + " reduced "
               + Number(reduced) + " db " + Number(db1) + " " + Number(db2) + emi(*ms3);
    } else if (auto* ms4 = dynamic_cast<MS4Sign*>(&device)) {
        ms4->GetSettings(type, lantern, db1, db2, lines);
        text = "MS4 type " + Number(type) + " lantern " + Number(lantern) + " db " + Number(db1) + " "
               + Number(db2) + " lines " + Number(lines) + emi(*ms4);
    } else if (auto* vms = dynamic_cast<VariMessageSign*>(&device)) {
        vms->GetSettings(type, lantern, time, db1, db2);
        text = "VMS type " + Number(type) + " lantern " + Number(lantern) + " time " + Number(time) + " db "
               + Number(db1) + " " + Number(db2);
    } else if (auto* cie = dynamic_cast<CIESign*>(&device)) {
        cie->GetSettings(type, mode, lantern, time, db1, db2);
        text = "CIE type " + Number(type) + " mode " + Number(mode) + " lantern " + Number(lantern) + " time "
               + Number(time) + " db " + Number(db1) + " " + Number(db2);
    } else {
        text = "other class";
    }
    return text;
}

std::string DescribeNode(const char* level, Qelm2Device& node, const std::string& details = "")
{
    std::string text = std::string(level) + " " + node.GetElectronicAddress() + " " + node.GetGeographicAddress();
    if (!details.empty())
        text += " " + details;
    if (!node.GetIpAddress().empty() || node.GetPort() != 0 || !node.GetGateway().empty()
        || !node.GetSubnetMask().empty())
        text += " with IP settings";
    return text;
}

// The whole tree in key order, one line per node.
std::vector<std::string> DescribeTree(SignRcc& rcc)
{
    std::vector<std::string> lines;
    for (auto* co = rcc.GetFirstControlOffice(); co; co = rcc.GetNextControlOffice()) {
        lines.push_back(DescribeNode("co", *co));
        for (auto* lcc = co->GetFirstLcc(); lcc; lcc = co->GetNextLcc()) {
            lines.push_back(DescribeNode("lcc", *lcc));
            for (auto* tpr = lcc->GetFirstTransponder(); tpr; tpr = lcc->GetNextTransponder()) {
                lines.push_back(DescribeNode("tpr", *tpr));
                for (auto* device = tpr->GetFirstDevice(); device; device = tpr->GetNextDevice())
                    lines.push_back(DescribeNode("dev", *device, DescribeDevice(*device)));
            }
        }
    }
    return lines;
}

// The parents that one record at 001/2/010 and M25/1234A creates.
const std::vector<std::string> kParents = {
    "co 001/0/000/000 M25/1234A",
    "lcc 001/2/000/000 M25/1234A",
    "tpr 001/2/010/000 M25/1234A",
};

std::vector<std::string> WithParents(std::vector<std::string> devices)
{
    std::vector<std::string> lines = kParents;
    lines.insert(lines.end(), devices.begin(), devices.end());
    return lines;
}

struct ImportCase {
    const char* name;
    std::string mss;
    // Read after DEVICE.MSS when given, as the wizard does once that succeeded.
    std::optional<std::string> sig;
    bool ok;
    std::vector<std::string> tree;
    std::vector<std::string> errors;
};

class TextFileImportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_catalogue.LoadCsv(QELM2_TEST_DATA "/import/DeviceFileTypes.csv")); }

    // Writes the texts to DEVICE.MSS and DEVICE.SIG and imports them.
    bool Import(const ImportCase& test)
    {
        WriteFile(m_temp.File("DEVICE.MSS"), test.mss);
        if (!m_form.ImportMssFile(m_temp.File("DEVICE.MSS")))
            return false;
        if (!test.sig)
            return true;
        WriteFile(m_temp.File("DEVICE.SIG"), *test.sig);
        return m_form.ImportSigFile(m_temp.File("DEVICE.SIG"));
    }

    void Check(const ImportCase& test)
    {
        SCOPED_TRACE(test.name);
        m_form.m_signRcc.Clear();
        m_form.m_box.Clear();
        EXPECT_EQ(Import(test), test.ok);
        EXPECT_EQ(DescribeTree(m_form.m_signRcc), test.tree);
        EXPECT_EQ(m_form.Errors(), test.errors);
    }

    TempDir m_temp;
    SignInfo m_catalogue;
    ImportTestForm m_form {&m_catalogue};
};

TEST_F(TextFileImportTest, MssRecordsAcrossLinesCommentsAndFileEnds)
{
    const std::vector<std::string> ems = WithParents({"dev 001/2/010/001 M25/1234A EMS type 5 lantern 1 db 3 4 lines 2"});
    const ImportCase cases[] = {
        {"fields after the type are ignored", "M25/1234A,001/2/010/001,x,1,R1,5,6,7\n", {}, true, ems, {}},
        {"split after the third field", "M25/1234A,001/2/010/001,x\n1,R1,5\n", {}, true, ems, {}},
        {"split after every field", "M25/1234A\n001/2/010/001\nx\n1\nR1\n5", {}, true, ems, {}},
        {"comments, blank lines, blanks, quotes and CR LF",
         "! signs of one transponder\r\n\r\n \t\r\n\t\"M25/1234A\" , 001/2/010/001 ,\"x\", 1 ,R1, 5 ! EMS\r\n! end\r\n",
         {}, true, ems, {}},
        {"last line without a line end", "M25/1234A,001/2/010/001,x,1,R1,5", {}, true, ems, {}},
        {"a record cut short is dropped", "M25/1234A,001/2/010/001,x,1,R1,5\nM25/1234B,001/2/010/002\n", {}, true,
         ems, {}},
        {"cut short in its registered systems", "M25/1234A,001/2/010/001,x,1,R1,5\nM25/1234B,001/2/010/002,x,3,R1,R2",
         {}, true, ems, {}},
        {"two registered systems", "M25/1234A,001/2/010/001,x,2,R1,R2,5\n", {}, true, ems, {}},
        {"no registered systems still have one field", "M25/1234A,001/2/010/001,x,0,40\n5\n", {}, true, ems, {}},
        {"a count below 1 as a 32-bit number", "M25/1234A,001/2/010/001,x,0FFFFFFFFH,R1,5\n", {}, true, ems, {}},
        {"hexadecimal and zero-padded numbers", "M25/1234A,001/2/010/001,x,01H,R1,005\n", {}, true, ems, {}},
        {"empty file", "", {}, true, {}, {}},
        {"only comments and blank lines", "! nothing here\n\n   \n!\n", {}, true, {}, {}},
    };
    for (const ImportCase& test : cases)
        Check(test);
}

TEST_F(TextFileImportTest, MssTypesBecomeTheDevicesOfTheirCatalogueKind)
{
    // The VMS sign follows an EMS sign with lantern override 1 and still has 0.
    Check({"every kind",
           "M25/1234A,001/2/010/001,x,1,R1,5\n"
           "M25/1234A,001/2/010/002,x,1,R1,50\n"
           "M25/1234A,001/2/010/003,x,1,R1,20\n"
           "M25/1234A,001/2/010/004,x,1,R1,30\n"
           "M25/1234A,001/2/010/005,x,1,R1,40\n"
           "M25/1234A,001/2/010/006,x,1,R1,60\n"
           "M25/1234A,001/2/010/007,x,1,R1,72\n",
           {},
           true,
           WithParents({
               "dev 001/2/010/001 M25/1234A EMS type 5 lantern 1 db 3 4 lines 2",
               "dev 001/2/010/002 M25/1234A VMS type 50 lantern 0 time 7 db 9 10",
               "dev 001/2/010/003 M25/1234A MS3 type 20 lantern 1 lines 3 reduced 12 db 9 219 emi 0 0",
               "dev 001/2/010/004 M25/1234A MS4 type 30 lantern 0 db 13 181 lines 4 emi 0 0",
               "dev 001/2/010/005 M25/1234A EMI type 40 db 5 6",
               "dev 001/2/010/006 M25/1234A CIE type 60 mode 2 lantern 0 time 5 db 11 12",
               "dev 001/2/010/007 M25/1234A CIE type 72 mode 0 lantern 0 time 0 db 0 0",
           }),
           {}});
}

TEST_F(TextFileImportTest, MssBuildsParentsOnceAndKeepsTheFirstDeviceAtAnAddress)
{
    Check({"parents keep the geographic address of the record that made them",
           "M25/1234A,001/2/010/001,x,1,R1,5\n"
           "M25/1234B,001/2/010/002,x,1,R1,40\n"
           "M25/1234B,001/2/011/001,x,1,R1,40\n"
           "A1M/0001L7,012/3/045/101,x,1,R1,40\n",
           {},
           true,
           {
               "co 001/0/000/000 M25/1234A",
               "lcc 001/2/000/000 M25/1234A",
               "tpr 001/2/010/000 M25/1234A",
               "dev 001/2/010/001 M25/1234A EMS type 5 lantern 1 db 3 4 lines 2",
               "dev 001/2/010/002 M25/1234B EMI type 40 db 5 6",
               "tpr 001/2/011/000 M25/1234B",
               "dev 001/2/011/001 M25/1234B EMI type 40 db 5 6",
               "co 012/0/000/000 A1M/0001L7",
               "lcc 012/3/000/000 A1M/0001L7",
               "tpr 012/3/045/000 A1M/0001L7",
               "dev 012/3/045/101 A1M/0001L7 EMI type 40 db 5 6",
           },
           {}});
    Check({"a second device at one electronic address is refused", 
           "M25/1234A,001/2/010/001,x,1,R1,5\nM25/1234B,001/2/010/001,x,1,R1,20\n", {}, true,
           WithParents({"dev 001/2/010/001 M25/1234A EMS type 5 lantern 1 db 3 4 lines 2"}), {}});
}

TEST_F(TextFileImportTest, UnlistedTypesAreCollectedIntoOneBoxAtTheEnd)
{
    Check({"MSS lines in file order; the parents stay",
           "! types the catalogue lacks on lines 3 and 7\n"
           "M25/1234A,001/2/010/001,x,1,R1,5\n"
           "M25/1234A,001/2/010/002,x,1,R1,1AH\n"
           "\n"
           "M25/1234A,001/2/010/003,x,1,R1,40\n"
           "M25/1234A,001/2/011/001,x,1\n"
           "R1,99\n",
           {},
           true,
           {
               "co 001/0/000/000 M25/1234A",
               "lcc 001/2/000/000 M25/1234A",
               "tpr 001/2/010/000 M25/1234A",
               "dev 001/2/010/001 M25/1234A EMS type 5 lantern 1 db 3 4 lines 2",
               "dev 001/2/010/003 M25/1234A EMI type 40 db 5 6",
               "tpr 001/2/011/000 M25/1234A",
           },
           {"MSS File Error - Unknown message type: 26 at line number 3\n\r"
            "MSS File Error - Unknown message type: 99 at line number 7\n\r"}});
    Check({"SIG lines; no transponder for an unlisted indicator",
           "",
           "M25/1234A,001/2/010/001,x,0,99\nM25/1234A,001/2/010/002,x,1,R1,4294967295\n",
           true,
           {"co 001/0/000/000 M25/1234A", "lcc 001/2/000/000 M25/1234A"},
           {"SIG File Error - Unknown indicator type: 99 at line number 1.\n\r"
            "SIG File Error - Unknown indicator type: -1 at line number 2.\n\r"}});
}

TEST_F(TextFileImportTest, FirstBadFieldEndsTheImportWithItsMessageAlone)
{
    const ImportCase cases[] = {
        {"MSS geographic address", "m25/1234a,001/2/010/001,x,1,R1,5\n", {}, false, {},
         {"MSS File Error - invalid geographic address m25/1234a at line number 1."}},
        {"MSS electronic address", "M25/1234A,001/1/010/001,x,1,R1,5\n", {}, false, {},
         {"MSS File Error - invalid electronic address 001/1/010/001 at line number 1."}},
        {"MSS number of registered systems, on its own line", "M25/1234A,001/2/010/001,x\n\n\"-1\",R1,5\n", {},
         false, {}, {"MSS File Error - invalid number of registered systems -1 at line number 3."}},
        {"MSS message type", "M25/1234A,001/2/010/001,x,1,R1,1A\n", {}, false, {},
         {"MSS File Error - invalid message type 1A at line number 1."}},
        {"MSS empty message type", "M25/1234A,001/2/010/001,x,1,R1,,5\n", {}, false, {},
         {"MSS File Error - invalid message type  at line number 1."}},
        {"SIG geographic address", "", "M25/1234C,001/2/010/001,x,0,40\n", false, {},
         {"SIG File Error - invalid geographic address M25/1234C at line number 1."}},
        {"SIG electronic address", "", "M25/1234A,001/2/004/001,x,0,40\n", false, {},
         {"SIG File Error - invalid electronic address 001/2/004/001 at line number 1."}},
        {"SIG number of registered systems", "", "M25/1234A,001/2/010/001,x,two,R1,40\n", false, {},
         {"SIG File Error - invalid number of registered systems two at line number 1."}},
        {"SIG indicator type: with no systems the next field is the type", "",
         "M25/1234A,001/2/010/001,x,0,R1,40\n", false, {},
         {"SIG File Error - invalid indicator type R1 at line number 1."}},
        {"records before the bad field stay, unlisted lines are not shown",
         "M25/1234A,001/2/010/001,x,1,R1,5\n"
         "M25/1234A,001/2/010/002,x,1,R1,99\n"
         "M25/1234A,001/2/010/003,x,1,R1,40\n"
         "M25/1234A/,001/2/010/004,x,1,R1,40\n"
         "M25/1234A,001/2/010/005,x,1,R1,40\n",
         {}, false,
         WithParents({"dev 001/2/010/001 M25/1234A EMS type 5 lantern 1 db 3 4 lines 2",
                      "dev 001/2/010/003 M25/1234A EMI type 40 db 5 6"}),
         {"MSS File Error - invalid geographic address M25/1234A/ at line number 4."}},
    };
    for (const ImportCase& test : cases)
        Check(test);
}

TEST_F(TextFileImportTest, SigIndicatorsAttachToTheFirstMs3OrMs4SignAtTheirGeographicAddress)
{
    // An EMS sign at device 1 and an MS4 sign at device 2 share M25/1234A, an
    // MS3 sign at device 3 stands at M25/1234B.
    const std::string mss = "M25/1234A,001/2/010/001,x,1,R1,5\n"
                            "M25/1234A,001/2/010/002,x,1,R1,30\n"
                            "M25/1234B,001/2/010/003,x,1,R1,20\n";
    auto signs = [](const char* ms4Emi, const char* ms3Emi) {
        return WithParents({
            "dev 001/2/010/001 M25/1234A EMS type 5 lantern 1 db 3 4 lines 2",
            std::string("dev 001/2/010/002 M25/1234A MS4 type 30 lantern 0 db 13 181 lines 4 emi ") + ms4Emi,
            std::string("dev 001/2/010/003 M25/1234B MS3 type 20 lantern 1 lines 3 reduced 12 db 9 219 emi ")
                + ms3Emi,
        });
    };
    const ImportCase cases[] = {
        {"attached to the MS4 sign, the EMS sign does not count", mss, "M25/1234A,001/2/010/041,x,0,40\n", true,
         signs("33 40", "0 0"), {}},
        {"a second indicator replaces the first on the same sign", mss,
         "M25/1234A,001/2/010/041,x,0,40\nM25/1234A,001/2/010/042,x,1,R1,41\n", true, signs("34 41", "0 0"), {}},
        {"every known kind attaches, not only EMI", mss,
         "M25/1234B,001/2/010/050,x,0,5\nM25/1234A,001/2/010/051,x,0,60\n", true, signs("41 60", "40 5"), {}},
    };
    for (const ImportCase& test : cases)
        Check(test);
}

TEST_F(TextFileImportTest, SigIndicatorsWithoutASignBecomeMatrixIndicators)
{
    const std::string mss = "M25/1234A,001/2/010/001,x,1,R1,20\n";
    const std::string ms3 = "dev 001/2/010/001 M25/1234A MS3 type 20 lantern 1 lines 3 reduced 12 db 9 219 emi 0 0";
    Check({"another geographic address in the transponder; a type without EMI record has db 0", mss,
           "M25/1234B,001/2/010/002,x,0,7\nM25/1234B,001/2/010/003,x,0,5\n", true,
           WithParents({ms3, "dev 001/2/010/002 M25/1234B EMI type 7 db 17 18",
                        "dev 001/2/010/003 M25/1234B EMI type 5 db 0 0"}),
           {}});
    Check({"a transponder that DEVICE.MSS did not create is made for it", mss,
           "M25/1234A,001/2/011/001,x,2,R1,R2,40\n", true,
           WithParents({ms3, "tpr 001/2/011/000 M25/1234A", "dev 001/2/011/001 M25/1234A EMI type 40 db 5 6"}), {}});
    Check({"an indicator at a sign's own electronic address is refused", "M25/1234B,001/2/010/001,x,1,R1,5\n",
           "M25/1234A,001/2/010/001,x,0,40\n", true,
           {"co 001/0/000/000 M25/1234B", "lcc 001/2/000/000 M25/1234B", "tpr 001/2/010/000 M25/1234B",
            "dev 001/2/010/001 M25/1234B EMS type 5 lantern 1 db 3 4 lines 2"},
           {}});
}

// Records that go back and forth between transponders find their own: an
// indicator attaches only to a sign of its transponder, and one whose
// transponder DEVICE.SIG itself created finds it again.
TEST_F(TextFileImportTest, RecordsMovingBetweenTranspondersFindTheirOwn)
{
    const std::string mss = "M25/1234A,001/2/010/001,x,1,R1,20\n"
                            "M25/1234A,001/2/011/001,x,1,R1,5\n"
                            "M25/1234B,001/2/010/002,x,1,R1,5\n";
    const std::string sig = "M25/1234A,001/2/011/041,x,0,40\n"
                            "M25/1234A,001/2/010/041,x,0,40\n"
                            "M25/1234A,001/2/012/001,x,0,40\n"
                            "M25/1234A,001/2/012/002,x,0,41\n"
                            "M25/1234A,001/2/011/042,x,0,41\n";
    Check({"signs and indicators of three transponders in turn", mss, sig, true,
           WithParents({
               "dev 001/2/010/001 M25/1234A MS3 type 20 lantern 1 lines 3 reduced 12 db 9 219 emi 33 40",
               "dev 001/2/010/002 M25/1234B EMS type 5 lantern 1 db 3 4 lines 2",
               "tpr 001/2/011/000 M25/1234A",
               "dev 001/2/011/001 M25/1234A EMS type 5 lantern 1 db 3 4 lines 2",
               "dev 001/2/011/041 M25/1234A EMI type 40 db 5 6",
               "dev 001/2/011/042 M25/1234A EMI type 41 db 7 8",
               "tpr 001/2/012/000 M25/1234A",
               "dev 001/2/012/001 M25/1234A EMI type 40 db 5 6",
               "dev 001/2/012/002 M25/1234A EMI type 41 db 7 8",
           }),
           {}});
}

TEST_F(TextFileImportTest, ImportsAddToTheTreeWithoutClearingIt)
{
    WriteFile(m_temp.File("FIRST.MSS"), "M25/1234A,001/2/010/001,x,1,R1,5\n");
    WriteFile(m_temp.File("SECOND.MSS"), "M25/1234A,001/2/010/002,x,1,R1,40\n");
    EXPECT_TRUE(m_form.ImportMssFile(m_temp.File("FIRST.MSS")));
    EXPECT_TRUE(m_form.ImportMssFile(m_temp.File("SECOND.MSS")));
    EXPECT_EQ(DescribeTree(m_form.m_signRcc),
              WithParents({"dev 001/2/010/001 M25/1234A EMS type 5 lantern 1 db 3 4 lines 2",
                           "dev 001/2/010/002 M25/1234A EMI type 40 db 5 6"}));
    EXPECT_TRUE(m_form.Errors().empty());
}

TEST_F(TextFileImportTest, FileThatCannotBeReadIsReportedAndImportsNothing)
{
    const std::string missing = m_temp.File("MISSING.MSS");
    const std::string folder = m_temp.Path().string();
    const std::string existing = m_temp.File("DEVICE.SIG");
    WriteFile(existing, "M25/1234A,001/2/010/001,x,0,40\n");

    EXPECT_FALSE(m_form.ImportMssFile(missing));
    EXPECT_FALSE(m_form.ImportSigFile(folder));
    {
        UnopenableFiles unopenable;
        EXPECT_FALSE(m_form.ImportSigFile(existing));
    }
    EXPECT_EQ(m_form.Errors(), (std::vector<std::string> {
                                   "MSS File Error - file " + missing + " does not exist.",
                                   "SIG File Error - file " + folder + " does not exist.",
                                   "SIG File Error - file " + existing + " could not be opened.",
                               }));
    EXPECT_EQ(m_form.m_signRcc.GetFirstControlOffice(), nullptr);
}

} // namespace
