// Menus built at run time: check marks, radio groups, submenus in the dump,
// and a context menu on a right click that returns the chosen command.
#include "user/menu/menu_automation.h"
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using display::Event;

// Builds a bar with a View popup that holds Wrap and a Colour submenu of Red, Green, a separator
// and Blue, then checks marks, the text dump and tracking on it. The tests share the fixture's
// three handles and change items either directly in the submenu or by command through the bar.
// Marks() condenses the submenu's state to three characters, such as "-r-" for Green
// radio-checked, which the tests compare after a call. The colour ids run without a gap, so first
// and last can name a group.
constexpr UINT kRed = 300, kGreen = 301, kBlue = 302, kWrap = 310;

// The menus are built from the inside out, because appending a submenu needs its handle. The bar
// then owns view, and view owns colours, so destroying the bar frees the three.
class MenuRadio : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        colours = CreatePopupMenu();
        AppendMenuA(colours, MF_STRING, kRed, "&Red");
        AppendMenuA(colours, MF_STRING, kGreen, "&Green");
        AppendMenuA(colours, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(colours, MF_STRING, kBlue, "&Blue");
        view = CreatePopupMenu();
        AppendMenuA(view, MF_STRING, kWrap, "&Wrap");
        AppendMenuA(view, MF_POPUP, reinterpret_cast<UINT_PTR>(colours), "&Colour");
        bar = CreateMenu();
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), "&View");
    }
    void TearDown() override {
        // Destroying a window also destroys the menu attached to it, so after a test that gave the
        // bar to a frame the handle may already be stale.
        if (IsMenu(bar)) DestroyMenu(bar);
        WindowTest::TearDown();
    }
    // Checked and radio marks of the colour items, in order ("r" radio check, "c" plain check, "-" none).
    std::string Marks() {
        std::string marks;
        for (int i = 0; i < GetMenuItemCount(colours); ++i) {
            UINT state = GetMenuState(colours, static_cast<UINT>(i), MF_BYPOSITION);
            // The separator has no mark, so four items give three characters.
            if (state & MF_SEPARATOR) continue;
            marks += (state & MF_CHECKED) ? ((state & MFT_RADIOCHECK) ? 'r' : 'c') : '-';
        }
        return marks;
    }
    HMENU bar = nullptr, view = nullptr, colours = nullptr;
};

