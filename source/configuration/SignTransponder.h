#pragma once
// The lowest container of the signalling-side tree: the devices on one
// transponder, of every class in one map, and its signal sites in another.

#include "configuration/ALM.h"
#include "configuration/CIESign.h"
#include "configuration/DeviceMap.h"
#include "configuration/IntelligentIndicator.h"
#include "configuration/MS3Sign.h"
#include "configuration/MS4Sign.h"
#include "configuration/MatrixIndicator.h"
#include "configuration/MessageSign.h"
#include "configuration/MetDetector.h"
#include "configuration/Qelm2Device.h"
#include "configuration/SigSite.h"
#include "configuration/TunnelDevice.h"
#include "configuration/VariMessageSign.h"

#include <string>
#include <unordered_map>

class SignTransponder : public Qelm2Device {
public:
    using Qelm2Device::Qelm2Device;
    ~SignTransponder() override;

    // Destroys every device and signal site and ends the device walk.
    void Clear();

    // Devices are keyed by their four address bytes in one map shared by
    // every class, so two devices cannot share an address. False for a null
    // device or a key already present: see DeviceMap::Add for who owns it.
    bool AddMatrixIndicator(MatrixIndicator* device);
    bool AddMessageSign(MessageSign* device);
    bool AddMS3Sign(MS3Sign* device);
    bool AddMS4Sign(MS4Sign* device);
    bool AddVariMessageSign(VariMessageSign* device);
    bool AddCIESign(CIESign* device);
    bool AddTunnelDevice(TunnelDevice* device);
    bool AddALM(ALM* device);
    bool AddMetDetector(MetDetector* device);
    bool AddIntelligentIndicator(IntelligentIndicator* device);
    // Keyed by the site's transponder bytes and its geographic address.
    bool AddSigSite(SigSite* site);

    // The devices in ascending device address; signal sites are never walked.
    Qelm2Device* GetFirstDevice();
    Qelm2Device* GetNextDevice();
    // How many devices the transponder holds, without a walk.
    std::int32_t GetDeviceCount() const;
    // The devices in ascending device address for a range-for, which leaves
    // the walk above where it is.
    const DeviceMap<Qelm2Device>& Devices() const { return m_devices; }

    // Geographic addresses match as whole texts, case-sensitive and untrimmed.
    SigSite* FindSigSite(const std::string& geographicAddress) const;
    // The MS3 or MS4 sign at that geographic address with the lowest device
    // address; unless nameOnly, only a sign with an indicator attached counts.
    // The signs are kept by geographic address as they are added, so that
    // finding one takes the same time however many devices the transponder
    // holds.
    Qelm2Device* FindMS3OrMS4Sign(const std::string& geographicAddress, bool nameOnly) const;

    // Destroys that very device if this transponder holds it, and then ends
    // the device walk: GetNextDevice gives null until GetFirstDevice.
    void RemoveDevice(Qelm2Device* device);

private:
    bool AddDevice(Qelm2Device* device);
    bool AddSign(Qelm2Device* sign, const AttachedIndicator* indicator);

    struct Sign {
        Qelm2Device* device;
        const AttachedIndicator* indicator;
    };

    DeviceMap<Qelm2Device> m_devices;
    DeviceMap<SigSite> m_sigSites;
    // The MS3 and MS4 signs of m_devices by geographic address.
    std::unordered_multimap<std::string, Sign> m_signs;
};
