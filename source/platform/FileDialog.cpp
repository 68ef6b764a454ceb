#include "platform/FileDialog.h"

bool ScriptedFileDialog::Execute(const FileDialogSettings& settings, std::string& path)
{
    m_opened.push_back(settings);
    if (m_script.empty())
        return false;
    std::optional<std::string> answer = std::move(m_script.front());
    m_script.pop_front();
    if (!answer)
        return false;
    path = *answer;
    return true;
}

void ScriptedFileDialog::ScriptAnswer(std::optional<std::string> path)
{
    m_script.push_back(std::move(path));
}
