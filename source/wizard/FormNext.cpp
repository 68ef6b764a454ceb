// The forward half of the page flow: Next on every page of every flow, the
// import of page 4, the writers, and Finish.

#include "wizard/FormWidgets.h"
#include "wizard/OutputFiles.h"
#include "wizard/PageTexts.h"
#include "wizard/mainform.h"

#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/TextCompare.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/RadioGroup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include <iterator>

namespace {

// A file to import: its extension, then that it exists.
bool IsInputFile(const std::string& fileName, const std::string& extension, const std::string& invalidMessage,
                 std::string& error)
{
    if (!SameText(ExtractFileExt(fileName), extension))
        error = invalidMessage;
    else if (!FileExists(fileName))
        error = "File does not exist.";
    else
        return true;
    return false;
}

std::string WriteFailedMessage(const std::string& fileName)
{
    return "Failed to write the configuration file " + fileName + ".";
}

std::string Captioned(const char* progress)
{
    return std::string(ApplicationTitle) + " - Exporting Configuration File (" + progress + ")";
}

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// While it lives, the user's input to one window and its controls is
// dropped.
class InputDiscarder : public QObject {
public:
    explicit InputDiscarder(QWidget* window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputDiscarder() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputDiscarder(const InputDiscarder&) = delete;
    InputDiscarder& operator=(const InputDiscarder&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget && (widget == m_window || m_window->isAncestorOf(widget)) && IsUserInput(event->type());
    }

private:
    QWidget* m_window;
};

} // namespace

void TFormMain::m_pButtonNextClick()
{
    // Once the program is ending nothing more is done: Finish tells the
    // parent tool once, and nothing is imported after the user declined.
    if (TerminateRequested())
        return;
    std::string error;
    const int page = ActivePageIndex();
    if (m_configType == ConfigType::NotChosen)
        NextOnToolChoice();
    else if (page == PageTQ40Mode)
        NextOnTQ40Mode();
    else if (page == PageFinish)
        NextFinish();
    else if (page >= PageControlOffice && page <= PageDevices)
        NextOnListPage(page, error);
    else if (Flow() == WizardFlow::Kave)
        NextInKaveFlow(page, error);
    else
        NextInSignFlow(page, error);
    if (TerminateRequested())
        return;
    // Next on these pages runs an import or an export.
    if (page == PageImport || page == PageExport || page == PageExportIp)
        DiscardQueuedInput();
    UpdateNavigationButtons();
    if (!error.empty())
        CurrentMessageBox().ShowError(error);
}

void TFormMain::NextOnToolChoice()
{
    static constexpr ConfigType Types[] = {ConfigType::Kave, ConfigType::Vetra, ConfigType::Nardel,
                                           ConfigType::TQ40};
    const int choice = m_pConfigRadioGroup->ItemIndex();
    if (choice < 0 || choice >= static_cast<int>(std::size(Types)))
        return;
    m_configType = Types[choice];
    ConfigurePagesForType();
    if (m_configType == ConfigType::TQ40) {
        ShowPage(PageTQ40Mode);
        m_pTQ40ModeRadioGroup->SetItemIndex(0);
    } else {
        ShowPage(PageVersionOrSource);
    }
}

void TFormMain::NextOnTQ40Mode()
{
    const int choice = m_pTQ40ModeRadioGroup->ItemIndex();
    if (choice < 0 || choice > static_cast<int>(TQ40Mode::Vetra))
        return;
    m_tq40Mode = static_cast<TQ40Mode>(choice);
    ConfigurePagesForType();
    ShowPage(m_tq40Mode == TQ40Mode::RdkDevices ? PageLinkOrMss : PageVersionOrSource);
}

void TFormMain::NextOnListPage(int page, std::string& error)
{
    const bool kave = Flow() == WizardFlow::Kave;
    switch (page) {
    case PageControlOffice:
        CommitListSelection(m_pControlOfficeListBox);
        RefillLccList();
        ShowPage(PageLcc);
        break;
    case PageLcc:
        if (kave) {
            if (IsLccIpMode() && m_pIPAddressEdit->text().isEmpty()) {
                error = "No IP address can be found for the selected LCC.\n"
                        "Please select BEXOR version 6.x to generate KAVE configuration file.";
                return;
            }
            CommitLccSelection();
        } else {
            CommitListSelection(m_pLccListBox);
        }
        RefillTransponderList();
        ShowPage(PageTransponder);
        break;
    case PageTransponder:
        CommitListSelection(m_pTprListBox);
        RefillDeviceList();
        ShowPage(PageDevices);
        break;
    case PageDevices:
        CommitListSelection(m_pDevListBox);
        m_listIndexMap.clear();
        ShowPage(PageExport);
        break;
    default:
        break;
    }
}

void TFormMain::NextInKaveFlow(int page, std::string& error)
{
    switch (page) {
    case PageVersionOrSource: {
        static constexpr std::uint8_t Versions[] = {3, 4, 6, 8};
        const int choice = m_pBexorVerRadioGroup->ItemIndex();
        if (choice < 0 || choice >= static_cast<int>(std::size(Versions)))
            return;
        m_bexorVersion = Versions[choice];
        if (m_bexorVersion == 3 || m_bexorVersion == 4) {
            m_ipConfig = 0;
            ShowPage(PageImport);
        } else {
            ShowPage(PageLinkOrMss);
        }
        break;
    }
    case PageLinkOrMss:
        if (TakeLinkType())
            ShowPage(PageImport);
        break;
    case PageImport:
        DatabaseSteps("File is not a valid MDB file.", error);
        break;
    case PageExport:
        if (const OutputFileRule* rule = TakeOutputFile(false, error))
            ExportKave(rule->kaveKind, error);
        break;
    default:
        break;
    }
}

void TFormMain::NextInSignFlow(int page, std::string& error)
{
    const bool textFiles = Flow() == WizardFlow::Vetra && m_inputSource == InputSource::TextFiles;
    switch (page) {
    case PageVersionOrSource:
        if (m_pInputSourceRadioGroup->ItemIndex() < 0)
            return;
        PrepareInputPages(m_pInputSourceRadioGroup->ItemIndex() == 0 ? InputSource::TextFiles
                                                                     : InputSource::Database);
        ShowPage(PageLinkOrMss);
        break;
    case PageLinkOrMss:
        if (textFiles) {
            if (!IsUsablePath(m_pMSSEdit, error))
                return;
            m_mssFileName = EditText(m_pMSSEdit);
            if (!IsInputFile(m_mssFileName, ".mss", "File is not a valid MSS file.", error))
                return;
            NoteFolderOf(m_mssFileName);
            SetStatusText("");
        } else if (!TakeLinkType()) {
            return;
        }
        ShowPage(PageImport);
        break;
    case PageImport:
        if (textFiles)
            TextFileSteps(error);
        else
            DatabaseSteps("File is not a valid RAV TILM Site Data database.", error);
        break;
    case PageExport:
        if (!TakeOutputFile(false, error))
            return;
        // Nardel over IP names its second file on the next page first.
        if (m_configType == ConfigType::Nardel && m_ipConfig == 1)
            ShowPage(PageExportIp);
        else
            ExportSign(PageExport, error);
        SetStatusText("");
        break;
    case PageExportIp:
        if (TakeOutputFile(true, error))
            ExportSign(PageExportIp, error);
        break;
    default:
        break;
    }
}

const OutputFileRule* TFormMain::OutputFileRuleOfRoad(bool ipFile) const
{
    return OutputFileFor(Flow(), m_configType, m_bexorVersion, m_ipConfig, ipFile);
}

const OutputFileRule* TFormMain::TakeOutputFile(bool ipFile, std::string& error)
{
    QLineEdit* edit = ipFile ? m_pExportIPFileEdit : m_pExportFileEdit;
    if (!IsUsablePath(edit, error))
        return nullptr;
    std::string& fileName = ipFile ? m_ipExportFileName : m_exportFileName;
    fileName = EditText(edit);
    const OutputFileRule* rule = OutputFileRuleOfRoad(ipFile);
    if (!rule)
        return nullptr;
    if (!HasOutputExtension(fileName, *rule)) {
        error = InvalidOutputFileMessage(*rule);
        return nullptr;
    }
    NoteFolderOf(fileName);
    return rule;
}

bool TFormMain::TakeLinkType()
{
    const int choice = m_pConfigTypeRadioGroup->ItemIndex();
    if (choice < 0)
        return false;
    m_ipConfig = static_cast<std::uint8_t>(choice);
    return true;
}

void TFormMain::PrepareInputPages(InputSource inputSource)
{
    m_inputSource = inputSource;
    const bool textFiles = inputSource == InputSource::TextFiles;
    if (textFiles)
        m_ipConfig = 0;
    ApplyPageTexts(PageTextsFor(textFiles ? PageTextSet::VetraTextFiles : PageTextSet::VetraDatabase));
    if (!textFiles)
        SetText(m_pFileEdit, m_defaultFileText);
    m_pMSSImportGroup->setVisible(textFiles);
    m_pConfigTypeRadioGroup->setVisible(!textFiles);
}

void TFormMain::DatabaseSteps(const std::string& invalidFileMessage, std::string& error)
{
    if (!IsUsablePath(m_pFileEdit, error))
        return;
    m_importFileName = EditText(m_pFileEdit);
    if (!IsInputFile(m_importFileName, ".mdb", invalidFileMessage, error))
        return;
    NoteFolderOf(m_importFileName);
    // The copy takes the name of a file beside the database; one that this
    // run did not make may be the user's own, so the user decides, unless it
    // is the database itself, which the copy would destroy.
    const std::string copyName = ChangeFileExt(m_importFileName, ".TMP");
    std::string reason = TemporaryCopyRefusal(m_importFileName, copyName);
    const std::string replaceQuestion = "The file " + copyName + " already exists.\nDo you want to replace it?";
    if (reason.empty() && copyName != m_tempFileName && NameIsTaken(copyName) &&
        !CurrentMessageBox().AskYesNo("Confirm", replaceQuestion, MessageButton::No))
        return;
    std::string copy;
    if (!reason.empty() || !CopyToTempFile(m_importFileName, copy, &reason)) {
        error = "Failed to create temporary Database.\n" + reason;
        return;
    }
    m_tempFileName = copy;

    const bool kave = Flow() == WizardFlow::Kave;
    m_listIndexMap.clear();
    if (kave)
        m_bexorRcc.Clear();
    else
        m_signRcc.Clear();
    bool imported = false;
    try {
        imported = RunDatabaseImport(m_tempFileName);
    } catch (...) {
        // An import cut short by an error has failed too: its copy goes
        // before the error is shown, or a later copy would orphan it.
        DeleteTempFile();
        throw;
    }
    if (!imported) {
        DeleteTempFile();
        return;
    }
    if (!kave && !Ms3CheckAccepted())
        return;
    const std::string code = GetControlOfficeCodeFromFileName(copy);
    if (kave)
        m_bexorRcc.SelectControlOffice(code);
    else
        m_signRcc.SelectControlOffice(code);
    ShowImportedControlOffices();
}

void TFormMain::TextFileSteps(std::string& error)
{
    if (!IsUsablePath(m_pFileEdit, error))
        return;
    m_importFileName = EditText(m_pFileEdit);
    if (!IsInputFile(m_importFileName, ".sig", "File is not a valid SIG file.", error))
        return;
    NoteFolderOf(m_importFileName);
    m_listIndexMap.clear();
    m_signRcc.Clear();
    SetStatusText("Importing " + m_mssFileName);
    if (!RunMssImport(m_mssFileName))
        return;
    SetStatusText("Importing " + m_importFileName);
    if (!RunSigImport(m_importFileName))
        return;
    if (Ms3CheckAccepted())
        ShowImportedControlOffices();
}

bool TFormMain::Ms3CheckAccepted()
{
    const std::string report = CheckMs3SignsHaveMatrixIndicators();
    if (report.empty() || CurrentMessageBox().AskYesNo("Confirm", report, MessageButton::Yes))
        return true;
    DeleteTempFile();
    TerminateApplication();
    return false;
}

void TFormMain::ShowImportedControlOffices()
{
    SetStatusText("");
    RefillControlOfficeList();
    ShowPage(PageControlOffice);
}

void TFormMain::ExportKave(KaveFileKind kind, std::string& error)
{
    ShowPage(PageFinish);
    SetStatusText("Exporting configuration file");
    const NavigationState saved = GetNavigationState();
    SetNavigationState({});
    SetCaption(Captioned("0%"));
    bool written = false;
    try {
        written = ExportKaveConfiguration(m_bexorRcc, m_exportFileName, SourceFileName(), m_bexorVersion,
                                          m_ipConfig, kind);
    } catch (...) {
        SetNavigationState(saved);
        SetCaption(ApplicationTitle);
        // Nothing was written: back to the page that names the file.
        ShowPage(PageExport);
        UpdateNavigationButtons();
        throw;
    }
    SetCaption(Captioned("100%"));
    SetNavigationState(saved);
    SetCaption(ApplicationTitle);
    SetStatusText("");
    if (!written) {
        error = WriteFailedMessage(m_exportFileName);
        ShowPage(PageExport);
    }
}

void TFormMain::ExportSign(int page, std::string& error)
{
    ShowPage(PageFinish);
    SetStatusText("Exporting configuration file");
    std::string failed;
    try {
        failed = WriteSignFiles();
    } catch (...) {
        ShowPage(page);
        UpdateNavigationButtons();
        throw;
    }
    SetStatusText("");
    if (!failed.empty()) {
        error = WriteFailedMessage(failed);
        // Nardel's configuration file is named on page 9 even when its IP
        // file, named on page 10, follows it.
        ShowPage(failed == m_exportFileName ? PageExport : PageExportIp);
    }
}

std::string TFormMain::WriteSignFiles()
{
    if (Flow() == WizardFlow::Rdk)
        return ExportTQ40Configuration(m_signRcc, *m_pSignInfo, m_exportFileName, SourceFileName(), m_ipConfig)
                   ? std::string()
                   : m_exportFileName;
    if (m_configType == ConfigType::Nardel) {
        if (!ExportNardelConfiguration(m_signRcc, *m_pSignInfo, m_exportFileName, m_ipConfig))
            return m_exportFileName;
        if (m_ipConfig == 1 && !ExportNardelIpConfiguration(m_signRcc, m_ipExportFileName))
            return m_ipExportFileName;
        return {};
    }
    return ExportVetraConfiguration(m_signRcc, *m_pSignInfo, m_exportFileName, SourceFileName(), m_mssFileName,
                                    m_ipConfig, m_inputSource)
               ? std::string()
               : m_exportFileName;
}

const std::string& TFormMain::SourceFileName() const
{
    const bool textFiles = Flow() == WizardFlow::Vetra && m_inputSource == InputSource::TextFiles;
    return textFiles ? m_importFileName : m_tempFileName;
}

void TFormMain::DiscardQueuedInput()
{
    // Clicks and keys given while a step ran wait in the queue until it ends;
    // they were meant for the page they were given on, so a double click on
    // page 9 must not press Finish on page 11.
    const InputDiscarder discarder(this);
    QCoreApplication::processEvents();
}

void TFormMain::NextFinish()
{
    NotifyParentApplication();
    DeleteTempFile();
    TerminateApplication();
}

bool TFormMain::RunDatabaseImport(const std::string& path)
{
    return Flow() == WizardFlow::Kave ? ImportBexorDatabase(path) : ImportSignDatabase(path);
}

bool TFormMain::RunMssImport(const std::string& path)
{
    return ImportMssFile(path);
}

bool TFormMain::RunSigImport(const std::string& path)
{
    return ImportSigFile(path);
}
