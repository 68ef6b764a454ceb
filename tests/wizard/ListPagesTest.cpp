#include "TestTrees.h"
#include "WizardFixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

std::string Text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

using Texts = std::vector<std::string>;
using Indices = std::vector<int>;

class KaveListTest : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        m_form->m_configType = ConfigType::Kave;
        m_form->ConfigurePagesForType();
        m_tree = std::make_unique<KaveTree>(m_form->m_bexorRcc);
    }

    // Empties the list and the map, then fills the list as the page flow does.
    void Refill(ListBox* list, void (TFormMain::*fill)(ListBox*))
    {
        list->Clear();
        m_form->m_listIndexMap.clear();
        (m_form.get()->*fill)(list);
    }

    void ChooseLccItem(int index)
    {
        Refill(m_form->m_pLccListBox, &TFormMain::FillBexorLccList);
        m_form->m_pLccListBox->SetItemIndex(index);
        m_form->CommitLccSelection();
    }

    std::unique_ptr<KaveTree> m_tree;
};

} // namespace

TEST_F(KaveListTest, ControlOfficesWithTheCodeOfTheFilePreselected)
{
    m_form->m_bexorRcc.SelectControlOffice("10");
    ListBox* list = m_form->m_pControlOfficeListBox;
    m_form->FillBexorControlOfficeList(list);
    EXPECT_EQ(Items(list), (Texts{"012/0/000/000", "024/0/000/000"}));
    EXPECT_EQ(SelectedItems(list), Indices{0});
    EXPECT_EQ(m_form->m_listIndexMap.size(), 2u);
    EXPECT_EQ(m_form->m_listIndexMap.at(0), m_tree->north);

    m_form->ShowControlOfficeDetails();
    EXPECT_EQ(Text(m_form->m_pCoElecAddEdit), "012/0/000/000");
    EXPECT_EQ(Text(m_form->m_pCoDetail1Edit), "North");
    EXPECT_EQ(Text(m_form->m_pCoIssueNoEdit), "7");

    list->SetItemIndex(-1);
    m_form->ShowControlOfficeDetails();
    EXPECT_EQ(Text(m_form->m_pCoElecAddEdit), "");
    EXPECT_EQ(Text(m_form->m_pCoDetail1Edit), "");
    EXPECT_EQ(Text(m_form->m_pCoIssueNoEdit), "");
}

TEST_F(KaveListTest, LccsListedByTheRolesOfTheirTranspondersOfTheChosenLink)
{
    m_tree->north->SetSelected(1);
    struct Case { std::uint8_t ipConfig; Texts items; } cases[] = {
        {0, {"012/1/000/000  LCC1 M", "012/1/000/000  LCC1 S", "012/2/000/000  M25M", "012/4/000/000  SLAVES S"}},
        {1, {"012/1/000/000  LCC1 M", "012/3/000/000  IPONLY M"}},
    };
    for (const Case& c : cases) {
        m_form->m_ipConfig = c.ipConfig;
        Refill(m_form->m_pLccListBox, &TFormMain::FillBexorLccList);
        EXPECT_EQ(Items(m_form->m_pLccListBox), c.items) << "link " << int(c.ipConfig);
        EXPECT_EQ(m_form->m_listIndexMap.size(), c.items.size());
        EXPECT_EQ(m_form->m_listIndexMap.at(0), m_tree->lcc1);
    }
    m_form->m_ipConfig = 0;
    Refill(m_form->m_pLccListBox, &TFormMain::FillBexorLccList);
    EXPECT_EQ(m_form->m_listIndexMap.at(1), m_tree->lcc1);

    struct Pane { int item; const char* geog; const char* elec; const char* type; const char* ip; } panes[] = {
        {0, "LCC1", "012/1/000/000", "Master", "10.1.1.2"},
        {1, "LCC1", "012/1/000/000", "Slave", "10.1.1.2"},
        {2, "M25M", "012/2/000/000", "Single", "10.2.2.1"},
        {-1, "", "", "", ""},
    };
    for (const Pane& p : panes) {
        m_form->m_pLccListBox->SetItemIndex(p.item);
        m_form->ShowLccDetails();
        EXPECT_EQ(Text(m_form->m_pLccGeogAddEdit), p.geog) << p.item;
        EXPECT_EQ(Text(m_form->m_pLccElecAddEdit), p.elec) << p.item;
        EXPECT_EQ(Text(m_form->m_pLccTypeEdit), p.type) << p.item;
        EXPECT_EQ(Text(m_form->m_pIPAddressEdit), p.ip) << p.item;
    }
}

