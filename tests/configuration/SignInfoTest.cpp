#include "configuration/SignInfo.h"

#include "platform/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A catalogue of the test's own, loaded from `csv`; the load must succeed silently.
class Catalogue : public SignInfo {
public:
    explicit Catalogue(const std::string& csv = "")
    {
        TempDir dir;
        std::ofstream(dir.File("SignInfo.csv"), std::ios::binary) << csv;
        RecordingMessageBox box;
        MessageBoxScope scope(box);
        EXPECT_TRUE(LoadCsv(dir.File("SignInfo.csv")));
        EXPECT_TRUE(box.AllShown().empty());
    }
};

} // namespace

TEST(SignInfo, EmptyCatalogueGivesTheAbsentAnswers)
{
    Catalogue empty;
    EXPECT_EQ(empty.GetQnlMnemonic(10), "");
    EXPECT_EQ(empty.GetTQ40Mnemonic(10), "");
    EXPECT_EQ(empty.GetSignKind(10), SignKind::Unknown);
    EXPECT_EQ(empty.GetSignKindText(10), "7");
    EXPECT_EQ(empty.FindTypeByQnlMnemonic("EMS2X16"), 0);

    std::string qnl = "kept";
    std::int32_t a = -1, b = -2, c = -3;
    bool flag = true;
    std::uint8_t db1 = 11, db2 = 12;
    CIEMode mode = CIEMode::TRANS;
    empty.GetEmsData(10, qnl, a, b, flag, db1, db2);
    empty.GetMs3Data(10, qnl, a, b, c, flag);
    empty.GetMs4Data(10, qnl, a, b, flag);
    empty.GetEmiData(10, qnl, db1, db2);
    empty.GetVmsData(10, qnl, a, db1, db2);
    empty.GetCIEData(10, qnl, a, mode, db1, db2);
    EXPECT_EQ(qnl, "kept");
    EXPECT_EQ(a + b + c, -6);
    EXPECT_TRUE(flag);
    EXPECT_EQ(db1 + db2, 23);
    EXPECT_EQ(mode, CIEMode::TRANS);
}

TEST(SignInfo, DataOfEachKindAsStored)
{
    Catalogue catalogue(
        "EMS,10,EMS2X16,2X16,3,18,TRUE,9,219\n"
        "MS3,20,EMS3X18,3X18,3,18,12,TRUE\n"
        "MS4,21,EMS2X12,2X12,2,12,FALSE\n"
        "EMI,407,EMI407,407,1,2\n"
        "VMS,40,VMS_MME,VMS_SET,30,7,8\n"
        "CIE,30,VMS_CIE,TRANS,5,1,2\n");
    std::string qnl;
    std::int32_t count = 0, length = 0, reduced = 0, time = 0;
    bool lantern = false;
    std::uint8_t db1 = 0, db2 = 0;
    CIEMode mode = CIEMode::DECODE;

    catalogue.GetEmsData(10, qnl, count, length, lantern, db1, db2);
    EXPECT_EQ(std::make_tuple(qnl, count, length, lantern, db1, db2),
              std::make_tuple("EMS2X16", 3, 18, true, 9, 219));
    catalogue.GetMs3Data(20, qnl, count, length, reduced, lantern);
    EXPECT_EQ(std::make_tuple(qnl, count, length, reduced, lantern), std::make_tuple("EMS3X18", 3, 18, 12, true));
    catalogue.GetMs4Data(21, qnl, count, length, lantern);
    EXPECT_EQ(std::make_tuple(qnl, count, length, lantern), std::make_tuple("EMS2X12", 2, 12, false));
    catalogue.GetEmiData(407, qnl, db1, db2);
    EXPECT_EQ(std::make_tuple(qnl, db1, db2), std::make_tuple("EMI407", 1, 2));
    catalogue.GetVmsData(40, qnl, time, db1, db2);
    EXPECT_EQ(std::make_tuple(qnl, time, db1, db2), std::make_tuple("VMS_MME", 30, 7, 8));
    catalogue.GetCIEData(30, qnl, time, mode, db1, db2);
    EXPECT_EQ(std::make_tuple(qnl, time, mode, db1, db2), std::make_tuple("VMS_CIE", 5, CIEMode::TRANS, 1, 2));

    // Each GetXxxData reads its own list only.
    qnl = "kept";
    catalogue.GetEmsData(407, qnl, count, length, lantern, db1, db2);
    catalogue.GetCIEData(10, qnl, time, mode, db1, db2);
    EXPECT_EQ(qnl, "kept");

    struct Kind { std::int32_t type; SignKind kind; const char* text; const char* tq40; } kinds[] = {
        {10, SignKind::EMS, "EMS", "2X16"}, {20, SignKind::MS3, "MS3", "3X18"}, {21, SignKind::MS4, "MS4", "2X12"},
        {407, SignKind::EMI, "EMI", "407"}, {40, SignKind::VMS, "VMS", "VMS_SET"},
        {30, SignKind::CIE, "CIE", "VMS_CIE"}, {31, SignKind::Unknown, "7", ""},
    };
    for (const auto& k : kinds) {
        EXPECT_EQ(catalogue.GetSignKind(k.type), k.kind) << k.type;
        EXPECT_EQ(catalogue.GetSignKindText(k.type), k.text) << k.type;
        EXPECT_EQ(catalogue.GetTQ40Mnemonic(k.type), k.tq40) << k.type;
    }
}

