// The program's entry point: the Qt application, its real message boxes, the
// window messages to the parent tool over X11, and the wizard.

#include "platform/FileSystem.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/x11/X11WindowMessenger.h"
#include "wizard/Application.h"
#include "wizard/mainform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Under a file-size limit a write fails with a message, not the program.
    IgnoreFileSizeSignal();
    QApplication application(argc, argv);
    // Only the name: a display name would be appended to every window title,
    // and the parent tools find windows by their exact titles.
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QtMessageBox boxes;
    const MessageBoxScope scope(boxes);
    X11WindowMessenger messenger;
    const WindowMessengerScope messengerScope(messenger);

    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunWizard(arguments, [] { return std::make_unique<TFormMain>(); });
}
