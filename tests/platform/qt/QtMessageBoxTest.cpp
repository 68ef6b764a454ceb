#include "platform/qt/QtMessageBox.h"

#include "support/QtTestApplication.h"

#include <QPushButton>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a box showed, read while it was open; the box is then answered.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

SeenBox ShowAndAnswer(const std::function<void()>& show, QMessageBox::StandardButton answer)
{
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        if (box->defaultButton())
            seen.defaultButton = box->standardButton(box->defaultButton());
        box->button(answer)->click();
    });
    show();
    return seen;
}

} // namespace

TEST(QtMessageBox, BoxesShowTheirTextsAsTheyAre)
{
    QtMessageBox boxes;
    // Texts that Qt would otherwise take for markup: a value read from a file
    // and a Windows-1252 character.
    const std::string markup = "'<b>7</b>' is not a valid integer value";
    const std::string accented = "Caf\xE9 <br> & co";

    SeenBox error = ShowAndAnswer([&] { boxes.ShowError(markup); }, QMessageBox::Ok);
    ASSERT_TRUE(error.seen);
    EXPECT_EQ(error.title, QStringLiteral("Error"));
    EXPECT_EQ(error.text.toStdString(), markup);
    EXPECT_EQ(error.format, Qt::PlainText);
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.buttons, QMessageBox::Ok);

    SeenBox exception = ShowAndAnswer(
        [&] { boxes.ShowException("QELM2 Configuration Builder", accented); }, QMessageBox::Ok);
    ASSERT_TRUE(exception.seen);
    EXPECT_EQ(exception.title, QStringLiteral("QELM2 Configuration Builder"));
    EXPECT_EQ(exception.text, QString::fromUtf8("Caf\u00E9 <br> & co"));
    EXPECT_EQ(exception.format, Qt::PlainText);
    EXPECT_EQ(exception.icon, QMessageBox::Critical);
    EXPECT_EQ(exception.buttons, QMessageBox::Ok);
}

TEST(QtMessageBox, QuestionsWithTheirDefaultAndTheAnswer)
{
    QtMessageBox boxes;
    struct Case {
        MessageButton defaultButton;
        QMessageBox::StandardButton answer;
        QMessageBox::StandardButton expectedDefault;
        bool result;
    } cases[] = {
        {MessageButton::No, QMessageBox::Yes, QMessageBox::No, true},
        {MessageButton::No, QMessageBox::No, QMessageBox::No, false},
        {MessageButton::Yes, QMessageBox::No, QMessageBox::Yes, false},
    };
    for (const Case& c : cases) {
        bool result = !c.result;
        SeenBox question = ShowAndAnswer(
            [&] { result = boxes.AskYesNo("Confirm", "Are you sure you want to exit?", c.defaultButton); }, c.answer);
        ASSERT_TRUE(question.seen);
        EXPECT_EQ(question.title, QStringLiteral("Confirm"));
        EXPECT_EQ(question.text, QStringLiteral("Are you sure you want to exit?"));
        EXPECT_EQ(question.format, Qt::PlainText);
        EXPECT_EQ(question.icon, QMessageBox::Question);
        EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(question.defaultButton, c.expectedDefault);
        EXPECT_EQ(result, c.result);
    }
}
