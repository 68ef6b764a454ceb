#include "FlowFixture.h"

#include "export/Exportfile.h"
#include "support/FixedClock.h"
#include "support/SiteDatabase.h"

#include <QApplication>
#include <QRadioButton>
#include <QStackedWidget>
#include <random>

namespace {

// The wizard driven through its widgets only: mouse clicks on the radio
// buttons, the list items and the buttons, and names typed key by key.
class UserTest : public FlowTest {
protected:
    static void ClickChoice(RadioGroup* group, int index)
    {
        QRadioButton* button = group->findChildren<QRadioButton*>().at(index);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    static void TypeKeys(QLineEdit* edit, const std::string& text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromStdString(text));
    }
    void ClickItemWith(ListBox* list, int index, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(list->item(index)).center());
    }
    void ClickNext() { QTest::mouseClick(m_form->m_pButtonNext, Qt::LeftButton); }
    void ClickBack() { QTest::mouseClick(m_form->m_pButtonBack, Qt::LeftButton); }

    // A form of its own that reads the same database, for the expected file.
    std::unique_ptr<TFormMain> ReferenceImport(ConfigType type, TQ40Mode mode, const std::string& database,
                                               std::uint8_t ipConfig = 0)
    {
        auto reference = std::make_unique<TFormMain>(nullptr, &m_signInfo, m_folder.Path().string());
        reference->m_configType = type;
        reference->m_tq40Mode = mode;
        reference->m_ipConfig = ipConfig;
        const std::string copy = m_folder.File("reference.mdb");
        WriteFile(copy, ReadFile(database));
        EXPECT_TRUE(type == ConfigType::Kave ? reference->ImportBexorDatabase(copy)
                                             : reference->ImportSignDatabase(copy));
        return reference;
    }

    // The moment every file is stamped with, here and in the expected texts.
    const DateTime m_moment{2024, 3, 5, 14, 7, 9};
    const FixedClock m_clock{m_moment};
};

// Three control offices. Under 10: N1, master/slave, with a master and a
// slave transponder over RS485, the master's outstations of both links; N2
// and N3, single over IP, N3 without an IP address. Under 20: one LCC.
void WriteKaveSite(const std::string& file)
{
    SiteDatabase site;
    site.AddRow("tblCo", {{"CoAddress", "012"}, {"Name", "North"}, {"IssueNumber", 3}});
    site.AddRow("tblCo", {{"CoAddress", "024"}, {"Name", "South"}, {"IssueNumber", 5}});
    site.AddRow("tblCo", {{"CoAddress", "036"}, {"Name", "East"}, {"IssueNumber", 1}});
    site.AddRow("tblLcc", {{"CoAddress", "012"}, {"DevAddress", "1"}, {"GeogAddress", "N1"},
                           {"IPAddress", "10.1.0.1"}, {"SlaveIPAddress", "10.1.0.2"}});
    site.AddRow("tblLcc",
                {{"CoAddress", "012"}, {"DevAddress", "2"}, {"GeogAddress", "N2"}, {"IPAddress", "10.1.0.3"}});
    site.AddRow("tblLcc", {{"CoAddress", "012"}, {"DevAddress", "3"}, {"GeogAddress", "N3"}});
    site.AddRow("tblLcc", {{"CoAddress", "024"}, {"DevAddress", "1"}, {"GeogAddress", "S1"}});
    site.AddRow("tblTpr", {{"CoAddress", "012"}, {"LccDevAddress", "1"}, {"DevAddress", "001"},
                           {"GeogAddress", "N1T1"}, {"LCCConnection", "Y"}});
    site.AddRow("tblTpr", {{"CoAddress", "012"}, {"LccDevAddress", "1"}, {"DevAddress", "002"},
                           {"GeogAddress", "N1T2"}, {"LCCConnection", "N"}});
    site.AddRow("tblTpr", {{"CoAddress", "012"}, {"LccDevAddress", "2"}, {"DevAddress", "001"},
                           {"GeogAddress", "N2T1"}, {"LCCConnection", "1"}});
    site.AddRow("tblTpr", {{"CoAddress", "012"}, {"LccDevAddress", "3"}, {"DevAddress", "001"},
                           {"GeogAddress", "N3T1"}, {"LCCConnection", "1"}});
    site.AddRow("tblTpr", {{"CoAddress", "024"}, {"LccDevAddress", "1"}, {"DevAddress", "001"},
                           {"GeogAddress", "S1T1"}, {"LCCConnection", "1"}});
    auto os = [&](const char* co, const char* lcc, const char* tpr, const char* dev, const char* geog,
                  const char* ip) {
        site.AddRow("tblOs", {{"CoAddress", co}, {"LccDevAddress", lcc}, {"TprDevAddress", tpr}, {"DevAddress", dev},
                              {"GeogAddress", geog}, {"IPAddress", ip}, {"ReportingOffset", 4}});
        site.AddRow("tblSite", {{"CoAddress", co}, {"LccDevAddress", lcc}, {"TprDevAddress", tpr},
                                {"OsDevAddress", dev}, {"DevAddress", "001"}, {"GeogAddress", geog}, {"NumLanes", 2}});
    };
    os("012", "1", "001", "001", "M1/A", "");
    os("012", "1", "001", "002", "M1/B", "10.1.1.2");
    os("012", "1", "001", "003", "M1/C", "");
    os("012", "1", "001", "004", "M1/D", "");
    os("012", "1", "002", "001", "M1/S", "");
    os("012", "2", "001", "001", "M2/A", "10.1.2.1");
    os("012", "3", "001", "001", "M3/A", "10.1.3.1");
    os("024", "1", "001", "001", "S1/A", "");
    site.Write(file);
}

} // namespace

