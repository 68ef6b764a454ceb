#pragma once
// The columns that the signalling-side tables share: where a row's device
// stands, and its IP settings.

#include "import/ColumnValues.h"
#include "import/SignTreeImport.h"

#include <cstdint>
#include <string>

// COAddress, LCCDevAddress, TPRDevAddress, DevAddress (only `withDevice`;
// else the device byte is 0) and GeogAddress, all required.
struct DevicePlaceColumns {
    DevicePlaceColumns(ColumnList& list, bool withDevice);
    DevicePlace Read() const;

    TableColumn controlOffice;
    TableColumn lcc;
    TableColumn transponder;
    TableColumn device;
    TableColumn geographicAddress;
};

// The IP settings of a row; the subnet mask is always empty.
struct RowIpSettings {
    std::string ipAddress;
    std::int32_t port = 0;
    std::string gateway;
};

// The optional IPAddress, then PortNo (only `withPort`, and then required
// where IPAddress is present) and the optional Gateway.
struct IpSettingsColumns {
    IpSettingsColumns(ColumnList& list, bool withPort);
    // Nothing without IPAddress; the gateway "0.0.0.0" where IPAddress
    // stands without Gateway.
    RowIpSettings Read() const;

    TableColumn ipAddress;
    TableColumn port;
    TableColumn gateway;
};
