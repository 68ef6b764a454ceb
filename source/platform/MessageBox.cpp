#include "platform/MessageBox.h"

namespace {

RecordingMessageBox& BuiltInRecorder()
{
    static RecordingMessageBox recorder;
    return recorder;
}

MessageBox* g_current = nullptr;

} // namespace

MessageBox& CurrentMessageBox()
{
    return g_current ? *g_current : BuiltInRecorder();
}

MessageBox* SetCurrentMessageBox(MessageBox* box)
{
    MessageBox* previous = g_current;
    g_current = box;
    return previous;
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
