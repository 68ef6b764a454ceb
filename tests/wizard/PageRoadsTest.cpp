#include "FlowFixture.h"

#include "export/Exportfile.h"
#include "support/FixedClock.h"

#include <QStatusBar>

using Pages = std::vector<int>;

namespace {

struct RoadCase {
    const char* name;
    Road road;
    Pages pages; // from the first page to page 9 or 10, page 11 not included
    std::uint8_t ipConfig;
    std::vector<std::string> imports; // kinds, in order
    std::vector<std::string> written; // files in the folder after the road
    const char* parentTitle;
};

const RoadCase RoadCases[] = {
    {"kave bexor 3", {{"/KAVE"}, -1, -1, 0, -1, "out.kav"}, {2, 4, 5, 6, 7, 8, 9}, 0, {"database"}, {"out.kav"},
     "KAVE - BEXOR Outstation Test Equipment"},
    {"kave bexor 4 chosen on page 0", {{}, 0, -1, 1, -1, "out.KAV"}, {0, 2, 4, 5, 6, 7, 8, 9}, 0, {"database"},
     {"out.KAV"}, "KAVE - BEXOR Outstation Test Equipment"},
    {"kave bexor 6 rs485", {{"/KAVE"}, -1, -1, 2, 0, "out.k2v"}, {2, 3, 4, 5, 6, 7, 8, 9}, 0, {"database"},
     {"out.k2v"}, "KAVE - BEXOR Outstation Test Equipment"},
    {"kave bexor 6 ip", {{"/KAVE"}, -1, -1, 2, 1, "out.ip"}, {2, 3, 4, 5, 6, 7, 8, 9}, 1, {"database"},
     {"out.ip"}, "KAVE - BEXOR Outstation Test Equipment"},
    {"kave bexor 8 ip", KaveRoad, {2, 3, 4, 5, 6, 7, 8, 9}, 1, {"database"}, {"out.bcf"},
     "KAVE - BEXOR Outstation Test Equipment"},
    {"tq40 as kave", {{"/TQ40"}, -1, 1, 3, 1, "out.bcf"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, {"database"},
     {"out.bcf"}, "Lanewise"},
    {"vetra text files", VetraTextRoad, {2, 3, 4, 5, 6, 7, 8, 9}, 0, {"mss", "sig"}, {"out.cfg"},
     "Vetra for Windows"},
    {"vetra database ip", {{"/VETRA"}, -1, -1, 1, 1, "out.ip"}, {2, 3, 4, 5, 6, 7, 8, 9}, 1, {"database"},
     {"out.ip"}, "Vetra for Windows"},
    {"vetra chosen on page 0", {{}, 1, -1, 1, 0, "out.cfg"}, {0, 2, 3, 4, 5, 6, 7, 8, 9}, 0, {"database"},
     {"out.cfg"}, "Vetra for Windows"},
    {"nardel text files", {{"/NARDEL"}, -1, -1, 0, -1, "out.cfg"}, {2, 3, 4, 5, 6, 7, 8, 9}, 0, {"mss", "sig"},
     {"out.cfg"}, "Nardel for Windows"},
    {"nardel database ip", NardelIpRoad, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, {"database"}, {"out.cfg", "out.ipc"},
     "Nardel for Windows"},
    {"tq40 as vetra, text files", {{"/TQ40"}, -1, 2, 0, -1, "out.cfg"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0,
     {"mss", "sig"}, {"out.cfg"}, "Lanewise"},
    {"tq40 rdk rs485", RdkRoad, {1, 3, 4, 5, 6, 7, 8, 9}, 0, {"database"}, {"out.485"}, "Lanewise"},
    {"tq40 rdk ip chosen on page 0", {{}, 3, 0, -1, 1, "out.ip"}, {0, 1, 3, 4, 5, 6, 7, 8, 9}, 1, {"database"},
     {"out.ip"}, "Lanewise"},
};

} // namespace

TEST_F(FlowTest, EveryFlowFollowsItsRoadToFinish)
{
    for (const RoadCase& c : RoadCases) {
        SCOPED_TRACE(c.name);
        Restart();
        const WindowHandle parent = m_windows.OpenWindow(c.parentTitle);

        EXPECT_EQ(Drive(c.road, PageFinish), c.pages);
        EXPECT_EQ(m_form->m_ipConfig, c.ipConfig);
        std::vector<std::string> kinds;
        for (const FlowForm::Import& import : m_form->imports)
            kinds.push_back(import.kind);
        EXPECT_EQ(kinds, c.imports);
        for (const std::string& file : c.written)
            EXPECT_TRUE(FileExists(m_folder.File(file))) << file;
        EXPECT_TRUE(m_boxes.AllShown().empty());

        // Page 11: only Finish or Close.
        EXPECT_FALSE(BackEnabled());
        EXPECT_TRUE(NextEnabled());
        EXPECT_TRUE(m_form->m_pButtonClose->isEnabled());
        EXPECT_EQ(m_form->m_pButtonNext->text().toStdString(), "&Finish");
        EXPECT_EQ(m_form->windowTitle().toStdString(), "QELM2 Configuration Builder");
        EXPECT_TRUE(m_form->m_pStatusBar->currentMessage().isEmpty());

        Next();
        EXPECT_TRUE(m_form->TerminateRequested());
        ASSERT_EQ(m_windows.AllPosted().size(), 1u);
        const RecordingWindowMessenger::Posted& posted = m_windows.AllPosted().front();
        EXPECT_EQ(posted.window, parent);
        EXPECT_EQ(posted.message, 0x80FFu);
        EXPECT_EQ(posted.wParam, 1u);
        // The configuration file, never the IP file of Nardel.
        EXPECT_EQ(m_windows.AtomName(posted.lParam), m_folder.File(c.road.exportFile));
        EXPECT_FALSE(FileExists(m_copy));
        EXPECT_TRUE(FileExists(m_database));
        EXPECT_TRUE(FileExists(m_mss));
        EXPECT_TRUE(FileExists(m_sig));
        EXPECT_TRUE(m_boxes.AllShown().empty());
    }
}

TEST_F(FlowTest, EachWriterGetsTheChoicesOfTheRoad)
{
    const DateTime moment{2024, 3, 5, 14, 7, 9};
    const FixedClock clock(moment);
    using Expected = std::function<std::optional<std::string>()>;
    auto kave = [&](std::uint8_t version, std::uint8_t link, KaveFileKind kind) -> Expected {
        return [=, this] {
            return KaveConfigurationText(m_form->m_bexorRcc, m_copy, version, link, kind, moment);
        };
    };
    auto vetra = [&](std::uint8_t link, InputSource source) -> Expected {
        return [=, this] {
            return VetraConfigurationText(m_form->m_signRcc, m_signInfo,
                                          source == InputSource::Database ? m_copy : m_sig, m_mss, link,
                                          source, moment);
        };
    };
    auto nardel = [this](std::uint8_t link) -> Expected {
        return [=, this] { return NardelConfigurationText(m_form->m_signRcc, m_signInfo, link); };
    };
    const Expected nardelIp = [this] { return NardelIpConfigurationText(m_form->m_signRcc); };
    auto rdk = [&](std::uint8_t link) -> Expected {
        return [=, this] {
            return TQ40ConfigurationText(m_form->m_signRcc, m_signInfo, m_copy, link, moment);
        };
    };
    struct Case {
        const char* name;
        Road road;
        std::vector<std::pair<const char*, Expected>> files;
    } cases[] = {
        // The kind comes from the extension in any case of letters.
        {"kave 3", {{"/KAVE"}, -1, -1, 0, -1, "out.KAV"}, {{"out.KAV", kave(3, 0, KaveFileKind::kav)}}},
        {"kave 6 rs485", {{"/KAVE"}, -1, -1, 2, 0, "out.K2V"}, {{"out.K2V", kave(6, 0, KaveFileKind::k2v)}}},
        {"kave 6 ip", {{"/KAVE"}, -1, -1, 2, 1, "out.Ip"}, {{"out.Ip", kave(6, 1, KaveFileKind::ip)}}},
        {"kave 8 rs485", {{"/KAVE"}, -1, -1, 3, 0, "out.BCF"}, {{"out.BCF", kave(8, 0, KaveFileKind::bcf)}}},
        {"tq40 as kave 8 ip", {{"/TQ40"}, -1, 1, 3, 1, "out.bcf"}, {{"out.bcf", kave(8, 1, KaveFileKind::bcf)}}},
        {"vetra text files", VetraTextRoad, {{"out.cfg", vetra(0, InputSource::TextFiles)}}},
        {"vetra database ip", {{"/VETRA"}, -1, -1, 1, 1, "out.ip"}, {{"out.ip", vetra(1, InputSource::Database)}}},
        {"nardel database rs485", {{"/NARDEL"}, -1, -1, 1, 0, "out.cfg"}, {{"out.cfg", nardel(0)}}},
        {"nardel database ip", NardelIpRoad, {{"out.cfg", nardel(1)}, {"out.ipc", nardelIp}}},
        {"rdk rs485", RdkRoad, {{"out.485", rdk(0)}}},
        {"rdk ip", {{"/TQ40"}, -1, 0, -1, 1, "out.ip"}, {{"out.ip", rdk(1)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Drive(c.road, PageFinish);
        for (const auto& [file, expected] : c.files) {
            const std::optional<std::string> text = expected();
            ASSERT_TRUE(text.has_value()) << file;
            EXPECT_EQ(ReadFile(m_folder.File(file)), *text) << file;
        }
    }
}

TEST_F(FlowTest, TheImportReadsTheTemporaryCopyAndTheFileNameChoosesTheControlOffice)
{
    Drive(KaveRoad, PageControlOffice);
    ASSERT_EQ(m_form->imports.size(), 1u);
    EXPECT_EQ(m_form->imports[0].path, m_copy);
    EXPECT_EQ(m_form->imports[0].content, "site database bytes");
    EXPECT_EQ(m_form->m_importFileName, m_database);
    EXPECT_EQ(m_form->m_tempFileName, m_copy);
    EXPECT_TRUE(FileExists(m_copy));
    // CO10 in the copy's name: control office 10, the first item, chosen.
    EXPECT_EQ(SelectedItems(m_form->m_pControlOfficeListBox), std::vector<int>{0});
    EXPECT_EQ(m_form->m_pCoElecAddEdit->text().toStdString(), "012/0/000/000");
    EXPECT_TRUE(NextEnabled());
}

TEST_F(FlowTest, TextFilesAreReadInPlaceAndChooseNoControlOffice)
{
    Drive(VetraTextRoad, PageControlOffice);
    ASSERT_EQ(m_form->imports.size(), 2u);
    EXPECT_EQ(m_form->imports[0].path, m_mss);
    EXPECT_EQ(m_form->imports[1].path, m_sig);
    EXPECT_EQ(m_form->m_mssFileName, m_mss);
    EXPECT_EQ(m_form->m_importFileName, m_sig);
    EXPECT_TRUE(SelectedItems(m_form->m_pControlOfficeListBox).empty());
    EXPECT_FALSE(NextEnabled());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 4);
}

TEST_F(FlowTest, ThePagesOfTheVetraFlowFollowTheInputSource)
{
    Drive(VetraTextRoad, PageLinkOrMss);
    EXPECT_EQ(m_form->m_inputSource, InputSource::TextFiles);
    EXPECT_EQ(m_form->m_pConfigTypeMSSLabel->text().toStdString(),
              "Please select the 'DEVICE.MSS' file to be imported:");
    EXPECT_EQ(m_form->m_pMSSEdit->toolTip().toStdString(),
              "This edit box requires the path directory and file name of the .MSS file");
    EXPECT_TRUE(m_form->m_pMSSImportGroup->isVisibleTo(m_form.get()));
    EXPECT_FALSE(m_form->m_pConfigTypeRadioGroup->isVisibleTo(m_form.get()));
    EXPECT_EQ(m_form->m_pFileImportLabel->text().toStdString(), "Please select the 'DEVICE.SIG' file to be imported:");
    EXPECT_EQ(m_form->m_pFileEdit->toolTip().toStdString(),
              "This edit box requires the path directory and file name of the .SIG file");
    EXPECT_EQ(m_form->m_pImportGroup->title().toStdString(), " SIG File ");

    Back();
    Type(m_form->m_pFileEdit, m_sig);
    m_form->m_pInputSourceRadioGroup->SetItemIndex(1);
    Next();
    EXPECT_EQ(m_form->m_inputSource, InputSource::Database);
    EXPECT_EQ(m_form->m_pConfigTypeMSSLabel->text().toStdString(), "Please select the required configuration type:");
    EXPECT_FALSE(m_form->m_pMSSImportGroup->isVisibleTo(m_form.get()));
    EXPECT_TRUE(m_form->m_pConfigTypeRadioGroup->isVisibleTo(m_form.get()));
    EXPECT_EQ(m_form->m_pFileImportLabel->text().toStdString(),
              "Please select RAV TILM Site Data database to be imported:");
    EXPECT_EQ(m_form->m_pFileEdit->text().toStdString(), "<Enter filename here>");
    EXPECT_EQ(m_form->m_pFileEdit->toolTip().toStdString(),
              "This edit box requires the path directory and file name of the database");
    EXPECT_EQ(m_form->m_pImportGroup->title().toStdString(), " RAV TILM SITE Data ");
}

namespace {

struct BackCase {
    const char* name;
    Road road;
    int from;
    int to;
    bool copyKept; // the temporary copy is still there after Back
};

const BackCase BackCases[] = {
    {"tq40 mode to tool choice", {{}, 3, 0, -1, 0, "out.485"}, PageTQ40Mode, PageToolChoice, false},
    {"kave version to tool choice", {{}, 0, -1, 3, 1, "out.bcf"}, PageVersionOrSource, PageToolChoice, false},
    {"tq40 as vetra, source to mode", {{"/TQ40"}, -1, 2, 0, -1, "out.cfg"}, PageVersionOrSource, PageTQ40Mode,
     false},
    {"kave link to version", KaveRoad, PageLinkOrMss, PageVersionOrSource, false},
    {"rdk link to mode", RdkRoad, PageLinkOrMss, PageTQ40Mode, false},
    {"vetra mss to source", VetraTextRoad, PageLinkOrMss, PageVersionOrSource, false},
    {"kave bexor 4 import to version", {{"/KAVE"}, -1, -1, 1, -1, "out.kav"}, PageImport, PageVersionOrSource,
     false},
    {"kave bexor 8 import to link", KaveRoad, PageImport, PageLinkOrMss, false},
    {"vetra sig to mss", VetraTextRoad, PageImport, PageLinkOrMss, false},
    {"kave control office to import", KaveRoad, PageControlOffice, PageImport, false},
    {"vetra text control office to sig", VetraTextRoad, PageControlOffice, PageImport, false},
    {"kave lcc", KaveRoad, PageLcc, PageControlOffice, true},
    {"kave transponder", KaveRoad, PageTransponder, PageLcc, true},
    {"kave outstation", KaveRoad, PageDevices, PageTransponder, true},
    {"kave export", KaveRoad, PageExport, PageDevices, true},
    {"rdk lcc", RdkRoad, PageLcc, PageControlOffice, true},
    {"rdk transponder", RdkRoad, PageTransponder, PageLcc, true},
    {"rdk devices", RdkRoad, PageDevices, PageTransponder, true},
    {"rdk export", RdkRoad, PageExport, PageDevices, true},
    {"nardel ip file", NardelIpRoad, PageExportIp, PageExport, true},
};

} // namespace

TEST_F(FlowTest, BackFromEveryPage)
{
    for (const BackCase& c : BackCases) {
        SCOPED_TRACE(c.name);
        Restart();
        Drive(c.road, c.from);
        ASSERT_TRUE(BackEnabled());
        Back();
        EXPECT_EQ(Page(), c.to);
        if (c.to == PageToolChoice) {
            EXPECT_EQ(m_form->m_configType, ConfigType::NotChosen);
            EXPECT_FALSE(BackEnabled());
        }
        if (c.to == PageTQ40Mode) {
            EXPECT_EQ(m_form->m_tq40Mode, TQ40Mode::NotChosen);
        }
        // A return to the list pages shows the earlier choice again.
        if (c.to >= PageControlOffice && c.to <= PageDevices) {
            ListBox* lists[] = {m_form->m_pControlOfficeListBox, m_form->m_pLccListBox, m_form->m_pTprListBox,
                                m_form->m_pDevListBox};
            EXPECT_EQ(SelectedItems(lists[c.to - PageControlOffice]), std::vector<int>{0});
            EXPECT_TRUE(NextEnabled());
        }
        // Only the way back from the control-office page deletes the copy.
        EXPECT_EQ(FileExists(m_copy), c.copyKept);
        EXPECT_TRUE(FileExists(m_database));
        EXPECT_TRUE(m_boxes.AllShown().empty());
    }
}

TEST_F(FlowTest, BackToTheToolChoiceForgetsTheTreesAndTheWayForwardImportsAfresh)
{
    Road road = KaveRoad;
    road.arguments = {};
    road.tool = 0;
    Drive(road, PageTransponder);
    Back(); // 6
    Back(); // 5
    Back(); // 4
    EXPECT_FALSE(FileExists(m_copy));
    Back(); // 3
    Back(); // 2
    EXPECT_NE(m_form->m_bexorRcc.GetFirstControlOffice(), nullptr);
    Back(); // 0
    EXPECT_EQ(Page(), PageToolChoice);
    EXPECT_EQ(m_form->m_bexorRcc.GetFirstControlOffice(), nullptr);
    EXPECT_EQ(m_form->m_signRcc.GetFirstControlOffice(), nullptr);
    EXPECT_TRUE(m_form->m_listIndexMap.empty());

    EXPECT_EQ(Follow(road, PageFinish), (Pages{0, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(m_form->imports.size(), 2u);
}

TEST_F(FlowTest, BackOnTheIpFilePageEmptiesTheDeviceListAndBackAgainRefillsItWithTheChoice)
{
    Drive(NardelIpRoad, PageExportIp);
    Back();
    EXPECT_EQ(m_form->m_pDevListBox->Count(), 0);
    EXPECT_TRUE(m_form->m_listIndexMap.empty());
    Back();
    EXPECT_EQ(Page(), PageDevices);
    EXPECT_EQ(Items(m_form->m_pDevListBox), std::vector<std::string>{"012/1/001/102  G2"});
    EXPECT_EQ(SelectedItems(m_form->m_pDevListBox), std::vector<int>{0});
    EXPECT_EQ(m_form->m_pDetail1Edit->text().toStdString(), "10");
}

TEST_F(FlowTest, BackKeepsTheChoicesMadeOnTheListPages)
{
    Drive(KaveRoad, PageDevices);
    ListBox* devices = m_form->m_pDevListBox;
    ASSERT_EQ(SelectedItems(devices), std::vector<int>{});
    ClickItem(devices, 0);
    Back();
    Back();
    EXPECT_EQ(Page(), PageLcc);
    EXPECT_EQ(m_form->m_pIPAddressEdit->text().toStdString(), "10.0.0.1");
    Next();
    Next();
    EXPECT_EQ(SelectedItems(devices), std::vector<int>{0});
}

namespace {

// Whether Next and Back are enabled on a page after the given input.
struct EnablingCase {
    const char* name;
    Road road;
    int page;
    std::function<void(FlowTest&, TFormMain&, const TempDir&)> input;
    bool next;
    bool back;
};

} // namespace

TEST_F(FlowTest, ButtonsFollowTheChoicesTheFilesAndTheLists)
{
    auto nothing = [](FlowTest&, TFormMain&, const TempDir&) {};
    auto clearChoice = [](RadioGroup* TFormMain::*group) {
        return [group](FlowTest&, TFormMain& form, const TempDir&) { (form.*group)->SetItemIndex(-1); };
    };
    auto type = [](QLineEdit* TFormMain::*edit, std::string name, bool inFolder = true) {
        return [edit, name, inFolder](FlowTest&, TFormMain& form, const TempDir& folder) {
            Type(form.*edit, inFolder ? folder.File(name) : name);
        };
    };
    const EnablingCase cases[] = {
        {"tool chosen", {{}}, PageToolChoice, nothing, true, false},
        {"no tool chosen", {{}}, PageToolChoice, clearChoice(&TFormMain::m_pConfigRadioGroup), false, false},
        {"tq40 switch", {{"/TQ40"}}, PageTQ40Mode, nothing, true, false},
        {"tq40 chosen on page 0", {{}, 3}, PageTQ40Mode, nothing, true, true},
        {"no tq40 mode", {{"/TQ40"}}, PageTQ40Mode, clearChoice(&TFormMain::m_pTQ40ModeRadioGroup), false, false},
        {"kave switch", {{"/KAVE"}}, PageVersionOrSource, nothing, true, false},
        {"kave chosen on page 0", {{}, 0}, PageVersionOrSource, nothing, true, true},
        {"no version", {{"/KAVE"}}, PageVersionOrSource, clearChoice(&TFormMain::m_pBexorVerRadioGroup), false,
         false},
        {"tq40 as kave", {{"/TQ40"}, -1, 1}, PageVersionOrSource, nothing, true, true},
        {"no input source", {{"/VETRA"}}, PageVersionOrSource, clearChoice(&TFormMain::m_pInputSourceRadioGroup),
         false, false},
        {"link chosen", KaveRoad, PageLinkOrMss, nothing, true, true},
        {"no link", KaveRoad, PageLinkOrMss, clearChoice(&TFormMain::m_pConfigTypeRadioGroup), false, true},
        {"mss file not typed", VetraTextRoad, PageLinkOrMss, nothing, false, true},
        {"mss file missing", VetraTextRoad, PageLinkOrMss, type(&TFormMain::m_pMSSEdit, "NONE.MSS"), false, true},
        {"mss file a folder", VetraTextRoad, PageLinkOrMss, type(&TFormMain::m_pMSSEdit, ""), false, true},
        {"mss file there", VetraTextRoad, PageLinkOrMss, type(&TFormMain::m_pMSSEdit, "DEVICE.MSS"), true, true},
        {"tq40 as vetra, mss file missing", {{"/TQ40"}, -1, 2, 0}, PageLinkOrMss, nothing, false, true},
        {"database not typed", KaveRoad, PageImport, nothing, false, true},
        {"database missing", KaveRoad, PageImport, type(&TFormMain::m_pFileEdit, "none.mdb"), false, true},
        {"database there", KaveRoad, PageImport, type(&TFormMain::m_pFileEdit, "CO10site.mdb"), true, true},
        {"control office chosen by the file name", KaveRoad, PageControlOffice, nothing, true, true},
        {"no lcc chosen", KaveRoad, PageLcc, nothing, false, true},
        {"no transponder chosen", RdkRoad, PageTransponder, nothing, false, true},
        {"no device chosen", RdkRoad, PageDevices, nothing, false, true},
        {"export not typed", KaveRoad, PageExport, nothing, false, true},
        {"export without a folder", KaveRoad, PageExport, type(&TFormMain::m_pExportFileEdit, "out.bcf", false),
         false, true},
        {"export in a missing folder", KaveRoad, PageExport, type(&TFormMain::m_pExportFileEdit, "no/out.bcf"),
         false, true},
        {"export in a folder", KaveRoad, PageExport, type(&TFormMain::m_pExportFileEdit, "out.bcf"), true, true},
        {"ip export not typed", NardelIpRoad, PageExportIp, nothing, false, true},
        {"ip export in a folder", NardelIpRoad, PageExportIp, type(&TFormMain::m_pExportIPFileEdit, "x.ipc"),
         true, true},
    };
    for (const EnablingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Drive(c.road, c.page);
        c.input(*this, *m_form, m_folder);
        EXPECT_EQ(NextEnabled(), c.next);
        EXPECT_EQ(BackEnabled(), c.back);
    }
}

TEST_F(FlowTest, EmptyListsKeepNextDisabled)
{
    struct Case { const char* name; Road road; int page; std::function<void(FlowForm&)> tree; } cases[] = {
        {"no control office", KaveRoad, PageControlOffice, [](FlowForm&) {}},
        {"no lcc", KaveRoad, PageLcc,
         [](FlowForm& form) { MustPlace(form.m_bexorRcc.AddControlOffice(new BexorControlOffice(10, 0, 0, 0, ""))); }},
        {"no signs", RdkRoad, PageDevices, [](FlowForm& form) {
             BuildRoadSignTree(form.m_signRcc);
             SignTransponder* tpr = form.m_signRcc.GetFirstControlOffice()->GetFirstLcc()->GetFirstTransponder();
             while (Qelm2Device* device = tpr->GetFirstDevice())
                 tpr->RemoveDevice(device);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        m_form->onDatabase = [&c](FlowForm& form) {
            c.tree(form);
            return true;
        };
        Drive(c.road, c.page);
        ListBox* lists[] = {m_form->m_pControlOfficeListBox, m_form->m_pLccListBox, m_form->m_pTprListBox,
                            m_form->m_pDevListBox};
        EXPECT_EQ(lists[c.page - PageControlOffice]->Count(), 0);
        EXPECT_FALSE(NextEnabled());
        EXPECT_TRUE(BackEnabled());
    }
}

TEST_F(FlowTest, TheLccPageShowsTheIpRowAndChecksTheAddressOnlyForKaveItself)
{
    struct Case { const char* name; Road road; bool ipRow; } cases[] = {
        {"kave bexor 8 ip", KaveRoad, true},
        {"kave bexor 8 rs485", {{"/KAVE"}, -1, -1, 3, 0, "out.bcf"}, false},
        {"kave bexor 6 ip", {{"/KAVE"}, -1, -1, 2, 1, "out.ip"}, false},
        {"tq40 as kave, bexor 8 ip", {{"/TQ40"}, -1, 1, 3, 1, "out.bcf"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        m_form->onDatabase = [](FlowForm& form) {
            BuildRoadKaveTree(form.m_bexorRcc);
            form.m_bexorRcc.GetFirstControlOffice()->GetFirstLcc()->SetPrimaryIpAddress("");
            return true;
        };
        Drive(c.road, PageLcc);
        ClickItem(m_form->m_pLccListBox, 0);
        EXPECT_EQ(m_form->m_pIPAddressEdit->isVisibleTo(m_form.get()), c.ipRow);
        EXPECT_EQ(m_form->m_pIPAddressLabel->isVisibleTo(m_form.get()), c.ipRow);
        Next();
        if (c.ipRow) {
            EXPECT_EQ(Page(), PageLcc);
            EXPECT_EQ(m_boxes.Errors(), std::vector<std::string>{
                                            "No IP address can be found for the selected LCC.\n"
                                            "Please select BEXOR version 6.x to generate KAVE configuration file."});
        } else {
            EXPECT_EQ(Page(), PageTransponder);
            EXPECT_TRUE(m_boxes.AllShown().empty());
        }
    }
}
