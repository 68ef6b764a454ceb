#include "platform/x11/X11WindowMessenger.h"

#include "support/Xvfb.h"

#include <gtest/gtest.h>

// After gtest: Xlib's macros (None, Bool) would break its templates.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <memory>
#include <string>

namespace {

// A client of the test's X server that opens windows as the sibling tools
// would, and reads the events that reach them.
class X11WindowMessengerTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!m_server.Error().empty())
            GTEST_SKIP() << m_server.Error() << ": the X11 window messages are not tested";
        m_display = XOpenDisplay(m_server.DisplayName().c_str());
        ASSERT_NE(m_display, nullptr) << "cannot reach " << m_server.DisplayName();
    }
    void TearDown() override
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    Window NewWindow(Window parent)
    {
        return XCreateSimpleWindow(m_display, parent, 0, 0, 10, 10, 0, 0, 0);
    }
    Window TopLevel() { return NewWindow(DefaultRootWindow(m_display)); }

    void SetUtf8Title(Window window, const std::string& title)
    {
        XChangeProperty(m_display, window, XInternAtom(m_display, "_NET_WM_NAME", False),
                        XInternAtom(m_display, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    }

    // A client window inside a frame, as a window manager that frames its
    // clients leaves them: the frame has no title, the client has WM_STATE.
    Window FramedClient(const std::string& title)
    {
        const Window frame = TopLevel();
        const Window client = NewWindow(frame);
        const long state[2] = {1, 0};
        const Atom wmState = XInternAtom(m_display, "WM_STATE", False);
        XChangeProperty(m_display, client, wmState, wmState, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(state), 2);
        XStoreName(m_display, client, title.c_str());
        return client;
    }

    // The next event for this client within a few seconds.
    bool NextEvent(XEvent& event)
    {
        XFlush(m_display);
        pollfd ready{ConnectionNumber(m_display), POLLIN, 0};
        while (!XPending(m_display))
            if (poll(&ready, 1, 5000) <= 0)
                return false;
        XNextEvent(m_display, &event);
        return true;
    }

    std::string AtomName(Atom atom)
    {
        char* name = XGetAtomName(m_display, atom);
        std::string text = name ? name : "";
        if (name)
            XFree(name);
        return text;
    }

    Xvfb m_server;
    Display* m_display = nullptr;
};

} // namespace

TEST_F(X11WindowMessengerTest, FindsTopLevelWindowsByTheirTitleWithoutRegardToCase)
{
    const Window plain = TopLevel();
    XStoreName(m_display, plain, "KAVE - BEXOR Outstation Test Equipment");
    const Window utf8 = TopLevel();
    XStoreName(m_display, utf8, "an older title");
    SetUtf8Title(utf8, "Vetra for Windows");
    const Window framed = FramedClient("LANEWISE");
    XStoreName(m_display, TopLevel(), "Nardel for Windows 2");
    XStoreName(m_display, NewWindow(plain), "Nardel for Windows");
    // Titles beyond ASCII: a UTF-8 one, and a WM_NAME in Latin-1.
    const Window accented = TopLevel();
    SetUtf8Title(accented, "Outil \xC3\xA9t\xC3\xA9");
    const Window latin1 = TopLevel();
    XStoreName(m_display, latin1, "Fen\xEAtre");
    XSync(m_display, False);

    X11WindowMessenger messenger(m_server.DisplayName().c_str());
    struct Case { const char* title; Window window; } cases[] = {
        {"KAVE - BEXOR Outstation Test Equipment", plain},
        {"kave - bexor outstation test equipment", plain},
        {"Vetra for Windows", utf8},
        {"VETRA FOR WINDOWS", utf8},
        {"Lanewise", framed},
        // Asked for in Windows-1252, in either case.
        {"OUTIL \xC9T\xC9", accented},
        {"outil \xE9t\xE9", accented},
        {"FEN\xCATRE", latin1},
        // The UTF-8 title takes the place of the older one.
        {"an older title", 0},
        // Neither a longer title nor a window below a top-level one counts.
        {"Nardel for Windows", 0},
        {"Outil et", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messenger.FindWindow(c.title), c.window) << c.title;
}

TEST_F(X11WindowMessengerTest, PostsTheMessageWithAnAtomThatOutlivesTheSender)
{
    const Window window = TopLevel();
    XStoreName(m_display, window, "Lanewise");
    XSync(m_display, False);
    // The path in the system's Windows-1252; the atom names it in UTF-8, as
    // the file system does.
    const std::string path = "/home/user/Donn\xE9" "es/site 7.485";
    {
        X11WindowMessenger messenger(m_server.DisplayName().c_str());
        const WindowHandle found = messenger.FindWindow("Lanewise");
        ASSERT_EQ(found, window);
        const AtomHandle atom = messenger.GlobalAddAtom(path);
        ASSERT_NE(atom, 0u);
        EXPECT_TRUE(messenger.PostMessage(found, 0x80FF, 1, atom));
    }

    XEvent event{};
    ASSERT_TRUE(NextEvent(event)) << "no event reached the window";
    ASSERT_EQ(event.type, ClientMessage);
    const XClientMessageEvent& message = event.xclient;
    EXPECT_EQ(message.window, window);
    EXPECT_EQ(AtomName(message.message_type), "QELM2_WINDOW_MESSAGE");
    EXPECT_EQ(message.format, 32);
    EXPECT_EQ(message.data.l[0], 0x80FF);
    EXPECT_EQ(message.data.l[1], 1);
    EXPECT_EQ(AtomName(static_cast<Atom>(message.data.l[2])), "/home/user/Donn\xC3\xA9" "es/site 7.485");
    EXPECT_EQ(message.data.l[3], 0);
    EXPECT_EQ(message.data.l[4], 0);
}

TEST_F(X11WindowMessengerTest, AWindowThatIsGoneOrNeverWasIsPassedOver)
{
    const Window window = TopLevel();
    XSync(m_display, False);
    XDestroyWindow(m_display, window);
    XSync(m_display, False);
    X11WindowMessenger messenger(m_server.DisplayName().c_str());
    EXPECT_EQ(messenger.FindWindow("Lanewise"), 0u);
    EXPECT_FALSE(messenger.PostMessage(0, 0x80FF, 1, messenger.GlobalAddAtom("x")));
    // A window that went away: the error is the server's, and ignored.
    messenger.PostMessage(window, 0x80FF, 1, 0);
    EXPECT_EQ(messenger.FindWindow("Lanewise"), 0u);
}

TEST(X11WindowMessenger, WithoutADisplayNothingHappens)
{
    X11WindowMessenger messenger("unix:65535");
    EXPECT_EQ(messenger.FindWindow("Lanewise"), 0u);
    EXPECT_EQ(messenger.GlobalAddAtom("/tmp/a.485"), 0u);
    EXPECT_FALSE(messenger.PostMessage(1, 0x80FF, 1, 1));
}
