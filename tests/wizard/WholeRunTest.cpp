#include "FlowFixture.h"

#include "support/SiteDatabase.h"

// The wizard on a real site database, read by the form's own importer.
TEST_F(FlowTest, AKaveRunReadsOnlyTheCopyAndNamesTheUsersDatabase)
{
    SiteDatabase site;
    site.AddRow("tblCo", {{"CoAddress", "012"}, {"Name", "North"}});
    site.AddRow("tblCo", {{"CoAddress", "024"}, {"Name", "South"}});
    site.AddRow("tblLcc", {{"CoAddress", "012"}, {"DevAddress", "1"}, {"GeogAddress", "LCC1"}});
    site.AddRow("tblTpr", {{"CoAddress", "012"}, {"LccDevAddress", "1"}, {"DevAddress", "001"},
                           {"LCCConnection", "1"}});
    site.AddRow("tblOs", {{"CoAddress", "012"}, {"LccDevAddress", "1"}, {"TprDevAddress", "001"},
                          {"DevAddress", "001"}, {"GeogAddress", "M25/1"}});
    site.AddRow("tblSite", {{"CoAddress", "012"}, {"LccDevAddress", "1"}, {"TprDevAddress", "001"},
                            {"OsDevAddress", "001"}, {"DevAddress", "001"}});
    site.Write(m_database);
    const std::string original = ReadFile(m_database);
    m_form->onDatabase = nullptr;
    const WindowHandle parent = m_windows.OpenWindow("KAVE - BEXOR Outstation Test Equipment");

    const Road road{{"/KAVE"}, -1, -1, 0, -1, "site.kav"};
    Drive(road, PageControlOffice);
    ASSERT_EQ(m_form->imports.size(), 1u);
    EXPECT_EQ(m_form->imports[0].path, m_copy);
    // Control office 10 from the name, with its pane.
    EXPECT_EQ(Items(m_form->m_pControlOfficeListBox), (std::vector<std::string>{"012/0/000/000", "024/0/000/000"}));
    EXPECT_EQ(SelectedItems(m_form->m_pControlOfficeListBox), std::vector<int>{0});
    EXPECT_EQ(m_form->m_pCoDetail1Edit->text().toStdString(), "North");
    EXPECT_EQ(m_form->windowTitle().toStdString(), "QELM2 Configuration Builder");

    Follow(road, PageFinish);
    EXPECT_EQ(m_boxes.Errors(), std::vector<std::string>{});
    const std::string written = ReadFile(m_folder.File("site.kav"));
    EXPECT_NE(written.find("!Produced From File: " + m_database + "\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("M25/1"), std::string::npos) << written;

    Next();
    EXPECT_TRUE(m_form->TerminateRequested());
    ASSERT_EQ(m_windows.AllPosted().size(), 1u);
    EXPECT_EQ(m_windows.AllPosted()[0].window, parent);
    EXPECT_FALSE(FileExists(m_copy));
    EXPECT_EQ(ReadFile(m_database), original);
}

// DEVICE.MSS and DEVICE.SIG read in place by the form's own importers, with
// an MS3 sign that no indicator serves.
TEST_F(FlowTest, AVetraRunOnTextFilesDropsTheUnservedMs3SignWhenTheUserGoesOn)
{
    WriteFile(m_mss, "M25/1001A,012/2/010/001,x,1,R1,10\nM25/1003A,012/2/010/003,x,1,R1,30\n");
    WriteFile(m_sig, "M25/1009A,012/2/010/011,x,1,R1,420\n");
    m_form->onMss = nullptr;
    m_form->onSig = nullptr;

    Drive(VetraTextRoad, PageImport);
    Choose(VetraTextRoad);
    m_boxes.ScriptAnswer(MessageButton::Yes);
    Next();
    ASSERT_EQ(Page(), PageControlOffice);
    ASSERT_EQ(m_boxes.AllShown().size(), 1u);
    EXPECT_EQ(m_boxes.AllShown()[0].text,
              "MS3 sign: electronic address, 012/2/010/003, geographic address M25/1003A, has no corresponding matrix "
              "indicator.\n\r\n\rPlease select 'Yes' if you would like to continue creating the configuration file.");

    Follow(VetraTextRoad, PageDevices);
    EXPECT_EQ(Items(m_form->m_pDevListBox),
              (std::vector<std::string>{"012/2/010/001  M25/1001A", "012/2/010/011  M25/1009A"}));
    Follow(VetraTextRoad, PageFinish);
    EXPECT_EQ(m_boxes.AllShown().size(), 1u);
    const std::string written = ReadFile(m_folder.File("out.cfg"));
    EXPECT_NE(written.find("M25/1001A"), std::string::npos) << written;
    EXPECT_EQ(written.find("M25/1003A"), std::string::npos) << written;

    Next();
    EXPECT_TRUE(m_form->TerminateRequested());
    EXPECT_EQ(ReadFile(m_mss), "M25/1001A,012/2/010/001,x,1,R1,10\nM25/1003A,012/2/010/003,x,1,R1,30\n");
    EXPECT_EQ(ReadFile(m_sig), "M25/1009A,012/2/010/011,x,1,R1,420\n");
}
