// The simulation tool's IP settings file: fixed serial and broadcast
// settings, then the IP address and port of each selected device.

#include "export/Exportfile.h"
#include "export/SignExport.h"

#include "configuration/Qelm2Device.h"

std::optional<std::string> NardelIpConfigurationText(SignRcc& rcc)
{
    const auto transponders = SelectedSignTransponders(rcc);
    if (!transponders)
        return std::nullopt;

    // About what the fixed lines and a device's section take, so that the
    // text is built in one buffer.
    constexpr std::size_t kFixedBytes = 128, kSectionBytes = 48;
    ExportText text;
    text.Reserve(kFixedBytes + kSectionBytes * DeviceCount(*transponders));
    text.Line("[Serial]");
    text.Line("Port=1");
    text.Line("BaudRate=2400");
    text.Line("[Broadcast]");
    text.Line("Address=224.0.0.12");
    text.Line("Port=10002");
    // The section names the device byte only, so devices of different
    // transponders may share a header.
    ForEachSelectedDevice(*transponders, [&text](const Qelm2Device& device) {
        text.Line("[/", OctalByte{device.GetDeviceAddress()}, "]");
        text.Line("Address=", device.GetIpAddress());
        text.Line("Port=", Decimal{device.GetPort()});
    });
    return text.Take();
}

bool ExportNardelIpConfiguration(SignRcc& rcc, const std::string& exportFile)
{
    return WriteExportFile(exportFile, NardelIpConfigurationText(rcc));
}
