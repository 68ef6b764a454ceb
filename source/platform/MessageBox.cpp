#include "platform/MessageBox.h"

using CurrentBox = CurrentImplementation<MessageBox, RecordingMessageBox>;

MessageBox& CurrentMessageBox()
{
    return CurrentBox::Get();
}

MessageBox* SetCurrentMessageBox(MessageBox* box)
{
    return CurrentBox::Set(box);
}

void RecordingMessageBox::ShowError(const std::string& text)
{
    m_shown.push_back({false, "Error", text});
}

void RecordingMessageBox::ShowException(const std::string& caption, const std::string& text)
{
    m_shown.push_back({false, caption, text});
}

bool RecordingMessageBox::AskYesNo(const std::string& caption, const std::string& text, MessageButton defaultButton)
{
    MessageButton answer = defaultButton;
    if (!m_script.empty()) {
        answer = m_script.front();
        m_script.pop_front();
    }
    m_shown.push_back({true, caption, text, defaultButton, answer});
    return answer == MessageButton::Yes;
}

void RecordingMessageBox::ScriptAnswer(MessageButton answer)
{
    m_script.push_back(answer);
}

std::vector<std::string> RecordingMessageBox::Errors() const
{
    std::vector<std::string> texts;
    for (const auto& shown : m_shown)
        if (!shown.question)
            texts.push_back(shown.text);
    return texts;
}

void RecordingMessageBox::Clear()
{
    m_shown.clear();
    m_script.clear();
}
