#include "FlowFixture.h"

#include "support/ChildProcess.h"
#include "support/FileContent.h"
#include "support/UnopenableFiles.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The wizard state of a flow, as the early pages leave it.
struct FlowState {
    ConfigType configType;
    TQ40Mode tq40Mode;
    std::uint8_t bexorVersion;
    std::uint8_t ipConfig;
    InputSource inputSource;
};

void SetState(TFormMain& form, const FlowState& state)
{
    form.m_configType = state.configType;
    form.m_tq40Mode = state.tq40Mode;
    form.m_bexorVersion = state.bexorVersion;
    form.m_ipConfig = state.ipConfig;
    form.m_inputSource = state.inputSource;
}

constexpr auto Rdk = TQ40Mode::RdkDevices;
constexpr auto Db = InputSource::Database;
constexpr auto Text = InputSource::TextFiles;

} // namespace

TEST_F(FlowTest, BrowseButtonsOpenTheDialogOfTheFlowAndFillTheirEdit)
{
    struct Case {
        const char* name;
        FlowState state;
        QPushButton* TFormMain::*button;
        QLineEdit* TFormMain::*edit;
        FileDialogSettings settings;
    } cases[] = {
        {"mss", {ConfigType::Vetra, Rdk, 0, 0, Text}, &TFormMain::m_pMSSBrowseButton, &TFormMain::m_pMSSEdit,
         {"mss", "Message Sign File (*.mss)|*.mss", "Device.mss", "Open MSS File"}},
        {"sig", {ConfigType::Nardel, Rdk, 0, 0, Text}, &TFormMain::m_pImportBrowseButton, &TFormMain::m_pFileEdit,
         {"sig", "Sign File (*.sig)|*.sig", "Device.sig", "Open SIG File"}},
        {"database, vetra", {ConfigType::Vetra, Rdk, 0, 0, Db}, &TFormMain::m_pImportBrowseButton,
         &TFormMain::m_pFileEdit,
         {"mdb", "Microsoft Access Database (*.mdb)|*.mdb", "*.mdb", "Open RAV TILM Site Data Database File"}},
        {"database, kave", {ConfigType::Kave, Rdk, 8, 1, Text}, &TFormMain::m_pImportBrowseButton,
         &TFormMain::m_pFileEdit,
         {"mdb", "Microsoft Access Database (*.mdb)|*.mdb", "*.mdb", "Open RAV TILM Site Data Database File"}},
        {"database, rdk", {ConfigType::TQ40, Rdk, 0, 0, Text}, &TFormMain::m_pImportBrowseButton,
         &TFormMain::m_pFileEdit,
         {"mdb", "Microsoft Access Database (*.mdb)|*.mdb", "*.mdb", "Open RAV TILM Site Data Database File"}},
        {"kave 6 ip", {ConfigType::Kave, Rdk, 6, 1, Db}, &TFormMain::m_pExportBrowseButton,
         &TFormMain::m_pExportFileEdit,
         {"ip", "KAVE Configuration File (*.ip)|*.ip", "*.ip", "Save KAVE Config File"}},
        {"kave 6 rs485", {ConfigType::Kave, Rdk, 6, 0, Db}, &TFormMain::m_pExportBrowseButton,
         &TFormMain::m_pExportFileEdit,
         {"k2v", "KAVE Configuration File (*.k2v)|*.k2v", "*.k2v", "Save KAVE Config File"}},
        {"kave 8", {ConfigType::Kave, Rdk, 8, 1, Db}, &TFormMain::m_pExportBrowseButton,
         &TFormMain::m_pExportFileEdit,
         {"bcf", "KAVE Configuration File (*.bcf)|*.bcf", "*.bcf", "Save KAVE Config File"}},
        {"tq40 as kave 3", {ConfigType::TQ40, TQ40Mode::Kave, 3, 0, Db}, &TFormMain::m_pExportBrowseButton,
         &TFormMain::m_pExportFileEdit,
         {"kav", "KAVE Configuration File (*.kav)|*.kav", "*.kav", "Save KAVE Config File"}},
        {"vetra ip", {ConfigType::Vetra, Rdk, 0, 1, Db}, &TFormMain::m_pExportBrowseButton,
         &TFormMain::m_pExportFileEdit,
         {"ip", "Vetra IP Configuration File (*.ip)|*.ip", "*.ip", "Save Vetra IP Config File"}},
        {"tq40 as vetra rs485", {ConfigType::TQ40, TQ40Mode::Vetra, 0, 0, Text}, &TFormMain::m_pExportBrowseButton,
         &TFormMain::m_pExportFileEdit,
         {"cfg", "Vetra Configuration File (*.cfg)|*.cfg", "*.cfg", "Save Vetra Config File"}},
        {"nardel ip", {ConfigType::Nardel, Rdk, 0, 1, Db}, &TFormMain::m_pExportBrowseButton,
         &TFormMain::m_pExportFileEdit,
         {"cfg", "Nardel Configuration File (*.cfg)|*.cfg", "*.cfg", "Save Nardel Config File"}},
        {"rdk ip", {ConfigType::TQ40, Rdk, 0, 1, Db}, &TFormMain::m_pExportBrowseButton,
         &TFormMain::m_pExportFileEdit,
         {"ip", "TQ40 RDK IP Configuration File (*.ip)|*.ip", "*.ip", "Save TQ40 RDK IP Config File"}},
        {"rdk rs485", {ConfigType::TQ40, Rdk, 0, 0, Db}, &TFormMain::m_pExportBrowseButton,
         &TFormMain::m_pExportFileEdit,
         {"485", "TQ40 RDK RS485 Configuration File (*.485)|*.485", "*.485", "Save TQ40 RDK RS485 Config File"}},
        {"nardel ip file", {ConfigType::Nardel, Rdk, 0, 1, Db}, &TFormMain::m_pExportIPBrowseButton,
         &TFormMain::m_pExportIPFileEdit,
         {"ipc", "Nardel IP Configuration File (*.ipc)|*.ipc", "*.ipc", "Save Nardel IP Config File"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SetState(*m_form, c.state);
        QLineEdit* edit = (*m_form).*c.edit;
        Type(edit, "typed before");
        ScriptedFileDialog& dialog = c.button == &TFormMain::m_pExportBrowseButton ||
                                             c.button == &TFormMain::m_pExportIPBrowseButton
                                         ? SaveDialog()
                                         : OpenDialog();
        dialog.ScriptAnswer(std::nullopt);
        dialog.ScriptAnswer("/chosen/file");
        ((*m_form).*c.button)->click();
        EXPECT_EQ(edit->text().toStdString(), "typed before");
        ((*m_form).*c.button)->click();
        EXPECT_EQ(edit->text().toStdString(), "/chosen/file");
        ASSERT_EQ(dialog.Opened().size(), 2u);
        EXPECT_EQ(dialog.Opened()[0], c.settings);
        EXPECT_EQ(dialog.Opened()[1], c.settings);
    }
}

// The open dialogs of pages 3 and 4 offer the default names as the folder
// spells them (here DEVICE.MSS and DEVICE.SIG), and the default names where
// the folder holds nothing like them; a typed name stays as typed.
TEST_F(FlowTest, TextFileDialogsOfferTheFoldersSpellingOfTheDefaultName)
{
    const std::string folder = m_folder.Path().string();
    const std::string other = m_folder.File("other");
    std::filesystem::create_directory(other);
    WriteFile(other + "/device.txt", "x");
    Drive(VetraTextRoad, PageLinkOrMss);
    Type(m_form->m_pMSSEdit, folder + "/");
    m_form->m_pMSSBrowseButton->click();
    Type(m_form->m_pMSSEdit, other + "/");
    m_form->m_pMSSBrowseButton->click();
    ASSERT_EQ(OpenDialog().Opened().size(), 2u);
    EXPECT_EQ(OpenDialog().Opened()[0].fileName, "DEVICE.MSS");
    EXPECT_EQ(OpenDialog().Opened()[1].fileName, "Device.mss");

    Type(m_form->m_pMSSEdit, folder + "/Device.mss");
    EXPECT_FALSE(NextEnabled());
    Type(m_form->m_pMSSEdit, m_mss);
    Next();
    ASSERT_EQ(Page(), PageImport);
    m_form->m_pImportBrowseButton->click();
    Type(m_form->m_pFileEdit, other + "/Device.sig");
    m_form->m_pImportBrowseButton->click();
    ASSERT_EQ(OpenDialog().Opened().size(), 4u);
    EXPECT_EQ(OpenDialog().Opened()[2].fileName, "DEVICE.SIG");
    EXPECT_EQ(OpenDialog().Opened()[3].fileName, "Device.sig");
    EXPECT_FALSE(NextEnabled());
}

// Each dialog opens in the folder of the path in its edit, else in the
// folder last used in this run, so the page-10 dialog opens where page 9's
// file went.
TEST_F(FlowTest, DialogsOpenInTheFolderOfTheirPathElseTheFolderLastUsed)
{
    const std::string folder = m_folder.Path().string();
    const std::string out = m_folder.File("out");
    std::filesystem::create_directory(out);
    Drive(NardelIpRoad, PageImport);
    m_form->m_pImportBrowseButton->click();
    OpenDialog().ScriptAnswer(m_database);
    m_form->m_pImportBrowseButton->click();
    Type(m_form->m_pFileEdit, out + "/site.mdb");
    m_form->m_pImportBrowseButton->click();
    ASSERT_EQ(OpenDialog().Opened().size(), 3u);
    EXPECT_EQ(OpenDialog().Opened()[0].folder, "") << "no folder used yet: the working folder";
    EXPECT_EQ(OpenDialog().Opened()[1].folder, "");
    EXPECT_EQ(OpenDialog().Opened()[2].folder, out);

    Type(m_form->m_pFileEdit, m_database);
    Follow(NardelIpRoad, PageExport);
    m_form->m_pExportBrowseButton->click();
    SaveDialog().ScriptAnswer(out + "/north.cfg");
    m_form->m_pExportBrowseButton->click();
    Next();
    ASSERT_EQ(Page(), PageExportIp);
    m_form->m_pExportIPBrowseButton->click();
    Type(m_form->m_pExportIPFileEdit, m_folder.File("north.ipc"));
    m_form->m_pExportIPBrowseButton->click();
    ASSERT_EQ(SaveDialog().Opened().size(), 4u);
    EXPECT_EQ(SaveDialog().Opened()[0].folder, folder) << "the folder of the database";
    EXPECT_EQ(SaveDialog().Opened()[1].folder, folder);
    EXPECT_EQ(SaveDialog().Opened()[2].folder, out) << "where page 9's file went";
    EXPECT_EQ(SaveDialog().Opened()[3].folder, folder);
}

TEST_F(FlowTest, ADialogsChoiceEnablesNextAsTypingDoes)
{
    Drive(KaveRoad, PageImport);
    EXPECT_FALSE(NextEnabled());
    OpenDialog().ScriptAnswer(m_database);
    m_form->m_pImportBrowseButton->click();
    EXPECT_TRUE(NextEnabled());
}

TEST_F(FlowTest, NextChecksTheNamedFilesAndStaysWithOneMessage)
{
    struct Case {
        const char* name;
        Road road;
        int page;
        const char* file;
        bool existsWhenTyped; // the file is made before it is typed, and
        bool existsOnNext;    // is still there when Next is pressed
        const char* message;
    } cases[] = {
        {"kave database", KaveRoad, PageImport, "site.txt", true, true, "File is not a valid MDB file."},
        {"kave database gone", KaveRoad, PageImport, "site.MDB", true, false, "File does not exist."},
        {"vetra database", VetraDatabaseRoad, PageImport, "site.mdbx", true, true,
         "File is not a valid RAV TILM Site Data database."},
        {"rdk database", RdkRoad, PageImport, "site", true, true,
         "File is not a valid RAV TILM Site Data database."},
        {"mss", VetraTextRoad, PageLinkOrMss, "DEVICE.SIG", true, true, "File is not a valid MSS file."},
        {"mss gone", VetraTextRoad, PageLinkOrMss, "OTHER.mss", true, false, "File does not exist."},
        {"sig", VetraTextRoad, PageImport, "DEVICE.MSS", true, true, "File is not a valid SIG file."},
        {"sig gone", VetraTextRoad, PageImport, "OTHER.Sig", true, false, "File does not exist."},
        {"kave 3", {{"/KAVE"}, -1, -1, 0}, PageExport, "out.k2v", false, false, "File is not a valid KAV file."},
        {"kave 4", {{"/KAVE"}, -1, -1, 1}, PageExport, "out.bcf", false, false, "File is not a valid KAV file."},
        {"kave 6 rs485", {{"/KAVE"}, -1, -1, 2, 0}, PageExport, "out.kav", false, false,
         "File is not a valid K2V file."},
        {"kave 6 ip", {{"/KAVE"}, -1, -1, 2, 1}, PageExport, "out.k2v", false, false,
         "File is not a valid IP file."},
        {"kave 8", KaveRoad, PageExport, "out.ip", false, false, "File is not a valid BCF file."},
        {"vetra ip", {{"/VETRA"}, -1, -1, 1, 1}, PageExport, "out.cfg", false, false,
         "File is not a valid IP file."},
        {"vetra rs485", VetraDatabaseRoad, PageExport, "out.ip", false, false, "File is not a valid CFG file."},
        {"tq40 as vetra ip", {{"/TQ40"}, -1, 2, 1, 1}, PageExport, "out.cfg", false, false,
         "File is not a valid IP file."},
        {"nardel ip", NardelIpRoad, PageExport, "out.ip", false, false, "File is not a valid CFG file."},
        {"nardel ip file", NardelIpRoad, PageExportIp, "out.cfg", false, false, "File is not a valid IPC file."},
        {"rdk ip", {{"/TQ40"}, -1, 0, -1, 1}, PageExport, "out.485", false, false, "File is not a valid IP file."},
        {"rdk rs485", RdkRoad, PageExport, "out.ip", false, false, "File is not a valid 485 file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Drive(c.road, c.page);
        const std::string path = m_folder.File(c.file);
        if (c.existsWhenTyped && !FileExists(path))
            WriteFile(path, "x");
        QLineEdit* edits[] = {m_form->m_pMSSEdit, m_form->m_pFileEdit, m_form->m_pExportFileEdit,
                              m_form->m_pExportIPFileEdit};
        QLineEdit* edit = c.page == PageLinkOrMss ? edits[0]
                          : c.page == PageImport  ? edits[1]
                          : c.page == PageExport  ? edits[2]
                                                  : edits[3];
        Type(edit, path);
        ASSERT_TRUE(NextEnabled());
        if (c.existsWhenTyped && !c.existsOnNext)
            std::filesystem::remove(path);
        const std::size_t imports = m_form->imports.size();
        Next();
        EXPECT_EQ(Page(), c.page);
        EXPECT_EQ(m_boxes.Errors(), std::vector<std::string>{c.message});
        EXPECT_EQ(m_form->imports.size(), imports);
        EXPECT_EQ(FileExists(path), c.existsOnNext);
        // A file that fails its check is not copied.
        EXPECT_FALSE(FileExists(m_folder.File("site.TMP")));
        if (c.page <= PageImport) {
            EXPECT_FALSE(FileExists(m_copy));
        }
    }
}

// The save dialog and Next follow one rule on every road: the name the
// dialog confirms, with its default extension in capitals, is taken by Next
// and written; the extension of every other road's file is refused.
TEST_F(FlowTest, TheSaveDialogOffersTheExtensionNextTakes)
{
    const Road roads[] = {
        {{"/KAVE"}, -1, -1, 0},    {{"/KAVE"}, -1, -1, 1},    {{"/KAVE"}, -1, -1, 2, 0}, {{"/KAVE"}, -1, -1, 2, 1},
        {{"/KAVE"}, -1, -1, 3, 0}, KaveRoad,                  {{"/TQ40"}, -1, 1, 0},     VetraTextRoad,
        VetraDatabaseRoad,         {{"/VETRA"}, -1, -1, 1, 1}, {{"/TQ40"}, -1, 2, 1, 1}, {{"/NARDEL"}, -1, -1, 0},
        NardelIpRoad,              RdkRoad,                   {{"/TQ40"}, -1, 0, -1, 1},
    };
    const std::string extensions[] = {"kav", "k2v", "ip", "bcf", "cfg", "ipc", "485"};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.arguments[0] + " " + std::to_string(road.versionOrSource) + " " + std::to_string(road.link));
        Restart();
        Drive(road, PageExport);
        for (int page : {PageExport, PageExportIp}) {
            if (Page() != page)
                break;
            QPushButton* browse = page == PageExport ? m_form->m_pExportBrowseButton : m_form->m_pExportIPBrowseButton;
            QLineEdit* edit = page == PageExport ? m_form->m_pExportFileEdit : m_form->m_pExportIPFileEdit;
            browse->click();
            ASSERT_FALSE(SaveDialog().Opened().empty());
            const std::string offered = SaveDialog().Opened().back().defaultExt;
            for (const std::string& other : extensions) {
                if (other == offered)
                    continue;
                m_boxes.Clear();
                Type(edit, m_folder.File("out." + other));
                Next();
                EXPECT_EQ(Page(), page) << other;
                EXPECT_EQ(m_boxes.Errors().size(), 1u) << other;
            }
            std::string upper = offered;
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const std::string chosen = m_folder.File("out." + upper);
            SaveDialog().ScriptAnswer(chosen);
            browse->click();
            EXPECT_EQ(edit->text().toStdString(), chosen);
            m_boxes.Clear();
            Next();
            EXPECT_NE(Page(), page);
            EXPECT_TRUE(m_boxes.AllShown().empty());
        }
        ASSERT_EQ(Page(), PageFinish);
        EXPECT_TRUE(FileExists(m_form->m_exportFileName)) << m_form->m_exportFileName;
    }
}

TEST_F(FlowTest, AFailedImportDeletesTheCopyAndStaysSilently)
{
    m_form->onDatabase = [](FlowForm& form) {
        BuildRoadKaveTree(form.m_bexorRcc);
        return false;
    };
    Drive(KaveRoad, PageImport);
    Choose(KaveRoad);
    Next();
    EXPECT_EQ(Page(), PageImport);
    ASSERT_EQ(m_form->imports.size(), 1u);
    EXPECT_EQ(m_form->imports[0].content, "site database bytes");
    EXPECT_FALSE(FileExists(m_copy));
    EXPECT_EQ(ReadFile(m_database), "site database bytes");
    EXPECT_TRUE(m_boxes.AllShown().empty());

    // The next attempt imports afresh into a cleared tree.
    m_form->onDatabase = [](FlowForm& form) {
        EXPECT_EQ(form.m_bexorRcc.GetFirstControlOffice(), nullptr);
        BuildRoadKaveTree(form.m_bexorRcc);
        return true;
    };
    Next();
    EXPECT_EQ(Page(), PageControlOffice);
    EXPECT_TRUE(FileExists(m_copy));
}

TEST_F(FlowTest, AFileOfTheCopysNameIsReplacedOnlyWhenTheUserSaysSo)
{
    WriteFile(m_copy, "the user's own file");
    Drive(KaveRoad, PageImport);
    Choose(KaveRoad);
    m_boxes.ScriptAnswer(MessageButton::No);
    Next();
    ASSERT_EQ(m_boxes.AllShown().size(), 1u);
    const RecordingMessageBox::Shown& question = m_boxes.AllShown()[0];
    EXPECT_TRUE(question.question);
    EXPECT_EQ(question.caption, "Confirm");
    EXPECT_EQ(question.text, "The file " + m_copy + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(question.defaultButton, MessageButton::No);
    EXPECT_EQ(Page(), PageImport);
    EXPECT_TRUE(m_form->imports.empty());
    EXPECT_EQ(ReadFile(m_copy), "the user's own file");

    m_boxes.ScriptAnswer(MessageButton::Yes);
    Next();
    EXPECT_EQ(Page(), PageControlOffice);
    EXPECT_EQ(ReadFile(m_copy), "site database bytes");
    EXPECT_EQ(m_boxes.AllShown().size(), 2u);
}

TEST_F(FlowTest, ALinkOfTheCopysNameIsReplacedNotWrittenThrough)
{
    // The run ends with Finish or with Close; either way the file the link
    // named is the user's and stays as it was.
    for (const bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "finish" : "close");
        Restart();
        const std::string usersFile = m_folder.File("notes.txt");
        WriteFile(usersFile, "the user's own file");
        std::filesystem::create_symlink(usersFile, m_copy);
        Drive(KaveRoad, PageImport);
        Choose(KaveRoad);
        m_boxes.ScriptAnswer(MessageButton::Yes);
        Next();
        ASSERT_EQ(Page(), PageControlOffice);
        EXPECT_EQ(ReadFile(usersFile), "the user's own file");
        EXPECT_FALSE(std::filesystem::is_symlink(m_copy));
        ASSERT_EQ(m_form->imports.size(), 1u);
        EXPECT_EQ(m_form->imports[0].content, "site database bytes");

        Follow(KaveRoad, PageFinish);
        if (finish) {
            Next();
            EXPECT_TRUE(m_form->TerminateRequested());
        } else {
            m_boxes.ScriptAnswer(MessageButton::Yes);
            m_form->m_pButtonClose->click();
            EXPECT_FALSE(m_form->isVisible());
        }
        EXPECT_EQ(ReadFile(usersFile), "the user's own file");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(m_copy)));
        EXPECT_EQ(ReadFile(m_database), "site database bytes");
    }
}

