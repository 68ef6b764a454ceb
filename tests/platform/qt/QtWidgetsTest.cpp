#include "platform/qt/ListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/RadioGroup.h"

#include "support/QtTestApplication.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

TEST(QtText, Windows1252RoundTripAndUnmappableCharacters)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(QStringToAnsi(AnsiToQString(all)), all);

    EXPECT_EQ(AnsiToQString("\x80 \x9F \xE9"), QString::fromUtf8("\u20AC \u0178 \u00E9"));
    EXPECT_EQ(QStringToAnsi(QString::fromUtf8("\u2122\u0100\u00FF")), "\x99?\xFF");
    EXPECT_EQ(QStringToAnsi(QString::fromUtf8("a\U0001F600b")), "a?b");
}

namespace {

RadioGroup* MakeGroup(QWidget& parent)
{
    auto* group = new RadioGroup(" Caption ", {"One", "Two", "Three"}, &parent);
    parent.show();
    return group;
}

std::vector<bool> CheckedButtons(const RadioGroup& group)
{
    std::vector<bool> checked;
    for (const QRadioButton* button : group.findChildren<QRadioButton*>())
        checked.push_back(button->isChecked());
    return checked;
}

} // namespace

TEST(RadioGroup, NothingChosenUntilSetAndEveryChangeClicks)
{
    QWidget window;
    RadioGroup* group = MakeGroup(window);
    QSignalSpy clicks(group, &RadioGroup::Click);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(group->Caption(), " Caption ");
    EXPECT_EQ(group->ItemText(1), "Two");
    EXPECT_EQ(CheckedButtons(*group), (std::vector<bool>{false, false, false}));

    struct Step { int set; int index; int clicks; } steps[] = {
        {2, 2, 1}, {2, 2, 1}, {0, 0, 2}, {3, 0, 2}, {-1, -1, 3}, {-1, -1, 3}, {1, 1, 4},
    };
    for (const Step& step : steps) {
        group->SetItemIndex(step.set);
        EXPECT_EQ(group->ItemIndex(), step.index) << "set " << step.set;
        EXPECT_EQ(clicks.count(), step.clicks) << "set " << step.set;
    }
    EXPECT_EQ(CheckedButtons(*group), (std::vector<bool>{false, true, false}));
}

TEST(RadioGroup, UserClickChoosesTheItem)
{
    QWidget window;
    RadioGroup* group = MakeGroup(window);
    QSignalSpy clicks(group, &RadioGroup::Click);
    auto buttons = group->findChildren<QRadioButton*>();
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_EQ(group->ItemIndex(), 2);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(CheckedButtons(*group), (std::vector<bool>{true, false, false}));
}

// The group is one Tab stop: the focus enters on the chosen item, or on the
// first while none is chosen, and follows a choice the program makes while
// the group has it. Arrow keys with Ctrl or Alt are left to others.
TEST(RadioGroup, TabEntersOnTheChosenItem)
{
    QWidget window;
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    RadioGroup* group = MakeGroup(window);
    group->move(0, 40);
    auto* after = new QPushButton(QStringLiteral("After"), &window);
    after->move(0, 200);
    after->show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto buttons = group->findChildren<QRadioButton*>();
    QSignalSpy clicks(group, &RadioGroup::Click);

    struct Case { int chosen; int entered; } cases[] = {{-1, 0}, {2, 2}, {1, 1}};
    for (const Case& c : cases) {
        group->SetItemIndex(c.chosen);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        EXPECT_TRUE(buttons[c.entered]->hasFocus()) << "chosen " << c.chosen;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(after->hasFocus()) << "chosen " << c.chosen;
        QTest::keyClick(after, Qt::Key_Backtab);
        EXPECT_TRUE(buttons[c.entered]->hasFocus()) << "chosen " << c.chosen;
    }
    group->SetItemIndex(2);
    EXPECT_TRUE(buttons[2]->hasFocus());
    const int count = clicks.count();
    QTest::keyClick(buttons[2], Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(clicks.count(), count);
}

namespace {

class ListBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_list = new ListBox(&m_window);
        m_list->resize(200, 200);
        for (const char* text : {"a", "b", "c", "d", "e"})
            m_list->AddItem(text);
        m_window.show();
    }

    std::vector<int> SelectedItems() const
    {
        std::vector<int> selected;
        for (int i = 0; i < m_list->Count(); ++i)
            if (m_list->Selected(i))
                selected.push_back(i);
        return selected;
    }

    void ClickItem(int index, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, modifiers,
                          m_list->visualItemRect(m_list->item(index)).center());
    }

    QWidget m_window;
    ListBox* m_list = nullptr;
};

} // namespace

