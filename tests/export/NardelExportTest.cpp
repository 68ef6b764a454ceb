#include "export/SignExport.h"

#include "SignTreeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

namespace {

// The tail of a matrix indicator's section, empty line included.
const std::string IndicatorTail = CrLfLines({
    "ReplyOn=On First",
    "ReplyDelay=0",
    "AmbersOn=0",
    "RedsOn=0",
    "Fail=0",
    "FailAmb=0",
    "FailRed=0",
    "",
});

const std::string MaskLines = CrLfLines({"Mask1=--------", "Mask2=--------"});
const std::string Reply = CrLfLines({"ReplyOn=On First", "ReplyDelay=0", "AmbersOn=0"});

const std::string FullTreeFile =
    // Tunnel device at 5: its device type gives the mnemonic, its bytes are 0.
    CrLfLines({"[Link0Addr5]", "Mnemonic=LIGHTING", "GeogAddr=A1/0005J", "DB1=00000000", "DB2=00000000"}) +
    MaskLines + Reply + "\r\n" +
    // Message sign at 10: hex address without leading zero, its own bytes.
    CrLfLines({"[Link0AddrA]", "Mnemonic=EMS2X16", "GeogAddr=M25/4567A", "DB1=10010110", "DB2=00111100"}) +
    MaskLines + CrLfLines({"Message1=", "Message2="}) + Reply + CrLfLines({"Fail=0", ""}) +
    // MS3 sign at 83: line count and bytes of the EMS record of its mnemonic.
    CrLfLines({"[Link1Addr53]", "Mnemonic=EMS3X18A", "GeogAddr=M25/4570A", "ReducedLineLength=12", "DB1=00100001",
               "DB2=01000010"}) +
    MaskLines + CrLfLines({"Message1=", "Message2="}) + Reply +
    CrLfLines({"Fail=0", "MS3=1", "OtherAddr=54", ""}) +
    // Its indicator at 84, always on link 0, bytes of its EMI record.
    CrLfLines({"[Link0Addr54]", "Mnemonic=EMI409", "GeogAddr=M25/4570A", "DB1=00000111", "DB2=00001000"}) +
    MaskLines + CrLfLines({"MS3=1", "OtherAddr=53"}) + IndicatorTail +
    // MS4 sign at 100 with an indicator at 101; no EMS record of its mnemonic.
    CrLfLines({"[Link1Addr64]", "Mnemonic=MS4", "GeogAddr=M25/4571A", "DB1=00001101", "DB2=10110101"}) +
    MaskLines + CrLfLines({"Message1=", "Message2=", "Message3=", "Message4="}) + Reply +
    CrLfLines({"Fail=0", "MS4=1", "OtherAddr=65", ""}) +
    CrLfLines({"[Link0Addr65]", "Mnemonic=EMI407", "GeogAddr=M25/4571A", "DB1=00000101", "DB2=00000110"}) +
    MaskLines + CrLfLines({"MS4=1", "OtherAddr=64"}) + IndicatorTail +
    // MS4 sign at 102 without indicator: no empty line after Fail=0.
    CrLfLines({"[Link1Addr66]", "Mnemonic=EMS2x16", "GeogAddr=M25/4572A", "DB1=00000001", "DB2=11100011"}) +
    MaskLines + CrLfLines({"Message1=", "Message2="}) + Reply + CrLfLines({"Fail=0"}) +
    // Matrix indicator at 130.
    CrLfLines({"[Link2Addr82]", "Mnemonic=EMI407", "GeogAddr=M25/4573B", "DB1=00010001", "DB2=00100010"}) +
    MaskLines + IndicatorTail +
    // VMS sign at 200: no confirmation time.
    CrLfLines({"[Link3AddrC8]", "Mnemonic=VMS_MIE", "GeogAddr=B12M/0200L", "DB1=10100101", "DB2=01011010"}) +
    MaskLines + CrLfLines({"FaceCode=0"}) + Reply + "\r\n" +
    // CIE sign at 255: its own mode and confirmation time.
    CrLfLines({"[Link3AddrFF]", "Mnemonic=VMS_CIE", "GeogAddr=M1234/0255M7", "Mode=QELM1", "DB1=00001111",
               "DB2=11110000"}) +
    MaskLines + CrLfLines({"FaceCode=0", "ConfirmationTime=25"}) + Reply + "\r\n";

using NardelTest = SignTreeTest;

// The intelligent indicator, ALM and met detector of the tree get no section.
TEST_F(NardelTest, SerialFile)
{
    BuildFullTree();
    EXPECT_EQ(NardelConfigurationText(rcc, signInfo, 0), FullTreeFile);
}

TEST_F(NardelTest, IpFileNamesLinkZeroThroughout)
{
    BuildFullTree();
    const std::string expected = std::regex_replace(FullTreeFile, std::regex("\\[Link[0-3]Addr"), "[Link0Addr");
    ASSERT_NE(expected, FullTreeFile);
    EXPECT_EQ(NardelConfigurationText(rcc, signInfo, 1), expected);
}

struct SectionCase {
    const char* name;
    std::function<void(SignRcc&)> addDevice;
    std::string file;
};

void AddMessageSign(SignRcc& rcc, std::int32_t lineCount)
{
    AddDevice(rcc, &SignRcc::AddMessageSign, 10, 2, 37, 0, "M25/4567A")->SetSettings(10, 0, 1, 2, lineCount);
}

void AddCie(SignRcc& rcc, std::int32_t mode)
{
    AddDevice(rcc, &SignRcc::AddCIESign, 10, 2, 37, 0, "M25/4567A")->SetSettings(60, mode, 0, 5, 1, 2);
}

std::string MessageSignFile(const std::string& messageLines)
{
    return CrLfLines({"[Link0Addr0]", "Mnemonic=EMS2X16", "GeogAddr=M25/4567A", "DB1=00000001", "DB2=00000010"}) +
           MaskLines + messageLines + Reply + CrLfLines({"Fail=0", ""});
}

std::string CieFile(const char* mode)
{
    return CrLfLines({"[Link0Addr0]", "Mnemonic=VMS_CIE", "GeogAddr=M25/4567A", mode, "DB1=00000001",
                      "DB2=00000010"}) +
           MaskLines + CrLfLines({"FaceCode=0", "ConfirmationTime=5"}) + Reply + "\r\n";
}

const SectionCase SectionCases[] = {
    {"LineCountZero", [](SignRcc& r) { AddMessageSign(r, 0); }, MessageSignFile("")},
    {"LineCountNegative", [](SignRcc& r) { AddMessageSign(r, -2); }, MessageSignFile("")},
    {"LineCountThree", [](SignRcc& r) { AddMessageSign(r, 3); },
     MessageSignFile(CrLfLines({"Message1=", "Message2=", "Message3="}))},
    {"CieModeDecode", [](SignRcc& r) { AddCie(r, 0); }, CieFile("Mode=DECODE")},
    {"CieModeAboveRange", [](SignRcc& r) { AddCie(r, 3); }, CieFile("Mode=0")},
    {"CieModeWhoseLowByteIsTrans", [](SignRcc& r) { AddCie(r, 258); }, CieFile("Mode=0")},
    // Without an EMS record of its mnemonic an MS3 sign keeps its own line
    // count and bytes; without an indicator it still gets an indicator
    // section, for address 0 and type 0, repeating its bytes.
    {"Ms3WithoutEmsRecordOrIndicator",
     [](SignRcc& r) { AddDevice(r, &SignRcc::AddMS3Sign, 10, 2, 37, 83, "M25/4570A")->SetSettings(22, 0, 3, 10); },
     CrLfLines({"[Link1Addr53]", "Mnemonic=EMS4X16", "GeogAddr=M25/4570A", "ReducedLineLength=10", "DB1=00001001",
                "DB2=11011011"}) +
         MaskLines + CrLfLines({"Message1=", "Message2=", "Message3="}) + Reply +
         CrLfLines({"Fail=0", "MS3=1", "OtherAddr=0", ""}) +
         CrLfLines({"[Link0Addr0]", "Mnemonic=", "GeogAddr=M25/4570A", "DB1=00001001", "DB2=11011011"}) +
         MaskLines + CrLfLines({"MS3=1", "OtherAddr=53"}) + IndicatorTail},
    // An indicator type without EMI record: the indicator repeats the sign's
    // bytes, taken from the EMS record of the sign's mnemonic.
    {"IndicatorWithoutEmiRecord",
     [](SignRcc& r) {
         auto* sign = AddDevice(r, &SignRcc::AddMS3Sign, 10, 2, 37, 10, "M25/4570A");
         sign->SetSettings(20, 0, 3, 12);
         sign->SetEmiSettings(255, 60, "", 0);
     },
     CrLfLines({"[Link0AddrA]", "Mnemonic=EMS3X18A", "GeogAddr=M25/4570A", "ReducedLineLength=12", "DB1=00100001",
                "DB2=01000010"}) +
         MaskLines + CrLfLines({"Message1=", "Message2="}) + Reply +
         CrLfLines({"Fail=0", "MS3=1", "OtherAddr=FF", ""}) +
         CrLfLines({"[Link0AddrFF]", "Mnemonic=VMS_CIE", "GeogAddr=M25/4570A", "DB1=00100001", "DB2=01000010"}) +
         MaskLines + CrLfLines({"MS3=1", "OtherAddr=A"}) + IndicatorTail},
    // An MS4 sign, too, takes line count and bytes from the EMS record of its
    // mnemonic (type 10); its indicator's bytes come from the EMI record
    // first holding the indicator's mnemonic (type 40), not from its own type.
    {"Ms4WithEmsRecordAndIndicatorOfSharedMnemonic",
     [](SignRcc& r) {
         auto* sign = AddDevice(r, &SignRcc::AddMS4Sign, 10, 2, 37, 83, "M25/4570A");
         sign->SetSettings(32, 0, 4);
         sign->SetEmiSettings(84, 42, "", 0);
     },
     CrLfLines({"[Link1Addr53]", "Mnemonic=MS4", "GeogAddr=M25/4570A", "DB1=00000011", "DB2=00000100"}) +
         MaskLines + CrLfLines({"Message1=", "Message2="}) + Reply +
         CrLfLines({"Fail=0", "MS4=1", "OtherAddr=54", ""}) +
         CrLfLines({"[Link0Addr54]", "Mnemonic=EMI407", "GeogAddr=M25/4570A", "DB1=00000101", "DB2=00000110"}) +
         MaskLines + CrLfLines({"MS4=1", "OtherAddr=53"}) + IndicatorTail},
    // The last section of a file may end without an empty line.
    {"PlainMs4Last",
     [](SignRcc& r) { AddDevice(r, &SignRcc::AddMS4Sign, 10, 2, 37, 200, "M25/4572A")->SetSettings(99, 0, 2); },
     CrLfLines({"[Link3AddrC8]", "Mnemonic=EMS4x18", "GeogAddr=M25/4572A", "DB1=00000001", "DB2=11100011"}) +
         MaskLines + CrLfLines({"Message1=", "Message2="}) + Reply + CrLfLines({"Fail=0"})},
};

TEST_F(NardelTest, Sections)
{
    for (const SectionCase& c : SectionCases) {
        SCOPED_TRACE(c.name);
        rcc.Clear();
        BuildEmptyTransponder();
        c.addDevice(rcc);
        EXPECT_EQ(NardelConfigurationText(rcc, signInfo, 0), c.file);
    }
}

// The header names the device byte only, so devices of different
// transponders can share it.
TEST_F(NardelTest, DevicesSharingAnAddressByteRepeatTheHeader)
{
    AddPath(rcc, 10, 2, 5);
    AddPath(rcc, 10, 3, 5);
    AddDevice(rcc, &SignRcc::AddMatrixIndicator, 10, 3, 5, 83, "M25/0002A")->SetSettings(40, 0, 0);
    AddDevice(rcc, &SignRcc::AddMatrixIndicator, 10, 2, 5, 83, "M25/0001A")->SetSettings(41, 0, 0);
    const std::string section =
        CrLfLines({"DB1=00000000", "DB2=00000000"}) + MaskLines + IndicatorTail;
    EXPECT_EQ(NardelConfigurationText(rcc, signInfo, 0),
              CrLfLines({"[Link1Addr53]", "Mnemonic=EMI409", "GeogAddr=M25/0001A"}) + section +
                  CrLfLines({"[Link1Addr53]", "Mnemonic=EMI407", "GeogAddr=M25/0002A"}) + section);
}

TEST_F(NardelTest, NoSelectedDeviceGivesAnEmptyFile)
{
    BuildEmptyTransponder();
    EXPECT_EQ(NardelConfigurationText(rcc, signInfo, 0), std::string());
}

} // namespace
