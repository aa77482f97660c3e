// Focus and activation messages, keys to the focus, and what destroying and closing do.
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using InputFocus = WindowTest;

// The defaulted equality compares window and message together, so a whole vector of these can be
// checked for order with one EXPECT_EQ.
struct Seen {
    HWND hwnd;
    UINT message;
    bool operator==(const Seen&) const = default;
};

// Reduces the message log to the five activation and focus messages, in the order they were
// logged, so that sizing or painting messages do not disturb the comparison. The log keeps growing
// between calls, so a caller clears it just before the action it wants to observe.
std::vector<Seen> FocusTraffic() {
    std::vector<Seen> seen;
    for (const LoggedMessage& m : MessageLog()) {
        switch (m.message) {
            case WM_ACTIVATE:
            case WM_NCACTIVATE:
            case WM_ACTIVATEAPP:
            case WM_SETFOCUS:
            case WM_KILLFOCUS:
                seen.push_back(Seen{m.hwnd, m.message});
                break;
            default:
                break;
        }
    }
    return seen;
}

TEST_F(InputFocus, ActivationAndFocusMessagesInOrder) {
    HWND first = CreateTopLevel(WS_OVERLAPPEDWINDOW, 200, 100);
    MessageLog().clear();
    ShowWindow(first, SW_SHOW);
    std::vector<Seen> expected{
        {first, WM_ACTIVATEAPP}, {first, WM_NCACTIVATE}, {first, WM_ACTIVATE}, {first, WM_SETFOCUS}};
    EXPECT_EQ(FocusTraffic(), expected);
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), first);

    // Created without WS_VISIBLE, so the first window is still the active one when SetFocus runs.
    HWND second = CreateTopLevel(WS_OVERLAPPEDWINDOW, 200, 100);
    HWND edit = CreateChild(second, WS_VISIBLE, 0, RECT{0, 0, 50, 20});
    MessageLog().clear();
    SetFocus(edit);  // activates the top-level window first
    // The old window is deactivated, then the new one activated, and only then does the focus
    // move. It moves twice: activation gives it to the top-level window, and the SetFocus call
    // passes it on to the child. WM_ACTIVATEAPP is missing here because both windows belong to the
    // same application.
    expected = {{first, WM_NCACTIVATE}, {first, WM_ACTIVATE},  {second, WM_NCACTIVATE}, {second, WM_ACTIVATE},
                {first, WM_KILLFOCUS},  {second, WM_SETFOCUS}, {second, WM_KILLFOCUS},  {edit, WM_SETFOCUS}};
    EXPECT_EQ(FocusTraffic(), expected);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(GetActiveWindow(), second);
    for (const LoggedMessage& m : MessageLog()) {
        // Each message names its counterpart: the deactivated window is told in lParam who takes
        // over, and the child is told in wParam that the focus came from its parent, not from the
        // first window.
        if (m.hwnd == first && m.message == WM_ACTIVATE) {
            EXPECT_EQ(LOWORD(m.wParam), WA_INACTIVE);
            EXPECT_EQ(reinterpret_cast<HWND>(m.lParam), second);
        }
        if (m.hwnd == edit && m.message == WM_SETFOCUS) {
            EXPECT_EQ(reinterpret_cast<HWND>(m.wParam), second);
        }
    }
}

TEST_F(InputFocus, ShowingWithActivationBringsTheWindowToTheFront) {
    HWND first = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100);
    HWND second = CreateTopLevel(WS_OVERLAPPEDWINDOW, 200, 100);
    // Puts the second window below the first without activating it, so that the ShowWindow call
    // that follows has an order to change. The zero position and size are ignored because of
    // SWP_NOMOVE and SWP_NOSIZE.
    SetWindowPos(second, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_EQ(GetTopWindow(nullptr), first);
    ShowWindow(second, SW_SHOW);
    EXPECT_EQ(GetTopWindow(nullptr), second);
    EXPECT_EQ(GetActiveWindow(), second);
    // The driver lists its windows from bottom to top, so the last one is in front. This checks
    // that the native order follows the one GetTopWindow reports.
    EXPECT_EQ(m_driver->windows_bottom_to_top().back(), NativeWindowOf(second));
    ShowWindow(first, SW_SHOWNA);  // already visible, not activated: stays behind
    EXPECT_EQ(GetTopWindow(nullptr), second);
}

