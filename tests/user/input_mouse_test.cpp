// Mouse routing: client coordinates, the double-click rule, disabled windows, capture.
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using Kind = display::Event::Kind;
using display::MouseButton;

// A frame with two children side by side: m_view covers x from 0 to 200 and has the window class
// that receives double-clicks, m_plain covers 200 to 400 and has the default class. Events are
// injected on the frame's native window, and the routing has to find the child.
class InputMouse : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
        m_view = CreateChild(m_frame, WS_VISIBLE, 0, RECT{0, 0, 200, 150}, 1, ViewClass());
        m_plain = CreateChild(m_frame, WS_VISIBLE, 0, RECT{200, 0, 400, 150}, 2);
        // Creating and showing the windows leaves messages behind. They are handled and forgotten
        // here so that each test begins with an empty log.
        Drain();
        MessageLog().clear();
    }

    // Presses (and releases) a button over a window at a client point, time moving first.
    std::vector<UINT> Press(HWND hwnd, POINT client, DWORD afterMs, MouseButton button = MouseButton::Left) {
        // The clock moves only here, so press and release carry the same time, and the gap between
        // two successive presses is exactly the afterMs of the second.
        m_driver->advance_clock(afterMs);
        Mouse(m_frame, Kind::MouseDown, OnSurface(hwnd, client), button);
        Mouse(m_frame, Kind::MouseUp, OnSurface(hwnd, client), button);
        // Cleared before Drain, so the log afterwards holds what handling this one click produced.
        // Tests read it after Press returns to see what other windows received.
        MessageLog().clear();
        Drain();
        // Only the button messages of the window aimed at are returned, so a click that was
        // swallowed or went to another window gives an empty list.
        return OnlyThese(MessagesOf(hwnd), {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                                            WM_RBUTTONUP, WM_RBUTTONDBLCLK});
    }

    HWND m_frame = nullptr;
    HWND m_view = nullptr;
    HWND m_plain = nullptr;
};

// A double-click replaces the second button-down message. The release is the same in both lists.
const std::vector<UINT> kDown{WM_LBUTTONDOWN, WM_LBUTTONUP};
const std::vector<UINT> kDouble{WM_LBUTTONDBLCLK, WM_LBUTTONUP};

TEST_F(InputMouse, ButtonMessagesCarryClientCoordinatesAndKeyFlags) {
    m_driver->advance_clock(1000);
    Mouse(m_frame, Kind::MouseDown, OnSurface(m_view, POINT{17, 23}));
    Drain();
    bool found = false;
    for (const LoggedMessage& m : MessageLog()) {
        // The flag makes the test fail when the message does not arrive at all, since the checks
        // inside the loop would then simply not run.
        if (m.hwnd == m_view && m.message == WM_LBUTTONDOWN) {
            found = true;
            EXPECT_EQ(GET_X_LPARAM(m.lParam), 17);
            EXPECT_EQ(GET_Y_LPARAM(m.lParam), 23);
            // The button being pressed is already counted in the flags of its own message, and
            // nothing else is held.
            EXPECT_EQ(m.wParam, static_cast<WPARAM>(MK_LBUTTON));
        }
    }
    EXPECT_TRUE(found);
    Mouse(m_frame, Kind::MouseUp, OnSurface(m_view, POINT{17, 23}));
    Drain();
}

TEST_F(InputMouse, DoubleClickRule) {
    struct Case {
        const char* what;
        DWORD gap;
        POINT second;
        MouseButton button;
        std::vector<UINT> secondMessages;
    };
    // The limits are exact: a gap of 500 ms still counts and 501 does not. Around a first press at
    // (10, 10) the rectangle covers 8 to 11 in both directions, so x = 8 and y = 11 are inside,
    // while x = 12 and y = 7 are just outside.
    const Case cases[] = {
        {"quick and close", 50, {11, 10}, MouseButton::Left, kDouble},
        {"at the time limit", 500, {10, 10}, MouseButton::Left, kDouble},
        {"too late", 501, {10, 10}, MouseButton::Left, kDown},
        {"inside the 4 x 4 rectangle", 50, {8, 11}, MouseButton::Left, kDouble},
        {"too far right", 50, {12, 10}, MouseButton::Left, kDown},
        {"too far up", 50, {10, 7}, MouseButton::Left, kDown},
        {"other button", 50, {10, 10}, MouseButton::Right, {WM_RBUTTONDOWN, WM_RBUTTONUP}},
    };
    for (const Case& c : cases) {
        // A wait of 1000 ms is well over the 500 ms limit, so the last click of the previous case
        // cannot pair with this one.
        EXPECT_EQ(Press(m_view, POINT{10, 10}, 1000), kDown) << c.what;
        EXPECT_EQ(Press(m_view, c.second, c.gap, c.button), c.secondMessages) << c.what;
    }
}

