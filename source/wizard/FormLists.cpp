// The device-list pages: each list filled from the flow's tree with the
// earlier choice preselected, the user's choice written back into the tree,
// the detail panes beside the lists, and the list clicks.

#include "wizard/FormWidgets.h"
#include "wizard/ListContent.h"
#include "wizard/mainform.h"

#include "platform/qt/ListBox.h"

#include <QSignalBlocker>

namespace {

// Walks the LCCs of the selected control offices of either tree, in key
// order.
template <class Rcc, class Visit>
void ForEachLccOfSelectedOffices(Rcc& rcc, Visit visit)
{
    for (auto* co = rcc.GetFirstControlOffice(); co; co = rcc.GetNextControlOffice())
        if (co->IsSelected())
            for (auto* lcc = co->GetFirstLcc(); lcc; lcc = co->GetNextLcc())
                visit(*lcc);
}

// Walks the transponders of the selected LCCs of the selected control
// offices of either tree, with their LCC.
template <class Rcc, class Visit>
void ForEachTransponderOfSelectedLccs(Rcc& rcc, Visit visit)
{
    ForEachLccOfSelectedOffices(rcc, [&](auto& lcc) {
        if (lcc.IsSelected())
            for (auto* tpr = lcc.GetFirstTransponder(); tpr; tpr = lcc.GetNextTransponder())
                visit(lcc, *tpr);
    });
}

} // namespace

int TFormMain::AddListItem(ListBox* list, const std::string& text, Qelm2Device* device, bool preselect)
{
    const int index = list->AddItem(text);
    m_listIndexMap[index] = device;
    if (preselect)
        list->SetSelected(index, true);
    return index;
}

bool TFormMain::LinkMatches(const Qelm2Device& device) const
{
    return device.GetIpAddress().empty() == (m_ipConfig == 0);
}

void TFormMain::FillBexorControlOfficeList(ListBox* list)
{
    const QSignalBlocker blocker(list);
    for (BexorControlOffice* co = m_bexorRcc.GetFirstControlOffice(); co; co = m_bexorRcc.GetNextControlOffice())
        AddListItem(list, co->GetElectronicAddress(), co, co->IsSelected());
}

void TFormMain::FillSignControlOfficeList(ListBox* list)
{
    const QSignalBlocker blocker(list);
    for (SignControlOffice* co = m_signRcc.GetFirstControlOffice(); co; co = m_signRcc.GetNextControlOffice())
        AddListItem(list, co->GetElectronicAddress(), co, co->IsSelected());
}

void TFormMain::FillBexorLccList(ListBox* list)
{
    const QSignalBlocker blocker(list);
    ForEachLccOfSelectedOffices(m_bexorRcc, [&](BexorLcc& lcc) {
        for (const LccItem& item : BexorLccItems(lcc, m_ipConfig))
            m_lccItemRoles[AddListItem(list, item.text, &lcc, item.preselect)] = item.role;
    });
}

void TFormMain::FillSignLccList(ListBox* list)
{
    const QSignalBlocker blocker(list);
    ForEachLccOfSelectedOffices(m_signRcc, [&](SignLcc& lcc) {
        AddListItem(list, lcc.GetElectronicAddress(), &lcc, lcc.IsSelected());
    });
}

void TFormMain::FillBexorTransponderList(ListBox* list)
{
    const QSignalBlocker blocker(list);
    ForEachTransponderOfSelectedLccs(m_bexorRcc, [&](BexorLcc& lcc, BexorTransponder& tpr) {
        if (tpr.GetLccConnection() != lcc.GetRole()) {
            // A transponder of the LCC's other role, chosen while the LCC
            // served that role, must not be exported with this one.
            tpr.SetSelected(0);
            return;
        }
        if (tpr.IsIpEnabled() == m_ipConfig)
            AddListItem(list, BothAddresses(tpr), &tpr, tpr.IsSelected());
    });
}

void TFormMain::FillSignTransponderList(ListBox* list)
{
    const QSignalBlocker blocker(list);
    ForEachTransponderOfSelectedLccs(m_signRcc, [&](SignLcc&, SignTransponder& tpr) {
        AddListItem(list, tpr.GetElectronicAddress(), &tpr, tpr.IsSelected());
    });
}

void TFormMain::FillBexorOutstationList(ListBox* list)
{
    const QSignalBlocker blocker(list);
    ForEachTransponderOfSelectedLccs(m_bexorRcc, [&](BexorLcc& lcc, BexorTransponder& tpr) {
        if (!tpr.IsSelected() || tpr.GetLccConnection() != lcc.GetRole())
            return;
        for (BexorOutstation* os = tpr.GetFirstOutstation(); os; os = tpr.GetNextOutstation())
            if (LinkMatches(*os))
                AddListItem(list, BothAddresses(*os), os, os->IsSelected());
    });
}

void TFormMain::FillSignDeviceList(ListBox* list)
{
    const QSignalBlocker blocker(list);
    ForEachTransponderOfSelectedLccs(m_signRcc, [&](SignLcc&, SignTransponder& tpr) {
        if (!tpr.IsSelected())
            return;
        for (Qelm2Device* device = tpr.GetFirstDevice(); device; device = tpr.GetNextDevice())
            if (LinkMatches(*device))
                AddListItem(list, BothAddresses(*device), device, device->IsSelected());
    });
}

Qelm2Device* TFormMain::FindSelectedDevice(ListBox* list) const
{
    for (const auto& [index, device] : m_listIndexMap)
        if (list->Selected(index))
            return device;
    return nullptr;
}

