// W text held by the platform: string resources through LoadStringW (a size of
// 0 gives a pointer to the string itself), the strings of list and combo boxes,
// menu items made with InsertMenuItemW, and clipboard text.
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "kernel/resource_module.h"
#include "res_image.h"
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

// Puts text in through one form of an interface and reads it back through the other, for resource
// strings, list and combo boxes, menus and the clipboard. For the resource test it builds a string
// table block in memory, wraps it in a resource image and registers that under a module handle of
// its own. The samples mix ASCII, two-byte letters and an emoji, so that characters, UTF-16 units
// and UTF-8 bytes give different counts and a mix-up shows. Other checks cover cut buffers,
// missing items, invalid arguments and data that must not be read as text.
constexpr UINT kStringId = 4133;  // block 259, index 5

// A string table block whose entry `kStringId % 16` holds `text` (UTF-16).
std::vector<std::uint8_t> StringBlock(const std::u16string& text) {
    std::vector<std::uint8_t> block;
    auto u16 = [&](char16_t v) {
        block.push_back(static_cast<std::uint8_t>(v));
        block.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    for (UINT index = 0; index < 16; ++index) {
        if (index != kStringId % 16) {
            u16(0);
            continue;
        }
        // The count is in UTF-16 units, so the emoji counts as 2 and the entry says 8, while
        // LoadStringW reports 7 characters.
        u16(static_cast<char16_t>(text.size()));
        for (char16_t unit : text) u16(unit);
    }
    return block;
}

HINSTANCE StringModule() {
    // A module of its own, so the program's resources stay as they are.
    static const HINSTANCE module = [] {
        // Type 6 is a string table. Blocks are numbered from 1, so id 4133 lies in block 4133 / 16
        // + 1 = 259. The image is static, so its bytes stay valid after the lambda returns.
        static const std::vector<std::uint8_t> res =
            ResImage(6, kStringId / 16 + 1, StringBlock(u"Gr\u00fc\u00dfe \U0001F600"));
        const auto instance = reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x5A170000));
        // The initialiser of a static runs once, so the module is registered a single time however
        // often the handle is asked for.
        kernel::RegisterResourceModule(instance, res);
        return instance;
    }();
    return module;
}