TEST(SignInfo, KindFromTheFirstRecordMnemonicsFromTheLast)
{
    Catalogue catalogue(
        "TUN,12,WIG-WAG,,\n"
        "CIE,12,VMS_CIE,DECODE,1,2,3\n"
        "EMS,12,EMS2X16,2X16,2,16,FALSE,1,2\n"
        "TUN,72,LIGHTING,,\n"
        "EMS,5,EMS1X12,1X12,1,12,FALSE,3,4\n"
        "EMS,5,EMS3X18,3X18,3,18,TRUE,5,6\n"
        "VMS,6,VMS_CME,VMS_SET,1,2,3\n"
        "EMI,6,EMI420,420,1,2\n"
        "MS4,7,EMS2X18,2X18,2,18,TRUE\n"
        "MS3,7,EMS2X12,2X12,2,12,10,TRUE\n"
        "MS3,8,EMS3X16,3X16,3,16,12,TRUE\n"
        "EMS,8,EMS1X16,1X16,1,16,FALSE,1,2\n"
        "EMI,9,EMI440,440,1,2\n"
        "MS4,9,EMS2X16,2X16,2,16,TRUE\n"
        "CIE,13,VMS_MIE,TRANS,1,2,3\n"
        "VMS,13,VMS_CME,VMS_SET,1,2,3\n");

    // Storage order EMS, MS3, MS4, EMI, VMS, CIE, TUN, whatever the file order:
    // each pair of neighbouring lists shares a type number.
    struct Case { std::int32_t type; SignKind kind; const char* text; const char* qnl; const char* tq40; } cases[] = {
        {12, SignKind::EMS, "EMS", "WIG-WAG", "WIG-WAG"}, // EMS, CIE and TUN
        {8, SignKind::EMS, "EMS", "EMS3X16", "3X16"},     // EMS and MS3
        {7, SignKind::MS3, "MS3", "EMS2X18", "2X18"},     // MS3 and MS4
        {9, SignKind::MS4, "MS4", "EMI440", "440"},       // MS4 and EMI
        {6, SignKind::EMI, "EMI", "VMS_CME", "VMS_SET"},  // EMI and VMS
        {13, SignKind::VMS, "VMS", "VMS_MIE", "VMS_MIE"}, // VMS and CIE
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalogue.GetSignKind(c.type), c.kind) << c.type;
        EXPECT_EQ(catalogue.GetSignKindText(c.type), c.text) << c.type;
        EXPECT_EQ(catalogue.GetQnlMnemonic(c.type), c.qnl) << c.type;
        EXPECT_EQ(catalogue.GetTQ40Mnemonic(c.type), c.tq40) << c.type;
    }

    // A type held only by TUN records counts as CIE, without CIE data.
    EXPECT_EQ(catalogue.GetSignKind(72), SignKind::CIE);
    EXPECT_EQ(catalogue.GetSignKindText(72), "CIE");
    EXPECT_EQ(catalogue.GetQnlMnemonic(72), "LIGHTING");
    EXPECT_EQ(catalogue.GetTQ40Mnemonic(72), "LIGHTING");
    std::string qnl = "kept";
    std::int32_t time = -1;
    CIEMode mode = CIEMode::TRANS;
    std::uint8_t db1 = 9, db2 = 9;
    catalogue.GetCIEData(72, qnl, time, mode, db1, db2);
    EXPECT_EQ(std::make_tuple(qnl, time, mode, db1, db2), std::make_tuple("kept", -1, CIEMode::TRANS, 9, 9));

    // Within a list the data comes from the first record, the mnemonic from the last.
    std::int32_t count = 0, length = 0;
    bool lantern = true;
    catalogue.GetEmsData(5, qnl, count, length, lantern, db1, db2);
    EXPECT_EQ(std::make_tuple(qnl, count, length, lantern, db1, db2),
              std::make_tuple("EMS1X12", 1, 12, false, 3, 4));
    EXPECT_EQ(catalogue.GetQnlMnemonic(5), "EMS3X18");
}

