#include "platform/qt/EditFocus.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class WholeTextOnFocus : public QObject {
public:
    explicit WholeTextOnFocus(QLineEdit* edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The edit's own handling, which follows, keeps the selection.
        if (watched == m_edit && event->type() == QEvent::FocusIn && SelectsOn(static_cast<QFocusEvent*>(event)))
            m_edit->selectAll();
        return false;
    }

private:
    // The focus coming back from a menu, a dialog or another window is not
    // the user entering the edit.
    static bool SelectsOn(const QFocusEvent* event)
    {
        switch (event->reason()) {
        case Qt::MouseFocusReason:
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            return false;
        default:
            return true;
        }
    }

    QLineEdit* m_edit;
};

class NoMnemonicText : public QObject {
public:
    explicit NoMnemonicText(QObject* parent) : QObject(parent) {}

protected:
    // An Alt key that a shortcut took never reaches the edit; one that
    // none took arrives as a plain key press, which the edit would type.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl with Alt is AltGr on some keyboards, which does type.
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier) || key->text().isEmpty() ||
            !key->text().front().isLetterOrNumber())
            return false;
        key->accept();
        return true;
    }
};

} // namespace

void SelectWholeTextOnFocus(QLineEdit* edit)
{
    edit->installEventFilter(new WholeTextOnFocus(edit));
}

void KeepMnemonicsOutOfText(QLineEdit* edit)
{
    edit->installEventFilter(new NoMnemonicText(edit));
}
