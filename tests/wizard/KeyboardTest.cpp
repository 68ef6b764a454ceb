#include "FlowFixture.h"

#include "platform/qt/QtFileDialog.h"
#include "support/FileDialogKeys.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>

namespace {

// The wizard driven by the keyboard alone, in an active window.
class KeyboardTest : public FlowTest {
protected:
    void Activate()
    {
        QApplication::setActiveWindow(m_form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(Focus(), key, modifiers); }
    // A button's shortcut clicks it a moment after the key.
    static void Alt(Qt::Key key)
    {
        Key(key, Qt::AltModifier);
        QTest::qWait(250);
    }
    static void TypeKeys(const std::string& text) { QTest::keyClicks(Focus(), QString::fromStdString(text)); }
    // One key per character, whatever the character.
    static void TypeText(const QString& text)
    {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Tab until `target` has the focus, noting every control passed.
    static bool TabTo(QWidget* target, std::vector<QWidget*>* passed = nullptr)
    {
        for (int i = 0; i < 16 && Focus() != target; ++i) {
            Key(Qt::Key_Tab);
            if (passed)
                passed->push_back(Focus());
        }
        return Focus() == target;
    }
    static std::string Selected(const QLineEdit* edit) { return edit->selectedText().toStdString(); }

    // A page that opens with the focus in its file-name edit.
    struct FileNamePage {
        const char* name;
        Road road;
        int page;
        QLineEdit* TFormMain::*edit;
    };
    // Drives the wizard to `at` with Alt+N from the page before it; the
    // focus arrives in its edit, which is returned in `edit`.
    void OpenFileNamePage(const FileNamePage& at, QLineEdit*& edit)
    {
        Drive(at.road, at.page - 1);
        Choose(at.road);
        Alt(Qt::Key_N);
        ASSERT_EQ(Page(), at.page);
        edit = (*m_form).*at.edit;
        ASSERT_EQ(Focus(), edit);
    }
};

} // namespace

// Pages 3, 4, 9 and 10 open with the focus in their file-name edit; its
// whole text is selected, so the name typed replaces the prompt, whether the
// focus came with the page, by Tab or by Shift+Tab. A mouse click only
// places the cursor.
TEST_F(KeyboardTest, FileNameEditsSelectTheirTextWhenTheyTakeTheFocus)
{
    struct Case {
        FileNamePage at;
        std::string typed;
        int nextPage;
    } cases[] = {
        {{"mss file", VetraTextRoad, PageLinkOrMss, &TFormMain::m_pMSSEdit}, m_mss, PageImport},
        {{"database", KaveRoad, PageImport, &TFormMain::m_pFileEdit}, m_database, PageControlOffice},
        {{"export file", KaveRoad, PageExport, &TFormMain::m_pExportFileEdit}, m_folder.File("out.bcf"), PageFinish},
        {{"ip export file", NardelIpRoad, PageExportIp, &TFormMain::m_pExportIPFileEdit}, m_folder.File("out.ipc"),
         PageFinish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.name);
        Restart();
        Activate();
        QLineEdit* edit = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenFileNamePage(c.at, edit));
        EXPECT_EQ(Selected(edit), "<Enter filename here>");

        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
        EXPECT_EQ(Selected(edit), "");
        Key(Qt::Key_Tab);
        ASSERT_NE(Focus(), edit);
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(Focus(), edit);
        EXPECT_EQ(Selected(edit), "<Enter filename here>");
        ASSERT_TRUE(TabTo(edit));
        EXPECT_EQ(Selected(edit), "<Enter filename here>");

        TypeKeys(c.typed);
        EXPECT_EQ(edit->text().toStdString(), c.typed);
        EXPECT_TRUE(NextEnabled());
        Alt(Qt::Key_N);
        EXPECT_EQ(Page(), c.nextPage);
        EXPECT_EQ(m_boxes.Errors(), std::vector<std::string>{});
    }
}

// Tab enters the version group on the chosen item and leaves it with the
// next Tab; the arrow keys change the choice, round the ends, and the choice
// made with them is the one Next takes.
TEST_F(KeyboardTest, ArrowKeysChangeTheChoiceOfARadioGroupAndTheFocusStaysOnIt)
{
    m_form->FormCreate({"/KAVE"});
    Activate();
    RadioGroup* group = m_form->m_pBexorVerRadioGroup;
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 4);
    ASSERT_EQ(group->ItemIndex(), 3);
    QSignalSpy clicks(group, &RadioGroup::Click);

