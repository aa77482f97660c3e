// Menus built at run time, as the small programs of a Win32 tutorial build
// them: CreateMenu, AppendMenu with a submenu, CheckMenuItem and
// CheckMenuRadioItem, and what the menu reports afterwards.
#include <gtest/gtest.h>
#include <windows.h>

namespace {

enum : UINT { kNew = 1, kQuit = 2, kSmall = 10, kMedium = 11, kLarge = 12, kBold = 20 };

struct RuntimeMenu {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU size = CreatePopupMenu();
    RuntimeMenu() {
        AppendMenuA(file, MF_STRING, kNew, "&New");
        AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(file, MF_STRING, kQuit, "&Quit");
        AppendMenuA(size, MF_STRING, kSmall, "&Small");
        AppendMenuA(size, MF_STRING, kMedium, "&Medium");
        AppendMenuA(size, MF_STRING, kLarge, "&Large");
        AppendMenuA(size, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(size, MF_STRING, kBold, "&Bold");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(size), "&Size");
    }
    ~RuntimeMenu() { DestroyMenu(bar); }  // takes its popups with it
};

bool Checked(HMENU menu, UINT id) {
    return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

bool Radio(HMENU menu, UINT id) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    return GetMenuItemInfoA(menu, id, FALSE, &info) && (info.fType & MFT_RADIOCHECK) != 0;
}

TEST(RuntimeMenu, BuiltWithPopupsInOrder) {
    RuntimeMenu m;
    EXPECT_EQ(GetMenuItemCount(m.bar), 2);
    EXPECT_EQ(GetSubMenu(m.bar, 1), m.size);
    EXPECT_EQ(GetMenuItemCount(m.size), 5);
    EXPECT_EQ(GetMenuItemID(m.size, 2), static_cast<UINT>(kLarge));
    char text[16];
    EXPECT_EQ(GetMenuStringA(m.bar, 1, text, sizeof text, MF_BYPOSITION), 5);
    EXPECT_STREQ(text, "&Size");
}

TEST(RuntimeMenu, CheckAndRadioItems) {
    RuntimeMenu m;
    // A check item toggles on its own and reports what it was.
    EXPECT_EQ(CheckMenuItem(m.bar, kBold, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(m.bar, kBold, MF_BYCOMMAND | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));

    struct Step {
        UINT first, last, check, flags;
        bool small, medium, large;
    };
    const Step steps[] = {
        {kSmall, kLarge, kMedium, MF_BYCOMMAND, false, true, false},
        {kSmall, kLarge, kLarge, MF_BYCOMMAND, false, false, true},
        {0, 2, 0, MF_BYPOSITION, true, false, false},                 // by position, in the popup itself
    };
    for (const Step& s : steps) {
        const HMENU target = (s.flags & MF_BYPOSITION) ? m.size : m.bar;
        ASSERT_TRUE(CheckMenuRadioItem(target, s.first, s.last, s.check, s.flags)) << s.check;
        EXPECT_EQ(Checked(m.bar, kSmall), s.small) << s.check;
        EXPECT_EQ(Checked(m.bar, kMedium), s.medium) << s.check;
        EXPECT_EQ(Checked(m.bar, kLarge), s.large) << s.check;
    }
    // Only the checked one carries the bullet; items outside the group keep their state.
    EXPECT_TRUE(Radio(m.bar, kSmall));
    EXPECT_FALSE(Radio(m.bar, kMedium));
    EXPECT_FALSE(Checked(m.bar, kBold));
}

TEST(RuntimeMenu, BadRadioGroupsFailWithTheirError) {
    RuntimeMenu m;
    struct Case {
        HMENU menu;
        UINT first, last, check, flags;
        DWORD error;
    };
    const Case cases[] = {
        {m.bar, kSmall, kLarge, kBold, MF_BYCOMMAND, ERROR_INVALID_PARAMETER},  // outside the group
        {m.bar, kNew, kLarge, kSmall, MF_BYCOMMAND, ERROR_INVALID_PARAMETER},   // ends in two menus
        {m.bar, kSmall, kLarge, 99, MF_BYCOMMAND, ERROR_INVALID_PARAMETER},     // no such item
        {m.size, 0, 2, 1, MF_BYPOSITION | 0x10000, ERROR_INVALID_FLAGS},        // unknown flag
        {reinterpret_cast<HMENU>(0x1234), 0, 2, 1, MF_BYPOSITION, ERROR_INVALID_MENU_HANDLE},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_FALSE(CheckMenuRadioItem(c.menu, c.first, c.last, c.check, c.flags)) << c.check;
        EXPECT_EQ(GetLastError(), c.error) << c.check;
    }
    EXPECT_FALSE(Checked(m.bar, kSmall) || Checked(m.bar, kMedium) || Checked(m.bar, kLarge));
}

}  // namespace
