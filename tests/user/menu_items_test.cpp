// Item operations change exactly the state they name, and stale handles fail.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// Runs menu calls on a small tree, a bar whose one entry opens a popup of three items, and reads
// the outcome back through separate getters. The fixture builds the tree anew for each of its
// tests, and items are named by command id or by zero-based position. The handle test stands
// apart, because it works on a menu it has already destroyed. TextOf zeroes its buffer first, so a
// call that writes nothing yields an empty string.
std::string TextOf(HMENU menu, UINT item, UINT flags) {
    char buffer[64] = {};
    GetMenuStringA(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

class MenuItems : public ::testing::Test {
protected:
    void SetUp() override {
        bar = CreateMenu();
        popup = CreatePopupMenu();
        AppendMenuA(popup, MF_STRING, 100, "&One");
        AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(popup, MF_STRING | MF_GRAYED, 102, "T&wo\tCtrl+W");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&Edit");
    }
    // Appending with MF_POPUP made the popup part of the bar, so destroying the bar frees both.
    void TearDown() override { DestroyMenu(bar); }
    HMENU bar = nullptr;
    HMENU popup = nullptr;
};

TEST_F(MenuItems, EnableAndCheckReturnThePreviousState) {
    // The bar itself has no item 102: a search by command goes down into submenus. The result is
    // the state before the call, grayed since SetUp.
    EXPECT_EQ(EnableMenuItem(bar, 102, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(GetMenuState(popup, 102, MF_BYCOMMAND), 0u);
    EXPECT_EQ(EnableMenuItem(bar, 100, MF_BYCOMMAND | MF_DISABLED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(popup, 0, MF_BYPOSITION), static_cast<UINT>(MF_DISABLED));
    EXPECT_EQ(CheckMenuItem(popup, 100, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(popup, 0, MF_BYPOSITION | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
    EXPECT_EQ(EnableMenuItem(popup, 999, MF_BYCOMMAND), -1);
    EXPECT_EQ(CheckMenuItem(popup, 9, MF_BYPOSITION), 0xFFFFFFFFu);
}

TEST_F(MenuItems, InsertModifyRemoveDelete) {
    EXPECT_TRUE(InsertMenuA(popup, 102, MF_BYCOMMAND | MF_STRING, 101, "&Between"));
    ASSERT_EQ(GetMenuItemCount(popup), 4);
    EXPECT_EQ(GetMenuItemID(popup, 2), 101u);
    EXPECT_TRUE(InsertMenuA(popup, 0, MF_BYPOSITION | MF_STRING, 99, "&First"));
    EXPECT_EQ(GetMenuItemID(popup, 0), 99u);
    // The order is now 99, 100, separator, 101, 102. Modifying replaces the id too, so the item
    // must be looked up as 98 from here on.
    EXPECT_TRUE(ModifyMenuA(popup, 99, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 98, "&Changed"));
    EXPECT_EQ(TextOf(popup, 98, MF_BYCOMMAND), "&Changed");
    EXPECT_EQ(GetMenuState(popup, 0, MF_BYPOSITION), static_cast<UINT>(MF_CHECKED));
    EXPECT_TRUE(RemoveMenu(popup, 98, MF_BYCOMMAND));
    EXPECT_TRUE(DeleteMenu(popup, 1, MF_BYPOSITION));  // the separator
    EXPECT_EQ(GetMenuItemCount(popup), 3);
    EXPECT_FALSE(DeleteMenu(popup, 12345, MF_BYCOMMAND));
}

TEST_F(MenuItems, ItemInfoRoundTrip) {
    char text[32] = {};
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_SUBMENU;
    info.dwTypeData = text;
    // On input cch is the buffer's size, on return the text's length without its terminator: 5 for
    // "&Edit", as the ampersand counts.
    info.cch = sizeof text;
    ASSERT_TRUE(GetMenuItemInfoA(bar, 0, TRUE, &info));
    EXPECT_EQ(info.hSubMenu, popup);
    EXPECT_STREQ(text, "&Edit");
    EXPECT_EQ(info.cch, 5u);

    MENUITEMINFOA change{};
    change.cbSize = sizeof change;
    // Only fields named in the mask are taken, so the id stays 100 and the lookups below still
    // find the item.
    change.fMask = MIIM_STATE | MIIM_STRING;
    change.fState = MFS_CHECKED;
    change.dwTypeData = const_cast<LPSTR>("&Uno");
    ASSERT_TRUE(SetMenuItemInfoA(popup, 100, FALSE, &change));
    EXPECT_EQ(TextOf(popup, 100, MF_BYCOMMAND), "&Uno");
    EXPECT_EQ(GetMenuState(popup, 100, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    // A text that does not fit is cut and terminated.
    char small[3] = {};
    EXPECT_EQ(GetMenuStringA(popup, 102, small, sizeof small, MF_BYCOMMAND), 2);
    EXPECT_STREQ(small, "T&");
    // Without a buffer the call returns the full length: 4 for "T&wo", 1 for the tab and 6 for
    // "Ctrl+W".
    EXPECT_EQ(GetMenuStringA(popup, 102, nullptr, 0, MF_BYCOMMAND), 11);
}

// A dead handle is reported in each call's own way: FALSE, -1, 0xFFFFFFFF or null.
TEST(MenuHandles, StaleAndForeignHandlesFail) {
    HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(IsMenu(menu));
    ASSERT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_FALSE(DestroyMenu(menu));
    EXPECT_EQ(GetMenuItemCount(menu), -1);
    EXPECT_FALSE(AppendMenuA(menu, MF_STRING, 1, "x"));
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION), 0xFFFFFFFFu);
    EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
    EXPECT_FALSE(IsMenu(reinterpret_cast<HMENU>(0x1234)));
    EXPECT_FALSE(IsMenu(nullptr));
    // A handle reused by a new menu does not revive the old one.
    HMENU again = CreatePopupMenu();
    EXPECT_NE(again, menu);
    EXPECT_FALSE(IsMenu(menu));
    DestroyMenu(again);
}

}  // namespace
