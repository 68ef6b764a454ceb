/*
 * Turns the address and IP columns of a table's current row into DevicePlace and RowIpSettings
 * values. The constructors enter the columns in the caller's list, and their fields must be found
 * in the open table before Read is called.
 */
#include "import/DeviceColumns.h"

using Need = TableColumn::Need;

DevicePlaceColumns::DevicePlaceColumns(ColumnList& list, bool withDevice)
    : controlOffice(list, "COAddress"), lcc(list, "LCCDevAddress"), transponder(list, "TPRDevAddress"),
      device(list, "DevAddress", withDevice ? Need::Required : Need::Skipped), geographicAddress(list, "GeogAddress")
{
}

DevicePlace DevicePlaceColumns::Read() const
{
    DevicePlace place;
    place.controlOffice = ReadOctal(controlOffice);
    place.lcc = ReadLccNumber(lcc);
    place.transponder = ReadOctal(transponder);
    if (device.Found())
        place.device = ReadOctal(device);
    place.geographicAddress = ReadText(geographicAddress);
    return place;
}

IpSettingsColumns::IpSettingsColumns(ColumnList& list, bool withPort)
    : ipAddress(list, "IPAddress", Need::Optional),
      port(list, "PortNo", withPort ? Need::Required : Need::Skipped, &ipAddress),
      gateway(list, "Gateway", Need::Optional)
{
}

RowIpSettings IpSettingsColumns::Read() const
{
    RowIpSettings ip;
    // Tests whether the table has the column, not whether the row fills it: with an empty
    // IPAddress the port and gateway are still read.
    if (ipAddress.Found()) {
        ip.ipAddress = ReadText(ipAddress);
        if (port.Found())
            ip.port = ReadInteger(port);
        ip.gateway = gateway.Found() ? ReadText(gateway) : "0.0.0.0";
    }
    return ip;
}