TEST_F(UserTest, KaveByMouseAndKeysWithChangedChoices)
{
    const std::string database = m_folder.File("CO10north.mdb");
    const std::string copy = m_folder.File("CO10north.TMP");
    WriteKaveSite(database);
    const std::string original = ReadFile(database);
    m_form->onDatabase = nullptr;

    m_form->FormCreate({"/kave"});
    ASSERT_EQ(Page(), PageVersionOrSource);
    ClickChoice(m_form->m_pBexorVerRadioGroup, 2);
    EXPECT_EQ(m_form->m_pBexorVerRadioGroup->ItemIndex(), 2);
    ClickNext();
    ASSERT_EQ(Page(), PageLinkOrMss);
    ClickChoice(m_form->m_pConfigTypeRadioGroup, 1);
    ClickChoice(m_form->m_pConfigTypeRadioGroup, 0);
    ClickNext();
    ASSERT_EQ(Page(), PageImport);
    EXPECT_FALSE(NextEnabled());
    TypeKeys(m_form->m_pFileEdit, database);
    EXPECT_EQ(m_form->m_pFileEdit->text().toStdString(), database);
    EXPECT_TRUE(NextEnabled());
    ClickNext();
    ASSERT_EQ(Page(), PageControlOffice);
    EXPECT_EQ(m_boxes.Errors(), std::vector<std::string>{});
    EXPECT_EQ(Items(m_form->m_pControlOfficeListBox),
              (std::vector<std::string>{"012/0/000/000", "024/0/000/000", "036/0/000/000"}));
    EXPECT_EQ(SelectedItems(m_form->m_pControlOfficeListBox), std::vector<int>{0});

    // South first, then back to North.
    ClickItemWith(m_form->m_pControlOfficeListBox, 1);
    EXPECT_EQ(m_form->m_pCoDetail1Edit->text().toStdString(), "South");
    ClickNext();
    ASSERT_EQ(Page(), PageLcc);
    EXPECT_EQ(Items(m_form->m_pLccListBox), std::vector<std::string>{"024/1/000/000  S1"});
    ClickBack();
    ASSERT_EQ(Page(), PageControlOffice);
    EXPECT_EQ(SelectedItems(m_form->m_pControlOfficeListBox), std::vector<int>{1});
    ClickItemWith(m_form->m_pControlOfficeListBox, 0);
    EXPECT_EQ(m_form->m_pCoDetail1Edit->text().toStdString(), "North");
    EXPECT_EQ(m_form->m_pCoIssueNoEdit->text().toStdString(), "3");
    ClickNext();
    ASSERT_EQ(Page(), PageLcc);
    EXPECT_EQ(Items(m_form->m_pLccListBox),
              (std::vector<std::string>{"012/1/000/000  N1 M", "012/1/000/000  N1 S"}));
    EXPECT_FALSE(NextEnabled());

    // Slave first: its one transponder and outstation, chosen and then left.
    ClickItemWith(m_form->m_pLccListBox, 1);
    EXPECT_EQ(m_form->m_pLccTypeEdit->text().toStdString(), "Slave");
    ClickNext();
    ASSERT_EQ(Page(), PageTransponder);
    EXPECT_EQ(Items(m_form->m_pTprListBox), std::vector<std::string>{"012/1/002/000  N1T2"});
    ClickItemWith(m_form->m_pTprListBox, 0);
    ClickNext();
    ASSERT_EQ(Page(), PageDevices);
    EXPECT_EQ(Items(m_form->m_pDevListBox), std::vector<std::string>{"012/1/002/001  M1/S"});
    ClickItemWith(m_form->m_pDevListBox, 0);
    ClickBack();
    ClickBack();
    ASSERT_EQ(Page(), PageLcc);
    EXPECT_EQ(SelectedItems(m_form->m_pLccListBox), std::vector<int>{1});
    ClickItemWith(m_form->m_pLccListBox, 0);
    EXPECT_EQ(m_form->m_pLccTypeEdit->text().toStdString(), "Master");
    ClickNext();
    ASSERT_EQ(Page(), PageTransponder);
    EXPECT_EQ(Items(m_form->m_pTprListBox), std::vector<std::string>{"012/1/001/000  N1T1"});
    EXPECT_EQ(SelectedItems(m_form->m_pTprListBox), std::vector<int>{});
    ClickItemWith(m_form->m_pTprListBox, 0);
    ClickNext();
    ASSERT_EQ(Page(), PageDevices);
    EXPECT_EQ(Items(m_form->m_pDevListBox),
              (std::vector<std::string>{"012/1/001/001  M1/A", "012/1/001/003  M1/C", "012/1/001/004  M1/D"}));
    // A, then Shift to D, then Ctrl takes C out again.
    ClickItemWith(m_form->m_pDevListBox, 0);
    ClickItemWith(m_form->m_pDevListBox, 2, Qt::ShiftModifier);
    EXPECT_EQ(SelectedItems(m_form->m_pDevListBox), (std::vector<int>{0, 1, 2}));
    ClickItemWith(m_form->m_pDevListBox, 1, Qt::ControlModifier);
    EXPECT_EQ(SelectedItems(m_form->m_pDevListBox), (std::vector<int>{0, 2}));
    EXPECT_EQ(m_form->m_pElecAddEdit->text().toStdString(), "012/1/001/001");
    ClickNext();
    ASSERT_EQ(Page(), PageExport);
    const std::string output = m_folder.File("north.k2v");
    TypeKeys(m_form->m_pExportFileEdit, output);
    ClickNext();
    ASSERT_EQ(Page(), PageFinish);
    EXPECT_EQ(m_boxes.AllShown().size(), 0u);

    // The same database, with only what the user chose at the end selected.
    auto reference = ReferenceImport(ConfigType::Kave, TQ40Mode::NotChosen, database);
    BexorRcc& rcc = reference->m_bexorRcc;
    BexorControlOffice* north = rcc.GetFirstControlOffice();
    north->SetSelected(1);
    BexorLcc* n1 = north->GetFirstLcc();
    n1->SetSelected(1);
    n1->SetRole(1);
    BexorTransponder* t1 = n1->GetFirstTransponder();
    t1->SetSelected(1);
    for (BexorOutstation* os = t1->GetFirstOutstation(); os; os = t1->GetNextOutstation())
        os->SetSelected(os->GetGeographicAddress() == "M1/A" || os->GetGeographicAddress() == "M1/D");
    const std::optional<std::string> expected = KaveConfigurationText(rcc, copy, 6, 0, KaveFileKind::k2v, m_moment);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(ReadFile(output), *expected);

    ClickNext();
    EXPECT_TRUE(m_form->TerminateRequested());
    EXPECT_FALSE(FileExists(copy));
    EXPECT_EQ(ReadFile(database), original);
}

