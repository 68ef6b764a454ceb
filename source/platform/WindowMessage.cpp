#include "platform/WindowMessage.h"

using CurrentMessenger = CurrentImplementation<WindowMessenger, RecordingWindowMessenger>;

WindowMessenger& CurrentWindowMessenger()
{
    return CurrentMessenger::Get();
}

WindowMessenger* SetCurrentWindowMessenger(WindowMessenger* messenger)
{
    return CurrentMessenger::Set(messenger);
}

WindowHandle RecordingWindowMessenger::FindWindow(const std::string& title)
{
    m_searched.push_back(title);
    const auto window = m_windows.find(title);
    return window == m_windows.end() ? 0 : window->second;
}

AtomHandle RecordingWindowMessenger::GlobalAddAtom(const std::string& text)
{
    m_atoms.push_back(text);
    // Handles count from 1: 0 is none.
    return m_atoms.size();
}

bool RecordingWindowMessenger::PostMessage(WindowHandle window, std::uint32_t message, std::uint64_t wParam,
                                           std::uint64_t lParam)
{
    m_posted.push_back({window, message, wParam, lParam});
    return window != 0;
}

WindowHandle RecordingWindowMessenger::OpenWindow(const std::string& title)
{
    const WindowHandle handle = 0x100 + m_windows.size();
    m_windows.emplace(title, handle);
    return handle;
}

std::string RecordingWindowMessenger::AtomName(AtomHandle atom) const
{
    if (atom == 0 || atom > m_atoms.size())
        return {};
    return m_atoms[atom - 1];
}
