// The form's start-up, its wizard state and the configuration of the pages
// for the chosen tool. The controls are built in FormControls.cpp, the list
// pages live in FormLists.cpp, the page flow in FormNext.cpp and
// FormNavigation.cpp, files and the parent tool in FormFiles.cpp.

#include "wizard/mainform.h"

#include "configuration/Conversions.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/RadioGroup.h"
#include "wizard/FormWidgets.h"
#include "wizard/PageTexts.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>

TFormMain::TFormMain(QWidget* owner, SignInfo* signInfo, const std::string& catalogueFolder)
    : QWidget(owner), FormImport(signInfo)
{
    CreateControls(this);
    ConnectEvents();
    m_pADOConnection->SetLoginPrompt(false);
    if (!m_pSignInfo->Load(catalogueFolder))
        TerminateApplication();
}

TFormMain::~TFormMain()
{
    // The map points into the trees, so it goes first.
    m_listIndexMap.clear();
}

void TFormMain::FormCreate(const std::vector<std::string>& arguments)
{
    std::string option = arguments.empty() ? std::string() : arguments.front();
    ToUpper(option);
    m_switchGiven = true;
    if (option == "/VETRA") {
        m_configType = ConfigType::Vetra;
    } else if (option == "/KAVE") {
        m_configType = ConfigType::Kave;
    } else if (option == "/NARDEL") {
        m_configType = ConfigType::Nardel;
    } else if (option == "/TQ40") {
        m_configType = ConfigType::TQ40;
        m_tq40Mode = TQ40Mode::NotChosen;
    } else {
        m_configType = ConfigType::NotChosen;
        m_switchGiven = false;
    }

    if (m_configType == ConfigType::NotChosen)
        ShowPage(PageToolChoice);
    else if (m_configType == ConfigType::TQ40)
        ShowPage(PageTQ40Mode);
    else
        ShowPage(PageVersionOrSource);
    ConfigurePagesForType();
    UpdateNavigationButtons();
}

void TFormMain::SetStatusText(const std::string& text)
{
    m_pStatusBar->showMessage(AnsiToQString(text));
}

void TFormMain::SetCaption(const std::string& caption)
{
    setWindowTitle(AnsiToQString(caption));
}

NavigationState TFormMain::GetNavigationState() const
{
    return {m_pButtonNext->isEnabled(), m_pButtonBack->isEnabled(), m_pButtonClose->isEnabled()};
}

void TFormMain::SetNavigationState(const NavigationState& state)
{
    m_pButtonNext->setEnabled(state.next);
    m_pButtonBack->setEnabled(state.back);
    m_pButtonClose->setEnabled(state.close);
}

void TFormMain::TerminateApplication()
{
    m_terminateRequested = true;
    // exit(), unlike quit(), leaves the loop without sending close events.
    QCoreApplication::exit(0);
}

WizardFlow TFormMain::Flow() const
{
    switch (m_configType) {
    case ConfigType::Kave:
        return WizardFlow::Kave;
    case ConfigType::Vetra:
    case ConfigType::Nardel:
        return WizardFlow::Vetra;
    case ConfigType::TQ40:
        switch (m_tq40Mode) {
        case TQ40Mode::RdkDevices:
            return WizardFlow::Rdk;
        case TQ40Mode::Kave:
            return WizardFlow::Kave;
        case TQ40Mode::Vetra:
            return WizardFlow::Vetra;
        default:
            return WizardFlow::None;
        }
    default:
        return WizardFlow::None;
    }
}

int TFormMain::ActivePageIndex() const
{
    return m_pQelm2PageControl->currentIndex();
}

void TFormMain::ShowPage(int index)
{
    m_pQelm2PageControl->setCurrentIndex(index);
}

bool TFormMain::IsLccIpMode() const
{
    return m_configType == ConfigType::Kave && m_bexorVersion == 8 && m_ipConfig == 1;
}