namespace {

// Signs, signal sites with their signals, tunnel devices, an ALM and a met
// detector under control offices 10 and 20. Transponder 10/1/1 holds devices
// of both links: over IP an intelligent site without a sign (an intelligent
// indicator for TQ40 RDK, a matrix indicator otherwise), over RS485 an MS4
// sign whose site's signal becomes its indicator.
void WriteSignSite(const std::string& file)
{
    SiteDatabase site;
    auto sign = [&](int type, const char* elec, const char* ip, int port, const char* geog) {
        site.AddRow("Site Data", {{"Type", type}, {"Electronic Address", elec}, {"IPAddress", ip}, {"PortNo", port},
                                  {"Gateway", ip[0] ? "10.1.1.254" : ""}, {"Site", geog}});
    };
    sign(10, "012/1/001/001", "", 0, "M1/100A");
    sign(10, "012/1/001/002", "10.1.1.2", 4001, "M1/102A");
    sign(60, "012/1/001/003", "10.1.1.3", 4002, "M1/104A");
    sign(40, "012/1/001/004", "", 0, "M1/106A");
    sign(10, "012/1/002/001", "", 0, "M1/120B");
    sign(10, "012/2/001/001", "10.1.2.1", 4001, "M2/200A");
    sign(10, "024/1/001/001", "", 0, "S1/300B");
    auto sigSite = [&](const char* geog, const char* ip, bool intelligent) {
        site.AddRow("tblSIGSites", {{"COAddress", "012"}, {"LCCDevAddress", "1"}, {"TPRDevAddress", "001"},
                                    {"GeogAddress", geog}, {"IPAddress", ip}, {"IntelligentInd", intelligent}});
    };
    sigSite("M1/106A", "", true);
    sigSite("M1/110A", "10.1.1.20", true);
    sigSite("M1/112A", "", false);
    auto signal = [&](const char* dev, const char* geog, int type) {
        site.AddRow("tblSIGSignals", {{"COAddress", "012"}, {"LCCDevAddress", "1"}, {"TPRDevAddress", "001"},
                                      {"DevAddress", dev}, {"GeogAddress", geog}, {"IndicatorType", type},
                                      {"PortNo", 3000}});
    };
    signal("005", "M1/106A", 420);
    signal("006", "M1/110A", 420);
    signal("007", "M1/112A", 420);
    auto device = [&](const char* table, const char* dev, const char* geog, const char* ip, const char* type) {
        std::vector<std::pair<std::string, Variant>> values = {
            {"COAddress", "012"}, {"LCCDevAddress", "1"}, {"TPRDevAddress", "001"}, {"DevAddress", dev},
            {"GeogAddress", geog}, {"IPAddress", ip}, {"PortNo", ip[0] ? 5000 : 0}};
        if (type)
            values.push_back({"DeviceType", type});
        site.AddRow(table, values);
    };
    device("tblTUNDevices", "010", "M1/T10", "10.1.1.10", "48");
    device("tblTUNDevices", "011", "M1/T11", "", "06");
    device("tblTILALMs", "012", "M1/ALM", "10.1.1.12", nullptr);
    device("tblMETDetectors", "013", "M1/MET", "", nullptr);
    site.Write(file);
}

// Selects in a reference tree the control office, LCC and transponder of
// 10/1/1 and the devices of the given addresses there.
void SelectSigns(SignRcc& rcc, const std::vector<std::uint8_t>& devices)
{
    SignControlOffice* co = rcc.FindControlOffice(DeviceKey(012, 0, 0, 0, 0, ""));
    SignLcc* lcc = co->FindLcc(DeviceKey(012, 1, 0, 0, 0, ""));
    SignTransponder* tpr = lcc->FindTransponder(DeviceKey(012, 1, 1, 0, 0, ""));
    co->SetSelected(1);
    lcc->SetSelected(1);
    tpr->SetSelected(1);
    for (Qelm2Device* device = tpr->GetFirstDevice(); device; device = tpr->GetNextDevice())
        device->SetSelected(std::find(devices.begin(), devices.end(), device->GetDeviceAddress()) != devices.end());
}

} // namespace