    m_form->m_pButtonNext->setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> passed;
    ASSERT_TRUE(TabTo(buttons[3], &passed));
    EXPECT_EQ(passed, std::vector<QWidget*>{buttons[3]});
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), m_form->m_pButtonClose) << "one Tab leaves the group";
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), buttons[3]);

    struct Step { Qt::Key key; int chosen; } steps[] = {
        {Qt::Key_Up, 2}, {Qt::Key_Down, 3}, {Qt::Key_Down, 0}, {Qt::Key_Left, 3}, {Qt::Key_Right, 0},
        {Qt::Key_Down, 1},
    };
    int expectedClicks = 0;
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(group->ItemIndex(), step.chosen);
        EXPECT_EQ(Focus(), buttons[step.chosen]);
        EXPECT_TRUE(buttons[step.chosen]->isChecked());
        EXPECT_EQ(clicks.count(), ++expectedClicks);
    }
    // BEXOR 4.x goes straight to the database page.
    Alt(Qt::Key_N);
    EXPECT_EQ(Page(), PageImport);
    EXPECT_EQ(m_form->m_bexorVersion, 4);
    EXPECT_EQ(m_form->m_ipConfig, 0);
}

// The real open dialog on page 4, opened with Alt+W: a database whose name
// the 8-bit texts cannot hold is refused with a message naming it, and the
// edit keeps its text; the next choice is taken.
TEST_F(KeyboardTest, AFileWhosePathTheCodePageLacksIsRefusedWithAMessage)
{
    // A test before this one may have ended its wizard without a loop to
    // leave; Qt keeps that request and would end the dialog's loop at once.
    // Running the loop once clears it.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    m_form->m_pOpenDialog = std::make_unique<QtFileDialog>(QtFileDialog::Mode::Open, m_form.get());
    const QString folder = QString::fromStdString(m_folder.Path().string());
    const QString refused = QString::fromUtf8("\u0141\u00f3d\u017a.mdb");
    WriteFile(m_folder.File(refused.toStdString()), "site");
    Activate();
    Drive(KaveRoad, PageImport);

    TypeIntoNextFileDialog(folder, refused);
    Alt(Qt::Key_W);
    EXPECT_EQ(m_form->m_pFileEdit->text().toStdString(), "<Enter filename here>");
    EXPECT_FALSE(NextEnabled());
    const std::vector<std::string> expected{UnusablePathMessage(folder + QLatin1Char('/') + refused)};
    EXPECT_EQ(m_boxes.Errors(), expected);
    EXPECT_NE(expected[0].find(m_folder.File("?\xF3" "d?.mdb")), std::string::npos) << expected[0];

    // The offscreen platform gives the window back its activation only when
    // asked.
    Activate();
    ASSERT_NE(Focus(), nullptr);
    TypeIntoNextFileDialog(folder, QStringLiteral("CO10site.mdb"));
    Alt(Qt::Key_W);
    EXPECT_EQ(m_form->m_pFileEdit->text().toStdString(), m_database);
    EXPECT_TRUE(NextEnabled());
    EXPECT_EQ(m_boxes.Errors(), expected);
}

