#include "platform/x11/X11WindowMessenger.h"

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/TextCompare.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <optional>
#include <vector>

namespace {

int IgnoreError(::Display*, XErrorEvent*)
{
    return 0;
}

// Ignores the X errors of the requests made while it lives; they arrive
// later than the requests, so it waits for all of them before it goes.
class IgnoredErrors {
public:
    explicit IgnoredErrors(::Display* display) : m_display(display), m_previous(XSetErrorHandler(IgnoreError)) {}
    ~IgnoredErrors()
    {
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    IgnoredErrors(const IgnoredErrors&) = delete;
    IgnoredErrors& operator=(const IgnoredErrors&) = delete;

private:
    ::Display* m_display;
    XErrorHandler m_previous;
};

// The children of a window, bottom of the stack first.
std::vector<Window> Children(::Display* display, Window window)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return {};
    std::vector<Window> result(children, children + count);
    if (children)
        XFree(children);
    return result;
}

// The bytes of a window's property of that type, when it has one.
std::optional<std::string> Property(::Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 65536, False, type, &actualType, &format,
                                          &count, &remaining, &data);
    std::optional<std::string> value;
    if (status == Success && actualType == type && format == 8)
        value.emplace(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    return value;
}

bool HasProperty(::Display* display, Window window, Atom property)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &actualType,
                                          &format, &count, &remaining, &data);
    if (data)
        XFree(data);
    return status == Success && actualType != None;
}

class TitleSearch {
public:
    TitleSearch(::Display* display, const std::string& title)
        : m_display(display),
          m_title(title),
          m_netWmName(XInternAtom(display, "_NET_WM_NAME", False)),
          m_utf8String(XInternAtom(display, "UTF8_STRING", False)),
          m_wmState(XInternAtom(display, "WM_STATE", False))
    {
    }

    Window Run()
    {
        const std::vector<Window> topLevels = Children(m_display, DefaultRootWindow(m_display));
        for (auto window = topLevels.rbegin(); window != topLevels.rend(); ++window) {
            if (HasTitle(*window))
                return *window;
            if (const Window client = ClientBelow(*window); client && HasTitle(client))
                return client;
        }
        return 0;
    }

private:
    bool HasTitle(Window window) const
    {
        const std::optional<std::string> title = Title(window);
        return title && SameText(Utf8ToWindows1252(*title), m_title);
    }

    // The window's title in UTF-8, whatever encoding its WM_NAME has.
    std::optional<std::string> Title(Window window) const
    {
        if (std::optional<std::string> name = Property(m_display, window, m_netWmName, m_utf8String))
            return name;
        XTextProperty text{};
        if (!XGetWMName(m_display, window, &text))
            return std::nullopt;
        std::optional<std::string> title;
        char** list = nullptr;
        int count = 0;
        if (text.value && Xutf8TextPropertyToTextList(m_display, &text, &list, &count) >= Success && count > 0)
            title.emplace(list[0]);
        if (list)
            XFreeStringList(list);
        if (text.value)
            XFree(text.value);
        return title;
    }

    // The client window that a window manager's frame holds: the first
    // window below it, level by level, with a WM_STATE property.
    Window ClientBelow(Window frame) const
    {
        std::vector<Window> level = Children(m_display, frame);
        while (!level.empty()) {
            std::vector<Window> next;
            for (const Window window : level) {
                if (HasProperty(m_display, window, m_wmState))
                    return window;
                const std::vector<Window> children = Children(m_display, window);
                next.insert(next.end(), children.begin(), children.end());
            }
            level = std::move(next);
        }
        return 0;
    }

    ::Display* m_display;
    const std::string& m_title;
    Atom m_netWmName;
    Atom m_utf8String;
    Atom m_wmState;
};

} // namespace

X11WindowMessenger::X11WindowMessenger(const char* displayName)
    : m_displayName(displayName ? displayName : ""), m_namedDisplay(displayName != nullptr)
{
}

X11WindowMessenger::~X11WindowMessenger()
{
    if (m_display)
        XCloseDisplay(m_display);
}

_XDisplay* X11WindowMessenger::Display()
{
    if (!m_opened) {
        m_opened = true;
        m_display = XOpenDisplay(m_namedDisplay ? m_displayName.c_str() : nullptr);
    }
    return m_display;
}

WindowHandle X11WindowMessenger::FindWindow(const std::string& title)
{
    ::Display* display = Display();
    if (!display)
        return 0;
    const IgnoredErrors ignored(display);
    return TitleSearch(display, title).Run();
}

AtomHandle X11WindowMessenger::GlobalAddAtom(const std::string& text)
{
    ::Display* display = Display();
    if (!display)
        return 0;
    const IgnoredErrors ignored(display);
    return XInternAtom(display, NativeFileName(text).c_str(), False);
}

bool X11WindowMessenger::PostMessage(WindowHandle window, std::uint32_t message, std::uint64_t wParam,
                                     std::uint64_t lParam)
{
    ::Display* display = Display();
    if (!display || window == 0)
        return false;
    const IgnoredErrors ignored(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "QELM2_WINDOW_MESSAGE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(message);
    event.xclient.data.l[1] = static_cast<long>(wParam);
    event.xclient.data.l[2] = static_cast<long>(lParam);
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XFlush(display);
    return sent;
}