TEST_F(UserTest, NardelOverIpWritesBothFilesOfTheLastChoice)
{
    const std::string database = m_folder.File("CO10signs.mdb");
    WriteSignSite(database);
    const std::string original = ReadFile(database);
    m_form->onDatabase = nullptr;

    m_form->FormCreate({"/NARDEL"});
    ClickChoice(m_form->m_pInputSourceRadioGroup, 1);
    ClickNext();
    ASSERT_EQ(Page(), PageLinkOrMss);
    ClickChoice(m_form->m_pConfigTypeRadioGroup, 1);
    ClickNext();
    TypeKeys(m_form->m_pFileEdit, database);
    ClickNext();
    ASSERT_EQ(Page(), PageControlOffice);
    EXPECT_EQ(m_boxes.Errors(), std::vector<std::string>{});
    EXPECT_EQ(SelectedItems(m_form->m_pControlOfficeListBox), std::vector<int>{0});
    ClickNext();
    ASSERT_EQ(Page(), PageLcc);
    EXPECT_EQ(Items(m_form->m_pLccListBox), (std::vector<std::string>{"012/1/000/000", "012/2/000/000"}));
    ClickItemWith(m_form->m_pLccListBox, 0);
    ClickNext();
    ASSERT_EQ(Page(), PageTransponder);
    EXPECT_EQ(Items(m_form->m_pTprListBox), (std::vector<std::string>{"012/1/001/000", "012/1/002/000"}));
    ClickItemWith(m_form->m_pTprListBox, 0);
    ClickNext();
    ASSERT_EQ(Page(), PageDevices);
    EXPECT_EQ(Items(m_form->m_pDevListBox),
              (std::vector<std::string>{"012/1/001/002  M1/102A", "012/1/001/003  M1/104A", "012/1/001/006  M1/110A",
                                        "012/1/001/010  M1/T10"}));
    ClickItemWith(m_form->m_pDevListBox, 0);
    ClickItemWith(m_form->m_pDevListBox, 3, Qt::ControlModifier);
    EXPECT_EQ(m_form->m_pDetail1Edit->text().toStdString(), "10");
    ClickNext();
    TypeKeys(m_form->m_pExportFileEdit, m_folder.File("signs.cfg"));
    ClickNext();
    ASSERT_EQ(Page(), PageExportIp);
    TypeKeys(m_form->m_pExportIPFileEdit, m_folder.File("first.ipc"));
    ClickBack();
    ClickBack();
    ASSERT_EQ(Page(), PageDevices);
    EXPECT_EQ(SelectedItems(m_form->m_pDevListBox), (std::vector<int>{0, 3}));
    // The tunnel device out, the VMS in.
    ClickItemWith(m_form->m_pDevListBox, 3, Qt::ControlModifier);
    ClickItemWith(m_form->m_pDevListBox, 1, Qt::ControlModifier);
    ClickNext();
    ClickNext();
    ASSERT_EQ(Page(), PageExportIp);
    EXPECT_EQ(m_form->m_pExportIPFileEdit->text().toStdString(), m_folder.File("first.ipc"));
    TypeKeys(m_form->m_pExportIPFileEdit, m_folder.File("signs.ipc"));
    ClickNext();
    ASSERT_EQ(Page(), PageFinish);
    EXPECT_EQ(m_boxes.AllShown().size(), 0u);
    EXPECT_FALSE(FileExists(m_folder.File("first.ipc")));

    auto reference = ReferenceImport(ConfigType::Nardel, TQ40Mode::NotChosen, database);
    SelectSigns(reference->m_signRcc, {2, 3});
    EXPECT_EQ(ReadFile(m_folder.File("signs.cfg")),
              NardelConfigurationText(reference->m_signRcc, m_signInfo, 1).value_or("none"));
    EXPECT_EQ(ReadFile(m_folder.File("signs.ipc")),
              NardelIpConfigurationText(reference->m_signRcc).value_or("none"));

    ClickNext();
    EXPECT_TRUE(m_form->TerminateRequested());
    EXPECT_FALSE(FileExists(m_folder.File("CO10signs.TMP")));
    EXPECT_EQ(ReadFile(database), original);
    ASSERT_EQ(m_windows.AllPosted().size(), 1u);
    EXPECT_EQ(m_windows.AtomName(m_windows.AllPosted()[0].lParam), m_folder.File("signs.cfg"));
}

