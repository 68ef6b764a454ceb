#pragma once
// What the writers of the signalling-side files share: the walk over the part
// of the tree the user selected, the device values they write by class, and
// the small text forms of those values.

#include "configuration/Qelm2Device.h"
#include "configuration/SignInfo.h"
#include "configuration/SignTransponder.h"
#include "export/Exportfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The selected transponders below the selected LCCs of the first selected
// control office, each level in key order. No value when no file is due: no
// control office is selected, or the first selected one has no LCC.
std::optional<std::vector<SignTransponder*>> SelectedSignTransponders(SignRcc& rcc);
// All the devices of those transponders, selected or not: about the most a
// file may hold, known without a walk over the devices.
std::size_t DeviceCount(const std::vector<SignTransponder*>& transponders);

// Calls `visit` with each selected device of the transponders in key order,
// so that a writer reads each device while the walk has just brought it in.
template <class Visit>
void ForEachSelectedDevice(const std::vector<SignTransponder*>& transponders, Visit visit)
{
    for (const SignTransponder* transponder : transponders)
        for (Qelm2Device* device : transponder->Devices())
            if (device->IsSelected())
                visit(*device);
}

// The indicator an MS3 or MS4 sign carries as its EMI settings.
struct EmiSettings {
    std::uint8_t address = 0;
    std::int32_t type = 0;
    std::string ipAddress;
    std::int32_t port = 0;
};

// The sign and indicator classes that the message-sign importers make from
// the catalogue's kinds (not the intelligent indicators).
bool IsSignOrIndicatorKind(DeviceKind kind);

// A device's kind and the settings the writers take from it; a setting its
// class lacks stays 0. A tunnel device's device type serves as its type
// number, under which the catalogue holds its TUN record.
struct SignDeviceValues {
    DeviceKind kind = DeviceKind::Node;
    std::int32_t type = 0;
    std::int32_t cieMode = 0;
    std::int32_t lineCount = 0;
    std::int32_t reducedLength = 0;
    std::int32_t confirmationTime = 0;
    std::uint8_t db1 = 0;
    std::uint8_t db2 = 0;
    EmiSettings emi; // MS3 and MS4 signs only
};
SignDeviceValues ReadSignDevice(const Qelm2Device& device);

// The catalogue's mnemonics of the types a file names, each looked up once:
// a file names a few types for many devices, and a lookup scans the whole
// catalogue.
class CatalogueTexts {
public:
    explicit CatalogueTexts(const SignInfo& catalogue) : m_catalogue(catalogue) {}

    const SignInfo& Catalogue() const { return m_catalogue; }
    const std::string& QnlMnemonic(std::int32_t type) { return Find(m_qnlMnemonics, type, &SignInfo::GetQnlMnemonic); }
    const std::string& TQ40Mnemonic(std::int32_t type)
    {
        return Find(m_tq40Mnemonics, type, &SignInfo::GetTQ40Mnemonic);
    }

private:
    using Texts = std::unordered_map<std::int32_t, std::string>;
    const std::string& Find(Texts& texts, std::int32_t type, std::string (SignInfo::*lookup)(std::int32_t) const);

    const SignInfo& m_catalogue;
    Texts m_qnlMnemonics, m_tq40Mnemonics;
};

// The label the sibling tools expect for an MS4 sign without an indicator,
// chosen by the fourth character of its QNL mnemonic.
std::string_view Ms4PlainMnemonic(const std::string& qnlMnemonic);

// The catalogue's text of a device's CIE mode; "0" for a mode outside the
// enumeration.
std::string CieModeText(std::int32_t cieMode);

// Appends "ip:port".
void AppendIpAndPort(ExportText& text, const std::string& ipAddress, std::int32_t port);
