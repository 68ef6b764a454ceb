#pragma once
// The program around the form: its title, the start-up that shows the first
// page or ends at once, and the standard error box for exceptions.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TFormMain;

// The form's caption and the application's name.
inline constexpr const char* ApplicationTitle = "QELM2 Configuration Builder";

// Creates the form, reads the switch from `arguments` (the program's name not
// included), shows the first page and runs the event loop, unless the form
// has asked to terminate (the catalogue could not be loaded): then the window
// is never shown. An exception escaping start-up is shown; the result is 0.
int RunWizard(const std::vector<std::string>& arguments, const std::function<std::unique_ptr<TFormMain>()>& createForm);

// The standard error box: the application title as caption, the exception's
// message, the error icon and OK.
void ShowException(const std::exception& error);
