#pragma once
// The application's modal message boxes behind a small interface, so that the
// program logic stays testable without a display. The wizard installs the
// implementation that shows real boxes; until one is installed, and in every
// test, a recording implementation stands in.

#include "platform/CurrentImplementation.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

enum class MessageButton : std::uint8_t { Yes, No };

class MessageBox {
public:
    virtual ~MessageBox() = default;

    // A modal box titled "Error" with the error icon and one OK button; returns
    // once the user has pressed OK.
    virtual void ShowError(const std::string& text) = 0;
    // The application's standard box for an exception that reached an event
    // handler or the start-up: `caption` (the application's title), the
    // exception's message, the error icon and one OK button.
    virtual void ShowException(const std::string& caption, const std::string& text) = 0;
    // A modal question with the question icon and the buttons Yes and No,
    // `defaultButton` taking the focus; true when the user chose Yes.
    virtual bool AskYesNo(const std::string& caption, const std::string& text, MessageButton defaultButton) = 0;
};

// The implementation that every part of the program shows its boxes through.
MessageBox& CurrentMessageBox();
// Makes `box` current; the caller keeps ownership and must restore the previous
// one before `box` goes. Null goes back to the built-in recorder. Returns what
// was set before (null for the built-in recorder), for restoring it.
MessageBox* SetCurrentMessageBox(MessageBox* box);

// Makes a box current for the lifetime of the scope.
using MessageBoxScope = ImplementationScope<MessageBox, SetCurrentMessageBox>;

// Shows nothing: keeps every box in order with its exact texts, and answers
// questions from a script, or with the default button once the script is used up.
class RecordingMessageBox : public MessageBox {
public:
    struct Shown {
        bool question = false;
        std::string caption;
        std::string text;
        MessageButton defaultButton = MessageButton::Yes; // questions only
        MessageButton answer = MessageButton::Yes;        // questions only
    };

    void ShowError(const std::string& text) override;
    void ShowException(const std::string& caption, const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text, MessageButton defaultButton) override;

    // The answer to the next question not yet asked; answers queue up in order.
    void ScriptAnswer(MessageButton answer);

    const std::vector<Shown>& AllShown() const { return m_shown; }
    // The texts of the error and exception boxes, in the order shown.
    std::vector<std::string> Errors() const;
    void Clear();

private:
    std::vector<Shown> m_shown;
    std::deque<MessageButton> m_script;
};
