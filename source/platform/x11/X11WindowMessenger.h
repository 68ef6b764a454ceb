#pragma once
// Window messages over X11, for the sibling tools that run on the same X
// display.
//
// FindWindow looks at the top-level windows of the display's default screen,
// topmost first: each child of the root window and, under a window manager
// that frames its clients, the client window inside the frame (the first
// window below it with a WM_STATE property). A window's title is its
// _NET_WM_NAME (UTF8_STRING) when it has one, otherwise its WM_NAME in
// whatever encoding it has; it is compared with the title asked for without
// regard to letter case, in Windows-1252.
//
// GlobalAddAtom interns an atom whose name is the text, a path, as the file
// system spells it: the system's Windows-1252 text in UTF-8 (NativeFileName),
// so that the tool receiving it can open the file (the byte E9 of a folder
// name becomes C3 A9, as the folder is named on disk). X atoms are never
// deleted: the atom stays until the X server resets.
//
// PostMessage sends the window one event with XSendEvent (propagate False,
// event mask 0, so it goes to the client that created the window) and
// flushes; it does not wait for the window. The event is laid out so:
//   type          ClientMessage
//   window        the window posted to
//   message_type  the atom "QELM2_WINDOW_MESSAGE"
//   format        32
//   data.l[0]     the message number (0x80FF for the configuration file)
//   data.l[1]     wParam (1 for the configuration file)
//   data.l[2]     lParam (the atom naming the configuration file's path)
//   data.l[3], data.l[4]  0
//
// Without a display (none named, or the server cannot be reached) nothing
// happens: FindWindow and GlobalAddAtom give 0 and PostMessage false. X
// errors on the way, such as a window that went away during the search, are
// ignored.

#include "platform/WindowMessage.h"

#include <string>

struct _XDisplay;

class X11WindowMessenger : public WindowMessenger {
public:
    // The display named by `displayName`, or by $DISPLAY when null. It is
    // opened at the first use.
    explicit X11WindowMessenger(const char* displayName = nullptr);
    ~X11WindowMessenger() override;
    X11WindowMessenger(const X11WindowMessenger&) = delete;
    X11WindowMessenger& operator=(const X11WindowMessenger&) = delete;

    WindowHandle FindWindow(const std::string& title) override;
    AtomHandle GlobalAddAtom(const std::string& text) override;
    bool PostMessage(WindowHandle window, std::uint32_t message, std::uint64_t wParam,
                     std::uint64_t lParam) override;

private:
    _XDisplay* Display();

    std::string m_displayName;
    bool m_namedDisplay;
    bool m_opened = false;
    _XDisplay* m_display = nullptr;
};