TEST_F(InputFocus, KeysGoToTheFocusOrAsSystemKeysToTheActiveWindow) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100);
    HWND child = CreateChild(frame, WS_VISIBLE, 0, RECT{0, 0, 50, 20});
    Drain();
    // One key press: the window given the focus, the key with its modifiers, and the window and
    // message that must result.
    struct Case {
        HWND focus;
        unsigned vk;
        unsigned modifiers;
        HWND target;
        UINT message;
    };
    // Alt as a modifier makes 'A' a system key, while F10 and the Alt key itself are system keys
    // even with no modifier set. In the last row no window has the focus, so the key goes to the
    // active frame, and as WM_SYSKEYDOWN although Alt is up.
    const Case cases[] = {
        {child, 'A', 0, child, WM_KEYDOWN},       {child, 'A', display::ModAlt, child, WM_SYSKEYDOWN},
        {child, VK_F10, 0, child, WM_SYSKEYDOWN}, {child, VK_MENU, 0, child, WM_SYSKEYDOWN},
        {nullptr, 'A', 0, frame, WM_SYSKEYDOWN},
    };
    for (const Case& c : cases) {
        SetFocus(c.focus);
        display::Event e;
        e.kind = display::Event::Kind::KeyDown;
        e.vk = c.vk;
        e.modifiers = c.modifiers;
        m_driver->inject(e);
        MSG msg;
        // The key range passes over whatever else SetFocus may have queued. The messages are taken
        // but not translated, so no character message comes between the press and the release.
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
        EXPECT_EQ(msg.hwnd, c.target) << c.vk;
        EXPECT_EQ(msg.message, c.message) << c.vk;
        // The release is injected and taken as well, so that the next case finds neither a key
        // still down nor an old message at the head of the queue.
        e.kind = display::Event::Kind::KeyUp;
        m_driver->inject(e);
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
    }
}

TEST_F(InputFocus, KeyStateFollowsTheMessageBeingHandledNotTheLatestEvent) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100);
    Drain();
    SetFocus(frame);
    // Ctrl+N pressed and released before the program takes any of the messages.
    const struct {
        display::Event::Kind kind;
        unsigned vk;
        unsigned modifiers;
    } events[] = {{display::Event::Kind::KeyDown, VK_CONTROL, display::ModCtrl},
                  {display::Event::Kind::KeyDown, 'N', display::ModCtrl},
                  {display::Event::Kind::KeyUp, 'N', display::ModCtrl},
                  {display::Event::Kind::KeyUp, VK_CONTROL, 0}};
    // All four events are in before the first message is read, so by then the latest event already
    // says that Ctrl is up.
    for (const auto& k : events) {
        display::Event e;
        e.kind = k.kind;
        e.vk = k.vk;
        e.modifiers = k.modifiers;
        m_driver->inject(e);
    }
    std::vector<std::pair<WPARAM, bool>> seen;  // key and whether Ctrl was down for it
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        // GetKeyState is asked right after each message is taken, so it must answer for that
        // message. For 'N' the answer is that Ctrl is down, though its release is already waiting
        // in the queue. The top bit, 0x8000, is the one that means down.
        if (msg.message == WM_KEYDOWN) seen.emplace_back(msg.wParam, (GetKeyState(VK_CONTROL) & 0x8000) != 0);
    }
    const std::vector<std::pair<WPARAM, bool>> expected{{VK_CONTROL, true}, {'N', true}};
    EXPECT_EQ(seen, expected);
    // The loop has also removed the WM_KEYUP messages, which it does not record, and taking the
    // one for Ctrl is what turns the state to up.
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0) << "after the release was taken";
    EXPECT_EQ(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0);
}