TEST_F(KaveListTest, LccPreselectionFollowsSelectionAndRole)
{
    m_tree->north->SetSelected(1);
    struct Case { bool select1; std::uint8_t role1; bool select2; int current; } cases[] = {
        {true, 2, false, 1},
        {true, 1, false, 0},
        {true, 0, false, 0},
        {true, 2, true, 2}, // a later preselected item replaces an earlier one
        {false, 1, false, -1},
    };
    for (const Case& c : cases) {
        m_tree->lcc1->SetSelected(c.select1);
        m_tree->lcc1->SetRole(c.role1);
        m_tree->lcc2->SetSelected(c.select2);
        Refill(m_form->m_pLccListBox, &TFormMain::FillBexorLccList);
        EXPECT_EQ(m_form->m_pLccListBox->ItemIndex(), c.current);
        EXPECT_EQ(SelectedItems(m_form->m_pLccListBox), c.current < 0 ? Indices{} : Indices{c.current});
    }
}

TEST_F(KaveListTest, CommittedLccRoleChoosesItsTranspondersAndOutstations)
{
    m_tree->north->SetSelected(1);
    m_tree->lcc2->SetSelected(1);
    ListBox* transponders = m_form->m_pTprListBox;
    ListBox* outstations = m_form->m_pDevListBox;

    ChooseLccItem(1); // LCC1 S
    EXPECT_TRUE(m_tree->lcc1->IsSelected());
    EXPECT_EQ(m_tree->lcc1->GetRole(), 2);
    EXPECT_FALSE(m_tree->lcc2->IsSelected()) << "only the chosen LCC stays selected";
    Refill(transponders, &TFormMain::FillBexorTransponderList);
    EXPECT_EQ(Items(transponders), Texts{"012/1/002/000  T2"});

    ChooseLccItem(0); // LCC1 M: the single transponder over IP and the invalid one stay out
    EXPECT_EQ(m_tree->lcc1->GetRole(), 1);
    Refill(transponders, &TFormMain::FillBexorTransponderList);
    EXPECT_EQ(Items(transponders), Texts{"012/1/001/000  T1"});
    transponders->SetSelected(0, true);
    m_form->CommitListSelection(transponders);
    EXPECT_TRUE(m_tree->t1->IsSelected());
    Refill(outstations, &TFormMain::FillBexorOutstationList);
    EXPECT_EQ(Items(outstations), (Texts{"012/1/001/001  OS1", "012/1/001/003  OS4"}));

    // Back to the LCC page for the slave role: the master's transponder must
    // not be exported with the slave's.
    Refill(m_form->m_pLccListBox, &TFormMain::FillBexorLccList);
    EXPECT_EQ(m_form->m_pLccListBox->ItemIndex(), 0);
    ChooseLccItem(1);
    Refill(transponders, &TFormMain::FillBexorTransponderList);
    EXPECT_EQ(Items(transponders), Texts{"012/1/002/000  T2"});
    EXPECT_FALSE(m_tree->t1->IsSelected());
    transponders->SetSelected(0, true);
    m_form->CommitListSelection(transponders);
    Refill(outstations, &TFormMain::FillBexorOutstationList);
    EXPECT_EQ(Items(outstations), Texts{"012/1/002/001  OS3"});

    ChooseLccItem(2); // M25M, single
    EXPECT_EQ(m_tree->lcc2->GetRole(), 0);
    EXPECT_FALSE(m_tree->lcc1->IsSelected());
    m_tree->t6->SetSelected(1);
    Refill(transponders, &TFormMain::FillBexorTransponderList);
    EXPECT_EQ(Items(transponders), Texts{"012/2/001/000  T5"});
    EXPECT_FALSE(m_tree->t6->IsSelected());
}

