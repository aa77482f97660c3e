// Buttons: the press and release rule with capture, Space, BM_CLICK, check
// boxes, radio groups and the default look.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// Feeds buttons with injected mouse and key events or direct messages, then checks pushed state,
// capture, focus, check marks, dialog codes and the painted frame. The parent's message handler
// appends the identifier of each clicked button to m_clicks, so a test judges clicks by that
// list's content and order. The list is not cleared within a test, so each expectation includes
// the earlier clicks. The input helpers drain after every event, which lets the next line read the
// result.
class ButtonControlTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
        testing::MessageHandler() = [this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
            // The high word of wParam is the notification code and the low word the control's
            // identifier. Anything else returns false and leaves `result` alone.
            if (hwnd == m_parent && msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
                m_clicks.push_back(LOWORD(wParam));
                result = 0;
                return true;
            }
            return false;
        };
    }

    HWND Button(int id, const char* text, DWORD style, int y) {
        // For a child window the menu parameter carries the control identifier, which comes back
        // in WM_COMMAND.
        HWND hwnd = CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | style, 10, y, 100, 24, m_parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        Drain();
        return hwnd;
    }

    // `client` is relative to the button and may lie outside its 100 by 24 pixels. The event
    // enters through the parent's window either way, so an outside point reaches the button by
    // capture.
    void MouseAt(HWND button, display::Event::Kind kind, POINT client) {
        Mouse(m_parent, kind, OnSurface(button, client));
        Drain();
    }

    // The event names the top-level window; the focus decides which control gets the key, so a
    // button must have the focus first.
    void Key(unsigned vk, display::Event::Kind kind) {
        display::Event e;
        e.kind = kind;
        e.window = NativeWindowOf(m_parent);
        e.vk = vk;
        m_driver->inject(e);
        Drain();
    }

    // BM_GETSTATE also reports check and focus bits, hence the mask.
    static bool Pushed(HWND button) { return (SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }

    HWND m_parent = nullptr;
    std::vector<int> m_clicks;
};

TEST_F(ButtonControlTest, ClickIsAPressAndAReleaseInside) {
    HWND ok = Button(IDOK, "OK", BS_PUSHBUTTON, 10);
    MouseAt(ok, display::Event::Kind::MouseDown, POINT{10, 10});
    EXPECT_TRUE(Pushed(ok));
    EXPECT_EQ(GetCapture(), ok);
    EXPECT_EQ(GetFocus(), ok);
    MouseAt(ok, display::Event::Kind::MouseMove, POINT{150, 10});  // outside: the press looks released
    EXPECT_FALSE(Pushed(ok));
    MouseAt(ok, display::Event::Kind::MouseMove, POINT{20, 10});
    EXPECT_TRUE(Pushed(ok));
    MouseAt(ok, display::Event::Kind::MouseUp, POINT{20, 10});
    EXPECT_FALSE(Pushed(ok));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(m_clicks, std::vector<int>{IDOK});

    // A second passes so that the next press does not pair with the last one as a double click.
    m_driver->advance_clock(1000);
    MouseAt(ok, display::Event::Kind::MouseDown, POINT{10, 10});
    MouseAt(ok, display::Event::Kind::MouseUp, POINT{150, 10});  // released outside: no click
    EXPECT_EQ(m_clicks, std::vector<int>{IDOK});

    // Space reaches the button because the earlier presses gave it the focus. The click counts on
    // key up, not on key down.
    Key(VK_SPACE, display::Event::Kind::KeyDown);
    EXPECT_TRUE(Pushed(ok));
    Key(VK_SPACE, display::Event::Kind::KeyUp);
    EXPECT_EQ(m_clicks, (std::vector<int>{IDOK, IDOK}));
    SendMessageA(ok, BM_CLICK, 0, 0);
    EXPECT_EQ(m_clicks.size(), 3u);
    // A disabled button ignores BM_CLICK, so the count stays at 3.
    EnableWindow(ok, FALSE);
    SendMessageA(ok, BM_CLICK, 0, 0);
    EXPECT_EQ(m_clicks.size(), 3u);
}

TEST_F(ButtonControlTest, CheckBoxesAndRadioGroups) {
    HWND check = Button(10, "&Bars", BS_AUTOCHECKBOX, 10);
    HWND plain = Button(11, "Plain", BS_CHECKBOX, 40);
    // WS_GROUP starts a group that runs in creation order up to the next WS_GROUP: buttons 20 to
    // 22 belong together and 30 begins another. Creating them in a different order would change
    // the groups.
    HWND first = Button(20, "One", BS_AUTORADIOBUTTON | WS_GROUP, 70);
    HWND second = Button(21, "Two", BS_AUTORADIOBUTTON, 100);
    HWND third = Button(22, "Three", BS_AUTORADIOBUTTON, 130);
    HWND other = Button(30, "Other group", BS_AUTORADIOBUTTON | WS_GROUP, 160);
    SendMessageA(check, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageA(check, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    SendMessageA(plain, BM_CLICK, 0, 0);  // not automatic: the program checks it
    EXPECT_EQ(SendMessageA(plain, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    SendMessageA(plain, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(plain, BM_GETCHECK, 0, 0), BST_CHECKED);

    // Checked beforehand, so a click that cleared marks beyond its own group would show up here.
    SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(first, BM_CLICK, 0, 0);
    SendMessageA(third, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(first, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageA(second, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageA(third, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), BST_CHECKED);  // another group
    // Each BM_CLICK adds one entry, also for the plain check box whose mark does not change.
    // BM_SETCHECK adds none.
    EXPECT_EQ(m_clicks, (std::vector<int>{10, 10, 11, 20, 22}));
    EXPECT_EQ(SendMessageA(first, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
}

TEST_F(ButtonControlTest, DefaultLookIsAStyleAndAThickFrame) {
    HWND button = Button(IDOK, "OK", BS_PUSHBUTTON, 10);
    EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    const gdi::Surface* surface = TopLevelSurface(m_parent);
    POINT corner = OnSurface(button, POINT{0, 0});
    POINT inside = OnSurface(button, POINT{1, 1});
    std::uint32_t black = 0;
    // Must be read before the style changes, since the last expectation compares against it.
    std::uint32_t before = surface->pixel(inside.x, inside.y);
    // The TRUE asks for a redraw; without one the pixel checks below could see the old frame.
    SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    Drain();
    surface = TopLevelSurface(m_parent);
    // The mask separates the button type from the other style bits.
    EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(surface->pixel(corner.x, corner.y), black);
    EXPECT_NE(surface->pixel(inside.x, inside.y), before);  // the raised edge moved in by one pixel
}

}  // namespace
}  // namespace gdisuite::user