void TFormMain::CommitListSelection(ListBox* list)
{
    for (const auto& [index, device] : m_listIndexMap)
        device->SetSelected(list->Selected(index) ? 1 : 0);
}

std::uint8_t TFormMain::LccItemRole(int index) const
{
    // Roles are recorded by the LCC list's fill alone; an item of another
    // list, or none, stands for no role.
    const auto entry = m_listIndexMap.find(index);
    if (entry == m_listIndexMap.end() || !dynamic_cast<const BexorLcc*>(entry->second))
        return LccSingle;
    const auto role = m_lccItemRoles.find(index);
    return role == m_lccItemRoles.end() ? LccSingle : role->second;
}

void TFormMain::CommitLccSelection()
{
    for (const auto& entry : m_listIndexMap)
        entry.second->SetSelected(0);
    auto* lcc = dynamic_cast<BexorLcc*>(FindSelectedDevice(m_pLccListBox));
    const int current = m_pLccListBox->ItemIndex();
    if (!lcc || current < 0)
        return;
    lcc->SetSelected(1);
    lcc->SetRole(LccItemRole(current));
}

void TFormMain::ShowControlOfficeDetails()
{
    std::string elec, name, issueNumber;
    if (Qelm2Device* device = FindSelectedDevice(m_pControlOfficeListBox)) {
        elec = device->GetElectronicAddress();
        if (auto* co = dynamic_cast<BexorControlOffice*>(device); co && Flow() == WizardFlow::Kave) {
            std::int32_t issue = 0, alertRepeatTime = 0, vehicleDataReportTime = 0, faultClearance = 0,
                         faultDetection = 0, avgPeriod = 0;
            float cat1Length = 0, cat2Length = 0, cat3Length = 0;
            std::uint8_t laneGeneration = 0;
            std::string ntpServer;
            co->GetSettings(name, issue, alertRepeatTime, vehicleDataReportTime, faultClearance, faultDetection,
                            cat1Length, cat2Length, cat3Length, laneGeneration, avgPeriod, ntpServer);
            issueNumber = IntToStr(issue);
        }
    }
    SetText(m_pCoElecAddEdit, elec);
    SetText(m_pCoDetail1Edit, name);
    SetText(m_pCoIssueNoEdit, issueNumber);
}

void TFormMain::ShowLccDetails()
{
    std::string geog, elec, type, ipAddress;
    if (Qelm2Device* device = FindSelectedDevice(m_pLccListBox)) {
        elec = device->GetElectronicAddress();
        if (auto* lcc = dynamic_cast<BexorLcc*>(device); lcc && Flow() == WizardFlow::Kave) {
            geog = lcc->GetGeographicAddress();
            type = LccRoleText(LccItemRole(m_pLccListBox->ItemIndex()));
            ipAddress = lcc->GetPrimaryIpAddress();
            if (ipAddress.empty())
                ipAddress = lcc->GetSlaveIpAddress();
        }
    }
    SetText(m_pLccGeogAddEdit, geog);
    SetText(m_pLccElecAddEdit, elec);
    SetText(m_pLccTypeEdit, type);
    SetText(m_pIPAddressEdit, ipAddress);
}

void TFormMain::ShowTransponderDetails()
{
    std::string elec, geog;
    if (Qelm2Device* device = FindSelectedDevice(m_pTprListBox)) {
        elec = device->GetElectronicAddress();
        if (Flow() == WizardFlow::Kave)
            geog = device->GetGeographicAddress();
    }
    SetText(m_pTprElecAddEdit, elec);
    SetText(m_pTprGeogAddEdit, geog);
}

void TFormMain::ShowOutstationDetails()
{
    std::string elec, geog, commFlagText, offsetText;
    if (Qelm2Device* device = FindSelectedDevice(m_pDevListBox)) {
        elec = device->GetElectronicAddress();
        geog = device->GetGeographicAddress();
        if (auto* os = dynamic_cast<BexorOutstation*>(device)) {
            std::uint8_t commFlag = 0, outstationDefaults = 0;
            std::int32_t reportingOffset = 0;
            std::string description;
            os->GetDetails(commFlag, reportingOffset, description, outstationDefaults);
            commFlagText = commFlag ? "true" : "false";
            offsetText = IntToStr(reportingOffset);
        }
    }
    SetText(m_pElecAddEdit, elec);
    SetText(m_pGeogAddEdit, geog);
    SetText(m_pDetail1Edit, commFlagText);
    SetText(m_pDetail2Edit, offsetText);
}

void TFormMain::ShowSignDetails()
{
    std::string elec, geog;
    SignPaneValues values;
    if (Qelm2Device* device = FindSelectedDevice(m_pDevListBox)) {
        elec = device->GetElectronicAddress();
        geog = device->GetGeographicAddress();
        values = SignPaneValuesOf(*device, *m_pSignInfo);
    }
    SetText(m_pElecAddEdit, elec);
    SetText(m_pGeogAddEdit, geog);
    SetText(m_pDetail1Edit, values.type);
    SetText(m_pDetail2Edit, values.mnemonic);
}

void TFormMain::m_pControlOfficeListBoxClick()
{
    ShowControlOfficeDetails();
    UpdateNavigationButtons();
}

void TFormMain::m_pLccListBoxClick()
{
    ShowLccDetails();
    UpdateNavigationButtons();
}

void TFormMain::m_pTprListBoxClick()
{
    ShowTransponderDetails();
    UpdateNavigationButtons();
}

void TFormMain::m_pDevListBoxClick()
{
    if (Flow() == WizardFlow::Kave)
        ShowOutstationDetails();
    else
        ShowSignDetails();
    UpdateNavigationButtons();
}
