// The construction of the wizard's window: the twelve pages and their
// controls, the detail panes of the list pages, the buttons below, and the
// connections of the controls' events to the form's handlers.

#include "wizard/FormControls.h"

#include "platform/qt/ControlSizes.h"
#include "platform/qt/EditFocus.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtText.h"
#include "platform/qt/RadioGroup.h"
#include "wizard/Application.h"
#include "wizard/FormWidgets.h"
#include "wizard/PageTexts.h"
#include "wizard/mainform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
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
// elsewhere Enter goes to the form, which presses Next.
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
    KeepMnemonicsOutOfText(edit);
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

} // namespace

void FormControls::CreateControls(QWidget* form)
{
    form->setWindowTitle(QString::fromLatin1(ApplicationTitle));
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);

    m_pQelm2PageControl = Named(new QStackedWidget(form), "m_pQelm2PageControl");
    CreateToolPages();
    CreateFilePages();
    CreateListPages();
    CreateExportPages();

    m_pVersionLabel = NewLabel("m_pVersionLabel", "Version: 1.21", form);
    m_pVersionLabel->setWordWrap(false);
    m_pButtonClose = NewButton("m_pButtonClose", QStringLiteral("&Close"), form);
    m_pButtonBack = NewButton("m_pButtonBack", QStringLiteral("< &Back"), form);
    SetHint(m_pButtonBack, "Select back button to move to previous screen.");
    m_pButtonBack->setEnabled(false);
    m_pButtonNext = NewButton("m_pButtonNext", QStringLiteral("&Next >"), form);
    SetHint(m_pButtonNext, "Select next button to move onto next screen.");
    QFont bold = m_pButtonNext->font();
    bold.setBold(true);
    m_pButtonNext->setFont(bold);
    m_pButtonNext->setDefault(true);
    m_pButtonNext->setEnabled(false);
    m_pStatusBar = Named(new QStatusBar(form), "m_pStatusBar");
    m_pStatusBar->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pVersionLabel);
    buttons->addStretch();
    buttons->addWidget(m_pButtonClose);
    buttons->addWidget(m_pButtonBack);
    buttons->addWidget(m_pButtonNext);
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(m_pQelm2PageControl, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_pStatusBar);

    // A dialog's fixed border: the size the pages need in the font shown,
    // and never less than the design's.
    form->setFixedSize(QSize(466, 305).expandedTo(layout->minimumSize()));
    form->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = form->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form->move(frame.topLeft());
    }

    m_pOpenDialog = std::make_unique<QtFileDialog>(QtFileDialog::Mode::Open, form);
    m_pSaveDialog = std::make_unique<QtFileDialog>(QtFileDialog::Mode::Save, form);
}

void FormControls::CreateToolPages()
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

void FormControls::CreateFilePages()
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

void FormControls::CreateListPages()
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

void FormControls::CreateExportPages()
{
    m_pTabExport = Named(new QWidget, "m_pTabExport");
    m_pExportLabel = NewLabel("m_pExportLabel",
                              "Please specify the path directory for the configuration file to be exported:",
                              m_pTabExport);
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
    for (QLineEdit* edit : {m_pMSSEdit, m_pFileEdit, m_pExportFileEdit, m_pExportIPFileEdit}) {
        connect(edit, &QLineEdit::textChanged, this, Guarded(&TFormMain::allUserClick));
        edit->installEventFilter(this);
    }
    connect(m_pMSSBrowseButton, &QPushButton::clicked, this,
            Guarded(&TFormMain::m_pImportBrowseButtonClick, static_cast<QObject*>(m_pMSSBrowseButton)));
    connect(m_pImportBrowseButton, &QPushButton::clicked, this,
            Guarded(&TFormMain::m_pImportBrowseButtonClick, static_cast<QObject*>(m_pImportBrowseButton)));
    connect(m_pExportBrowseButton, &QPushButton::clicked, this, Guarded(&TFormMain::m_pExportBrowseButtonClick));
    connect(m_pExportIPBrowseButton, &QPushButton::clicked, this,
            Guarded(&TFormMain::m_pExportIPBrowseButtonClick));
}