TEST_F(UserTest, RdkDevicesOfEachLink)
{
    struct Case {
        int link;
        const char* file;
        std::vector<std::string> items;
        std::vector<std::uint8_t> chosen;
    } cases[] = {
        {0, "rdk.485",
         {"012/1/001/001  M1/100A", "012/1/001/004  M1/106A", "012/1/001/007  M1/112A", "012/1/001/011  M1/T11",
          "012/1/001/013  M1/MET"},
         {1, 4, 7, 011, 013}},
        {1, "rdk.ip",
         {"012/1/001/002  M1/102A", "012/1/001/003  M1/104A", "012/1/001/006  M1/110A", "012/1/001/010  M1/T10",
          "012/1/001/012  M1/ALM"},
         {2, 3, 6, 010, 012}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Restart();
        const std::string database = m_folder.File("CO10signs.mdb");
        WriteSignSite(database);
        m_form->onDatabase = nullptr;
        m_form->FormCreate({"/TQ40"});
        ClickChoice(m_form->m_pTQ40ModeRadioGroup, 0);
        ClickNext();
        ASSERT_EQ(Page(), PageLinkOrMss);
        ClickChoice(m_form->m_pConfigTypeRadioGroup, c.link);
        ClickNext();
        TypeKeys(m_form->m_pFileEdit, database);
        ClickNext();
        ASSERT_EQ(Page(), PageControlOffice);
        EXPECT_EQ(m_boxes.AllShown().size(), 0u);
        ClickNext();
        ClickItemWith(m_form->m_pLccListBox, 0);
        ClickNext();
        ClickItemWith(m_form->m_pTprListBox, 0);
        ClickNext();
        ASSERT_EQ(Page(), PageDevices);
        EXPECT_EQ(Items(m_form->m_pDevListBox), c.items);
        ClickItemWith(m_form->m_pDevListBox, 0);
        ClickItemWith(m_form->m_pDevListBox, 4, Qt::ShiftModifier);
        EXPECT_EQ(SelectedItems(m_form->m_pDevListBox).size(), 5u);
        ClickNext();
        TypeKeys(m_form->m_pExportFileEdit, m_folder.File(c.file));
        ClickNext();
        ASSERT_EQ(Page(), PageFinish);
        EXPECT_EQ(m_boxes.AllShown().size(), 0u);

        const auto link = static_cast<std::uint8_t>(c.link);
        auto reference = ReferenceImport(ConfigType::TQ40, TQ40Mode::RdkDevices, database, link);
        SelectSigns(reference->m_signRcc, c.chosen);
        EXPECT_EQ(ReadFile(m_folder.File(c.file)),
                  TQ40ConfigurationText(reference->m_signRcc, m_signInfo, m_folder.File("CO10signs.TMP"), link,
                                        m_moment)
                      .value_or("none"));
    }
}

TEST_F(UserTest, VetraFromTheDatabaseThenFromTextFiles)
{
    const std::string database = m_folder.File("CO10signs.mdb");
    WriteSignSite(database);
    WriteFile(m_mss, "! message signs\nM25/1001A,012/2/010/001,x,1,R1,10\nM25/1002A,012/2/010/002,x,0,,60\n"
                     "M25/1003A,012/2/010/003,x,1,R1,99\nM25/2001B,024/3/010/001,x,1,R1,10\n");
    WriteFile(m_sig, "M25/1009A,012/2/010/011,x,1,R1,420\n");
    const std::string mss = ReadFile(m_mss), sig = ReadFile(m_sig);
    m_form->onDatabase = nullptr;
    m_form->onMss = nullptr;
    m_form->onSig = nullptr;

    m_form->FormCreate({"/VETRA"});
    ClickChoice(m_form->m_pInputSourceRadioGroup, 1);
    ClickNext();
    ClickChoice(m_form->m_pConfigTypeRadioGroup, 1);
    ClickNext();
    TypeKeys(m_form->m_pFileEdit, database);
    ClickNext();
    ASSERT_EQ(Page(), PageControlOffice);
    ClickNext();
    ClickItemWith(m_form->m_pLccListBox, 0);
    ClickNext();
    ClickBack();
    ClickBack();
    ClickBack();
    ASSERT_EQ(Page(), PageImport);
    EXPECT_FALSE(FileExists(m_folder.File("CO10signs.TMP")));
    ClickBack();
    ClickBack();
    ASSERT_EQ(Page(), PageVersionOrSource);
    ClickChoice(m_form->m_pInputSourceRadioGroup, 0);
    ClickNext();
    ASSERT_EQ(Page(), PageLinkOrMss);
    EXPECT_TRUE(m_form->m_pMSSImportGroup->isVisible());
    EXPECT_FALSE(m_form->m_pConfigTypeRadioGroup->isVisible());
    TypeKeys(m_form->m_pMSSEdit, m_mss);
    ClickNext();
    ASSERT_EQ(Page(), PageImport);
    TypeKeys(m_form->m_pFileEdit, m_sig);
    ClickNext();
    ASSERT_EQ(Page(), PageControlOffice);
    EXPECT_EQ(m_boxes.Errors(),
              std::vector<std::string>{"MSS File Error - Unknown message type: 99 at line number 4\n\r"});
    EXPECT_EQ(Items(m_form->m_pControlOfficeListBox), (std::vector<std::string>{"012/0/000/000", "024/0/000/000"}));
    EXPECT_EQ(SelectedItems(m_form->m_pControlOfficeListBox), std::vector<int>{});
    ClickItemWith(m_form->m_pControlOfficeListBox, 0);
    ClickNext();
    EXPECT_EQ(Items(m_form->m_pLccListBox), std::vector<std::string>{"012/2/000/000"});
    ClickItemWith(m_form->m_pLccListBox, 0);
    ClickNext();
    ClickItemWith(m_form->m_pTprListBox, 0);
    ClickNext();
    ASSERT_EQ(Page(), PageDevices);
    EXPECT_EQ(Items(m_form->m_pDevListBox), (std::vector<std::string>{"012/2/010/001  M25/1001A",
                                                                      "012/2/010/002  M25/1002A",
                                                                      "012/2/010/011  M25/1009A"}));
    ClickItemWith(m_form->m_pDevListBox, 2);
    ClickItemWith(m_form->m_pDevListBox, 1, Qt::ControlModifier);
    ClickNext();
    TypeKeys(m_form->m_pExportFileEdit, m_folder.File("signs.cfg"));
    ClickNext();
    ASSERT_EQ(Page(), PageFinish);
    EXPECT_EQ(m_boxes.AllShown().size(), 1u);

    TFormMain reference(nullptr, &m_signInfo, m_folder.Path().string());
    reference.m_configType = ConfigType::Vetra;
    ASSERT_TRUE(reference.ImportMssFile(m_mss));
    ASSERT_TRUE(reference.ImportSigFile(m_sig));
    SignControlOffice* co = reference.m_signRcc.GetFirstControlOffice();
    co->SetSelected(1);
    co->GetFirstLcc()->SetSelected(1);
    SignTransponder* tpr = co->GetFirstLcc()->GetFirstTransponder();
    tpr->SetSelected(1);
    for (Qelm2Device* device = tpr->GetFirstDevice(); device; device = tpr->GetNextDevice())
        device->SetSelected(device->GetDeviceAddress() != 1);
    EXPECT_EQ(ReadFile(m_folder.File("signs.cfg")),
              VetraConfigurationText(reference.m_signRcc, m_signInfo, m_sig, m_mss, 0, InputSource::TextFiles, m_moment)
                  .value_or("none"));
    ClickNext();
    EXPECT_EQ(ReadFile(m_mss), mss);
    EXPECT_EQ(ReadFile(m_sig), sig);
}


TEST_F(UserTest, AnImportCutShortByADatabaseErrorLeavesNoCopyBehind)
{
    // An LCC number that is not a number ends the import with an error.
    const std::string bad = m_folder.File("CO10bad.mdb");
    SiteDatabase site;
    site.AddRow("tblCo", {{"CoAddress", "012"}, {"Name", "North"}});
    site.AddRow("tblLcc", {{"CoAddress", "012"}, {"DevAddress", "X"}, {"GeogAddress", "N1"}});
    site.Write(bad);
    const std::string good = m_folder.File("CO10north.mdb");
    WriteKaveSite(good);
    const std::string badBytes = ReadFile(bad), goodBytes = ReadFile(good);
    m_form->onDatabase = nullptr;

    m_form->FormCreate({"/KAVE"});
    ClickChoice(m_form->m_pBexorVerRadioGroup, 0);
    ClickNext();
    TypeKeys(m_form->m_pFileEdit, bad);
    ClickNext();
    EXPECT_EQ(Page(), PageImport);
    ASSERT_EQ(m_boxes.AllShown().size(), 1u);
    EXPECT_EQ(m_boxes.AllShown()[0].caption, "QELM2 Configuration Builder");
    EXPECT_EQ(m_boxes.AllShown()[0].text, "'X' is not a valid integer value");
    EXPECT_FALSE(FileExists(m_folder.File("CO10bad.TMP")));
    EXPECT_TRUE(NextEnabled());
    EXPECT_TRUE(BackEnabled());
    EXPECT_TRUE(m_form->m_pButtonClose->isEnabled());

    // The user takes the right database and runs on to Finish.
    TypeKeys(m_form->m_pFileEdit, good);
    ClickNext();
    ASSERT_EQ(Page(), PageControlOffice);
    Follow({{"/KAVE"}, -1, -1, 0, -1, "north.kav"}, PageFinish);
    ClickNext();
    EXPECT_TRUE(m_form->TerminateRequested());
    EXPECT_EQ(m_boxes.AllShown().size(), 1u);
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        EXPECT_NE(entry.path().extension(), ".TMP") << entry.path();
    EXPECT_EQ(ReadFile(bad), badBytes);
    EXPECT_EQ(ReadFile(good), goodBytes);
}

TEST_F(UserTest, EnterPressesTheFocusedButton)
{
    m_form->FormCreate({"/KAVE"});
    QApplication::setActiveWindow(m_form.get());
    auto tabTo = [](QWidget* target) {
        for (int i = 0; i < 12 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    };
    ASSERT_TRUE(tabTo(m_form->m_pButtonNext));
    QTest::keyClick(m_form->m_pButtonNext, Qt::Key_Return);
    EXPECT_EQ(Page(), PageLinkOrMss);
    QTest::keyClick(m_form->m_pButtonNext, Qt::Key_Enter);
    EXPECT_EQ(Page(), PageImport);
    ASSERT_TRUE(tabTo(m_form->m_pButtonBack));
    QTest::keyClick(m_form->m_pButtonBack, Qt::Key_Return);
    EXPECT_EQ(Page(), PageLinkOrMss);
    ASSERT_TRUE(tabTo(m_form->m_pButtonClose));
    m_boxes.ScriptAnswer(MessageButton::No);
    QTest::keyClick(m_form->m_pButtonClose, Qt::Key_Return);
    ASSERT_EQ(m_boxes.AllShown().size(), 1u);
    EXPECT_EQ(m_boxes.AllShown()[0].text, "Are you sure you want to exit?");
    EXPECT_TRUE(m_form->isVisible());

    // On page 4 the browse button opens its dialog.
    ClickNext();
    ASSERT_EQ(Page(), PageImport);
    ASSERT_TRUE(tabTo(m_form->m_pImportBrowseButton));
    OpenDialog().ScriptAnswer(m_database);
    QTest::keyClick(m_form->m_pImportBrowseButton, Qt::Key_Return);
    EXPECT_EQ(OpenDialog().Opened().size(), 1u);
    EXPECT_EQ(m_form->m_pFileEdit->text().toStdString(), m_database);
}

// Many random users, each clicking, typing and going back at random through
// the flow of a switch, on real databases (one of them broken) and text
// files: no exception but the broken database's reaches a handler, the map always describes the list
// shown, and however the run ends, no copy is left and the user's files are
// as they were.
TEST_F(UserTest, RandomUsersLeaveEverythingInOrder)
{
    const std::string kave = m_folder.File("CO10north.mdb");
    const std::string signs = m_folder.File("CO20signs.mdb");
    const std::string broken = m_folder.File("CO10broken.mdb");
    const std::string mss = "M25/1001A,012/2/010/001,x,1,R1,10\nM25/1002A,012/2/010/002,x,0,,30\n";
    const std::string sig = "M25/1009A,012/2/010/011,x,1,R1,420\n";
    const char* switches[] = {"", "/KAVE", "/VETRA", "/NARDEL", "/TQ40"};
    std::mt19937 random(7);
    auto pick = [&random](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Restart();
        WriteKaveSite(kave);
        WriteSignSite(signs);
        SiteDatabase brokenSite;
        brokenSite.AddRow("tblLcc", {{"CoAddress", "012"}, {"DevAddress", "X"}});
        brokenSite.Write(broken);
        WriteFile(m_mss, mss);
        WriteFile(m_sig, sig);
        const std::string kaveBytes = ReadFile(kave), signBytes = ReadFile(signs), brokenBytes = ReadFile(broken);
        m_form->onDatabase = m_form->onMss = m_form->onSig = nullptr;
        const std::string names[] = {kave, signs, broken, m_mss, m_sig, m_folder.File("out.kav"),
                                     m_folder.File("out.k2v"), m_folder.File("out.ip"), m_folder.File("out.bcf"),
                                     m_folder.File("out.cfg"), m_folder.File("out.485"), m_folder.File("out.ipc")};
        m_form->FormCreate({switches[run % std::size(switches)]});
        for (int step = 0; step < 400 && !m_form->TerminateRequested() && m_form->isVisible(); ++step) {
            m_boxes.Clear();
            m_boxes.ScriptAnswer(pick(4) ? MessageButton::Yes : MessageButton::No);
            QWidget* page = m_form->m_pQelm2PageControl->currentWidget();
            const std::size_t action = pick(400);
            if (action < 130) {
                if (NextEnabled())
                    ClickNext();
            } else if (action < 170) {
                if (BackEnabled())
                    ClickBack();
            } else if (action < 398) {
                std::vector<QWidget*> controls;
                for (QWidget* control : page->findChildren<QWidget*>())
                    if (control->isVisible() && control->isEnabled() &&
                        (qobject_cast<QRadioButton*>(control) || qobject_cast<ListBox*>(control) ||
                         (qobject_cast<QLineEdit*>(control) && !qobject_cast<QLineEdit*>(control)->isReadOnly())))
                        controls.push_back(control);
                if (controls.empty())
                    continue;
                QWidget* control = controls[pick(controls.size())];
                if (auto* list = qobject_cast<ListBox*>(control)) {
                    const Qt::KeyboardModifiers modifiers[] = {{}, Qt::ControlModifier, Qt::ShiftModifier};
                    if (list->Count() > 0)
                        ClickItemWith(list, static_cast<int>(pick(list->Count())), modifiers[pick(3)]);
                } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                    TypeKeys(edit, names[pick(std::size(names))]);
                } else {
                    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
                }
            } else {
                m_form->close();
            }
            // The broken database's error is the only one.
            for (const RecordingMessageBox::Shown& shown : m_boxes.AllShown())
                if (shown.caption == "QELM2 Configuration Builder") {
                    ASSERT_EQ(shown.text, "'X' is not a valid integer value") << "step " << step;
                }
            const int shown = Page();
            if (shown >= PageControlOffice && shown <= PageDevices) {
                ListBox* lists[] = {m_form->m_pControlOfficeListBox, m_form->m_pLccListBox, m_form->m_pTprListBox,
                                    m_form->m_pDevListBox};
                const int count = lists[shown - PageControlOffice]->Count();
                ASSERT_EQ(m_form->m_listIndexMap.size(), static_cast<std::size_t>(count)) << "step " << step;
                if (count > 0) {
                    ASSERT_EQ(m_form->m_listIndexMap.rbegin()->first, count - 1) << "step " << step;
                }
            }
        }
        if (m_form->isVisible() && !m_form->TerminateRequested()) {
            m_boxes.Clear();
            m_boxes.ScriptAnswer(MessageButton::Yes);
            m_form->close();
        }
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            EXPECT_NE(entry.path().extension(), ".TMP") << entry.path();
        EXPECT_EQ(ReadFile(kave), kaveBytes);
        EXPECT_EQ(ReadFile(signs), signBytes);
        EXPECT_EQ(ReadFile(broken), brokenBytes);
        EXPECT_EQ(ReadFile(m_mss), mss);
        EXPECT_EQ(ReadFile(m_sig), sig);
    }
}
