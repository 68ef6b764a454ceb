#include "export/SignExport.h"

#include "SignTreeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const std::string Legend = CrLfLines({
    "; Vetra Configuration file",
    "; Mnemonic : string",
    "; VMS CIE Mode(VMS CIE only) : string",
    "; Electronic Address(Serial configuration only) : string",
    "; IP & Port Address(IP configuration only) : string",
    "; EMI Mnemonic(MS3/MS4 only) : string",
    "; EMI Address(Serial configuration for MS3/MS4 only) : int",
    "; EMI IP & Port Address(IP configuration for MS3/MS4 only) : int",
    "; Geographic Address : string",
    "; Serial Number : string",
    "",
});

const std::string DatabaseHeader = Legend + CrLfLines({
                                                ";Produced from file: /data/CO10SITE.mdb",
                                                ";Imported on: 05/03/2024 14:07:09",
                                                "",
                                            });

using VetraTest = SignTreeTest;

TEST_F(VetraTest, SerialFileFromDatabase)
{
    BuildFullTree();
    const std::string expected = DatabaseHeader + CrLfLines({
                                                      ", 3, A1/0003A, Not Specified",
                                                      ", 4, A1/0004B, Not Specified",
                                                      ", 5, A1/0005J, Not Specified",
                                                      ", 7, A1/0007K, Not Specified",
                                                      "EMS2X16, 10, M25/4567A, Not Specified",
                                                      "MS3_3X18, 83, EMI409, 84, M25/4570A, Not Specified",
                                                      "MS4_4, 100, EMI407, 101, M25/4571A, Not Specified",
                                                      "EMS2x16, 102, M25/4572A, Not Specified",
                                                      "EMI407, 130, M25/4573B, Not Specified",
                                                      "VMS_MIE, 200, B12M/0200L, Not Specified",
                                                      "VMS_CIE, QELM1, 255, M1234/0255M7, Not Specified",
                                                      "",
                                                  }) +
                                 "; End of File";
    EXPECT_EQ(VetraConfigurationText(rcc, signInfo, "/data/CO10SITE.TMP", "/data/DEVICE.MSS", 0,
                                     InputSource::Database, TestMoment),
              expected);
}

TEST_F(VetraTest, IpFileFromTextFiles)
{
    BuildFullTree();
    const std::string expected =
        Legend +
        CrLfLines({
            ";Produced from /in/DEVICE.SIG and /in/DEVICE.MSS files",
            ";Imported on: 05/03/2024 14:07:09",
            "",
            ", 10.1.0.3:5003, A1/0003A, Not Specified",
            ", 10.1.0.4:5004, A1/0004B, Not Specified",
            ", 10.1.0.5:5005, A1/0005J, Not Specified",
            ", 10.1.0.7:5007, A1/0007K, Not Specified",
            "EMS2X16, 10.1.0.10:5010, M25/4567A, Not Specified",
            "MS3_3X18, 10.1.0.83:5083, EMI409, 10.1.0.84:6084, M25/4570A, Not Specified",
            "MS4_4, 10.1.0.100:5100, EMI407, 10.1.0.101:6101, M25/4571A, Not Specified",
            "EMS2x16, 10.1.0.102:5102, M25/4572A, Not Specified",
            "EMI407, 10.1.0.130:5130, M25/4573B, Not Specified",
            "VMS_MIE, 10.1.0.200:5200, B12M/0200L, Not Specified",
            "VMS_CIE, QELM1, 10.1.0.255:5255, M1234/0255M7, Not Specified",
            "",
        }) +
        "; End of File";
    EXPECT_EQ(VetraConfigurationText(rcc, signInfo, "/in/DEVICE.SIG", "/in/DEVICE.MSS", 1, InputSource::TextFiles,
                                     TestMoment),
              expected);
}

// One device at address 83 (octal 123), geographic address M25/4570A.
struct DeviceLineCase {
    const char* name;
    std::function<void(SignRcc&)> addDevice;
    std::uint8_t ipConfig;
    const char* line;
};

void AddMs3(SignRcc& rcc, std::int32_t type, std::uint8_t emiAddress, std::int32_t emiType, const char* emiIp,
            std::int32_t emiPort)
{
    auto* sign = AddDevice(rcc, &SignRcc::AddMS3Sign, 10, 2, 37, 83, "M25/4570A");
    sign->SetSettings(type, 0, 3, 12);
    sign->SetEmiSettings(emiAddress, emiType, emiIp, emiPort);
}

void AddMs4(SignRcc& rcc, std::int32_t type, std::uint8_t emiAddress, std::int32_t emiType)
{
    auto* sign = AddDevice(rcc, &SignRcc::AddMS4Sign, 10, 2, 37, 83, "M25/4570A");
    sign->SetSettings(type, 0, 4);
    sign->SetEmiSettings(emiAddress, emiType, "10.1.0.84", 6084);
}