namespace {

// Detection side with geographic addresses of 12 characters throughout: a
// master/slave LCC with an IP address of 15 characters, one transponder over
// IP and more outstations than its list shows at once.
constexpr const char* LongGeog = "M25/1001ABCD";

bool BuildLongAddressTree(FlowForm& form)
{
    BexorRcc& rcc = form.m_bexorRcc;
    auto* office = new BexorControlOffice(10, 0, 0, 0, LongGeog);
    office->SetSettings("Office", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
    MustPlace(rcc.AddControlOffice(office));
    auto* lcc = new BexorLcc(10, 1, 0, 0, LongGeog);
    lcc->SetMasterSlave(1);
    lcc->SetPrimaryIpAddress("192.168.100.200");
    MustPlace(rcc.AddLcc(lcc));
    auto* tpr = new BexorTransponder(10, 1, 2, 0, LongGeog);
    tpr->SetLccConnection(1);
    tpr->SetIpEnabled(1);
    MustPlace(rcc.AddTransponder(tpr));
    for (std::uint8_t dev = 1; dev <= 30; ++dev) {
        auto* os = new BexorOutstation(10, 1, 2, dev, LongGeog);
        os->SetIpSettings("192.168.100.201", 2000, "", "");
        MustPlace(rcc.AddOutstation(os));
    }
    return true;
}

// Pixels a list or a line edit keeps free beside an item's or its text.
int ListTextRoom(const ListBox* list)
{
    return list->viewport()->width() - 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
}

int EditTextRoom(const QLineEdit* edit)
{
    return edit->contentsRect().marginsRemoved(edit->textMargins()).width() - 2 * 2 - 2;
}

} // namespace

// On pages 5 to 8, walked with the keys, every item of the lists and every
// value of the panes fits whole, with no scroll bar across, and the four
// lists stand in the same place with the same size.
TEST_F(KeyboardTest, ListsAndPanesFitTheirTextsAndLineUp)
{
    m_form->onDatabase = BuildLongAddressTree;
    Activate();
    Drive(KaveRoad, PageControlOffice);
    ListBox* lists[] = {m_form->m_pControlOfficeListBox, m_form->m_pLccListBox, m_form->m_pTprListBox,
                        m_form->m_pDevListBox};
    QGroupBox* panes[] = {m_form->m_pCoGroupBox, m_form->m_pLccGroupBox, m_form->m_pTprGroupBox,
                          m_form->m_pDeviceGroupBox};
    std::vector<QRect> places;
    for (int page = PageControlOffice; page <= PageDevices; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(Page(), page);
        ListBox* list = lists[page - PageControlOffice];
        ASSERT_TRUE(TabTo(list));
        // The focus makes the first item current; Space chooses it in a list
        // of several choices, Down in a list of one.
        if (list->SelCount() == 0)
            Key(list->MultiSelect() ? Qt::Key_Space : Qt::Key_Down);
        ASSERT_EQ(list->SelCount(), 1);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        for (int i = 0; i < list->Count(); ++i)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(i)->text()), ListTextRoom(list))
                << list->ItemText(i);
        int shown = 0;
        for (const QLineEdit* edit : panes[page - PageControlOffice]->findChildren<QLineEdit*>()) {
            if (!edit->isVisible())
                continue;
            ++shown;
            EXPECT_FALSE(edit->text().isEmpty()) << edit->objectName().toStdString();
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), EditTextRoom(edit))
                << edit->text().toStdString();
        }
        EXPECT_GE(shown, 2);
        if (page == PageDevices) {
            EXPECT_TRUE(list->verticalScrollBar()->isVisible()) << "the long list scrolls down";
        }
        places.push_back(QRect(list->mapTo(m_form.get(), QPoint(0, 0)), list->size()));
        Alt(Qt::Key_N);
    }
    EXPECT_EQ(Page(), PageExport);
    EXPECT_EQ(Items(lists[1]), (std::vector<std::string>{"012/1/000/000  M25/1001ABCD M"}));
    for (const QRect& place : places)
        EXPECT_EQ(place, places[0]);
}

