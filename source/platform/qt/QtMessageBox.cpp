#include "platform/qt/QtMessageBox.h"

#include "platform/qt/QtText.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The system's messages carry file contents, names and paths; Qt would take
// a text that looks like markup for rich text and show it altered.
void KeepTextPlain(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
}

void ShowCritical(const std::string& caption, const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, AnsiToQString(caption), AnsiToQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    KeepTextPlain(box);
    box.exec();
}

} // namespace

void QtMessageBox::ShowError(const std::string& text)
{
    ShowCritical("Error", text);
}

void QtMessageBox::ShowException(const std::string& caption, const std::string& text)
{
    ShowCritical(caption, text);
}

bool QtMessageBox::AskYesNo(const std::string& caption, const std::string& text, MessageButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, AnsiToQString(caption), AnsiToQString(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    KeepTextPlain(box);
    box.setDefaultButton(defaultButton == MessageButton::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Closing the box without an answer counts as No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