TEST_F(FlowTest, TheDatabaseItselfIsNeverTakenForItsCopy)
{
    // Each case makes the copy's name and the database one file; the real
    // file holds the database's bytes.
    struct Case {
        const char* name;
        std::function<void(const std::string& database, const std::string& copy)> make;
    } cases[] = {
        {"the database is a link to the copy's name",
         [](const std::string& database, const std::string& copy) {
             std::filesystem::rename(database, copy);
             std::filesystem::create_symlink("CO10site.TMP", database);
         }},
        {"the copy's name is a link to the database",
         [](const std::string& database, const std::string& copy) {
             std::filesystem::create_symlink(database, copy);
         }},
        {"the copy's name is another name of the database",
         [](const std::string& database, const std::string& copy) {
             std::filesystem::create_hard_link(database, copy);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.make(m_database, m_copy);
        Drive(KaveRoad, PageImport);
        Choose(KaveRoad);
        Next();
        // Refused at once: no question whether to replace it, no import.
        EXPECT_EQ(Page(), PageImport);
        EXPECT_EQ(m_boxes.AllShown().size(), 1u);
        EXPECT_EQ(m_boxes.Errors(), std::vector<std::string>{"Failed to create temporary Database.\nCould not write file '" +
                                                             m_copy + "': it is the database itself"});
        EXPECT_TRUE(m_form->imports.empty());

        m_boxes.ScriptAnswer(MessageButton::Yes);
        m_form->m_pButtonClose->click();
        EXPECT_FALSE(m_form->isVisible());
        EXPECT_EQ(ReadFile(m_database), "site database bytes");
        EXPECT_EQ(ReadFile(m_copy), "site database bytes");
    }
}

TEST_F(FlowTest, TheCleanUpLeavesAFilePutInTheCopysPlace)
{
    // Finish, Close and Back from the control-office page each delete the
    // copy; a file that took its name since is not this run's to delete.
    for (const int end : {0, 1, 2}) {
        SCOPED_TRACE(end);
        Restart();
        Drive(KaveRoad, PageControlOffice);
        ASSERT_TRUE(FileExists(m_copy));
        const std::string other = m_folder.File("other");
        WriteFile(other, "the user's own file");
        std::filesystem::rename(other, m_copy);
        if (end == 0) {
            Follow(KaveRoad, PageFinish);
            Next();
            EXPECT_TRUE(m_form->TerminateRequested());
        } else if (end == 1) {
            m_boxes.ScriptAnswer(MessageButton::Yes);
            m_form->m_pButtonClose->click();
            EXPECT_FALSE(m_form->isVisible());
        } else {
            m_form->m_pButtonBack->click();
            EXPECT_EQ(Page(), PageImport);
        }
        EXPECT_EQ(ReadFile(m_copy), "the user's own file");
        EXPECT_EQ(ReadFile(m_database), "site database bytes");
        std::filesystem::remove(m_copy);
    }
}

TEST_F(FlowTest, AFileSizeLimitFailsTheStepWithItsMessage)
{
    // In a child with the default action of SIGXFSZ, which would end it:
    // the import page's copy and the export page's file each fail with the
    // page's message, and the wizard stays on the page.
    for (const int page : {PageImport, PageExport}) {
        SCOPED_TRACE(page);
        Restart();
        Drive(RdkRoad, page);
        Choose(RdkRoad);
        const std::string message =
            page == PageImport ? "Failed to create temporary Database.\nCould not write file '" + m_copy +
                                     "': File too large"
                               : "Failed to write the configuration file " + m_folder.File("out.485") + ".";
        const int result = InChildProcess(
            [&] {
                Next();
                return Page() == page && m_boxes.Errors() == std::vector<std::string>{message} &&
                       m_form->isVisible() && NextEnabled();
            },
            4, false);
        EXPECT_EQ(result, ChildTrue);
        std::vector<std::string> expected{"CO10site.mdb", "DEVICE.MSS", "DEVICE.SIG", "SignInfo.csv"};
        if (page == PageExport)
            expected.insert(expected.begin(), "CO10site.TMP");
        EXPECT_EQ(FolderEntries(m_folder.Path()), expected);
    }
}

TEST_F(FlowTest, ACopyInAFolderTheUserMayNotWriteSaysWhy)
{
    std::filesystem::permissions(m_folder.Path(), std::filesystem::perms(0555));
    std::string copy;
    std::string reason;
    const int result = InChildProcess([&] { return !m_form->CopyToTempFile(m_database, copy, &reason) &&
                                                   reason == "Could not write file '" + m_copy + "': Permission denied"; });
    std::filesystem::permissions(m_folder.Path(), std::filesystem::perms(0755));
    if (result == NoChildUser)
        GTEST_SKIP() << "no unprivileged user to write as";
    EXPECT_EQ(result, ChildTrue);
    EXPECT_FALSE(NameIsTaken(m_copy));
}

TEST_F(FlowTest, ACopyThatFailsIsReportedAndLeavesNothingBehind)
{
    Drive(KaveRoad, PageImport);
    Choose(KaveRoad);
    {
        const UnopenableFiles unopenable;
        Next();
    }
    // The message says why, in the system's words.
    EXPECT_EQ(Page(), PageImport);
    EXPECT_EQ(m_boxes.Errors(), std::vector<std::string>{"Failed to create temporary Database.\nCould not read file '" +
                                                         m_database + "': Permission denied"});
    EXPECT_FALSE(FileExists(m_copy));
    EXPECT_TRUE(m_form->imports.empty());

    // A folder in the copy's place cannot be replaced and stays.
    m_boxes.Clear();
    std::filesystem::create_directory(m_copy);
    WriteFile(m_copy + "/inside", "kept");
    m_boxes.ScriptAnswer(MessageButton::Yes);
    Next();
    EXPECT_EQ(Page(), PageImport);
    EXPECT_EQ(m_boxes.Errors(), std::vector<std::string>{"Failed to create temporary Database.\nCould not write file '" +
                                                         m_copy + "': Is a directory"});
    EXPECT_EQ(ReadFile(m_copy + "/inside"), "kept");
    EXPECT_TRUE(m_form->imports.empty());
}

TEST_F(FlowTest, CopyToTempFileCopiesEveryByteBesideTheSource)
{
    std::string bytes("\0\r\n\x1a\xff", 5);
    for (int i = 0; i < 70000; ++i)
        bytes.push_back(static_cast<char>(i * 7));
    const std::string source = m_folder.File("big.site.mdb");
    WriteFile(source, bytes);
    std::string copy;
    ASSERT_TRUE(m_form->CopyToTempFile(source, copy));
    EXPECT_EQ(copy, m_folder.File("big.site.TMP"));
    EXPECT_EQ(ReadFile(copy), bytes);
    EXPECT_EQ(ReadFile(source), bytes);

    EXPECT_FALSE(m_form->CopyToTempFile(m_folder.File("missing.mdb"), copy));
    EXPECT_FALSE(FileExists(m_folder.File("missing.TMP")));
}

TEST_F(FlowTest, CopyToTempFileWorksInAFolderWhoseNameIsNotAscii)
{
    std::filesystem::create_directory(m_folder.Path() / "Donn\xC3\xA9" "es");
    WriteFile((m_folder.Path() / "Donn\xC3\xA9" "es" / "site.mdb").string(), "data");
    std::string copy;
    ASSERT_TRUE(m_form->CopyToTempFile(m_folder.Path().string() + "/Donn\xE9" "es/site.mdb", copy));
    EXPECT_EQ(ReadFile((m_folder.Path() / "Donn\xC3\xA9" "es" / "site.TMP").string()), "data");
}

TEST_F(FlowTest, TheCopyGoesWithCloseButNotWhenTheUserStays)
{
    Drive(KaveRoad, PageLcc);
    ASSERT_TRUE(FileExists(m_copy));
    m_boxes.ScriptAnswer(MessageButton::No);
    m_form->m_pButtonClose->click();
    ASSERT_EQ(m_boxes.AllShown().size(), 1u);
    const RecordingMessageBox::Shown& question = m_boxes.AllShown()[0];
    EXPECT_TRUE(question.question);
    EXPECT_EQ(question.caption, "Confirm");
    EXPECT_EQ(question.text, "Are you sure you want to exit?");
    EXPECT_EQ(question.defaultButton, MessageButton::No);
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_TRUE(FileExists(m_copy));
    EXPECT_EQ(Page(), PageLcc);

    // The window's close box asks the same.
    m_boxes.ScriptAnswer(MessageButton::Yes);
    EXPECT_TRUE(m_form->close());
    EXPECT_EQ(m_boxes.AllShown().size(), 2u);
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_FALSE(FileExists(m_copy));
    EXPECT_EQ(ReadFile(m_database), "site database bytes");
    EXPECT_TRUE(m_windows.AllPosted().empty());
}

TEST_F(FlowTest, CloseAfterTextFilesDeletesNothing)
{
    Drive(VetraTextRoad, PageDevices);
    m_boxes.ScriptAnswer(MessageButton::Yes);
    m_form->m_pButtonClose->click();
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_EQ(ReadFile(m_mss), "mss");
    EXPECT_EQ(ReadFile(m_sig), "sig");
    EXPECT_EQ(ReadFile(m_database), "site database bytes");
}

TEST_F(FlowTest, CloseOnTheFinishPageLeavesTheFileAndTellsNoOne)
{
    Drive(RdkRoad, PageFinish);
    m_boxes.ScriptAnswer(MessageButton::Yes);
    m_form->m_pButtonClose->click();
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_TRUE(FileExists(m_folder.File("out.485")));
    EXPECT_FALSE(FileExists(m_copy));
    EXPECT_TRUE(m_windows.AllPosted().empty());
}

TEST(ControlOfficeCode, TakenFromTheCopysFileName)
{
    struct Case { const char* path; const char* code; } cases[] = {
        {"/data/CO10site.TMP", "10"},
        {"/data/CO10.TMP", "10"},
        {"CO79north.TMP", "79"},
        {"/data/COAB.TMP", "AB"},
        {"/data/CO1.TMP", ""},
        {"/data/co10site.TMP", ""},
        {"/data/Co10site.TMP", ""},
        {"/data/CO1-site.TMP", ""},
        {"/data/CO-1site.TMP", ""},
        {"/data/XCO10site.TMP", ""},
        {"/CO10site/data.TMP", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFormMain::GetControlOfficeCodeFromFileName(c.path), c.code) << c.path;
}

namespace {

// One transponder of signs at their geographic addresses (B, C and the MS4
// sign at G carry an indicator) and one more under another LCC.
void BuildMs3Tree(SignRcc& rcc)
{
    MustPlace(rcc.AddControlOffice(new SignControlOffice(10, 0, 0, 0, "")));
    for (std::uint8_t lcc : {1, 2}) {
        MustPlace(rcc.AddLcc(new SignLcc(10, lcc, 0, 0, "")));
        MustPlace(rcc.AddTransponder(new SignTransponder(10, lcc, 1, 0, "")));
    }
    auto ms3 = [&](std::uint8_t lcc, std::uint8_t address, const char* geog, bool indicator, bool ip) {
        auto* sign = new MS3Sign(10, lcc, 1, address, geog);
        sign->SetSettings(30, 0, 2, 10);
        if (indicator)
            sign->SetEmiSettings(address, 442, "", 0);
        if (ip)
            sign->SetIpSettings("10.0.0.1", 2000, "", "");
        MustPlace(rcc.AddMS3Sign(sign));
    };
    ms3(1, 1, "A", false, false);
    ms3(1, 2, "B", true, false);
    ms3(1, 3, "C", false, false);
    ms3(1, 4, "C", true, false);
    ms3(1, 5, "D", false, true);
    auto* ms4 = new MS4Sign(10, 1, 1, 6, "E");
    MustPlace(rcc.AddMS4Sign(ms4));
    ms3(1, 7, "F", false, false);
    ms3(1, 8, "F", false, false);
    ms3(1, 9, "G", false, false);
    auto* ms4WithIndicator = new MS4Sign(10, 1, 1, 10, "G");
    ms4WithIndicator->SetEmiSettings(10, 442, "", 0);
    MustPlace(rcc.AddMS4Sign(ms4WithIndicator));
    ms3(2, 1, "H", false, false);
}

std::vector<std::string> Remaining(SignRcc& rcc)
{
    std::vector<std::string> left;
    for (SignLcc* lcc = rcc.GetFirstControlOffice()->GetFirstLcc(); lcc;
         lcc = rcc.GetFirstControlOffice()->GetNextLcc())
        for (Qelm2Device* device = lcc->GetFirstTransponder()->GetFirstDevice(); device;
             device = lcc->GetFirstTransponder()->GetNextDevice())
            left.push_back(device->GetGeographicAddress());
    return left;
}

std::string Ms3Line(const char* elec, const char* geog)
{
    return std::string("MS3 sign: electronic address, ") + elec + ", geographic address " + geog +
           ", has no corresponding matrix indicator.\n\r";
}

const std::string Ms3Question =
    "\n\rPlease select 'Yes' if you would like to continue creating the configuration file.";

} // namespace

TEST_F(FlowTest, Ms3SignsWithoutAnIndicatorOfTheChosenLinkAreRemovedAndReported)
{
    struct Case { std::uint8_t ipConfig; std::string report; std::vector<std::string> left; } cases[] = {
        {0,
         Ms3Line("012/1/001/001", "A") + Ms3Line("012/1/001/007", "F") + Ms3Line("012/1/001/010", "F") +
             Ms3Line("012/2/001/001", "H") + Ms3Question,
         {"B", "C", "C", "D", "E", "G", "G"}},
        {1, Ms3Line("012/1/001/005", "D") + Ms3Question, {"A", "B", "C", "C", "E", "F", "F", "G", "G", "H"}},
    };
    for (const Case& c : cases) {
        SignRcc& rcc = m_form->m_signRcc;
        rcc.Clear();
        BuildMs3Tree(rcc);
        m_form->m_ipConfig = c.ipConfig;
        EXPECT_EQ(m_form->CheckMs3SignsHaveMatrixIndicators(), c.report) << "link " << int(c.ipConfig);
        EXPECT_EQ(Remaining(rcc), c.left) << "link " << int(c.ipConfig);
        EXPECT_EQ(m_form->CheckMs3SignsHaveMatrixIndicators(), "") << "a second check finds nothing more";
    }
}

TEST_F(FlowTest, TheMs3QuestionGoesOnOrEndsTheProgram)
{
    struct Case { const char* name; Road road; MessageButton answer; } cases[] = {
        {"database, yes", VetraDatabaseRoad, MessageButton::Yes},
        {"database, no", VetraDatabaseRoad, MessageButton::No},
        {"text files, no", VetraTextRoad, MessageButton::No},
        {"rdk, no", RdkRoad, MessageButton::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        m_form->onDatabase = m_form->onMss = [](FlowForm& form) {
            BuildMs3Tree(form.m_signRcc);
            return true;
        };
        Drive(c.road, PageImport);
        Choose(c.road);
        m_boxes.ScriptAnswer(c.answer);
        Next();
        ASSERT_EQ(m_boxes.AllShown().size(), 1u);
        const RecordingMessageBox::Shown& question = m_boxes.AllShown()[0];
        EXPECT_TRUE(question.question);
        EXPECT_EQ(question.caption, "Confirm");
        EXPECT_EQ(question.text.rfind("MS3 sign: electronic address, 012/1/001/001, geographic address A", 0), 0u);
        if (c.answer == MessageButton::Yes) {
            EXPECT_FALSE(m_form->TerminateRequested());
            EXPECT_EQ(Page(), PageControlOffice);
            EXPECT_TRUE(FileExists(m_copy));
        } else {
            EXPECT_TRUE(m_form->TerminateRequested());
            EXPECT_EQ(Page(), PageImport);
            EXPECT_FALSE(FileExists(m_copy));
        }
        EXPECT_TRUE(m_windows.AllPosted().empty());
        EXPECT_EQ(ReadFile(m_database), "site database bytes");
        EXPECT_EQ(ReadFile(m_mss), "mss");
        EXPECT_EQ(ReadFile(m_sig), "sig");
    }
}

TEST_F(FlowTest, NextDoesNothingOnceTheUserDeclinedTheMs3Question)
{
    m_form->onDatabase = [](FlowForm& form) {
        BuildMs3Tree(form.m_signRcc);
        return true;
    };
    Drive(VetraDatabaseRoad, PageImport);
    Choose(VetraDatabaseRoad);
    m_boxes.ScriptAnswer(MessageButton::No);
    Next();
    ASSERT_TRUE(m_form->TerminateRequested());
    ASSERT_FALSE(FileExists(m_copy));

    // A second press neither imports again nor leaves a copy behind.
    Next();
    EXPECT_EQ(m_form->imports.size(), 1u);
    EXPECT_FALSE(FileExists(m_copy));
    EXPECT_EQ(m_boxes.AllShown().size(), 1u);
    EXPECT_EQ(Page(), PageImport);
}

TEST_F(FlowTest, NoMs3QuestionWhenEverySignHasItsIndicator)
{
    Drive(VetraDatabaseRoad, PageControlOffice);
    EXPECT_TRUE(m_boxes.AllShown().empty());
}

TEST_F(FlowTest, AFileThatCannotBeWrittenIsReportedOnThePageThatNamesIt)
{
    struct Case {
        const char* name;
        Road road;
        int page;  // where Next is pressed
        int named; // where the file that fails is named
        const char* blocked;
        const char* kept;
    } cases[] = {
        {"kave", KaveRoad, PageExport, PageExport, "out.bcf", nullptr},
        {"vetra", VetraTextRoad, PageExport, PageExport, "out.cfg", nullptr},
        {"rdk", RdkRoad, PageExport, PageExport, "out.485", nullptr},
        {"nardel configuration", NardelIpRoad, PageExportIp, PageExport, "out.cfg", nullptr},
        {"nardel ip", NardelIpRoad, PageExportIp, PageExportIp, "out.ipc", "out.cfg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // A folder in the file's place cannot be replaced by a file.
        std::filesystem::create_directory(m_folder.File(c.blocked));
        Drive(c.road, c.page);
        Choose(c.road);
        Next();
        EXPECT_EQ(Page(), c.named);
        EXPECT_EQ(m_boxes.Errors(),
                  std::vector<std::string>{"Failed to write the configuration file " + m_folder.File(c.blocked) + "."});
        EXPECT_EQ(m_form->windowTitle().toStdString(), "QELM2 Configuration Builder");
        EXPECT_TRUE(NextEnabled());
        EXPECT_TRUE(BackEnabled());
        EXPECT_TRUE(m_form->m_pButtonClose->isEnabled());
        EXPECT_EQ(m_form->m_pButtonNext->text().toStdString(), "&Next >");
        if (c.kept) {
            EXPECT_TRUE(FileExists(m_folder.File(c.kept)));
        }

        // Once the name is free, the road on from there writes the file.
        std::filesystem::remove(m_folder.File(c.blocked));
        m_boxes.Clear();
        Follow(c.road, PageFinish);
        EXPECT_TRUE(m_boxes.AllShown().empty());
        EXPECT_TRUE(FileExists(m_folder.File(c.blocked)));
    }
}

TEST_F(FlowTest, TheParentIsToldOnlyWhereThereIsOne)
{
    Drive(VetraTextRoad, PageFinish);
    Next();
    ASSERT_EQ(m_windows.AllPosted().size(), 1u);
    EXPECT_EQ(m_windows.Searched(), std::vector<std::string>{"Vetra for Windows"});
    EXPECT_EQ(m_windows.AllPosted()[0].window, 0u);
    EXPECT_TRUE(m_form->TerminateRequested());
    EXPECT_TRUE(m_boxes.AllShown().empty());

    m_windows = RecordingWindowMessenger();
    m_form->m_configType = ConfigType::NotChosen;
    m_form->NotifyParentApplication();
    EXPECT_TRUE(m_windows.Searched().empty());
    EXPECT_TRUE(m_windows.AllPosted().empty());
}