// Alt with a letter is a mnemonic and never text: on pages 4 and 9 with no
// usable name, Alt+N (Next disabled) and a letter no control answers to
// leave the edit and the page as they were; an enabled mnemonic still
// presses its button.
TEST_F(KeyboardTest, AMnemonicOfADisabledButtonTypesNothing)
{
    const FileNamePage cases[] = {
        {"database", KaveRoad, PageImport, &TFormMain::m_pFileEdit},
        {"export file", KaveRoad, PageExport, &TFormMain::m_pExportFileEdit},
    };
    for (const FileNamePage& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Activate();
        QLineEdit* edit = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenFileNamePage(c, edit));
        const std::string typed = m_folder.File("missing/name");
        TypeKeys(typed);
        ASSERT_FALSE(NextEnabled());
        for (Qt::Key key : {Qt::Key_N, Qt::Key_N, Qt::Key_Q, Qt::Key_5})
            Alt(key);
        EXPECT_EQ(edit->text().toStdString(), typed);
        EXPECT_EQ(Page(), c.page);
        EXPECT_EQ(Focus(), edit);
        Alt(Qt::Key_B);
        EXPECT_EQ(Page(), c.page - 1);
    }
}

// Next is the one default button: Enter presses it from an edit, a list or
// a choice wherever it is enabled (Finish on page 11) and does nothing
// where it is not; after a dialog has filled the edit, Enter goes on rather
// than opening the dialog again. Escape is Close, with its question.
TEST_F(KeyboardTest, EnterPressesNextAndEscapeIsClose)
{
    EXPECT_TRUE(m_form->m_pButtonNext->isDefault());
    for (const QPushButton* button : {m_form->m_pButtonBack, m_form->m_pButtonClose, m_form->m_pImportBrowseButton})
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    m_form->FormCreate({"/KAVE"});
    Activate();
    const QList<QRadioButton*> versions = m_form->m_pBexorVerRadioGroup->findChildren<QRadioButton*>();
    ASSERT_EQ(versions.size(), 4);
    ASSERT_TRUE(TabTo(versions[3]));
    Key(Qt::Key_Return);
    ASSERT_EQ(Page(), PageLinkOrMss);
    ASSERT_NE(Focus(), nullptr);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(Page(), PageImport);

    // Page 4 without a file: Enter does nothing, Escape asks and No stays.
    ASSERT_EQ(Focus(), m_form->m_pFileEdit);
    Key(Qt::Key_Return);
    EXPECT_EQ(Page(), PageImport);
    m_boxes.ScriptAnswer(MessageButton::No);
    Key(Qt::Key_Escape);
    ASSERT_EQ(m_boxes.AllShown().size(), 1u);
    EXPECT_EQ(m_boxes.AllShown()[0].text, "Are you sure you want to exit?");
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_EQ(Page(), PageImport);

    OpenDialog().ScriptAnswer(m_database);
    Alt(Qt::Key_W);
    ASSERT_EQ(m_form->m_pFileEdit->text().toStdString(), m_database);
    Key(Qt::Key_Return);
    EXPECT_EQ(OpenDialog().Opened().size(), 1u);
    ASSERT_EQ(Page(), PageControlOffice);

    // The list pages, with the item chosen from the keyboard.
    for (int page = PageControlOffice; page <= PageDevices; ++page) {
        SCOPED_TRACE(page);
        ListBox* list = page == PageControlOffice ? m_form->m_pControlOfficeListBox
                        : page == PageLcc         ? m_form->m_pLccListBox
                        : page == PageTransponder ? m_form->m_pTprListBox
                                                  : m_form->m_pDevListBox;
        ASSERT_TRUE(TabTo(list));
        if (list->SelCount() == 0)
            Key(list->MultiSelect() ? Qt::Key_Space : Qt::Key_Down);
        Key(Qt::Key_Return);
        ASSERT_EQ(Page(), page + 1);
    }

    ASSERT_EQ(Focus(), m_form->m_pExportFileEdit);
    TypeKeys(m_folder.File("out.bcf"));
    Key(Qt::Key_Return);
    ASSERT_EQ(Page(), PageFinish);
    EXPECT_TRUE(FileExists(m_folder.File("out.bcf")));
    ASSERT_NE(Focus(), nullptr);
    Key(Qt::Key_Return);
    EXPECT_TRUE(m_form->TerminateRequested());
    EXPECT_EQ(m_boxes.AllShown().size(), 1u);
}

