#include "import/FormImport.h"

#include "configuration/Conversions.h"
#include "configuration/HandOver.h"
#include "configuration/SignInfo.h"
#include "import/DeviceColumns.h"
#include "import/SignTreeImport.h"
#include "platform/SysUtils.h"

#include <memory>

namespace {

constexpr char kSiteData[] = "Site Data";
constexpr char kSigSites[] = "tblSIGSites";

// Characters `first` (counted from 1) to `first + count - 1` of the text, as
// far as it reaches; empty when the text ends before them.
std::string Piece(const std::string& text, std::size_t first, std::size_t count)
{
    return first <= text.size() ? text.substr(first - 1, count) : std::string();
}

// The place of a "Site Data" device: the four address bytes cut from the
// electronic address by position, "ccc/l/ttt/ddd" (the separators are not
// looked at), and the site.
DevicePlace SiteDataPlace(const std::string& electronicAddress, const std::string& site)
{
    DevicePlace place;
    place.controlOffice = OctalTextToByte(Piece(electronicAddress, 1, 3));
    place.lcc = static_cast<std::uint8_t>(StrToInt(Piece(electronicAddress, 5, 1)));
    place.transponder = OctalTextToByte(Piece(electronicAddress, 7, 3));
    place.device = OctalTextToByte(Piece(electronicAddress, 11, 3));
    place.geographicAddress = site;
    return place;
}

struct SiteDataColumns : ColumnList {
    TableColumn type{*this, "Type"};
    TableColumn electronicAddress{*this, "Electronic Address"};
    IpSettingsColumns ip{*this, true};
    TableColumn site{*this, "Site"};
};

struct SigSiteColumns : ColumnList {
    DevicePlaceColumns place{*this, false};
    TableColumn intelligentInd{*this, "IntelligentInd"};
    IpSettingsColumns ip{*this, false};
};

} // namespace

void FormImport::ImportMessageSigns()
{
    SiteDataColumns columns;
    if (!BeginTable(kSiteData, true) || !HasColumns(kSiteData, columns))
        return;

    std::string unknownTypes;
    for (; !m_pADOTable->Eof(); m_pADOTable->Next()) {
        const std::int32_t type = ReadInteger(columns.type);
        const std::string electronicAddress = ReadText(columns.electronicAddress);
        const RowIpSettings ip = columns.ip.Read();
        const std::string site = ReadText(columns.site);

        const DevicePlace place = SiteDataPlace(electronicAddress, site);
        FindOrAddSignTransponder(m_signRcc, place);
        const bool known = AddCatalogueDevice(m_signRcc, *m_pSignInfo, type, place, [&](Qelm2Device& device) {
            device.SetIpSettings(ip.ipAddress, ip.port, ip.gateway, "");
        });
        if (!known)
            unknownTypes += "MSS Entry Error - Unknown message type: " + IntToStr(type) + " in Site Data \n\r";
    }
    if (!unknownTypes.empty())
        ShowImportError(unknownTypes);
}

void FormImport::ImportSignalSites()
{
    SigSiteColumns columns;
    if (!BeginTable(kSigSites, true) || !HasColumns(kSigSites, columns))
        return;

    for (; !m_pADOTable->Eof(); m_pADOTable->Next()) {
        const DevicePlace place = columns.place.Read();
        const RowIpSettings ip = columns.ip.Read();
        const bool intelligent = ReadFlag(columns.intelligentInd) != 0;

        // Parents created here have no geographic address.
        FindOrAddSignTransponder(m_signRcc, DevicePlace {place.controlOffice, place.lcc, place.transponder, 0, ""});
        auto site = std::make_unique<SigSite>(place.controlOffice, place.lcc, place.transponder, 0,
                                              place.geographicAddress);
        site->SetIntelligentInd(intelligent);
        site->SetIpSettings(ip.ipAddress, 0, ip.gateway, "");
        HandOver(m_signRcc, &SignRcc::AddSigSite, std::move(site));
    }
}