TEST_F(InputMouse, ThirdPressStartsAnewAndOtherWindowsBreakTheChain) {
    // A double-click uses up the press before it. The third press therefore has nothing to pair
    // with and counts as a first one, and the fourth pairs with the third.
    EXPECT_EQ(Press(m_view, POINT{10, 10}, 1000), kDown);
    EXPECT_EQ(Press(m_view, POINT{10, 10}, 50), kDouble);
    EXPECT_EQ(Press(m_view, POINT{10, 10}, 50), kDown);
    EXPECT_EQ(Press(m_view, POINT{10, 10}, 50), kDouble);
    // Without CS_DBLCLKS the second press is a plain press.
    EXPECT_EQ(Press(m_plain, POINT{10, 10}, 1000), kDown);
    EXPECT_EQ(Press(m_plain, POINT{10, 10}, 50), kDown);
}

TEST_F(InputMouse, DisabledWindowsAndTheirChildrenGetNoInput) {
    // This window itself stays enabled throughout. It loses its input only because its parent is
    // disabled.
    HWND inner = CreateChild(m_view, WS_VISIBLE, 0, RECT{50, 50, 100, 100}, 3);
    Drain();
    EnableWindow(m_view, FALSE);
    EXPECT_FALSE(IsWindowEnabled(m_view));
    EXPECT_TRUE(Press(m_view, POINT{10, 10}, 1000).empty());
    EXPECT_TRUE(Press(inner, POINT{10, 10}, 1000).empty());
    // The log still holds the last press, the one on the inner window. The click must not fall
    // through to the frame behind the disabled view either.
    EXPECT_TRUE(OnlyThese(MessagesOf(m_frame), {WM_LBUTTONDOWN}).empty());
    EnableWindow(m_view, TRUE);
    // Enabling the parent is enough to give the inner window its input back.
    EXPECT_EQ(Press(inner, POINT{10, 10}, 1000), kDown);

    // A disabled top-level window (the owner of a modal box) takes no clicks or keys.
    EnableWindow(m_frame, FALSE);
    // The native window has to be disabled too, so the driver's own flag is checked and not just
    // the result of the clicks.
    EXPECT_FALSE(m_driver->window(NativeWindowOf(m_frame))->enabled);
    EXPECT_TRUE(Press(m_view, POINT{10, 10}, 1000).empty());
    SetFocus(m_view);
    display::Event key;
    key.kind = Kind::KeyDown;
    key.vk = 'A';
    m_driver->inject(key);
    // Emptied after the key is injected but before it is handled, so a WM_KEYDOWN found afterwards
    // could only come from this key.
    MessageLog().clear();
    Drain();
    EXPECT_TRUE(OnlyThese(MessagesOf(m_view), {WM_KEYDOWN}).empty());
    EnableWindow(m_frame, TRUE);
}