TEST(SignInfo, FindTypeByQnlMnemonicSearchesEmsThenEmiExactly)
{
    Catalogue catalogue(
        "EMI,407,EMS2X16,407,1,2\n"
        "EMS,10,EMS2X16,2X16,2,16,FALSE,1,2\n"
        "EMS,11,EMS2X16,2X16,2,16,FALSE,1,2\n"
        "EMI,408,EMI408,408,1,2\n"
        "MS3,30,EMS3X18,3X18,3,18,12,TRUE\n"
        "CIE,31,VMS_CIE,TRANS,5,1,2\n");
    struct Case { const char* mnemonic; std::int32_t type; } cases[] = {
        {"EMS2X16", 10}, {"EMI408", 408}, {"EMS3X18", 0}, {"VMS_CIE", 0}, {"ems2x16", 0}, {"EMS2X16 ", 0}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalogue.FindTypeByQnlMnemonic(c.mnemonic), c.type) << c.mnemonic;
}

TEST(SignInfo, KindAndModeTexts)
{
    struct Kind { const char* text; SignKind kind; } kinds[] = {
        {"EMI", SignKind::EMI}, {"EMS", SignKind::EMS}, {"MS3", SignKind::MS3}, {"MS4", SignKind::MS4},
        {"VMS", SignKind::VMS}, {"CIE", SignKind::CIE}, {"TUN", SignKind::TUN}, {"ems", SignKind::Unknown},
        {" EMS", SignKind::Unknown}, {"", SignKind::Unknown}, {"EMSX", SignKind::Unknown},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(SignInfo::ParseSignKind(k.text), k.kind) << k.text;

    struct Mode { const char* text; CIEMode mode; } modes[] = {
        {"DECODE", CIEMode::DECODE}, {"QELM1", CIEMode::QELM1}, {"TRANS", CIEMode::TRANS},
        {"trans", CIEMode::DECODE}, {"", CIEMode::DECODE}, {"TRANS ", CIEMode::DECODE},
    };
    for (const auto& m : modes)
        EXPECT_EQ(SignInfo::ParseCIEMode(m.text), m.mode) << m.text;

    EXPECT_EQ(SignInfo::GetCIEModeText(CIEMode::DECODE), "DECODE");
    EXPECT_EQ(SignInfo::GetCIEModeText(CIEMode::QELM1), "QELM1");
    EXPECT_EQ(SignInfo::GetCIEModeText(CIEMode::TRANS), "TRANS");
    EXPECT_EQ(SignInfo::GetCIEModeText(static_cast<CIEMode>(3)), "0");
    EXPECT_EQ(SignInfo::GetCIEModeText(static_cast<CIEMode>(255)), "0");
}

TEST(SignInfo, InstanceIsOneProcessWideCatalogue)
{
    SignInfo* first = SignInfo::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SignInfo::Instance(), first);
}
