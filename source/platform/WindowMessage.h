#pragma once
// Messages to the top-level windows of other programs, as the sibling tools
// expect them: a window found by its title, a text handed over as an
// atom that the window system keeps, and a message posted without waiting.
// The program installs the window system's implementation; until one is
// installed, and in every test, a recording implementation stands in.

#include "platform/CurrentImplementation.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using WindowHandle = std::uint64_t; // 0 for none
using AtomHandle = std::uint64_t;   // 0 for none

class WindowMessenger {
public:
    virtual ~WindowMessenger() = default;

    // A top-level window of any program and class whose title is `title`,
    // or 0 when there is none.
    virtual WindowHandle FindWindow(const std::string& title) = 0;
    // An atom named `text` that outlives this program; 0 when none can be made.
    virtual AtomHandle GlobalAddAtom(const std::string& text) = 0;
    // Queues the message for the window and returns at once; false when it
    // could not be sent.
    virtual bool PostMessage(WindowHandle window, std::uint32_t message, std::uint64_t wParam,
                             std::uint64_t lParam) = 0;
};

// The implementation every part of the program posts through.
WindowMessenger& CurrentWindowMessenger();
// Makes `messenger` current; the caller keeps ownership and restores the
// previous one before it goes. Null goes back to the built-in recorder.
// Returns what was set before (null for the built-in recorder).
WindowMessenger* SetCurrentWindowMessenger(WindowMessenger* messenger);

using WindowMessengerScope = ImplementationScope<WindowMessenger, SetCurrentWindowMessenger>;

// Reaches no window: knows the windows a test opens, keeps every search,
// atom and message in order.
class RecordingWindowMessenger : public WindowMessenger {
public:
    struct Posted {
        WindowHandle window = 0;
        std::uint32_t message = 0;
        std::uint64_t wParam = 0;
        std::uint64_t lParam = 0;
        bool operator==(const Posted&) const = default;
    };

    WindowHandle FindWindow(const std::string& title) override;
    AtomHandle GlobalAddAtom(const std::string& text) override;
    bool PostMessage(WindowHandle window, std::uint32_t message, std::uint64_t wParam,
                     std::uint64_t lParam) override;

    // A window with that title from now on; returns its handle.
    WindowHandle OpenWindow(const std::string& title);

    const std::vector<std::string>& Searched() const { return m_searched; }
    // The name of an atom made here, or empty text.
    std::string AtomName(AtomHandle atom) const;
    const std::vector<Posted>& AllPosted() const { return m_posted; }

private:
    std::map<std::string, WindowHandle> m_windows;
    std::vector<std::string> m_searched;
    std::vector<std::string> m_atoms;
    std::vector<Posted> m_posted;
};
