#pragma once
// A wizard form driven as the user drives it: buttons clicked, choices made,
// names typed and list items clicked, with the importers replaced by small
// trees, the dialogs scripted, and the boxes and window messages recorded.

#include "TestTrees.h"
#include "WizardFixture.h"

#include "platform/FileDialog.h"
#include "platform/WindowMessage.h"
#include "platform/qt/RadioGroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>

// Detection side: control offices 10 and 20; under 10 a single LCC with an IP
// address and two single transponders, one over RS485 and one over IP, each
// with one outstation of its link.
inline void BuildRoadKaveTree(BexorRcc& rcc)
{
    for (std::uint8_t co : {10, 20}) {
        auto* office = new BexorControlOffice(co, 0, 0, 0, "");
        office->SetSettings("Office", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
        MustPlace(rcc.AddControlOffice(office));
    }
    auto* lcc = new BexorLcc(10, 1, 0, 0, "LCC1");
    lcc->SetPrimaryIpAddress("10.0.0.1");
    MustPlace(rcc.AddLcc(lcc));
    for (std::uint8_t address : {1, 2}) {
        const bool ip = address == 2;
        auto* tpr = new BexorTransponder(10, 1, address, 0, "T");
        tpr->SetIpEnabled(ip ? 1 : 0);
        MustPlace(rcc.AddTransponder(tpr));
        auto* os = new BexorOutstation(10, 1, address, 1, "OS");
        os->SetIpSettings(ip ? "10.0.0.9" : "", ip ? 2000 : 0, "", "");
        MustPlace(rcc.AddOutstation(os));
    }
}

// Signalling side: control offices 10 and 20; under 10/1/1 one message sign
// over RS485 and one over IP, the latter at an address of RS485 link 1, so
// that a file written for the wrong link shows it.
inline void BuildRoadSignTree(SignRcc& rcc)
{
    for (std::uint8_t co : {10, 20})
        MustPlace(rcc.AddControlOffice(new SignControlOffice(co, 0, 0, 0, "")));
    MustPlace(rcc.AddLcc(new SignLcc(10, 1, 0, 0, "")));
    MustPlace(rcc.AddTransponder(new SignTransponder(10, 1, 1, 0, "")));
    for (std::uint8_t address : {1, 0102}) {
        const bool ip = address != 1;
        auto* sign = new MessageSign(10, 1, 1, address, ip ? "G2" : "G1");
        sign->SetSettings(10, 0, 0, 0, 2);
        if (ip)
            sign->SetIpSettings("10.0.0.2", 2000, "", "");
        MustPlace(rcc.AddMessageSign(sign));
    }
}

// The form with its importers replaced: each import is recorded with the
// content of the file it was given at that moment, and by default fills the
// flow's tree with the small tree above.
class FlowForm : public TFormMain {
public:
    using TFormMain::TFormMain;

    struct Import {
        std::string kind; // "database", "mss" or "sig"
        std::string path;
        std::string content; // empty when the file was missing
    };

    std::vector<Import> imports;
    // What a database import does; by default it fills the flow's tree.
    std::function<bool(FlowForm&)> onDatabase = [](FlowForm& form) {
        if (form.Flow() == WizardFlow::Kave)
            BuildRoadKaveTree(form.m_bexorRcc);
        else
            BuildRoadSignTree(form.m_signRcc);
        return true;
    };
    std::function<bool(FlowForm&)> onMss = [](FlowForm& form) {
        BuildRoadSignTree(form.m_signRcc);
        return true;
    };
    std::function<bool(FlowForm&)> onSig = [](FlowForm&) { return true; };

protected:
    // With a hook emptied, the form's own importer runs.
    bool RunDatabaseImport(const std::string& path) override
    {
        Record("database", path);
        return onDatabase ? onDatabase(*this) : TFormMain::RunDatabaseImport(path);
    }
    bool RunMssImport(const std::string& path) override
    {
        Record("mss", path);
        return onMss ? onMss(*this) : TFormMain::RunMssImport(path);
    }
    bool RunSigImport(const std::string& path) override
    {
        Record("sig", path);
        return onSig ? onSig(*this) : TFormMain::RunSigImport(path);
    }

private:
    void Record(const char* kind, const std::string& path) { imports.push_back({kind, path, ReadFile(path)}); }
};

// The choices of one road through the wizard; -1 where the road does not
// pass the page.
struct Road {
    Road(std::vector<std::string> arguments_, int tool_ = -1, int tq40Mode_ = -1, int versionOrSource_ = -1,
         int link_ = -1, std::string exportFile_ = "", std::string ipExportFile_ = "")
        : arguments(std::move(arguments_)), tool(tool_), tq40Mode(tq40Mode_), versionOrSource(versionOrSource_),
          link(link_), exportFile(std::move(exportFile_)), ipExportFile(std::move(ipExportFile_))
    {
    }

    std::vector<std::string> arguments;
    int tool = -1;            // page 0
    int tq40Mode = -1;        // page 1
    int versionOrSource = -1; // page 2: the BEXOR version, or 0 text files, 1 database
    int link = -1;            // page 3 with database input: 0 RS485, 1 IP
    std::string exportFile;   // page 9, a name in the test's folder
    std::string ipExportFile; // page 10
};

class FlowTest : public testing::Test {
protected:
    void SetUp() override
    {
        WriteFile(m_folder.File("SignInfo.csv"), TestCatalogue);
        WriteFile(m_database, "site database bytes");
        WriteFile(m_mss, "mss");
        WriteFile(m_sig, "sig");
        m_form = std::make_unique<FlowForm>(nullptr, &m_signInfo, m_folder.Path().string());
        ASSERT_FALSE(m_form->TerminateRequested());
        m_form->m_pOpenDialog = std::make_unique<ScriptedFileDialog>();
        m_form->m_pSaveDialog = std::make_unique<ScriptedFileDialog>();
        m_form->show();
    }

    // A fresh form on a fresh folder, for the next case of a table.
    void Restart()
    {
        m_form.reset();
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            std::filesystem::remove_all(entry.path());
        m_boxes.Clear();
        m_windows = RecordingWindowMessenger();
        SetUp();
    }

    ScriptedFileDialog& OpenDialog() { return static_cast<ScriptedFileDialog&>(*m_form->m_pOpenDialog); }
    ScriptedFileDialog& SaveDialog() { return static_cast<ScriptedFileDialog&>(*m_form->m_pSaveDialog); }

    static std::vector<std::string> Items(const ListBox* list) { return ListItems(list); }
    static std::vector<int> SelectedItems(const ListBox* list) { return SelectedIndices(list); }

    int Page() const { return m_form->ActivePageIndex(); }
    bool NextEnabled() const { return m_form->m_pButtonNext->isEnabled(); }
    bool BackEnabled() const { return m_form->m_pButtonBack->isEnabled(); }
    // Clicks do nothing on a disabled button, as for the user.
    void Next() { m_form->m_pButtonNext->click(); }
    void Back() { m_form->m_pButtonBack->click(); }
    static void Type(QLineEdit* edit, const std::string& text) { edit->setText(QString::fromStdString(text)); }

    void ClickItem(ListBox* list, int index)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(index)).center());
    }

    // Makes the road's choice on the page shown, as the user would.
    void Choose(const Road& road)
    {
        TFormMain& form = *m_form;
        switch (Page()) {
        case PageToolChoice:
            form.m_pConfigRadioGroup->SetItemIndex(road.tool);
            break;
        case PageTQ40Mode:
            form.m_pTQ40ModeRadioGroup->SetItemIndex(road.tq40Mode);
            break;
        case PageVersionOrSource:
            (form.Flow() == WizardFlow::Kave ? form.m_pBexorVerRadioGroup : form.m_pInputSourceRadioGroup)
                ->SetItemIndex(road.versionOrSource);
            break;
        case PageLinkOrMss:
            if (form.m_pMSSImportGroup->isVisibleTo(&form))
                Type(form.m_pMSSEdit, m_mss);
            else
                form.m_pConfigTypeRadioGroup->SetItemIndex(road.link);
            break;
        case PageImport:
            Type(form.m_pFileEdit, form.m_pImportGroup->title() == " SIG File " ? m_sig : m_database);
            break;
        case PageControlOffice:
        case PageLcc:
        case PageTransponder:
        case PageDevices: {
            ListBox* lists[] = {form.m_pControlOfficeListBox, form.m_pLccListBox, form.m_pTprListBox,
                                form.m_pDevListBox};
            ListBox* list = lists[Page() - PageControlOffice];
            if (list->SelCount() == 0 && list->Count() > 0)
                ClickItem(list, 0);
            break;
        }
        case PageExport:
            Type(form.m_pExportFileEdit, m_folder.File(road.exportFile));
            break;
        case PageExportIp:
            Type(form.m_pExportIPFileEdit, m_folder.File(road.ipExportFile));
            break;
        default:
            break;
        }
    }

    // Starts the wizard with the road's command line and follows the road up
    // to `page` (without making its choice there); returns the pages passed.
    std::vector<int> Drive(const Road& road, int page)
    {
        m_form->FormCreate(road.arguments);
        return Follow(road, page);
    }

    // Follows the road from the page shown.
    std::vector<int> Follow(const Road& road, int page)
    {
        std::vector<int> pages;
        while (Page() != page) {
            pages.push_back(Page());
            Choose(road);
            const int before = Page();
            Next();
            if (Page() == before || m_form->TerminateRequested()) {
                ADD_FAILURE() << "stuck on page " << before;
                break;
            }
        }
        return pages;
    }

    RecordingMessageBox m_boxes;
    MessageBoxScope m_scope{m_boxes};
    RecordingWindowMessenger m_windows;
    WindowMessengerScope m_windowScope{m_windows};
    TempDir m_folder;
    const std::string m_database = m_folder.File("CO10site.mdb");
    const std::string m_copy = m_folder.File("CO10site.TMP");
    const std::string m_mss = m_folder.File("DEVICE.MSS");
    const std::string m_sig = m_folder.File("DEVICE.SIG");
    SignInfo m_signInfo;
    std::unique_ptr<FlowForm> m_form;
};

// Roads of the flows as a user takes them.
inline const Road KaveRoad{{"/KAVE"}, -1, -1, 3, 1, "out.bcf"};
inline const Road VetraTextRoad{{"/VETRA"}, -1, -1, 0, -1, "out.cfg"};
inline const Road VetraDatabaseRoad{{"/VETRA"}, -1, -1, 1, 0, "out.cfg"};
inline const Road NardelIpRoad{{"/NARDEL"}, -1, -1, 1, 1, "out.cfg", "out.ipc"};
inline const Road RdkRoad{{"/TQ40"}, -1, 0, -1, 0, "out.485"};