void AddCie(SignRcc& rcc, std::int32_t mode)
{
    AddDevice(rcc, &SignRcc::AddCIESign, 10, 2, 37, 83, "M25/4570A")->SetSettings(60, mode, 0, 5, 1, 2);
}

const DeviceLineCase DeviceLineCases[] = {
    // An MS3 sign left without an indicator still writes the indicator fields.
    {"Ms3WithoutIndicatorSerial", [](SignRcc& r) { AddMs3(r, 20, 0, 0, "", 0); }, 0,
     "MS3_3X18, 83, , 0, M25/4570A, Not Specified"},
    {"Ms3WithoutIndicatorIp", [](SignRcc& r) { AddMs3(r, 20, 0, 0, "", 0); }, 1,
     "MS3_3X18, 10.1.0.83:5083, , :0, M25/4570A, Not Specified"},
    // The MS3 label takes characters 4 to 7 of the mnemonic, as far as it goes.
    {"Ms3SixCharacterMnemonic", [](SignRcc& r) { AddMs3(r, 41, 84, 40, "", 0); }, 0,
     "MS3_409, 83, EMI407, 84, M25/4570A, Not Specified"},
    {"Ms3TypeNotInCatalogue", [](SignRcc& r) { AddMs3(r, 99, 84, 40, "", 0); }, 0,
     "MS3_, 83, EMI407, 84, M25/4570A, Not Specified"},
    // MS4: the indicator counts as attached by its address, not its type.
    {"Ms4IndicatorAddressWithoutType", [](SignRcc& r) { AddMs4(r, 31, 84, 0); }, 0,
     "MS4_2, 83, , 84, M25/4570A, Not Specified"},
    {"Ms4IndicatorTypeWithoutAddress", [](SignRcc& r) { AddMs4(r, 31, 0, 40); }, 0,
     "EMS2x16, 83, M25/4570A, Not Specified"},
    {"Ms4PlainOtherFourthCharacter", [](SignRcc& r) { AddMs4(r, 30, 0, 0); }, 0,
     "EMS4x18, 83, M25/4570A, Not Specified"},
    {"Ms4PlainTypeNotInCatalogue", [](SignRcc& r) { AddMs4(r, 99, 0, 0); }, 0,
     "EMS4x18, 83, M25/4570A, Not Specified"},
    {"Ms4WithIndicatorTypeNotInCatalogue", [](SignRcc& r) { AddMs4(r, 99, 84, 40); }, 1,
     "MS4_, 10.1.0.83:5083, EMI407, 10.1.0.84:6084, M25/4570A, Not Specified"},
    {"CieModeDecode", [](SignRcc& r) { AddCie(r, 0); }, 0, "VMS_CIE, DECODE, 83, M25/4570A, Not Specified"},
    {"CieModeAboveRange", [](SignRcc& r) { AddCie(r, 3); }, 0, "VMS_CIE, 0, 83, M25/4570A, Not Specified"},
    {"CieModeNegative", [](SignRcc& r) { AddCie(r, -1); }, 0, "VMS_CIE, 0, 83, M25/4570A, Not Specified"},
    {"CieModeWhoseLowByteIsTrans", [](SignRcc& r) { AddCie(r, 258); }, 0,
     "VMS_CIE, 0, 83, M25/4570A, Not Specified"},
    {"TypeNotInCatalogue",
     [](SignRcc& r) {
         AddDevice(r, &SignRcc::AddMessageSign, 10, 2, 37, 83, "M25/4570A")->SetSettings(99, 0, 1, 2, 3);
     },
     0, ", 83, M25/4570A, Not Specified"},
    {"EmptyIpAddressAndGeographicAddress",
     [](SignRcc& r) {
         auto* sign = AddDevice(r, &SignRcc::AddMessageSign, 10, 2, 37, 83, "");
         sign->SetSettings(10, 0, 1, 2, 3);
         sign->SetIpSettings("", 0, "", "");
     },
     1, "EMS2X16, :0, , Not Specified"},
};

TEST_F(VetraTest, DeviceLines)
{
    for (const DeviceLineCase& c : DeviceLineCases) {
        SCOPED_TRACE(c.name);
        rcc.Clear();
        BuildEmptyTransponder();
        c.addDevice(rcc);
        EXPECT_EQ(VetraConfigurationText(rcc, signInfo, "/data/CO10SITE.TMP", "", c.ipConfig, InputSource::Database,
                                         TestMoment),
                  DatabaseHeader + c.line + "\r\n\r\n; End of File");
    }
}

TEST_F(VetraTest, NoSelectedDeviceStillGivesTheFile)
{
    BuildEmptyTransponder();
    EXPECT_EQ(VetraConfigurationText(rcc, signInfo, "/data/CO10SITE.TMP", "", 0, InputSource::Database, TestMoment),
              DatabaseHeader + "\r\n; End of File");
}

} // namespace
