#pragma once
// Answers the next modal file dialog as the user does: in the folder given,
// types a file name into its file-name edit key by key and presses Enter.
// The dialog may open later (a button's shortcut clicks it a moment after
// the key); a dialog still open a few seconds after it appeared is
// rejected, so that a test fails instead of hanging.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

inline void TypeIntoNextFileDialog(const QString& folder, const QString& name)
{
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, folder, name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit) {
            if (++*waited > 500)
                poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        QTimer::singleShot(5000, dialog, [dialog] { dialog->reject(); });
        dialog->setDirectory(folder);
        edit->setFocus();
        edit->selectAll();
        // One key per character, whatever the character.
        for (QChar c : name)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    poll->start(10);
}
