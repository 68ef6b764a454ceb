// The form's dealings with files and with the parent tool: the open and save
// dialogs, the temporary copy of the database, the control-office code of a
// database file name, the removal of MS3 signs without an indicator, the exit
// question and the message that tells the parent tool where the file went.

#include "wizard/FormWidgets.h"
#include "wizard/OutputFiles.h"
#include "wizard/mainform.h"

#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/WindowMessage.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtText.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// The message the parent tool waits for: the first application message
// number plus 0xFF, with wParam 1 and the configuration file's path as an
// atom.
constexpr std::uint32_t ParentNotificationMessage = 0x8000 + 0xFF;

// The main-window title of each tool; the TQ40 modes all report to TQ40 RDK.
const char* ParentWindowTitle(ConfigType configType)
{
    switch (configType) {
    case ConfigType::Vetra:
        return "Vetra for Windows";
    case ConfigType::Kave:
        return "KAVE - BEXOR Outstation Test Equipment";
    case ConfigType::Nardel:
        return "Nardel for Windows";
    case ConfigType::TQ40:
        return "Lanewise";
    default:
        return nullptr;
    }
}

QLineEdit* ImportEditOf(const TFormMain& form, const QObject* sender)
{
    return sender == form.m_pMSSBrowseButton ? form.m_pMSSEdit : form.m_pFileEdit;
}

FileDialogSettings SaveSettings(const OutputFileRule& rule, const std::string& folder)
{
    const std::string pattern = std::string("*.") + rule.extension;
    return {rule.extension, rule.description + (" (" + pattern + ")|" + pattern), pattern, rule.title, folder};
}

} // namespace

bool TFormMain::IsUsablePath(QLineEdit* edit, std::string& error)
{
    const QString path = edit->text();
    if (CharactersOutsideWindows1252(path).empty())
        return true;
    error = UnusablePathMessage(path);
    m_reportedPaths[edit] = path;
    return false;
}

void TFormMain::ReportUnusablePath(QLineEdit* edit)
{
    const auto reported = m_reportedPaths.find(edit);
    if (reported != m_reportedPaths.end() && reported->second == edit->text())
        return;
    std::string error;
    if (!IsUsablePath(edit, error))
        CurrentMessageBox().ShowError(error);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Once the focus has moved on, not while it moves.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            QTimer::singleShot(0, this, [this, edit] { ReportUnusablePath(edit); });
    }
    return QWidget::eventFilter(watched, event);
}

std::string TFormMain::DialogFolder(const QLineEdit* edit) const
{
    const std::string folder = ExtractFileDir(EditText(edit));
    return DirectoryExists(folder) ? folder : m_lastFolder;
}

void TFormMain::NoteFolderOf(const std::string& fileName)
{
    const std::string folder = ExtractFileDir(fileName);
    if (DirectoryExists(folder))
        m_lastFolder = folder;
}

void TFormMain::TakeChosenFile(QLineEdit* edit, const std::string& path)
{
    NoteFolderOf(path);
    SetText(edit, path);
    // Back in the edit, Enter goes on with the file rather than opening the
    // dialog again.
    edit->setFocus(Qt::OtherFocusReason);
}

void TFormMain::m_pImportBrowseButtonClick(QObject* sender)
{
    QLineEdit* edit = ImportEditOf(*this, sender);
    const std::string folder = DialogFolder(edit);
    // The text files' default names as the folder spells them: a name is
    // matched there without regard to case, as the files come from Windows.
    FileDialogSettings settings;
    if (sender == m_pMSSBrowseButton)
        settings = {"mss", "Message Sign File (*.mss)|*.mss", FileNameAsSpelledIn(folder, "Device.mss"),
                    "Open MSS File"};
    else if (Flow() == WizardFlow::Vetra && m_inputSource == InputSource::TextFiles)
        settings = {"sig", "Sign File (*.sig)|*.sig", FileNameAsSpelledIn(folder, "Device.sig"), "Open SIG File"};
    else
        settings = {"mdb", "Microsoft Access Database (*.mdb)|*.mdb", "*.mdb",
                    "Open RAV TILM Site Data Database File"};
    settings.folder = folder;
    std::string path;
    if (m_pOpenDialog->Execute(settings, path))
        TakeChosenFile(edit, path);
}

