// Menu bar rows, popup item places and the frame's menu height, from widths
// the test gives.

#include "user/menu/menu_bar.h"
#include "user/menu/menu_layout.h"
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

// Checks menu geometry on two levels. The layout tests build Menu values by hand and measure text
// at a fixed 6 pixels a character, so the expected rectangles can be worked out on paper and do
// not depend on a font or a window. The FrameMenu tests then use real windows to check how a bar
// takes height from the client area, how the system menu is handed out and reset, and how a
// tracked popup is placed, answered by key and wiped from the frame's surface.
TextMeasure SixPixels() {
    TextMeasure m;
    m.width = [](std::string_view s) { return static_cast<int>(s.size()) * 6; };
    return m;
}

// Items keep the order of the texts, so items[i] matches the i-th string. An empty string becomes
// a separator; the others keep the default type.
Menu MenuOf(std::initializer_list<const char*> texts) {
    Menu menu;
    for (const char* t : texts) {
        MenuItem item;
        item.text = t;
        if (std::string(t).empty()) item.type = MF_SEPARATOR;
        menu.items.push_back(item);
    }
    return menu;
}

TEST(MenuLayout, BarItemsWrapIntoRowsWhenTheBarIsNarrow) {
    // "&File" is 4 characters (24 px) + 2 x 6 padding = 36; "&Origins" 7 -> 54; "&Help" 36.
    Menu menu = MenuOf({"&File", "&Origins", "&Help"});
    BarLayout wide = LayoutMenuBar(menu, 500, 19, SixPixels());
    ASSERT_EQ(wide.items.size(), 3u);
    EXPECT_EQ(wide.items[0].right, 36);
    EXPECT_EQ(wide.items[1].left, 36);
    EXPECT_EQ(wide.items[1].right, 90);
    EXPECT_EQ(wide.items[2].right, 126);
    EXPECT_EQ(wide.height, 19);
    // The first two items end at 90, and 36 more would reach 126, past the width of 100. The third
    // therefore starts a second row at left 0, top 19, and the height becomes 2 x 19 = 38.
    BarLayout narrow = LayoutMenuBar(menu, 100, 19, SixPixels());
    EXPECT_EQ(narrow.height, 38);
    EXPECT_EQ(narrow.items[2].left, 0);
    EXPECT_EQ(narrow.items[2].top, 19);
}

TEST(MenuLayout, RightJustifiedItemsMoveToTheBarsRightEdge) {
    Menu menu = MenuOf({"&File", "&Help"});
    // The flag is added to the type rather than assigned, so other type bits survive.
    menu.items[1].type |= MF_RIGHTJUSTIFY;
    BarLayout layout = LayoutMenuBar(menu, 300, 19, SixPixels());
    EXPECT_EQ(layout.items[0].left, 0);
    EXPECT_EQ(layout.items[1].right, 300);
    // The item keeps its width of 36 and spans 264 to 300, where without the flag it would follow
    // "&File" at 36.
    EXPECT_EQ(layout.items[1].left, 300 - 36);
}

TEST(MenuLayout, PopupItemsStackWithSeparatorsAndRoomForAccelerators) {
    // The tab parts the label from the accelerator. The two are measured as separate columns,
    // which is why the widest of each is added up below.
    Menu menu = MenuOf({"&New\tCtrl+N", "", "E&xit"});
    PopupLayout popup = LayoutPopup(menu, 13, SixPixels());
    using namespace menu_metrics;
    ASSERT_EQ(popup.items.size(), 3u);
    EXPECT_EQ(popup.items[0].top, kPopupBorder);
    EXPECT_EQ(popup.items[0].bottom, kPopupBorder + 13 + kTextItemExtra);
    EXPECT_EQ(popup.items[1].bottom - popup.items[1].top, kSeparatorHeight);
    EXPECT_EQ(popup.size.cy, popup.items[2].bottom + kPopupBorder);
    // Widest label "Exit"/"New" 24 px, accelerator "Ctrl+N" 36 px.
    EXPECT_EQ(popup.size.cx, 2 * kPopupBorder + kCheckColumn + 24 + kAcceleratorGap + 36 + kArrowColumn);
    EXPECT_EQ(ItemAt(popup.items, POINT{10, kPopupBorder + 1}), 0);
    // y = 1 lies above the first item's top, in the border, so no item is hit.
    EXPECT_EQ(ItemAt(popup.items, POINT{10, 1}), -1);
}