// Escape with Yes closes the window, and the copy goes with it.
TEST_F(KeyboardTest, EscapeWithYesCloses)
{
    Activate();
    Drive(KaveRoad, PageControlOffice);
    ASSERT_TRUE(FileExists(m_copy));
    ASSERT_TRUE(TabTo(m_form->m_pControlOfficeListBox));
    m_boxes.ScriptAnswer(MessageButton::Yes);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_FALSE(FileExists(m_copy));
}

// A typed path with a character that the 8-bit texts lack gets the file
// dialogs' message: as Tab leaves the edit (once for the same text), and on
// Next, which Enter presses and which then goes no further.
TEST_F(KeyboardTest, ATypedPathTheCodePageLacksGetsTheDialogsMessage)
{
    struct Case {
        FileNamePage at;
        const char* file;
    } cases[] = {
        {{"mss file", VetraTextRoad, PageLinkOrMss, &TFormMain::m_pMSSEdit}, "DEVICE.MSS"},
        {{"database", KaveRoad, PageImport, &TFormMain::m_pFileEdit}, "CO10sample.mdb"},
        {{"sig file", VetraTextRoad, PageImport, &TFormMain::m_pFileEdit}, "DEVICE.SIG"},
        {{"export file", KaveRoad, PageExport, &TFormMain::m_pExportFileEdit}, "out.bcf"},
        {{"ip export file", NardelIpRoad, PageExportIp, &TFormMain::m_pExportIPFileEdit}, "out.ipc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.name);
        Restart();
        Activate();
        const QString folder = QString::fromStdString(m_folder.Path().string()) + QString::fromUtf8("/\u0141\u00f3d\u017a");
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.file);
        std::filesystem::create_directory(folder.toStdString());
        WriteFile(path.toStdString(), "x");
        QLineEdit* edit = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenFileNamePage(c.at, edit));
        const std::size_t imports = m_form->imports.size();

        TypeText(path);
        EXPECT_TRUE(NextEnabled()) << "Next tells why the path cannot be used";
        Key(Qt::Key_Tab);
        QTest::qWait(20);
        const std::string message = UnusablePathMessage(path);
        EXPECT_EQ(m_boxes.Errors(), std::vector<std::string>{message});
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(Focus(), edit);
        Key(Qt::Key_Tab);
        QTest::qWait(20);
        EXPECT_EQ(m_boxes.Errors().size(), 1u) << "the same text is not reported twice";

        ASSERT_TRUE(TabTo(edit));
        Key(Qt::Key_Return);
        EXPECT_EQ(m_boxes.Errors(), (std::vector<std::string>{message, message}));
        EXPECT_EQ(Page(), c.at.page);
        EXPECT_EQ(m_form->imports.size(), imports);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.toStdString()), {}), 1);
    }
}

// The keys of a list of several choices, as the README gives them: an
// arrow chooses one item, Shift with the arrows a range, Ctrl with the
// arrows moves without changing the choice, and Ctrl+Space adds or removes
// the item it stands on.
TEST_F(KeyboardTest, AListOfSeveralChoicesTakesShiftAndCtrl)
{
    m_form->onDatabase = BuildLongAddressTree;
    Activate();
    Drive(KaveRoad, PageDevices);
    ListBox* list = m_form->m_pDevListBox;
    ASSERT_TRUE(TabTo(list));
    Key(Qt::Key_Down);
    const int first = list->currentRow();
    EXPECT_EQ(SelectedItems(list), std::vector<int>{first});
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{first, first + 1, first + 2}));
    Key(Qt::Key_Down, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(list->currentRow(), first + 4);
    EXPECT_EQ(list->SelCount(), 3);
    Key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{first, first + 1, first + 2, first + 4}));
    Key(Qt::Key_Up, Qt::ControlModifier);
    Key(Qt::Key_Up, Qt::ControlModifier);
    Key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{first, first + 1, first + 4}));
    Key(Qt::Key_Down);
    EXPECT_EQ(SelectedItems(list), std::vector<int>{first + 3});
}
