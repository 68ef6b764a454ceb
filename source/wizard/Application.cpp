#include "wizard/Application.h"

#include "platform/Exception.h"
#include "platform/MessageBox.h"
#include "wizard/mainform.h"

#include <QApplication>

int RunWizard(const std::vector<std::string>& arguments, const std::function<std::unique_ptr<TFormMain>()>& createForm)
{
    try {
        std::unique_ptr<TFormMain> form = createForm();
        if (form->TerminateRequested())
            return 0;
        form->FormCreate(arguments);
        if (form->TerminateRequested())
            return 0;
        form->show();
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowException(error);
    }
    return 0;
}

void ShowException(const std::exception& error)
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    CurrentMessageBox().ShowException(ApplicationTitle, own ? own->Message() : std::string(error.what()));
}
