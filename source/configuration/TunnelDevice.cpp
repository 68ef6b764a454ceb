#include "configuration/TunnelDevice.h"

void TunnelDevice::SetDeviceType(std::uint8_t deviceType) { m_deviceType = deviceType; }
void TunnelDevice::GetDeviceType(std::uint8_t& deviceType) const { deviceType = m_deviceType; }
