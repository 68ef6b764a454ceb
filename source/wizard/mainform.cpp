#include "wizard/mainform.h"

#include "configuration/Conversions.h"
#include "export/SignExport.h"
#include "platform/qt/ControlSizes.h"
#include "platform/qt/EditFocus.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/RadioGroup.h"
#include "wizard/FormWidgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr const char* BrowseFileHint = "Select browse button to search for file.";
constexpr const char* ExportEditHint = "This is the directory in which the export file will be placed.";
constexpr const char* BrowseFolderHint = "Select browse button to search for directory.";

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* NewLabel(const char* name, const std::string& text, QWidget* parent)
{
    auto* label = Named(new QLabel(AnsiToQString(text), parent), name);
    label->setWordWrap(true);
    return label;
}

// A push button that Enter presses while it has the focus, as Space does;
// outside a dialog Qt leaves Enter to the default button, which a plain
// window has none of.
QPushButton* NewButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setAutoDefault(true);
    return button;
}

QPushButton* NewBrowseButton(const char* name, const char* hint, QWidget* parent)
{
    auto* button = NewButton(name, QStringLiteral("Bro&wse"), parent);
    SetHint(button, hint);
    return button;
}

// A captioned group holding a file-name edit and its browse button.
QGroupBox* NewFileGroup(const char* name, const std::string& caption, QLineEdit* edit, QPushButton* browse,
                        QWidget* parent)
{
    auto* group = Named(new QGroupBox(AnsiToQString(caption), parent), name);
    auto* layout = new QHBoxLayout(group);
    SelectWholeTextOnFocus(edit);
    edit->setParent(group);
    browse->setParent(group);
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    return group;
}

// A page of the stack: its controls from the top, the rest left empty.
QVBoxLayout* PageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop);
    return layout;
}

// A read-only detail pane: rows of a label and an edit, as tall as the rows
// it shows.
class DetailPane {
public:
    DetailPane(QGroupBox* group) : m_layout(new QGridLayout(group)), m_group(group)
    {
        group->setEnabled(false);
        group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }

    QLineEdit* AddRow(const char* labelName, const char* labelText, const char* editName, QLabel*& label)
    {
        const int row = m_layout->rowCount();
        label = NewLabel(labelName, labelText, m_group);
        label->setWordWrap(false);
        auto* edit = Named(new QLineEdit(m_group), editName);
        edit->setReadOnly(true);
        FitDetailEdit(edit);
        m_layout->addWidget(label, row, 0);
        m_layout->addWidget(edit, row, 1);
        return edit;
    }

private:
    QGridLayout* m_layout;
    QGroupBox* m_group;
};

// A list page: the prompt above, the list on the left, its pane on the right.
QVBoxLayout* ListPageLayout(QWidget* page, QLabel* prompt, ListBox* list, QGroupBox* pane)
{
    auto* layout = PageLayout(page);
    layout->addWidget(prompt);
    auto* row = new QHBoxLayout;
    FitDeviceList(list);
    row->addWidget(list);
    auto* paneColumn = new QVBoxLayout;
    paneColumn->addWidget(pane);
    paneColumn->addStretch();
    row->addLayout(paneColumn, 1);
    layout->addLayout(row, 1);
    return layout;
}

