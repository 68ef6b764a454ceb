// The form's dealings with files and with the parent tool: the open and save
// dialogs, the temporary copy of the database, the control-office code of a
// database file name, the removal of MS3 signs without an indicator, the exit
// question and the message that tells the parent tool where the file went.

#include "wizard/FormWidgets.h"
#include "wizard/mainform.h"

#include "platform/FileOpen.h"
#include "platform/MessageBox.h"
#include "platform/NewFile.h"
#include "platform/WindowMessage.h"

#include <QCloseEvent>
#include <QPushButton>

#include <cstdio>
#include <fstream>
#include <new>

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

bool ReadWholeFile(const std::string& fileName, std::string& content)
{
    std::ifstream file;
    OpenForReading(file, fileName);
    if (!file.is_open() || !file.seekg(0, std::ios::end))
        return false;
    const std::streamoff size = file.tellg();
    if (size < 0 || !file.seekg(0, std::ios::beg))
        return false;
    content.resize(static_cast<std::size_t>(size));
    return file.read(content.data(), size) && file.gcount() == size;
}

QLineEdit* ImportEditOf(const TFormMain& form, const QObject* sender)
{
    return sender == form.m_pMSSBrowseButton ? form.m_pMSSEdit : form.m_pFileEdit;
}

FileDialogSettings SaveSettings(const std::string& extension, const std::string& description,
                                const std::string& title)
{
    const std::string pattern = "*." + extension;
    return {extension, description + " (" + pattern + ")|" + pattern, pattern, title};
}

} // namespace

void TFormMain::m_pImportBrowseButtonClick(QObject* sender)
{
    FileDialogSettings settings;
    if (sender == m_pMSSBrowseButton)
        settings = {"mss", "Message Sign File (*.mss)|*.mss", "Device.mss", "Open MSS File"};
    else if (Flow() == WizardFlow::Vetra && m_inputSource == InputSource::TextFiles)
        settings = {"sig", "Sign File (*.sig)|*.sig", "Device.sig", "Open SIG File"};
    else
        settings = {"mdb", "Microsoft Access Database (*.mdb)|*.mdb", "*.mdb",
                    "Open RAV TILM Site Data Database File"};
    std::string path;
    if (m_pOpenDialog->Execute(settings, path))
        SetText(ImportEditOf(*this, sender), path);
}

void TFormMain::m_pExportBrowseButtonClick()
{
    const bool ip = m_ipConfig == 1;
    FileDialogSettings settings;
    switch (Flow()) {
    case WizardFlow::Kave: {
        const char* extension = m_bexorVersion == 8 ? "bcf" : m_bexorVersion == 6 ? (ip ? "ip" : "k2v") : "kav";
        settings = SaveSettings(extension, "KAVE Configuration File", "Save KAVE Config File");
        break;
    }
    case WizardFlow::Vetra:
        if (m_configType == ConfigType::Nardel)
            settings = SaveSettings("cfg", "Nardel Configuration File", "Save Nardel Config File");
        else if (ip)
            settings = SaveSettings("ip", "Vetra IP Configuration File", "Save Vetra IP Config File");
        else
            settings = SaveSettings("cfg", "Vetra Configuration File", "Save Vetra Config File");
        break;
    case WizardFlow::Rdk:
        if (ip)
            settings = SaveSettings("ip", "TQ40 RDK IP Configuration File", "Save TQ40 RDK IP Config File");
        else
            settings =
                SaveSettings("485", "TQ40 RDK RS485 Configuration File", "Save TQ40 RDK RS485 Config File");
        break;
    case WizardFlow::None:
        return;
    }
    std::string path;
    if (m_pSaveDialog->Execute(settings, path))
        SetText(m_pExportFileEdit, path);
}

void TFormMain::m_pExportIPBrowseButtonClick()
{
    std::string path;
    if (m_pSaveDialog->Execute(SaveSettings("ipc", "Nardel IP Configuration File", "Save Nardel IP Config File"),
                               path))
        SetText(m_pExportIPFileEdit, path);
}

bool TFormMain::CopyToTempFile(const std::string& fileName, std::string& copyName)
{
    copyName = ChangeFileExt(fileName, ".TMP");
    // The source is read before the copy is created, so that a source that
    // cannot be read leaves a file of the copy's name as it was.
    std::string content;
    try {
        if (!ReadWholeFile(fileName, content))
            return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The copy is written as a new file and renamed over the copy's name:
    // a link of that name is replaced, never written through into the file
    // it names, and a copy cut short replaces nothing.
    const std::string target = NativeFileName(copyName);
    std::string created;
    const int fd = CreateFileBeside(target, created);
    return fd >= 0 && PutNewFileInPlace(fd, created, content, target, false);
}

void TFormMain::DeleteTempFile()
{
    if (m_tempFileName.empty())
        return;
    // A copy that cannot be deleted, or is gone already, is passed over.
    if (FileExists(m_tempFileName))
        std::remove(NativeFileName(m_tempFileName).c_str());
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