void TFormMain::m_pExportBrowseButtonClick()
{
    const OutputFileRule* rule = OutputFileRuleOfRoad(false);
    std::string path;
    if (rule && m_pSaveDialog->Execute(SaveSettings(*rule, DialogFolder(m_pExportFileEdit)), path))
        TakeChosenFile(m_pExportFileEdit, path);
}

void TFormMain::m_pExportIPBrowseButtonClick()
{
    const OutputFileRule* rule = OutputFileRuleOfRoad(true);
    std::string path;
    if (rule && m_pSaveDialog->Execute(SaveSettings(*rule, DialogFolder(m_pExportIPFileEdit)), path))
        TakeChosenFile(m_pExportIPFileEdit, path);
}

bool TFormMain::CopyToTempFile(const std::string& fileName, std::string& copyName, std::string* reason)
{
    copyName = ChangeFileExt(fileName, ".TMP");
    std::string failure = MakeTemporaryCopy(fileName, copyName);
    if (reason)
        *reason = failure;
    return failure.empty();
}

void TFormMain::DeleteTempFile()
{
    if (m_tempFileName.empty())
        return;
    // A copy that cannot be deleted, or is gone already, is passed over.
    RemoveTemporaryCopy(m_tempFileName);
    m_tempFileName.clear();
}

std::string TFormMain::GetControlOfficeCodeFromFileName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto letterOrDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    if (name.size() > 7 && name.compare(0, 2, "CO") == 0 && letterOrDigit(name[2]) && letterOrDigit(name[3]))
        return name.substr(2, 2);
    return {};
}

std::string TFormMain::CheckMs3SignsHaveMatrixIndicators()
{
    std::string report;
    for (SignControlOffice* co = m_signRcc.GetFirstControlOffice(); co; co = m_signRcc.GetNextControlOffice())
        for (SignLcc* lcc = co->GetFirstLcc(); lcc; lcc = co->GetNextLcc())
            for (SignTransponder* tpr = lcc->GetFirstTransponder(); tpr; tpr = lcc->GetNextTransponder()) {
                Qelm2Device* device = tpr->GetFirstDevice();
                while (device) {
                    if (device->GetKind() != DeviceKind::MS3Sign || !LinkMatches(*device) ||
                        tpr->FindMS3OrMS4Sign(device->GetGeographicAddress(), false)) {
                        device = tpr->GetNextDevice();
                        continue;
                    }
                    report += "MS3 sign: electronic address, " + device->GetElectronicAddress() +
                              ", geographic address " + device->GetGeographicAddress() +
                              ", has no corresponding matrix indicator.\n\r";
                    // Removing a device ends the walk of its transponder.
                    tpr->RemoveDevice(device);
                    device = tpr->GetFirstDevice();
                }
            }
    if (!report.empty())
        report += "\n\rPlease select 'Yes' if you would like to continue creating the configuration file.";
    return report;
}

void TFormMain::NotifyParentApplication()
{
    const char* title = ParentWindowTitle(m_configType);
    if (!title)
        return;
    WindowMessenger& messenger = CurrentWindowMessenger();
    const WindowHandle window = messenger.FindWindow(title);
    const AtomHandle atom = messenger.GlobalAddAtom(m_exportFileName);
    // Posted, not sent: the wizard never waits for the tool, and a missing
    // window just loses the message.
    messenger.PostMessage(window, ParentNotificationMessage, 1, atom);
}

void TFormMain::FormCloseQuery(QObject*, bool& canClose)
{
    canClose = CurrentMessageBox().AskYesNo("Confirm", "Are you sure you want to exit?", MessageButton::No);
    if (canClose)
        DeleteTempFile();
}

void TFormMain::m_pButtonCloseClick()
{
    close();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    bool canClose = false;
    try {
        FormCloseQuery(this, canClose);
    } catch (const std::exception& error) {
        ShowException(error);
        canClose = false;
    }
    event->setAccepted(canClose);
}
