#include "export/SignExport.h"

#include "SignTreeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Header(const char* link)
{
    return CrLfLines({
        "; TQ40 Lanewise Tool",
        "; Example Device Configuration for an",
        link,
        "; Quenley",
        "; 05/03/2024 14:07:09",
        "; Produced From File: /data/CO10SITE.mdb",
        "",
    });
}

const std::string SerialHeader = Header("; RS-485 link of a Standard Transponder");
const std::string IpHeader = Header("; TCP/IP link of an IP Enabled Transponder");

using TQ40Test = SignTreeTest;

TEST_F(TQ40Test, SerialFile)
{
    BuildFullTree();
    const std::string expected = SerialHeader + CrLfLines({
                                                    "[003]", "Type=94xx", "GeographicAddress=A1/0003A", "",
                                                    "[004]", "Type=ALM", "GeographicAddress=A1/0004B", "",
                                                    "[005]", "Type=LIGHTING", "GeographicAddress=A1/0005J", "",
                                                    "[007]", "Type=MET", "GeographicAddress=A1/0007K", "",
                                                    "[012]", "Type=2X16", "GeographicAddress=M25/4567A", "",
                                                    "[123]", "Type=3X18", "GeographicAddress=M25/4570A", "",
                                                    "[144]", "Type=4X18", "GeographicAddress=M25/4571A", "",
                                                    "[146]", "Type=2X12", "GeographicAddress=M25/4572A", "",
                                                    "[202]", "Type=407", "GeographicAddress=M25/4573B", "",
                                                    "[310]", "Type=VMS_SET", "GeographicAddress=B12M/0200L", "",
                                                    "[377]", "Type=VMS_CIE", "GeographicAddress=M1234/0255M7", "",
                                                    "",
                                                }) +
                                 "; End of File";
    EXPECT_EQ(TQ40ConfigurationText(rcc, signInfo, "/data/CO10SITE.TMP", 0, TestMoment), expected);
}

// Over IP the fixed LCC and gateway mask values stand beside the device's
// own gateway; its subnet mask is not written. A type the catalogue lacks
// gives an empty type text.
TEST_F(TQ40Test, IpFile)
{
    BuildEmptyTransponder();
    AddDevice(rcc, &SignRcc::AddIntelligentIndicator, 10, 2, 37, 3, "M25/4567A")
        ->SetIpSettings("10.1.2.3", 5000, "10.1.2.254", "255.255.0.0");
    auto* sign = AddDevice(rcc, &SignRcc::AddMessageSign, 10, 2, 37, 4, "");
    sign->SetSettings(99, 0, 1, 2, 3);
    sign->SetIpSettings("", 0, "", "");
    const std::string expected = IpHeader + CrLfLines({
                                                "[10.1.2.3:5000]",
                                                "Type=94xx",
                                                "GeographicAddress=M25/4567A",
                                                "LccIPAddress=0.0.0.0",
                                                "LccSubnetMask=255.255.255.0",
                                                "SimulateVOLMGateway=1",
                                                "Gateway=10.1.2.254",
                                                "GatewaySubnetMask=255.0.0.0",
                                                "",
                                                "[:0]",
                                                "Type=",
                                                "GeographicAddress=",
                                                "LccIPAddress=0.0.0.0",
                                                "LccSubnetMask=255.255.255.0",
                                                "SimulateVOLMGateway=1",
                                                "Gateway=",
                                                "GatewaySubnetMask=255.0.0.0",
                                                "",
                                                "",
                                            }) +
                                 "; End of File";
    EXPECT_EQ(TQ40ConfigurationText(rcc, signInfo, "/data/CO10SITE.TMP", 1, TestMoment), expected);
}

TEST_F(TQ40Test, NoSelectedDeviceStillGivesTheFile)
{
    BuildEmptyTransponder();
    EXPECT_EQ(TQ40ConfigurationText(rcc, signInfo, "/data/CO10SITE.TMP", 0, TestMoment),
              SerialHeader + "\r\n; End of File");
}

} // namespace