TEST_F(InputFocus, DestroyingTheActiveWindowActivatesItsOwner) {
    HWND owner = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100);
    // Created after the owner and so above it. If the next active window were picked by stacking
    // order alone, this one would be chosen, which is what makes the check on the owner
    // meaningful.
    HWND other = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100);
    HWND box = CreateTopLevel(WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 50, nullptr, nullptr, owner);
    HWND button = CreateChild(box, WS_VISIBLE, 0, RECT{0, 0, 20, 20});
    // The focus sits in a child of the box, so destroying the box takes both the active window and
    // the focus window away at once.
    SetFocus(button);
    ASSERT_EQ(GetActiveWindow(), box);
    ASSERT_NE(GetActiveWindow(), other);
    DestroyWindow(box);
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(GetFocus(), owner);
}

// The two ways of losing the focus end differently: hiding the child hands the focus to its
// parent, while disabling it leaves no focus window at all. The frame stays active in the second
// case.
TEST_F(InputFocus, HidingOrDisablingTheFocusTakesItAway) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100);
    HWND child = CreateChild(frame, WS_VISIBLE, 0, RECT{0, 0, 50, 20});
    SetFocus(child);
    ShowWindow(child, SW_HIDE);
    EXPECT_EQ(GetFocus(), frame);
    ShowWindow(child, SW_SHOW);
    SetFocus(child);
    // Hiding and refocusing the child have already logged focus messages, so the log is emptied to
    // leave just those caused by EnableWindow.
    MessageLog().clear();
    EnableWindow(child, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    // The focus is taken away before the window is told that it is disabled.
    std::vector<UINT> expected{WM_KILLFOCUS, WM_ENABLE};
    EXPECT_EQ(OnlyThese(MessagesOf(child), {WM_KILLFOCUS, WM_ENABLE}), expected);
    EXPECT_EQ(GetActiveWindow(), frame);
}

TEST_F(InputFocus, CloseFromTheDisplayDestroysTheWindowThroughSysCommandAndClose) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100);
    Drain();
    MessageLog().clear();
    display::Event close;
    close.kind = display::Event::Kind::Close;
    // A close event names its native window. The Alt+F4 event further down names none and has to
    // find its window through the focus or the active window.
    close.window = NativeWindowOf(frame);
    m_driver->inject(close);
    Drain();
    EXPECT_FALSE(IsWindow(frame));
    // Each step leads to the next by default handling: the close request arrives as WM_SYSCOMMAND,
    // that produces WM_CLOSE, and WM_CLOSE destroys the window. A program can therefore step in at
    // either of the first two.
    std::vector<UINT> expected{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY, WM_NCDESTROY};
    EXPECT_EQ(OnlyThese(MessagesOf(frame), {WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}), expected);

    // Alt+F4 is the same request from the keyboard.
    HWND second = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100);
    Drain();
    display::Event key;
    key.kind = display::Event::Kind::KeyDown;
    key.vk = VK_F4;
    key.modifiers = display::ModAlt;
    m_driver->inject(key);
    Drain();
    EXPECT_FALSE(IsWindow(second));
}

TEST_F(InputFocus, DisplayResizeAndMoveChangeTheWindowRect) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    Drain();
    display::Event e;
    // One event object serves for both reports. The kind decides which fields count, so the width
    // and height left in it do not matter to the move.
    e.window = NativeWindowOf(frame);
    e.kind = display::Event::Kind::Resized;
    e.width = 400;
    e.height = 250;
    m_driver->inject(e);
    e.kind = display::Event::Kind::Moved;
    e.x = 10;
    e.y = 40;
    m_driver->inject(e);
    Drain();
    RECT r{};
    GetWindowRect(frame, &r);
    // The display reports the client area, while GetWindowRect includes the frame: 4 pixels on
    // each side and a 19 pixel caption. The size becomes 400 + 8 = 408 by 250 + 8 + 19 = 277, and
    // the corner moves out from (10, 40) to (6, 17).
    EXPECT_EQ(r.right - r.left, 400 + 2 * 4);
    EXPECT_EQ(r.bottom - r.top, 250 + 2 * 4 + 19);
    EXPECT_EQ(r.left, 10 - 4);
    EXPECT_EQ(r.top, 40 - 4 - 19);
    // The surface has the size of the client area alone, so it takes the reported 400 x 250
    // without the frame.
    EXPECT_EQ(TopLevelSurface(frame)->width(), 400);
    EXPECT_EQ(TopLevelSurface(frame)->height(), 250);
}

}  // namespace
}  // namespace gdisuite::user::testing
