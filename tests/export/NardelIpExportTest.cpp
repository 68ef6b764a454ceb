#include "export/SignExport.h"

#include "SignTreeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string FixedLines = CrLfLines({
    "[Serial]",
    "Port=1",
    "BaudRate=2400",
    "[Broadcast]",
    "Address=224.0.0.12",
    "Port=10002",
});

using NardelIpTest = SignTreeTest;

// Every selected device gets its section, whatever its class.
TEST_F(NardelIpTest, File)
{
    BuildFullTree();
    EXPECT_EQ(NardelIpConfigurationText(rcc),
              FixedLines + CrLfLines({
                               "[/003]", "Address=10.1.0.3", "Port=5003",     //
                               "[/004]", "Address=10.1.0.4", "Port=5004",     //
                               "[/005]", "Address=10.1.0.5", "Port=5005",     //
                               "[/007]", "Address=10.1.0.7", "Port=5007",     //
                               "[/012]", "Address=10.1.0.10", "Port=5010",    //
                               "[/123]", "Address=10.1.0.83", "Port=5083",    //
                               "[/144]", "Address=10.1.0.100", "Port=5100",   //
                               "[/146]", "Address=10.1.0.102", "Port=5102",   //
                               "[/202]", "Address=10.1.0.130", "Port=5130",   //
                               "[/310]", "Address=10.1.0.200", "Port=5200",   //
                               "[/377]", "Address=10.1.0.255", "Port=5255",   //
                           }));
}

// The section names the device byte only; a device without IP settings is
// written with an empty address.
TEST_F(NardelIpTest, SharedAddressBytesAndEmptySettings)
{
    AddPath(rcc, 10, 2, 5);
    AddPath(rcc, 10, 2, 6);
    AddDevice(rcc, &SignRcc::AddALM, 10, 2, 5, 5, "A1/0005A");
    AddDevice(rcc, &SignRcc::AddMetDetector, 10, 2, 6, 5, "A1/0005B")->SetIpSettings("", 0, "", "");
    EXPECT_EQ(NardelIpConfigurationText(rcc), FixedLines + CrLfLines({
                                                              "[/005]", "Address=10.1.0.5", "Port=5005", //
                                                              "[/005]", "Address=", "Port=0",            //
                                                          }));
}

TEST_F(NardelIpTest, NoSelectedDeviceGivesTheFixedLines)
{
    BuildEmptyTransponder();
    EXPECT_EQ(NardelIpConfigurationText(rcc), FixedLines);
}

} // namespace
