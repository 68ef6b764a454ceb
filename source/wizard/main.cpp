// The program's entry point: the Qt application, its real message boxes, and
// the wizard.

#include "platform/qt/QtMessageBox.h"
#include "wizard/Application.h"
#include "wizard/mainform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Only the name: a display name would be appended to every window title,
    // and the parent tools find windows by their exact titles.
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QtMessageBox boxes;
    const MessageBoxScope scope(boxes);

    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunWizard(arguments, [] { return std::make_unique<TFormMain>(); });
}
