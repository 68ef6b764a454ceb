// The backward half of the page flow and its guard: Back on each page, when
// Back and Next are enabled, and the list refills that Back and Next share.

#include "wizard/FormWidgets.h"
#include "wizard/mainform.h"

#include "platform/qt/ListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/RadioGroup.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// A file-name edit lets Next go on when it names what its page needs, a file
// or the folder of a new one, and also when its path cannot be used at all,
// so that Next can say why.
bool CanGoOn(const QLineEdit* edit, bool newFile)
{
    if (!CharactersOutsideWindows1252(edit->text()).empty())
        return true;
    const std::string path = EditText(edit);
    return newFile ? DirectoryExists(ExtractFileDir(path)) : FileExists(path);
}

} // namespace

void TFormMain::m_pButtonBackClick()
{
    const WizardFlow flow = Flow();
    switch (ActivePageIndex()) {
    case PageTQ40Mode:
        m_configType = ConfigType::NotChosen;
        ClearTrees();
        ShowPage(PageToolChoice);
        break;
    case PageVersionOrSource:
        if (m_configType == ConfigType::TQ40) {
            m_tq40Mode = TQ40Mode::NotChosen;
            ShowPage(PageTQ40Mode);
        } else {
            m_configType = ConfigType::NotChosen;
            ClearTrees();
            ShowPage(PageToolChoice);
        }
        break;
    case PageLinkOrMss:
        if (flow == WizardFlow::Rdk) {
            m_tq40Mode = TQ40Mode::NotChosen;
            ShowPage(PageTQ40Mode);
        } else {
            ShowPage(PageVersionOrSource);
        }
        break;
    case PageImport:
        // BEXOR 3 and 4 skip the link page on the way forward.
        ShowPage(flow == WizardFlow::Kave && (m_bexorVersion == 3 || m_bexorVersion == 4) ? PageVersionOrSource
                                                                                           : PageLinkOrMss);
        break;
    case PageControlOffice:
        CommitListSelection(m_pControlOfficeListBox);
        DeleteTempFile();
        ShowPage(PageImport);
        break;
    case PageLcc:
        CommitListSelection(m_pLccListBox);
        RefillControlOfficeList();
        ShowPage(PageControlOffice);
        break;
    case PageTransponder:
        CommitListSelection(m_pTprListBox);
        RefillLccList();
        ShowPage(PageLcc);
        break;
    case PageDevices:
        CommitListSelection(m_pDevListBox);
        RefillTransponderList();
        ShowPage(PageTransponder);
        break;
    case PageExport:
        RefillDeviceList();
        ShowPage(PageDevices);
        break;
    case PageExportIp:
        m_listIndexMap.clear();
        m_pDevListBox->Clear();
        ShowPage(PageExport);
        break;
    default:
        return;
    }
    UpdateNavigationButtons();
}

void TFormMain::ClearTrees()
{
    // The map points into the trees, so it goes first.
    m_listIndexMap.clear();
    m_signRcc.Clear();
    m_bexorRcc.Clear();
}

void TFormMain::RefillList(ListBox* list, void (TFormMain::*kaveFill)(ListBox*),
                           void (TFormMain::*signFill)(ListBox*))
{
    m_listIndexMap.clear();
    list->Clear();
    (this->*(Flow() == WizardFlow::Kave ? kaveFill : signFill))(list);
}

void TFormMain::RefillControlOfficeList()
{
    RefillList(m_pControlOfficeListBox, &TFormMain::FillBexorControlOfficeList,
               &TFormMain::FillSignControlOfficeList);
    ShowControlOfficeDetails();
}

void TFormMain::RefillLccList()
{
    RefillList(m_pLccListBox, &TFormMain::FillBexorLccList, &TFormMain::FillSignLccList);
    ShowLccDetails();
}

void TFormMain::RefillTransponderList()
{
    RefillList(m_pTprListBox, &TFormMain::FillBexorTransponderList, &TFormMain::FillSignTransponderList);
    ShowTransponderDetails();
}

void TFormMain::RefillDeviceList()
{
    RefillList(m_pDevListBox, &TFormMain::FillBexorOutstationList, &TFormMain::FillSignDeviceList);
    if (Flow() == WizardFlow::Kave)
        ShowOutstationDetails();
    else
        ShowSignDetails();
}

void TFormMain::UpdateNavigationButtons()
{
    const WizardFlow flow = Flow();
    bool back = true;
    bool next = false;
    switch (ActivePageIndex()) {
    case PageToolChoice:
        back = false;
        next = m_pConfigRadioGroup->ItemIndex() >= 0;
        break;
    case PageTQ40Mode:
        back = !m_switchGiven;
        next = m_pTQ40ModeRadioGroup->ItemIndex() >= 0;
        break;
    case PageVersionOrSource:
        // The TQ40 modes came here from the mode page, which is always there
        // to go back to.
        back = m_configType == ConfigType::TQ40 || !m_switchGiven;
        next = (flow == WizardFlow::Kave ? m_pBexorVerRadioGroup : m_pInputSourceRadioGroup)->ItemIndex() >= 0;
        break;
    case PageLinkOrMss:
        if (flow == WizardFlow::Vetra && m_inputSource == InputSource::TextFiles)
            next = CanGoOn(m_pMSSEdit, false);
        else
            next = m_pConfigTypeRadioGroup->ItemIndex() >= 0;
        break;
    case PageImport:
        next = CanGoOn(m_pFileEdit, false);
        break;
    case PageControlOffice:
        next = m_pControlOfficeListBox->SelCount() > 0;
        break;
    case PageLcc:
        next = m_pLccListBox->SelCount() > 0;
        SetRowVisible(m_pIPAddressLabel, m_pIPAddressEdit, IsLccIpMode());
        break;
    case PageTransponder:
        next = m_pTprListBox->SelCount() > 0;
        break;
    case PageDevices:
        next = m_pDevListBox->SelCount() > 0;
        break;
    case PageExport:
        next = CanGoOn(m_pExportFileEdit, true);
        break;
    case PageExportIp:
        next = CanGoOn(m_pExportIPFileEdit, true);
        break;
    case PageFinish:
        back = false;
        next = true;
        m_pButtonNext->setText(QStringLiteral("&Finish"));
        SetHint(m_pButtonNext, "Click \"Finish\" to update the parent application and exit or \"Close\" to exit "
                               "without updating.");
        break;
    default:
        return;
    }
    m_pButtonBack->setEnabled(back);
    m_pButtonNext->setEnabled(next);
}

void TFormMain::keyPressEvent(QKeyEvent* event)
{
    // Next is the default button on every page, Finish on the last; Close
    // is the cancel button and asks first. A focused button takes Enter
    // itself.
    QPushButton* button = nullptr;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            button = m_pButtonNext;
        else if (event->key() == Qt::Key_Escape)
            button = m_pButtonClose;
    }
    if (!button) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (button->isEnabled() && button->isVisible())
        button->click();
}

void TFormMain::allUserClick()
{
    UpdateNavigationButtons();
}