class FrameMenu : public WindowTest {};

TEST_F(FrameMenu, SetMenuChangesTheClientAreaByTheBarHeight) {
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING, 1, "&Go");
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, bar);
    RECT with;
    GetClientRect(frame, &with);
    EXPECT_EQ(GetMenu(frame), bar);
    EXPECT_EQ(MenuBarHeight(frame), GetSystemMetrics(SM_CYMENU));
    // A null menu only detaches the bar. It is not destroyed, so the same handle can be attached
    // again below.
    ASSERT_TRUE(SetMenu(frame, nullptr));
    RECT without;
    GetClientRect(frame, &without);
    EXPECT_EQ(without.bottom - with.bottom, GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(MenuBarHeight(frame), 0);
    EXPECT_EQ(GetMenu(frame), nullptr);
    EXPECT_TRUE(SetMenu(frame, bar));
    HMENU stale = CreateMenu();
    DestroyMenu(stale);
    // A destroyed menu is refused and the frame keeps the bar it had.
    EXPECT_FALSE(SetMenu(frame, stale));
    EXPECT_EQ(GetMenu(frame), bar);
}

TEST_F(FrameMenu, SystemMenuHasClose) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    HMENU sys = GetSystemMenu(frame, FALSE);
    ASSERT_NE(sys, nullptr);
    EXPECT_EQ(GetSystemMenu(frame, FALSE), sys);
    EXPECT_EQ(GetMenuItemID(sys, GetMenuItemCount(sys) - 1), static_cast<UINT>(SC_CLOSE));
    // TRUE resets the window to the default system menu: the call returns null and the copy handed
    // out earlier is destroyed, so sys goes stale.
    EXPECT_EQ(GetSystemMenu(frame, TRUE), nullptr);
    EXPECT_FALSE(IsMenu(sys));
}

TEST_F(FrameMenu, TrackPopupMenuReturnsTheChosenCommandAndRestoresThePixels) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    Drain();
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, 7, "&Seven");
    AppendMenuA(popup, MF_STRING, 8, "&Eight");
    // Taken by value before the popup opens, since the popup is drawn on this same surface.
    gdi::Surface before = *TopLevelSurface(frame);
    POINT client{250, 150};  // near the corner: the popup is moved to fit
    ClientToScreen(frame, &client);
    // TrackPopupMenu does not return until the menu closes, so the key has to come from a handler
    // that runs while it waits. E is the mnemonic of "&Eight", whose id is 8.
    SetIdleHandler([&] {
        display::Event e;
        e.window = NativeWindowOf(frame);
        e.kind = display::Event::Kind::KeyDown;
        e.vk = 'E';
        m_driver->inject(e);
    });
    std::uint32_t corner = 0;
    MessageHandler() = [&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT&) {
        // A high word of 0xFFFF announces that the menu has closed; skipping it keeps the sample
        // from a time when the popup is on screen.
        if (msg == WM_MENUSELECT && HIWORD(wParam) != 0xFFFF) {  // an item highlighted, the popup open
            const gdi::Surface* s = TopLevelSurface(frame);
            corner = s->pixel(s->width() - 1, s->height() - 1);
        }
        return false;
    };
    BOOL chosen = TrackPopupMenu(popup, TPM_RETURNCMD, client.x, client.y, 0, frame, nullptr);
    SetIdleHandler(nullptr);
    EXPECT_EQ(chosen, 8);
    // Moved to fit: the popup's dark outer edge ends in the surface's last pixel.
    COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    // COLORREF holds red in its low byte, the surface holds blue there, so the channels are
    // swapped: RGB(0x10, 0x20, 0x30) is 0x00302010 and becomes 0x00102030.
    EXPECT_EQ(corner, static_cast<std::uint32_t>((GetRValue(dark) << 16) | (GetGValue(dark) << 8) | GetBValue(dark)));
    const gdi::Surface* after = TopLevelSurface(frame);
    // The sizes must match first, because std::equal below reads as many pixels from after as
    // before has.
    ASSERT_EQ(after->pixels().size(), before.pixels().size());
    EXPECT_TRUE(std::equal(before.pixels().begin(), before.pixels().end(), after->pixels().begin()));
    DestroyMenu(popup);
}

}  // namespace
}  // namespace gdisuite::user::testing