TEST_F(ListBoxTest, SingleSelectionIsTheCurrentItem)
{
    QSignalSpy clicks(m_list, &ListBox::Click);
    EXPECT_EQ(m_list->AddItem("f"), 5);
    EXPECT_EQ(m_list->ItemText(5), "f");
    EXPECT_EQ(m_list->ItemIndex(), -1);
    m_list->SetSelected(1, true);
    m_list->SetSelected(3, true);
    EXPECT_EQ(SelectedItems(), std::vector<int>{3});
    EXPECT_EQ(m_list->ItemIndex(), 3);
    EXPECT_TRUE(m_list->item(3)->isSelected());
    EXPECT_FALSE(m_list->item(1)->isSelected());
    m_list->SetSelected(1, false);
    EXPECT_EQ(SelectedItems(), std::vector<int>{3});
    m_list->SetSelected(3, false);
    EXPECT_EQ(SelectedItems(), std::vector<int>{});
    EXPECT_EQ(m_list->SelCount(), 0);
    m_list->SetItemIndex(2);
    EXPECT_EQ(SelectedItems(), std::vector<int>{2});
    EXPECT_FALSE(m_list->Selected(-1));
    EXPECT_FALSE(m_list->Selected(6));
    m_list->Clear();
    EXPECT_EQ(m_list->Count(), 0);
    EXPECT_EQ(clicks.count(), 0) << "changes made by the program emit no Click";
}

TEST_F(ListBoxTest, SingleSelectionFollowsClicksAndKeys)
{
    QSignalSpy clicks(m_list, &ListBox::Click);
    ClickItem(1);
    EXPECT_EQ(SelectedItems(), std::vector<int>{1});
    ClickItem(1, Qt::ControlModifier);
    EXPECT_EQ(SelectedItems(), std::vector<int>{1}) << "Ctrl does not deselect";
    EXPECT_TRUE(m_list->item(1)->isSelected());
    QTest::keyClick(m_list, Qt::Key_Down);
    EXPECT_EQ(SelectedItems(), std::vector<int>{2});
    QTest::keyClick(m_list, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(SelectedItems(), std::vector<int>{3});
    EXPECT_TRUE(m_list->item(3)->isSelected());
    EXPECT_FALSE(m_list->item(2)->isSelected());
    EXPECT_GE(clicks.count(), 3);
}

TEST_F(ListBoxTest, SingleSelectionChoosesOnlyByAnItem)
{
    // Taking the focus makes no item the choice: not by Tab, and not when the
    // focused button is disabled (as Next is on a list page with nothing
    // chosen), which hands the focus on to the list.
    auto* button = new QPushButton(QStringLiteral("Next"), &m_window);
    button->move(0, 210);
    button->show();
    m_window.resize(220, 250);
    QApplication::setActiveWindow(&m_window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    QSignalSpy clicks(m_list, &ListBox::Click);
    struct Case { const char* how; void (*takeFocus)(QPushButton*); } cases[] = {
        {"Tab", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Tab); }},
        {"Backtab", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Backtab); }},
        {"focused button disabled", [](QPushButton* b) { b->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        button->setEnabled(true);
        button->setFocus();
        ASSERT_TRUE(button->hasFocus()) << c.how;
        c.takeFocus(button);
        ASSERT_TRUE(m_list->hasFocus()) << c.how;
        EXPECT_EQ(SelectedItems(), std::vector<int>{}) << c.how;
        EXPECT_EQ(m_list->ItemIndex(), -1) << c.how;
        EXPECT_EQ(m_list->SelCount(), 0) << c.how;
    }
    EXPECT_EQ(clicks.count(), 0);

    // A key then chooses the first item; a click beside the items keeps it.
    QTest::keyClick(m_list, Qt::Key_Down);
    EXPECT_EQ(SelectedItems(), std::vector<int>{0});
    EXPECT_EQ(clicks.count(), 1);
    const QRect last = m_list->visualItemRect(m_list->item(4));
    ASSERT_LT(last.bottom() + 10, m_list->viewport()->height());
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 10));
    EXPECT_EQ(SelectedItems(), std::vector<int>{0});
    EXPECT_TRUE(m_list->item(0)->isSelected()) << "the list shows the item it counts as selected";
}

TEST_F(ListBoxTest, MultipleSelectionWithCtrlAndShift)
{
    m_list->SetSelected(4, true);
    m_list->SetMultiSelect(true);
    EXPECT_EQ(SelectedItems(), std::vector<int>{}) << "changing the mode clears the selection";
    m_list->SetSelected(1, true);
    m_list->SetSelected(3, true);
    EXPECT_EQ(SelectedItems(), (std::vector<int>{1, 3}));
    EXPECT_EQ(m_list->SelCount(), 2);

    QSignalSpy clicks(m_list, &ListBox::Click);
    struct Step { int item; Qt::KeyboardModifiers modifiers; std::vector<int> selected; } steps[] = {
        {0, {}, {0}},
        {2, Qt::ControlModifier, {0, 2}},
        {4, Qt::ShiftModifier, {0, 2, 3, 4}},
        {0, Qt::ControlModifier, {2, 3, 4}},
        {3, Qt::ControlModifier, {2, 4}},
        {1, {}, {1}},
    };
    for (const Step& step : steps) {
        ClickItem(step.item, step.modifiers);
        EXPECT_EQ(SelectedItems(), step.selected) << "click on " << step.item;
    }
    EXPECT_EQ(clicks.count(), 6);
}
