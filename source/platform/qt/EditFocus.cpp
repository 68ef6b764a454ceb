#include "platform/qt/EditFocus.h"

#include <QFocusEvent>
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

} // namespace

void SelectWholeTextOnFocus(QLineEdit* edit)
{
    edit->installEventFilter(new WholeTextOnFocus(edit));
}
