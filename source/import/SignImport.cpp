#include "import/FormImport.h"

#include "configuration/Conversions.h"
#include "configuration/HandOver.h"
#include "configuration/SignInfo.h"
#include "import/ColumnValues.h"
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

} // namespace

DevicePlace FormImport::ReadDevicePlace(bool withDevice)
{
    DevicePlace place;
    place.controlOffice = ReadOctal(*m_pADOTable, "COAddress");
    place.lcc = ReadLccNumber(*m_pADOTable, "LCCDevAddress");
    place.transponder = ReadOctal(*m_pADOTable, "TPRDevAddress");
    if (withDevice)
        place.device = ReadOctal(*m_pADOTable, "DevAddress");
    place.geographicAddress = ReadText(*m_pADOTable, "GeogAddress");
    return place;
}

FormImport::RowIpSettings FormImport::ReadRowIpSettings(bool withPort)
{
    RowIpSettings ip;
    if (AdoField* address = m_pADOTable->FindField("IPAddress")) {
        ip.ipAddress = address->AsString();
        if (withPort)
            ip.port = ReadInteger(*m_pADOTable, "PortNo");
        AdoField* gateway = m_pADOTable->FindField("Gateway");
        ip.gateway = gateway ? gateway->AsString() : "0.0.0.0";
    }
    return ip;
}

bool FormImport::HasPortColumnWithIpAddress(const std::string& tableName)
{
    return !m_pADOTable->FindField("IPAddress") || HasColumns(tableName, {"PortNo"});
}

void FormImport::ImportMessageSigns()
{
    if (!BeginTable(kSiteData, true))
        return;
    if (!HasColumns(kSiteData, {"Type", "Electronic Address"}) || !HasPortColumnWithIpAddress(kSiteData)
        || !HasColumns(kSiteData, {"Site"}))
        return;

    std::string unknownTypes;
    for (; !m_pADOTable->Eof(); m_pADOTable->Next()) {
        const std::int32_t type = ReadInteger(*m_pADOTable, "Type");
        const std::string electronicAddress = ReadText(*m_pADOTable, "Electronic Address");
        const RowIpSettings ip = ReadRowIpSettings(true);
        const std::string site = ReadText(*m_pADOTable, "Site");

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
    if (!BeginTable(kSigSites, true))
        return;
    if (!HasColumns(kSigSites, {"COAddress", "LCCDevAddress", "TPRDevAddress", "GeogAddress", "IntelligentInd"}))
        return;

    for (; !m_pADOTable->Eof(); m_pADOTable->Next()) {
        const DevicePlace place = ReadDevicePlace(false);
        const RowIpSettings ip = ReadRowIpSettings(false);
        const bool intelligent = m_pADOTable->FieldByName("IntelligentInd").AsBoolean();

        // Parents created here have no geographic address.
        FindOrAddSignTransponder(m_signRcc, DevicePlace {place.controlOffice, place.lcc, place.transponder, 0, ""});
        auto site = std::make_unique<SigSite>(place.controlOffice, place.lcc, place.transponder, 0,
                                              place.geographicAddress);
        site->SetIntelligentInd(intelligent);
        site->SetIpSettings(ip.ipAddress, 0, ip.gateway, "");
        HandOver(m_signRcc, &SignRcc::AddSigSite, std::move(site));
    }
}
