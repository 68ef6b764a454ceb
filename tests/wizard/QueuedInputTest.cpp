// Clicks and keys given while an import or an export runs wait in the queue
// until it ends; they must not be taken as the next step, and Finish must
// tell the parent tool once, only when the user chose it on page 11.

#include "FlowFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Puts clicks (or Enter presses) on Next into the queue, as the window
// system does with input given while the form is busy; the events reach
// the form when the queue is next processed.
void QueuePresses(QPushButton* button, int count, bool keys)
{
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    for (int i = 0; i < count; ++i) {
        if (keys) {
            QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
            continue;
        }
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
}

} // namespace

TEST_F(FlowTest, InputQueuedWhileAStepRunsIsNotTakenAsTheNextStep)
{
    struct Case {
        const char* name;
        Road road;
        int page; // where the presses are given
        int presses;
        bool keys;
        int then; // where the wizard stands afterwards
    } cases[] = {
        // Page 5 has its control office chosen from the file name, so a
        // second click there would go on.
        {"double click on the import page", KaveRoad, PageImport, 2, false, PageControlOffice},
        {"double click on page 9", KaveRoad, PageExport, 2, false, PageFinish},
        {"triple click on page 9", KaveRoad, PageExport, 3, false, PageFinish},
        {"Enter twice on page 9", VetraTextRoad, PageExport, 2, true, PageFinish},
        {"double click on page 10", NardelIpRoad, PageExportIp, 2, false, PageFinish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        m_windows.OpenWindow(c.road.arguments.front() == "/KAVE"    ? "KAVE - BEXOR Outstation Test Equipment"
                             : c.road.arguments.front() == "/VETRA" ? "Vetra for Windows"
                                                                    : "Nardel for Windows");
        Drive(c.road, c.page);
        Choose(c.road);
        ASSERT_TRUE(NextEnabled());
        QueuePresses(m_form->m_pButtonNext, c.presses, c.keys);
        QCoreApplication::processEvents();

        EXPECT_EQ(Page(), c.then);
        EXPECT_FALSE(m_form->TerminateRequested());
        EXPECT_TRUE(m_windows.AllPosted().empty());
        EXPECT_EQ(m_form->imports.size(), c.road.versionOrSource == 0 ? 2u : 1u);
        if (c.then != PageFinish)
            continue;
        // Page 11 still offers its choice; Finish, once chosen, tells the
        // parent once however often it is pressed again.
        EXPECT_TRUE(m_form->m_pButtonClose->isEnabled());
        Next();
        EXPECT_TRUE(m_form->TerminateRequested());
        Next();
        QueuePresses(m_form->m_pButtonNext, 2, c.keys);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_windows.AllPosted().size(), 1u);
    }
}