TEST_F(KaveListTest, CommitListSelectionKeepsTheLaterItemOfATwiceListedLcc)
{
    m_tree->north->SetSelected(1);
    m_tree->lcc1->SetRole(1);
    Refill(m_form->m_pLccListBox, &TFormMain::FillBexorLccList);
    struct Case { int current; bool selected; } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        m_form->m_pLccListBox->SetItemIndex(c.current);
        m_form->CommitListSelection(m_form->m_pLccListBox);
        EXPECT_EQ(m_tree->lcc1->IsSelected() != 0, c.selected) << c.current;
        EXPECT_EQ(m_tree->lcc1->GetRole(), 1) << "the role is not changed";
    }
    EXPECT_TRUE(m_tree->lcc2->IsSelected());
}

TEST_F(KaveListTest, OutstationsOfTheLinkWithTheirPane)
{
    m_tree->north->SetSelected(1);
    m_tree->lcc1->SetSelected(1);
    m_tree->lcc1->SetRole(1);
    m_tree->t1->SetSelected(1);
    m_tree->t2->SetSelected(1); // a slave transponder under the LCC's master role
    m_tree->os4->SetSelected(1);
    ListBox* list = m_form->m_pDevListBox;

    m_form->m_ipConfig = 1;
    Refill(list, &TFormMain::FillBexorOutstationList);
    EXPECT_EQ(Items(list), Texts{"012/1/001/002  OS2"});

    m_form->m_ipConfig = 0;
    Refill(list, &TFormMain::FillBexorOutstationList);
    EXPECT_EQ(Items(list), (Texts{"012/1/001/001  OS1", "012/1/001/003  OS4"}));
    EXPECT_EQ(SelectedItems(list), Indices{1});
    m_form->ShowOutstationDetails();
    EXPECT_EQ(Text(m_form->m_pElecAddEdit), "012/1/001/003");
    EXPECT_EQ(Text(m_form->m_pGeogAddEdit), "OS4");
    EXPECT_EQ(Text(m_form->m_pDetail1Edit), "false");
    EXPECT_EQ(Text(m_form->m_pDetail2Edit), "3");

    // The pane shows the first selected item in list order.
    list->SetSelected(0, true);
    EXPECT_EQ(m_form->FindSelectedDevice(list), m_tree->os1);
    m_form->ShowOutstationDetails();
    EXPECT_EQ(Text(m_form->m_pGeogAddEdit), "OS1");
    EXPECT_EQ(Text(m_form->m_pDetail1Edit), "true");
    EXPECT_EQ(Text(m_form->m_pDetail2Edit), "12");

    list->SetSelected(1, false);
    m_form->CommitListSelection(list);
    EXPECT_TRUE(m_tree->os1->IsSelected());
    EXPECT_FALSE(m_tree->os4->IsSelected());
    EXPECT_FALSE(m_tree->os3->IsSelected());
}

TEST_F(KaveListTest, UserClickOnAListShowsItsPane)
{
    m_tree->north->SetSelected(1);
    m_tree->lcc1->SetSelected(1);
    m_tree->lcc1->SetRole(1);
    m_tree->t1->SetSelected(1);
    ListBox* list = m_form->m_pDevListBox;
    Refill(list, &TFormMain::FillBexorOutstationList);
    m_form->ShowPage(PageDevices);
    m_form->show();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(SelectedItems(list), Indices{1});
    EXPECT_EQ(Text(m_form->m_pGeogAddEdit), "OS4");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(Text(m_form->m_pGeogAddEdit), "OS1");
    EXPECT_TRUE(m_boxes.AllShown().empty());
}

namespace {

class SignListTest : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        m_form->m_configType = ConfigType::Vetra;
        m_form->ConfigurePagesForType();
        m_tree = std::make_unique<SignTree>(m_form->m_signRcc);
    }

    std::unique_ptr<SignTree> m_tree;
};

} // namespace