TEST_F(MenuRadio, CheckMenuRadioItemMarksOneItemOfTheGroup) {
    struct Row {
        const char* what;
        UINT first, last, check, flags;
        BOOL result;
        DWORD error;        // when result is FALSE
        const char* marks;  // after the call, from a group with Green radio-checked
    };
    // A successful call moves the mark within first to last; a failing one must leave Green
    // marked, "-r-". By position the group is 0 to 3 with the separator at 2, while 9 is past the
    // last item.
    const Row rows[] = {
        {"by command", kRed, kBlue, kBlue, MF_BYCOMMAND, TRUE, 0, "--r"},
        {"by command through the bar", kRed, kBlue, kRed, MF_BYCOMMAND, TRUE, 0, "r--"},
        {"by position, separator skipped", 0, 3, 0, MF_BYPOSITION, TRUE, 0, "r--"},
        {"part of the group", kRed, kGreen, kRed, MF_BYCOMMAND, TRUE, 0, "r--"},
        {"check outside the range", kRed, kGreen, kBlue, MF_BYCOMMAND, FALSE, ERROR_INVALID_PARAMETER, "-r-"},
        {"last before first", kBlue, kRed, kGreen, MF_BYCOMMAND, FALSE, ERROR_INVALID_PARAMETER, "-r-"},
        {"unknown first", 999, kBlue, kBlue, MF_BYCOMMAND, FALSE, ERROR_MENU_ITEM_NOT_FOUND, "-r-"},
        {"position past the end", 0, 9, 0, MF_BYPOSITION, FALSE, ERROR_INVALID_PARAMETER, "-r-"},
        {"unknown flags", kRed, kBlue, kBlue, MF_BYCOMMAND | 0x8000, FALSE, ERROR_INVALID_FLAGS, "-r-"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Puts the mark back on Green, so that no row depends on the one before it.
        ASSERT_TRUE(CheckMenuRadioItem(colours, kRed, kBlue, kGreen, MF_BYCOMMAND));
        ASSERT_EQ(Marks(), "-r-");
        SetLastError(0);
        // The row's label picks the menu: the one containing "bar" goes through the menu bar, the
        // rest straight to the submenu. Rewording a label can therefore change what is tested.
        HMENU target = std::string(row.what).find("bar") != std::string::npos ? bar : colours;
        EXPECT_EQ(CheckMenuRadioItem(target, row.first, row.last, row.check, row.flags), row.result);
        // The last error is compared only after a failure; the 0 in successful rows is a filler.
        if (!row.result) {
            EXPECT_EQ(GetLastError(), row.error);
        }
        EXPECT_EQ(Marks(), row.marks);
    }
}

TEST_F(MenuRadio, PlainChecksAndRadioChecksReplaceEachOther) {
    EXPECT_EQ(CheckMenuItem(colours, kRed, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(Marks(), "c--");
    // The radio call clears the plain check on Red too, since Red lies in the range.
    EXPECT_TRUE(CheckMenuRadioItem(colours, kRed, kBlue, kBlue, MF_BYCOMMAND));
    EXPECT_EQ(Marks(), "--r");
    // A plain check leaves the radio look of the item as it is.
    EXPECT_EQ(CheckMenuItem(colours, kBlue, MF_BYCOMMAND | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
    EXPECT_EQ(Marks(), "---");
    EXPECT_FALSE(CheckMenuRadioItem(reinterpret_cast<HMENU>(0x1234), kRed, kBlue, kBlue, MF_BYCOMMAND));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
}

TEST_F(MenuRadio, TheDumpShowsTheRunTimeMenuWithItsMarks) {
    // Both marks are set through the bar, one level down for Wrap and two for Green.
    CheckMenuItem(bar, kWrap, MF_BYCOMMAND | MF_CHECKED);
    CheckMenuRadioItem(bar, kRed, kBlue, kGreen, MF_BYCOMMAND);
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, bar);
    Drain();
    // Each level indents by two spaces. An item that opens a submenu has no command, hence id=-1,
    // and Green's radio mark is printed as "checked" just like Wrap's plain one.
    EXPECT_EQ(DumpMenuBar(frame),
              "menu \"&View\"\n"
              "  item id=310 text=\"&Wrap\" checked\n"
              "  item id=-1 text=\"&Colour\" popup\n"
              "    item id=300 text=\"&Red\"\n"
              "    item id=301 text=\"&Green\" checked\n"
              "    separator\n"
              "    item id=302 text=\"&Blue\"\n");
    DestroyWindow(frame);
}

TEST_F(MenuRadio, ARightClickOpensAContextMenuThatReturnsTheChosenCommand) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    Drain();
    // Neither a command of this menu nor 0, the result of a cancelled menu, so a handler that
    // never ran shows up in the check.
    UINT returned = 0xFFFF;
    MessageHandler() = [&](HWND hwnd, UINT msg, WPARAM, LPARAM lParam, LRESULT&) {
        if (hwnd != frame || msg != WM_RBUTTONUP) return false;
        // The coordinates are signed 16-bit values: without the cast, 0xFFFF would become 65535
        // instead of -1.
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(hwnd, &at);
        // This blocks inside the message handler until the menu closes, while the Drain call below
        // is still running. TPM_RETURNCMD makes the id the return value instead of a WM_COMMAND.
        returned =
            static_cast<UINT>(TrackPopupMenu(colours, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd, nullptr));
        return true;
    };
    POINT p = OnSurface(frame, POINT{40, 40});
    Mouse(frame, Event::Kind::MouseDown, p, display::MouseButton::Right);
    Mouse(frame, Event::Kind::MouseUp, p, display::MouseButton::Right);
    // The menu opens with nothing highlighted, so the first Down lands on Red and the second on
    // Green.
    for (unsigned vk : {VK_DOWN, VK_DOWN, VK_RETURN}) Press(frame, vk);  // Red, Green, choose
    // If the keys do not close the menu, this message cancels it once the queue is idle, so the
    // test fails instead of hanging.
    SetIdleHandler([&] { PostMessageA(frame, WM_CANCELMODE, 0, 0); });
    MessageLog().clear();
    Drain();
    SetIdleHandler(nullptr);
    // The handler refers to locals of this test, so it is removed before they go out of scope.
    MessageHandler() = nullptr;
    EXPECT_EQ(returned, kGreen);
    for (const LoggedMessage& m : MessageLog()) EXPECT_NE(m.message, static_cast<UINT>(WM_COMMAND));
    DestroyWindow(frame);
}

}  // namespace
}  // namespace gdisuite::user::testing
