#include "import/FormImport.h"

#include "configuration/Conversions.h"
#include "configuration/HandOver.h"
#include "import/DeviceColumns.h"
#include "import/SignTreeImport.h"

#include <memory>
#include <type_traits>

namespace {

// The tunnel device types that are imported: 0x06, 0x48 and 0x49.
bool IsImportedTunnelType(std::uint8_t code) { return code == 0x06 || code == 0x48 || code == 0x49; }

// DeviceType only in the tunnel devices' table.
struct DeviceTableColumns : ColumnList {
    explicit DeviceTableColumns(bool tunnel)
        : deviceType(*this, "DeviceType", tunnel ? TableColumn::Need::Required : TableColumn::Need::Skipped)
    {
    }

    DevicePlaceColumns place{*this, true};
    TableColumn deviceType;
    IpSettingsColumns ip{*this, true};
};

} // namespace

// The three tables share their columns; the tunnel devices add DeviceType,
// whose code filters the rows and is stored in the device.
template <class Device>
void FormImport::ImportDeviceTable(const std::string& tableName, bool (SignRcc::*add)(Device*))
{
    constexpr bool tunnel = std::is_same_v<Device, TunnelDevice>;
    DeviceTableColumns columns(tunnel);
    if (!BeginTable(tableName, true) || !HasColumns(tableName, columns))
        return;

    for (; !m_pADOTable->Eof(); m_pADOTable->Next()) {
        const DevicePlace place = columns.place.Read();
        std::uint8_t deviceType = 0;
        if constexpr (tunnel)
            deviceType = HexTextToByte(ReadText(columns.deviceType));
        const RowIpSettings ip = columns.ip.Read();

        if (tunnel && !IsImportedTunnelType(deviceType))
            continue;
        FindOrAddSignTransponder(m_signRcc, place);
        auto device = std::make_unique<Device>(place.controlOffice, place.lcc, place.transponder, place.device,
                                               place.geographicAddress);
        if constexpr (tunnel)
            device->SetDeviceType(deviceType);
        device->SetIpSettings(ip.ipAddress, ip.port, ip.gateway, "");
        HandOver(m_signRcc, add, std::move(device));
    }
}

void FormImport::ImportTunnelDevices() { ImportDeviceTable("tblTUNDevices", &SignRcc::AddTunnelDevice); }

void FormImport::ImportAmbientLightMonitors() { ImportDeviceTable("tblTILALMs", &SignRcc::AddALM); }

void FormImport::ImportMetDetectors() { ImportDeviceTable("tblMETDetectors", &SignRcc::AddMetDetector); }