void TFormMain::ConfigurePagesForType()
{
    if (m_configType == ConfigType::NotChosen) {
        m_pConfigRadioGroup->SetItemIndex(0);
        SetText(m_pFinishLabel2, "Please select the Close or Finish button to close the application.");
        return;
    }
    if (m_configType == ConfigType::TQ40 && m_tq40Mode == TQ40Mode::NotChosen) {
        m_pTQ40ModeRadioGroup->SetItemIndex(0);
        return;
    }
    const WizardFlow flow = Flow();
    if (flow != WizardFlow::None)
        ConfigureFlowPages(flow);
}

void TFormMain::ConfigureFlowPages(WizardFlow flow)
{
    const bool kave = flow == WizardFlow::Kave;
    const bool vetra = flow == WizardFlow::Vetra;
    ApplyPageTexts(PageTextsFor(kave ? PageTextSet::KaveFlow : vetra ? PageTextSet::VetraFlow : PageTextSet::RdkFlow));

    // Page 2: the BEXOR version for KAVE, the input source for Vetra; the RDK
    // flow skips the page.
    m_pBexorVerRadioGroup->setVisible(kave);
    m_pInputSourceRadioGroup->setVisible(vetra);
    if (kave)
        m_pBexorVerRadioGroup->SetItemIndex(3);
    if (vetra)
        m_pInputSourceRadioGroup->SetItemIndex(0);

    // Page 3: the link type; the Vetra flow also keeps the MSS file ready,
    // and Next on page 2 hides one of the two.
    m_pConfigTypeRadioGroup->show();
    m_pConfigTypeRadioGroup->SetItemIndex(0);
    m_pMSSImportGroup->setVisible(vetra);
    if (vetra)
        SetText(m_pMSSEdit, m_defaultFileText);

    // Page 4: the database, or DEVICE.SIG in the Vetra flow.
    SetText(m_pFileEdit, m_defaultFileText);

    // Pages 5 to 8: the lists and their panes.
    SetRowVisible(m_pCoDetail1Label, m_pCoDetail1Edit, kave);
    SetRowVisible(m_pCoIssueNoLabel, m_pCoIssueNoEdit, kave);

    m_pLccListBox->SetMultiSelect(false);
    SetRowVisible(m_pLccGeogAddLabel, m_pLccGeogAddEdit, kave);
    SetRowVisible(m_pLccTypeLabel, m_pLccTypeEdit, kave);
    SetRowVisible(m_pIPAddressLabel, m_pIPAddressEdit, kave && IsLccIpMode());

    m_pTprListBox->SetMultiSelect(kave);
    SetRowVisible(m_pTprGeogAddLabel, m_pTprGeogAddEdit, kave);

    // Pages 9 and 10: the export files.
    SetText(m_pExportFileEdit, m_defaultFileText);
    if (!kave)
        SetText(m_pExportIPFileEdit, m_defaultFileText);
}

void TFormMain::ApplyPageTexts(const PageTexts& texts)
{
    // A text the set leaves out stays as it stands.
    const auto label = [](QLabel* label, const char* text) {
        if (text)
            SetText(label, text);
    };
    const auto caption = [](QGroupBox* group, const char* text) {
        if (text)
            SetBoxCaption(group, text);
    };
    const auto hint = [](QWidget* widget, const char* text) {
        if (text)
            SetHint(widget, text);
    };
    label(m_pLabelBexorVers, texts.versionOrSourcePrompt);
    label(m_pConfigTypeMSSLabel, texts.linkOrMssPrompt);
    hint(m_pMSSEdit, texts.mssEditHint);
    label(m_pFileImportLabel, texts.importPrompt);
    caption(m_pImportGroup, texts.importCaption);
    hint(m_pFileEdit, texts.importEditHint);
    label(m_pTprLabel, texts.transponderPrompt);
    label(m_pOsLabel, texts.devicePrompt);
    caption(m_pDeviceGroupBox, texts.devicePaneCaption);
    label(m_pDetail1Label, texts.detail1Label);
    label(m_pDetail2Label, texts.detail2Label);
}