std::string BothAddresses(const Qelm2Device& device)
{
    return device.GetElectronicAddress() + "  " + device.GetGeographicAddress();
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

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

TFormMain::TFormMain(QWidget* owner, SignInfo* signInfo, const std::string& catalogueFolder)
    : QWidget(owner), FormImport(signInfo)
{
    CreateControls();
    m_pOpenDialog = std::make_unique<QtFileDialog>(QtFileDialog::Mode::Open, this);
    m_pSaveDialog = std::make_unique<QtFileDialog>(QtFileDialog::Mode::Save, this);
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

void TFormMain::CreateControls()
{
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    m_pQelm2PageControl = Named(new QStackedWidget(this), "m_pQelm2PageControl");
    CreateToolPages();
    CreateFilePages();
    CreateListPages();
    CreateExportPages();

    m_pVersionLabel = NewLabel("m_pVersionLabel", "Version: 1.21", this);
    m_pVersionLabel->setWordWrap(false);
    m_pButtonClose = NewButton("m_pButtonClose", QStringLiteral("&Close"), this);
    m_pButtonBack = NewButton("m_pButtonBack", QStringLiteral("< &Back"), this);
    SetHint(m_pButtonBack, "Select back button to move to previous screen.");
    m_pButtonBack->setEnabled(false);
    m_pButtonNext = NewButton("m_pButtonNext", QStringLiteral("&Next >"), this);
    SetHint(m_pButtonNext, "Select next button to move onto next screen.");
    QFont bold = m_pButtonNext->font();
    bold.setBold(true);
    m_pButtonNext->setFont(bold);
    m_pButtonNext->setEnabled(false);
    m_pStatusBar = Named(new QStatusBar(this), "m_pStatusBar");
    m_pStatusBar->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pVersionLabel);
    buttons->addStretch();
    buttons->addWidget(m_pButtonClose);
    buttons->addWidget(m_pButtonBack);
    buttons->addWidget(m_pButtonNext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pQelm2PageControl, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_pStatusBar);

    // Larger where the font needs more room.
    setMinimumSize(QSize(460, 300).expandedTo(layout->minimumSize()));
    resize(QSize(466, 305).expandedTo(minimumSize()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TFormMain::CreateToolPages()
{
    m_pTabNoSwitch = Named(new QWidget, "m_pTabNoSwitch");
    m_pWelcomeLabel = NewLabel("m_pWelcomeLabel",
                               "Please specify which configuration type you would like to generate:", m_pTabNoSwitch);
    m_pConfigRadioGroup = Named(new RadioGroup(" Select Configuration Type ", {"KAVE", "Vetra", "Nardel", "TQ40 RDK"},
                                               m_pTabNoSwitch),
                                "m_pConfigRadioGroup");
    auto* layout = PageLayout(m_pTabNoSwitch);
    layout->addWidget(m_pWelcomeLabel);
    layout->addWidget(m_pConfigRadioGroup);
    m_pQelm2PageControl->addWidget(m_pTabNoSwitch);

    m_pTabTQ40Mode = Named(new QWidget, "m_pTabTQ40Mode");
    m_pLabelTQ40Mode = NewLabel("m_pLabelTQ40Mode",
                                "Please specify which TQ40 RDK configuration type you would like to generate:",
                                m_pTabTQ40Mode);
    m_pTQ40ModeRadioGroup = Named(
        new RadioGroup(" Select TQ40 RDK Configuration Type ", {"TQ40 RDK", "KAVE", "Vetra"}, m_pTabTQ40Mode),
        "m_pTQ40ModeRadioGroup");
    layout = PageLayout(m_pTabTQ40Mode);
    layout->addWidget(m_pLabelTQ40Mode);
    layout->addWidget(m_pTQ40ModeRadioGroup);
    m_pQelm2PageControl->addWidget(m_pTabTQ40Mode);

    // The version and the input source share their place; one is shown.
    m_pTabVerSwitch = Named(new QWidget, "m_pTabVerSwitch");
    m_pLabelBexorVers =
        NewLabel("m_pLabelBexorVers", "Please select the required version of BEXOR:", m_pTabVerSwitch);
    m_pBexorVerRadioGroup = Named(new RadioGroup(" BEXOR Version ",
                                                 {"BEXOR 3.x", "BEXOR 4.x", "BEXOR 6.x", "BEXOR 8.x"}, m_pTabVerSwitch),
                                  "m_pBexorVerRadioGroup");
    m_pInputSourceRadioGroup = Named(
        new RadioGroup("Input Data Source ", {"WEX Site Data", "RAV TILM Site Data"}, m_pTabVerSwitch),
        "m_pInputSourceRadioGroup");
    layout = PageLayout(m_pTabVerSwitch);
    layout->addWidget(m_pLabelBexorVers);
    layout->addWidget(m_pBexorVerRadioGroup);
    layout->addWidget(m_pInputSourceRadioGroup);
    m_pQelm2PageControl->addWidget(m_pTabVerSwitch);
}

void TFormMain::CreateFilePages()
{
    m_pTabConfigTypeSelect = Named(new QWidget, "m_pTabConfigTypeSelect");
    m_pConfigTypeMSSLabel = NewLabel("m_pConfigTypeMSSLabel", LinkTypePrompt, m_pTabConfigTypeSelect);
    m_pConfigTypeRadioGroup = Named(new RadioGroup("Configuration Type ", {"RS485", "IP"}, m_pTabConfigTypeSelect),
                                    "m_pConfigTypeRadioGroup");
    m_pMSSEdit = Named(new QLineEdit, "m_pMSSEdit");
    SetHint(m_pMSSEdit, "This edit box requires the path directory and file name of the database.");
    m_pMSSBrowseButton = NewBrowseButton("m_pMSSBrowseButton", BrowseFileHint, nullptr);
    m_pMSSImportGroup =
        NewFileGroup("m_pMSSImportGroup", "MSS File ", m_pMSSEdit, m_pMSSBrowseButton, m_pTabConfigTypeSelect);
    auto* layout = PageLayout(m_pTabConfigTypeSelect);
    layout->addWidget(m_pConfigTypeMSSLabel);
    layout->addWidget(m_pConfigTypeRadioGroup);
    layout->addWidget(m_pMSSImportGroup);
    m_pQelm2PageControl->addWidget(m_pTabConfigTypeSelect);

    m_pTabImportSelect = Named(new QWidget, "m_pTabImportSelect");
    m_pFileImportLabel = NewLabel("m_pFileImportLabel", "", m_pTabImportSelect);
    m_pFileEdit = Named(new QLineEdit, "m_pFileEdit");
    m_pImportBrowseButton = NewBrowseButton("m_pImportBrowseButton", BrowseFileHint, nullptr);
    m_pImportGroup = NewFileGroup("m_pImportGroup", "", m_pFileEdit, m_pImportBrowseButton, m_pTabImportSelect);
    layout = PageLayout(m_pTabImportSelect);
    layout->addWidget(m_pFileImportLabel);
    layout->addWidget(m_pImportGroup);
    m_pQelm2PageControl->addWidget(m_pTabImportSelect);
}

void TFormMain::CreateListPages()
{
    m_pTabCoSelect = Named(new QWidget, "m_pTabCoSelect");
    m_pCoLabel = NewLabel("m_pCoLabel", "Please select which Control Office you wish to import:", m_pTabCoSelect);
    m_pControlOfficeListBox = Named(new ListBox(m_pTabCoSelect), "m_pControlOfficeListBox");
    SetHint(m_pControlOfficeListBox, "Click to select the Control office.");
    m_pCoGroupBox = Named(new QGroupBox(QStringLiteral(" Control Office Details "), m_pTabCoSelect), "m_pCoGroupBox");
    DetailPane coPane(m_pCoGroupBox);
    m_pCoElecAddEdit = coPane.AddRow("m_pCoElecAddLabel", "Electronic Address:", "m_pCoElecAddEdit", m_pCoElecAddLabel);
    m_pCoDetail1Edit = coPane.AddRow("m_pCoDetail1Label", "Name:", "m_pCoDetail1Edit", m_pCoDetail1Label);
    m_pCoIssueNoEdit = coPane.AddRow("m_pCoIssueNoLabel", "Issue Number:", "m_pCoIssueNoEdit", m_pCoIssueNoLabel);
    ListPageLayout(m_pTabCoSelect, m_pCoLabel, m_pControlOfficeListBox, m_pCoGroupBox);
    m_pQelm2PageControl->addWidget(m_pTabCoSelect);

    m_pTabLccSelect = Named(new QWidget, "m_pTabLccSelect");
    m_pLccLabel = NewLabel("m_pLccLabel", "Please select which LCC you wish to import:", m_pTabLccSelect);
    m_pLccListBox = Named(new ListBox(m_pTabLccSelect), "m_pLccListBox");
    SetHint(m_pLccListBox, "Click to select the LCC.");
    m_pLccGroupBox = Named(new QGroupBox(QStringLiteral(" LCC Details "), m_pTabLccSelect), "m_pLccGroupBox");
    DetailPane lccPane(m_pLccGroupBox);
    m_pLccGeogAddEdit =
        lccPane.AddRow("m_pLccGeogAddLabel", "Geographic Address:", "m_pLccGeogAddEdit", m_pLccGeogAddLabel);
    m_pLccElecAddEdit =
        lccPane.AddRow("m_pLccElecAddLabel", "Electronic Address:", "m_pLccElecAddEdit", m_pLccElecAddLabel);
    m_pLccTypeEdit = lccPane.AddRow("m_pLccTypeLabel", "LCC Type:", "m_pLccTypeEdit", m_pLccTypeLabel);
    m_pIPAddressEdit = lccPane.AddRow("m_pIPAddressLabel", "IP Address:", "m_pIPAddressEdit", m_pIPAddressLabel);
    ListPageLayout(m_pTabLccSelect, m_pLccLabel, m_pLccListBox, m_pLccGroupBox);
    m_pQelm2PageControl->addWidget(m_pTabLccSelect);

    m_pTabTprSelect = Named(new QWidget, "m_pTabTprSelect");
    m_pTprLabel = NewLabel("m_pTprLabel", "", m_pTabTprSelect);
    m_pTprListBox = Named(new ListBox(m_pTabTprSelect), "m_pTprListBox");
    SetHint(m_pTprListBox,
            "Click to select the Transponder. If more than one selection is required use the CTRL or SHIFT key.");
    m_pTprGroupBox = Named(new QGroupBox(QStringLiteral(" Transponder Details "), m_pTabTprSelect), "m_pTprGroupBox");
    DetailPane tprPane(m_pTprGroupBox);
    m_pTprElecAddEdit =
        tprPane.AddRow("m_pTprElecAddLabel", "Electronic Address:", "m_pTprElecAddEdit", m_pTprElecAddLabel);
    m_pTprGeogAddEdit =
        tprPane.AddRow("m_pTprGeogAddLabel", "Geographic Address:", "m_pTprGeogAddEdit", m_pTprGeogAddLabel);
    ListPageLayout(m_pTabTprSelect, m_pTprLabel, m_pTprListBox, m_pTprGroupBox);
    m_pQelm2PageControl->addWidget(m_pTabTprSelect);

    m_pTabOsSelect = Named(new QWidget, "m_pTabOsSelect");
    m_pOsLabel = NewLabel("m_pOsLabel", "", m_pTabOsSelect);
    m_pDevListBox = Named(new ListBox(m_pTabOsSelect), "m_pDevListBox");
    m_pDevListBox->SetMultiSelect(true);
    SetHint(m_pDevListBox,
            "Click to select the Outstation. If more than one selection is required use the CTRL or SHIFT key.");
    m_pDeviceGroupBox = Named(new QGroupBox(m_pTabOsSelect), "m_pDeviceGroupBox");
    DetailPane devicePane(m_pDeviceGroupBox);
    m_pElecAddEdit = devicePane.AddRow("m_pElecAddLabel", "Electronic Address:", "m_pElecAddEdit", m_pElecAddLabel);
    m_pGeogAddEdit = devicePane.AddRow("m_pGeogAddLabel", "Geographic Address:", "m_pGeogAddEdit", m_pGeogAddLabel);
    m_pDetail1Edit = devicePane.AddRow("m_pDetail1Label", "", "m_pDetail1Edit", m_pDetail1Label);
    m_pDetail2Edit = devicePane.AddRow("m_pDetail2Label", "", "m_pDetail2Edit", m_pDetail2Label);
    ListPageLayout(m_pTabOsSelect, m_pOsLabel, m_pDevListBox, m_pDeviceGroupBox);
    m_pQelm2PageControl->addWidget(m_pTabOsSelect);
}

void TFormMain::CreateExportPages()
{
    m_pTabExport = Named(new QWidget, "m_pTabExport");
    m_pExportLabel = NewLabel("m_pExportLabel",
                              "Please specify the path directory for the configuration file to be exported:", m_pTabExport);
    m_pExportFileEdit = Named(new QLineEdit, "m_pExportFileEdit");
    SetHint(m_pExportFileEdit, ExportEditHint);
    m_pExportBrowseButton = NewBrowseButton("m_pExportBrowseButton", BrowseFolderHint, nullptr);
    m_pGroupBoxExport =
        NewFileGroup("m_pGroupBoxExport", " Filename ", m_pExportFileEdit, m_pExportBrowseButton, m_pTabExport);
    auto* layout = PageLayout(m_pTabExport);
    layout->addWidget(m_pExportLabel);
    layout->addWidget(m_pGroupBoxExport);
    m_pQelm2PageControl->addWidget(m_pTabExport);

    m_pTabExportIP = Named(new QWidget, "m_pTabExportIP");
    m_pExportIPLabel = NewLabel(
        "m_pExportIPLabel", "Please specify the path directory for the IP configuration file to be exported:",
        m_pTabExportIP);
    m_pExportIPFileEdit = Named(new QLineEdit, "m_pExportIPFileEdit");
    SetHint(m_pExportIPFileEdit, ExportEditHint);
    m_pExportIPBrowseButton = NewBrowseButton("m_pExportIPBrowseButton", BrowseFolderHint, nullptr);
    m_pGroupBoxExportIP = NewFileGroup("m_pGroupBoxExportIP", " Filename ", m_pExportIPFileEdit,
                                       m_pExportIPBrowseButton, m_pTabExportIP);
    layout = PageLayout(m_pTabExportIP);
    layout->addWidget(m_pExportIPLabel);
    layout->addWidget(m_pGroupBoxExportIP);
    m_pQelm2PageControl->addWidget(m_pTabExportIP);

    m_pTabFinish = Named(new QWidget, "m_pTabFinish");
    m_pFinishLabel = NewLabel("m_pFinishLabel", "The process of exporting the configuration has been completed.",
                              m_pTabFinish);
    m_pFinishLabel2 = NewLabel(
        "m_pFinishLabel2",
        "Click \"Finish\" to update the parent application and exit or \"Close\" to exit without updating.",
        m_pTabFinish);
    layout = PageLayout(m_pTabFinish);
    layout->addWidget(m_pFinishLabel);
    layout->addWidget(m_pFinishLabel2);
    m_pQelm2PageControl->addWidget(m_pTabFinish);
}

void TFormMain::ConnectEvents()
{
    connect(m_pControlOfficeListBox, &ListBox::Click, this, Guarded(&TFormMain::m_pControlOfficeListBoxClick));
    connect(m_pLccListBox, &ListBox::Click, this, Guarded(&TFormMain::m_pLccListBoxClick));
    connect(m_pTprListBox, &ListBox::Click, this, Guarded(&TFormMain::m_pTprListBoxClick));
    connect(m_pDevListBox, &ListBox::Click, this, Guarded(&TFormMain::m_pDevListBoxClick));

    connect(m_pButtonNext, &QPushButton::clicked, this, Guarded(&TFormMain::m_pButtonNextClick));
    connect(m_pButtonBack, &QPushButton::clicked, this, Guarded(&TFormMain::m_pButtonBackClick));
    connect(m_pButtonClose, &QPushButton::clicked, this, Guarded(&TFormMain::m_pButtonCloseClick));
    for (RadioGroup* group :
         {m_pConfigRadioGroup, m_pTQ40ModeRadioGroup, m_pBexorVerRadioGroup, m_pInputSourceRadioGroup,
          m_pConfigTypeRadioGroup})
        connect(group, &RadioGroup::Click, this, Guarded(&TFormMain::allUserClick));
    // textChanged, unlike textEdited, also follows the texts the program sets.
    for (QLineEdit* edit : {m_pMSSEdit, m_pFileEdit, m_pExportFileEdit, m_pExportIPFileEdit})
        connect(edit, &QLineEdit::textChanged, this, Guarded(&TFormMain::allUserClick));
    connect(m_pMSSBrowseButton, &QPushButton::clicked, this,
            Guarded(&TFormMain::m_pImportBrowseButtonClick, static_cast<QObject*>(m_pMSSBrowseButton)));
    connect(m_pImportBrowseButton, &QPushButton::clicked, this,
            Guarded(&TFormMain::m_pImportBrowseButtonClick, static_cast<QObject*>(m_pImportBrowseButton)));
    connect(m_pExportBrowseButton, &QPushButton::clicked, this, Guarded(&TFormMain::m_pExportBrowseButtonClick));
    connect(m_pExportIPBrowseButton, &QPushButton::clicked, this,
            Guarded(&TFormMain::m_pExportIPBrowseButtonClick));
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

    // Page 2: the BEXOR version for KAVE, the input source for Vetra; the RDK
    // flow skips the page.
    if (kave)
        SetText(m_pLabelBexorVers, "Please select the required version of BEXOR:");
    else if (vetra)
        SetText(m_pLabelBexorVers, "Please select the required input data source:");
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
    else
        SetText(m_pConfigTypeMSSLabel, LinkTypePrompt);

    // Page 4: the database, or DEVICE.SIG in the Vetra flow.
    SetText(m_pFileImportLabel, vetra ? SigFilePrompt : DatabasePrompt);
    SetBoxCaption(m_pImportGroup, vetra ? " SIG File " : " RAV TILM Site Data ");
    SetText(m_pFileEdit, m_defaultFileText);
    SetHint(m_pFileEdit, vetra ? "This edit box requires the path directory and file name of the SIG file"
                               : DatabaseEditHint);

    // Pages 5 to 8: the lists and their panes.
    SetRowVisible(m_pCoDetail1Label, m_pCoDetail1Edit, kave);
    SetRowVisible(m_pCoIssueNoLabel, m_pCoIssueNoEdit, kave);

    m_pLccListBox->SetMultiSelect(false);
    SetRowVisible(m_pLccGeogAddLabel, m_pLccGeogAddEdit, kave);
    SetRowVisible(m_pLccTypeLabel, m_pLccTypeEdit, kave);
    SetRowVisible(m_pIPAddressLabel, m_pIPAddressEdit, kave && IsLccIpMode());

    SetText(m_pTprLabel, kave ? "Please select which Transponders you wish to import:"
                              : "Please select which Transponder you wish to import:");
    m_pTprListBox->SetMultiSelect(kave);
    SetRowVisible(m_pTprGeogAddLabel, m_pTprGeogAddEdit, kave);

    if (kave)
        SetText(m_pOsLabel, "Please select which BEXOR Outstations you wish to import:");
    else if (vetra)
        SetText(m_pOsLabel, "Please select which signs you wish to import:");
    else
        SetText(m_pOsLabel, "Please select which devices you wish to import:");
    SetBoxCaption(m_pDeviceGroupBox, kave ? " Outstation Details " : " Sign Details ");
    SetText(m_pDetail1Label, kave ? "Comm Flag:" : "TB Type:");
    SetText(m_pDetail2Label, kave ? "Reporting Offset:" : "QNL Mnemonic:");

    // Pages 9 and 10: the export files.
    SetText(m_pExportFileEdit, m_defaultFileText);
    if (!kave)
        SetText(m_pExportIPFileEdit, m_defaultFileText);
}

void TFormMain::AddListItem(ListBox* list, const std::string& text, Qelm2Device* device, bool preselect)
{
    const int index = list->AddItem(text);
    m_listIndexMap[index] = device;
    if (preselect)
        list->SetSelected(index, true);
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
        // An LCC is listed in each role that one of its transponders of the
        // chosen link serves; invalid connections count for nothing.
        bool master = false;
        bool slave = false;
        for (BexorTransponder* tpr = lcc.GetFirstTransponder(); tpr; tpr = lcc.GetNextTransponder()) {
            if (tpr->IsIpEnabled() != m_ipConfig)
                continue;
            const std::uint8_t connection = tpr->GetLccConnection();
            if (connection == 0 || connection == 1)
                master = true;
            else if (connection == 2)
                slave = true;
        }
        const std::string text = BothAddresses(lcc);
        const bool dualRole = lcc.IsMasterSlave() != 0;
        const std::uint8_t role = lcc.GetRole();
        if (master)
            AddListItem(list, dualRole ? text + " M" : text, &lcc, lcc.IsSelected() && (role == 0 || role == 1));
        if (slave && dualRole)
            AddListItem(list, text + " S", &lcc, lcc.IsSelected() && role == 2);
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
    const auto entry = m_listIndexMap.find(index);
    const auto* lcc = entry == m_listIndexMap.end() ? nullptr : dynamic_cast<const BexorLcc*>(entry->second);
    if (!lcc || !lcc->IsMasterSlave())
        return 0;
    return EndsWith(m_pLccListBox->ItemText(index), " S") ? 2 : 1;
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
            static const char* const RoleTexts[] = {"Single", "Master", "Slave"};
            type = RoleTexts[LccItemRole(m_pLccListBox->ItemIndex())];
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
    std::string elec, geog, typeText, mnemonic;
    if (Qelm2Device* device = FindSelectedDevice(m_pDevListBox)) {
        elec = device->GetElectronicAddress();
        geog = device->GetGeographicAddress();
        const SignDeviceValues values = ReadSignDevice(*device);
        switch (values.deviceClass) {
        case SignDeviceClass::MessageSign:
        case SignDeviceClass::MS3Sign:
        case SignDeviceClass::MS4Sign:
        case SignDeviceClass::MatrixIndicator:
        case SignDeviceClass::VariMessageSign:
        case SignDeviceClass::CIESign:
            typeText = IntToStr(values.type);
            mnemonic = m_pSignInfo->GetQnlMnemonic(values.type);
            if (values.deviceClass == SignDeviceClass::MS3Sign)
                mnemonic += " (MS3)";
            else if (values.deviceClass == SignDeviceClass::MS4Sign)
                mnemonic += " (MS4)";
            break;
        case SignDeviceClass::IntelligentIndicator:
            typeText = "N/A";
            mnemonic = "94xx";
            break;
        case SignDeviceClass::ALM:
            typeText = "N/A";
            mnemonic = "ALM";
            break;
        case SignDeviceClass::MetDetector:
            typeText = "N/A";
            mnemonic = "MET";
            break;
        case SignDeviceClass::TunnelDevice:
            // The device type byte in hex, looked up as a type number.
            typeText = IntToHex(values.type, 2);
            mnemonic = m_pSignInfo->GetQnlMnemonic(values.type);
            break;
        case SignDeviceClass::Other:
            break;
        }
    }
    SetText(m_pElecAddEdit, elec);
    SetText(m_pGeogAddEdit, geog);
    SetText(m_pDetail1Edit, typeText);
    SetText(m_pDetail2Edit, mnemonic);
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