TEST_F(SignListTest, ListsFollowTheSelectedNodesAndTheLink)
{
    m_tree->co10->SetSelected(1);
    m_tree->lcc1->SetSelected(1);
    m_tree->t1->SetSelected(1);

    m_form->FillSignControlOfficeList(m_form->m_pControlOfficeListBox);
    EXPECT_EQ(Items(m_form->m_pControlOfficeListBox), (Texts{"012/0/000/000", "024/0/000/000"}));
    EXPECT_EQ(SelectedItems(m_form->m_pControlOfficeListBox), Indices{0});
    m_form->ShowControlOfficeDetails();
    EXPECT_EQ(Text(m_form->m_pCoElecAddEdit), "012/0/000/000");
    EXPECT_EQ(Text(m_form->m_pCoDetail1Edit), "");

    m_form->m_listIndexMap.clear();
    m_form->FillSignLccList(m_form->m_pLccListBox);
    EXPECT_EQ(Items(m_form->m_pLccListBox), (Texts{"012/1/000/000", "012/2/000/000"}));
    EXPECT_EQ(m_form->m_pLccListBox->ItemIndex(), 0);
    m_form->ShowLccDetails();
    EXPECT_EQ(Text(m_form->m_pLccElecAddEdit), "012/1/000/000");
    EXPECT_EQ(Text(m_form->m_pLccTypeEdit), "");

    m_form->m_listIndexMap.clear();
    m_form->FillSignTransponderList(m_form->m_pTprListBox);
    EXPECT_EQ(Items(m_form->m_pTprListBox), (Texts{"012/1/001/000", "012/1/002/000"}));
    EXPECT_EQ(SelectedItems(m_form->m_pTprListBox), Indices{0});
    m_form->ShowTransponderDetails();
    EXPECT_EQ(Text(m_form->m_pTprElecAddEdit), "012/1/001/000");
    EXPECT_EQ(Text(m_form->m_pTprGeogAddEdit), "");

    struct Case { std::uint8_t ipConfig; std::size_t count; const char* first; } cases[] = {
        {0, 10, "012/1/001/001  G1"},
        {1, 1, "012/1/001/013  G11"},
    };
    for (const Case& c : cases) {
        m_form->m_ipConfig = c.ipConfig;
        m_form->m_pDevListBox->Clear();
        m_form->m_listIndexMap.clear();
        m_form->FillSignDeviceList(m_form->m_pDevListBox);
        ASSERT_EQ(static_cast<std::size_t>(m_form->m_pDevListBox->Count()), c.count);
        EXPECT_EQ(m_form->m_pDevListBox->ItemText(0), c.first);
    }
}

TEST_F(SignListTest, SignPaneByDeviceClass)
{
    m_tree->co10->SetSelected(1);
    m_tree->lcc1->SetSelected(1);
    m_tree->t1->SetSelected(1);
    ListBox* list = m_form->m_pDevListBox;
    m_form->FillSignDeviceList(list);
    struct Case { const char* geog; const char* type; const char* mnemonic; } cases[] = {
        {"G1", "10", "EMS2X16"},       {"G2", "30", "EMS2X12 (MS3)"}, {"G3", "40", "EMS2X18 (MS4)"},
        {"G4", "420", "EMI420"},       {"G5", "60", "VMS_MME"},       {"G6", "70", "VMS_CIE"},
        {"G7", "N/A", "94xx"},         {"G8", "N/A", "ALM"},          {"G9", "N/A", "MET"},
        {"G10", "48", "LIGHTING"},
    };
    ASSERT_EQ(list->Count(), 10);
    for (int i = 0; i < list->Count(); ++i) {
        for (int j = 0; j < list->Count(); ++j)
            list->SetSelected(j, i == j);
        m_form->ShowSignDetails();
        EXPECT_EQ(Text(m_form->m_pGeogAddEdit), cases[i].geog);
        EXPECT_EQ(Text(m_form->m_pDetail1Edit), cases[i].type) << cases[i].geog;
        EXPECT_EQ(Text(m_form->m_pDetail2Edit), cases[i].mnemonic) << cases[i].geog;
    }
    EXPECT_EQ(Text(m_form->m_pElecAddEdit), "012/1/001/012");

    list->SetSelected(9, false);
    m_form->ShowSignDetails();
    for (const QLineEdit* edit : {m_form->m_pElecAddEdit, m_form->m_pGeogAddEdit, m_form->m_pDetail1Edit,
                                  m_form->m_pDetail2Edit})
        EXPECT_EQ(Text(edit), "");
}