TEST(WideStrings, LoadStringWCopiesOrGivesAPointerToTheString) {
    const std::wstring expected = L"Gr\u00fc\u00dfe \U0001F600";  // the surrogate pair is one WCHAR
    WCHAR buffer[32] = {};
    EXPECT_EQ(LoadStringW(StringModule(), kStringId, buffer, 32), 7);
    EXPECT_EQ(buffer, expected);
    // Cut to the buffer, terminated.
    EXPECT_EQ(LoadStringW(StringModule(), kStringId, buffer, 4), 3);
    EXPECT_STREQ(buffer, L"Gr\u00fc");

    LPCWSTR pointer = nullptr;
    // With size 0 the buffer argument is really the address of a pointer, which is why a pointer
    // to a pointer is cast to LPWSTR.
    EXPECT_EQ(LoadStringW(StringModule(), kStringId, reinterpret_cast<LPWSTR>(&pointer), 0), 7);
    ASSERT_NE(pointer, nullptr);
    // The length is passed explicitly so that the check doesn't depend on a terminator after the
    // string.
    EXPECT_EQ(std::wstring(pointer, 7), expected);
    // The same string each time: it lives as long as the module.
    LPCWSTR again = nullptr;
    LoadStringW(StringModule(), kStringId, reinterpret_cast<LPWSTR>(&again), 0);
    EXPECT_EQ(again, pointer);

    // The A form is UTF-8, cut between characters.
    char ansi[32] = {};
    // The bytes are 2 for "Gr", 2 + 2 for the two German letters, 2 for "e" and the space, and 4
    // for the emoji: 12.
    EXPECT_EQ(LoadStringA(StringModule(), kStringId, ansi, sizeof ansi), 12);
    EXPECT_STREQ(ansi,
                 "Gr\xc3\xbc\xc3\x9f"
                 "e \xf0\x9f\x98\x80");
    // Three bytes would fit beside the terminator, but the third is only half of a two-byte
    // letter, so the result stops at 2.
    EXPECT_EQ(LoadStringA(StringModule(), kStringId, ansi, 4), 2);
    EXPECT_STREQ(ansi, "Gr");

    // No such string, and bad arguments.
    pointer = nullptr;
    EXPECT_EQ(LoadStringW(StringModule(), kStringId + 1, reinterpret_cast<LPWSTR>(&pointer), 0), 0);
    EXPECT_EQ(pointer, nullptr);
    // The buffer starts with a letter, so the check below proves that a missing string still
    // leaves the buffer empty.
    buffer[0] = L'x';
    EXPECT_EQ(LoadStringW(StringModule(), kStringId + 1, buffer, 32), 0);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(LoadStringW(StringModule(), kStringId, nullptr, 32), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(LoadStringW(StringModule(), kStringId, buffer, -1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

using WideListStrings = WindowTest;

TEST_F(WideListStrings, ListAndComboBoxStringsInTheWForm) {
    struct Messages {
        const char* className;
        DWORD style;
        UINT add, insert, getText, getLength, findExact, count;
    };
    // Both controls go through the same steps; only the message numbers, class and style differ.
    const Messages kinds[] = {
        {"ListBox", WS_CHILD | WS_VISIBLE, LB_ADDSTRING, LB_INSERTSTRING, LB_GETTEXT, LB_GETTEXTLEN, LB_FINDSTRINGEXACT,
         LB_GETCOUNT},
        {"ComboBox", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CB_ADDSTRING, CB_INSERTSTRING, CB_GETLBTEXT,
         CB_GETLBTEXTLEN, CB_FINDSTRINGEXACT, CB_GETCOUNT},
    };
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
    for (const Messages& m : kinds) {
        HWND box = CreateWindowExW(0, m.className[0] == 'L' ? L"ListBox" : L"ComboBox", L"", m.style, 0, 0, 200, 150,
                                   top, nullptr, nullptr, nullptr);
        ASSERT_TRUE(box) << m.className;
        EXPECT_EQ(SendMessageW(box, m.add, 0, reinterpret_cast<LPARAM>(L"\u00c4pfel")), 0);
        EXPECT_EQ(SendMessageA(box, m.add, 0, reinterpret_cast<LPARAM>("\xf0\x9f\x98\x80 smile")), 1);
        // Inserting at 0 moves the two earlier strings down, which gives the order expected below.
        EXPECT_EQ(SendMessageW(box, m.insert, 0, reinterpret_cast<LPARAM>(L"\u65e5\u672c")), 0);
        EXPECT_EQ(SendMessageW(box, m.count, 0, 0), 3);

        const std::wstring expected[] = {L"\u65e5\u672c", L"\u00c4pfel", L"\U0001F600 smile"};
        for (WPARAM i = 0; i < 3; ++i) {
            const LRESULT length = SendMessageW(box, m.getLength, i, 0);
            EXPECT_EQ(length, static_cast<LRESULT>(expected[i].size())) << m.className << ' ' << i;
            // The buffer has exactly one place for the terminator and is filled with question
            // marks, so a terminator that isn't written can't go unnoticed.
            std::vector<WCHAR> text(static_cast<std::size_t>(length) + 1, L'?');
            EXPECT_EQ(SendMessageW(box, m.getText, i, reinterpret_cast<LPARAM>(text.data())), length);
            EXPECT_EQ(std::wstring(text.data()), expected[i]);
        }
        // The A form measures and gives bytes of UTF-8.
        EXPECT_EQ(SendMessageA(box, m.getLength, 0, 0), 6);
        char ansi[16] = {};
        EXPECT_EQ(SendMessageA(box, m.getText, 2, reinterpret_cast<LPARAM>(ansi)), 10);
        EXPECT_STREQ(ansi, "\xf0\x9f\x98\x80 smile");
        // Starting at -1 searches from the first item. The match must ignore case for the
        // non-ASCII first letter as well.
        EXPECT_EQ(SendMessageW(box, m.findExact, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"\u00e4PFEL")), 1);
        // LB_ERR serves for the combo box too, since CB_ERR has the same value of -1.
        EXPECT_EQ(SendMessageW(box, m.getLength, 7, 0), LB_ERR);
        DestroyWindow(box);
    }
}

TEST(WideMenuItems, InsertMenuItemTakesTextOnlyFromTextItems) {
    HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(menu, MF_STRING, 1, L"last"));
    // A writable array is used because dwTypeData is not a pointer to const.
    WCHAR open[] = L"\u00d6&ffnen";
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE;
    info.wID = 7;
    info.fState = MFS_CHECKED;
    info.dwTypeData = open;
    ASSERT_TRUE(InsertMenuItemW(menu, 0, TRUE, &info));
    // Before the item with id 1, by command; a separator's data is no text.
    MENUITEMINFOA separator{};
    separator.cbSize = sizeof separator;
    separator.fMask = MIIM_TYPE | MIIM_ID;
    separator.fType = MFT_SEPARATOR;
    separator.wID = 8;
    // The value is no valid address, so an attempt to read it as text would most likely crash the
    // test rather than pass quietly.
    separator.dwTypeData = reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(0x1234));
    ASSERT_TRUE(InsertMenuItemA(menu, 1, FALSE, &separator));
    // A bitmap item's data is a bitmap handle, never read as text.
    MENUITEMINFOW bitmap{};
    bitmap.cbSize = sizeof bitmap;
    bitmap.fMask = MIIM_TYPE | MIIM_ID;
    bitmap.fType = MFT_BITMAP;
    bitmap.wID = 9;
    bitmap.dwTypeData = reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(0x5678));
    // Position 99 is past the end, and the item is appended there as the fourth.
    ASSERT_TRUE(InsertMenuItemW(menu, 99, TRUE, &bitmap));

    struct Case {
        UINT position;
        UINT id;
        const wchar_t* text;
    };
    const Case cases[] = {{0, 7, L"\u00d6&ffnen"}, {1, 8, L""}, {2, 1, L"last"}, {3, 9, L""}};
    ASSERT_EQ(GetMenuItemCount(menu), 4);
    for (const Case& c : cases) {
        EXPECT_EQ(GetMenuItemID(menu, static_cast<int>(c.position)), c.id);
        WCHAR text[16] = {};
        GetMenuStringW(menu, c.position, text, 16, MF_BYPOSITION);
        EXPECT_STREQ(text, c.text) << c.position;
    }
    EXPECT_EQ(GetMenuState(menu, 7, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(menu, 8, MF_BYCOMMAND) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    // No such item to insert before, and no description.
    EXPECT_FALSE(InsertMenuItemW(menu, 1234, FALSE, &info));
    EXPECT_FALSE(InsertMenuItemW(menu, 0, TRUE, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    DestroyMenu(menu);
}

// The size is in bytes and must include the terminator. Clipboard data has to be in movable
// memory, and the block belongs to the system once SetClipboardData succeeds, so the tests don't
// free it.
HGLOBAL BlockOf(const void* bytes, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

using WideClipboard = WindowTest;

TEST_F(WideClipboard, UnicodeTextAndTextReadWhatTheOtherPlaced) {
    const std::wstring wide = L"caf\u00e9 \U0001F600";
    const std::string ansi = "caf\xc3\xa9 \xf0\x9f\x98\x80";
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    ASSERT_TRUE(SetClipboardData(CF_UNICODETEXT, BlockOf(wide.c_str(), (wide.size() + 1) * sizeof(WCHAR))));
    // Only CF_UNICODETEXT was placed; the CF_TEXT form is offered as a conversion of it.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    HANDLE text = GetClipboardData(CF_TEXT);
    ASSERT_TRUE(text);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), ansi.c_str());
    GlobalUnlock(text);

    // The size 3 is two bytes of UTF-8 and the literal's terminator. The new text also replaces
    // what CF_UNICODETEXT gives, as the reading below shows: one character and its terminator.
    ASSERT_TRUE(SetClipboardData(CF_TEXT, BlockOf("\xc3\xbc", 3)));
    HANDLE unicode = GetClipboardData(CF_UNICODETEXT);
    ASSERT_TRUE(unicode);
    EXPECT_EQ(GlobalSize(unicode), 2 * sizeof(WCHAR));
    EXPECT_STREQ(static_cast<const WCHAR*>(GlobalLock(unicode)), L"\u00fc");
    GlobalUnlock(unicode);
    EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
    ASSERT_TRUE(CloseClipboard());
}

}  // namespace
}  // namespace gdisuite::user::testing