TEST_F(InputMouse, CaptureTakesEveryMouseMessage) {
    SetCapture(m_view);
    EXPECT_EQ(GetCapture(), m_view);
    m_driver->advance_clock(1000);
    // The point lies over the other child, which would get the move if there were no capture.
    Mouse(m_frame, Kind::MouseMove, OnSurface(m_plain, POINT{30, 40}));
    Drain();
    std::vector<UINT> viewMoves = OnlyThese(MessagesOf(m_view), {WM_MOUSEMOVE});
    EXPECT_EQ(viewMoves.size(), 1u);
    EXPECT_TRUE(OnlyThese(MessagesOf(m_plain), {WM_MOUSEMOVE}).empty());
    for (const LoggedMessage& m : MessageLog()) {
        if (m.message == WM_MOUSEMOVE) {
            // m_plain starts at x = 200 inside the frame and m_view at 0, so x = 30 in the one is
            // 200 + 30 = 230 in the other. The coordinates follow the window that receives the
            // message, not the one under the pointer.
            EXPECT_EQ(GET_X_LPARAM(m.lParam), 230);  // view client coordinates
        }
    }
    MessageLog().clear();
    SetCapture(m_plain);
    // There is no Drain between SetCapture and this check: the previous holder is told during the
    // call itself, not through the queue.
    EXPECT_EQ(OnlyThese(MessagesOf(m_view), {WM_CAPTURECHANGED}).size(), 1u);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputMouse, CaptureGetsMovesAndTheReleaseOutsideTheWindowInClientCoordinates) {
    // The frame's surface is 400 x 300 less its frame; these points lie beyond it on every side.
    const POINT outside[] = {{-30, -20}, {650, 40}, {120, 900}, {-5000, 7000}};
    SetCapture(m_view);
    for (POINT client : outside) {
        SCOPED_TRACE(client.x);
        MessageLog().clear();
        Mouse(m_frame, Kind::MouseMove, OnSurface(m_view, client));
        // The release comes without a press before it in this test, and still it goes to the
        // window with the capture.
        Mouse(m_frame, Kind::MouseUp, OnSurface(m_view, client));
        Drain();
        std::vector<LoggedMessage> got;
        for (const LoggedMessage& m : MessageLog()) {
            if (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP) {
                EXPECT_EQ(m.hwnd, m_view);
                got.push_back(m);
            }
        }
        // Exactly one move and one release per point, in the order they were injected.
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].message, static_cast<UINT>(WM_MOUSEMOVE));
        EXPECT_EQ(got[1].message, static_cast<UINT>(WM_LBUTTONUP));
        for (const LoggedMessage& m : got) {
            EXPECT_EQ(GET_X_LPARAM(m.lParam), client.x);
            EXPECT_EQ(GET_Y_LPARAM(m.lParam), client.y);
        }
    }
    EXPECT_EQ(GetCapture(), m_view) << "only ReleaseCapture ends a capture";
    ReleaseCapture();
    MessageLog().clear();
    // The same point that reached the view a moment ago, now with the capture gone.
    Mouse(m_frame, Kind::MouseMove, OnSurface(m_view, outside[0]));
    Drain();
    EXPECT_TRUE(OnlyThese(MessagesOf(m_view), {WM_MOUSEMOVE}).empty()) << "without a capture, outside is nobody's";
}

TEST_F(InputMouse, ClickInAnInactiveWindowActivatesIt) {
    // Created last and visible, so it takes the activation away from the fixture's frame.
    HWND other = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100);
    Drain();
    EXPECT_EQ(GetActiveWindow(), other);
    MessageLog().clear();
    Press(m_view, POINT{5, 5}, 1000);
    EXPECT_EQ(GetActiveWindow(), m_frame);
    bool clickActivated = false;
    for (const LoggedMessage& m : MessageLog()) {
        // The low word of wParam tells an activation by mouse click from one made by a call such
        // as SetActiveWindow, which would carry WA_ACTIVE.
        if (m.hwnd == m_frame && m.message == WM_ACTIVATE && LOWORD(m.wParam) == WA_CLICKACTIVE) {
            clickActivated = true;
        }
    }
    EXPECT_TRUE(clickActivated);
    // The child is asked first and passes the question to its parent.
    EXPECT_EQ(OnlyThese(MessagesOf(m_view), {WM_MOUSEACTIVATE}).size(), 1u);
    // Default handling in the child forwards the question, so both windows see it, and each
    // exactly once.
    EXPECT_EQ(OnlyThese(MessagesOf(m_frame), {WM_MOUSEACTIVATE}).size(), 1u);
}

}  // namespace
}  // namespace gdisuite::user::testing
