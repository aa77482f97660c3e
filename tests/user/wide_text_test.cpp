// The W forms: WCHAR (wchar_t) text through windows, messages, menus, text
// output and formatting, and the A forms' code page (UTF-8) beside them.
#include <cstring>
#include <cwchar>
#include <string>

#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using WideText = WindowTest;

// Checks that text keeps its characters as it passes between the W and A calls, through captions,
// menus, text extents, wsprintfW and the two code page conversions. WideProc copies each name and
// text it is handed into two function-local statics, and the first test reads them back to see
// what the procedure itself received. They keep their last value from one test to the next, so
// they tell something only right after the call that sets them. The last two tests need no window
// and do without the fixture.
std::wstring& SeenCreateName() {
    static std::wstring name;
    return name;
}

std::wstring& SeenSetText() {
    static std::wstring text;
    return text;
}

// Copies the strings while the message is being handled, since the pointers belong to the sender.
// Assigning to a std::wstring needs a non-null pointer, so windows of this class must be created
// with a name. Both messages still go on to DefWindowProcW, which keeps the text and lets creation
// continue.
LRESULT CALLBACK WideProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) SeenCreateName() = reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpszName;
    if (msg == WM_SETTEXT) SeenSetText() = reinterpret_cast<LPCWSTR>(lParam);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LPCWSTR WideTextClass() {
    return WideClass(L"UserTestWide", WideProc);
}

TEST_F(WideText, AWideWindowGetsWideTextAndShowsItAsUtf8) {
    HWND hwnd = CreateWindowExW(0, WideTextClass(), L"caf\u00e9 \u00fc", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                                100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    EXPECT_EQ(SeenCreateName(), L"caf\u00e9 \u00fc");
    // The caption the display shows is the A form: UTF-8.
    const display::HeadlessWindow* native = m_driver->window(NativeWindowOf(hwnd));
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->desc.title, "caf\xc3\xa9 \xc3\xbc");

    // The A call reaches a W procedure, so the six UTF-8 bytes must already be two wide characters
    // when WM_SETTEXT arrives.
    EXPECT_TRUE(SetWindowTextA(hwnd, "\xe6\x97\xa5\xe6\x9c\xac"));
    EXPECT_EQ(SeenSetText(), L"\u65e5\u672c");
    WCHAR wide[16] = {};
    EXPECT_EQ(GetWindowTextW(hwnd, wide, 16), 2);
    EXPECT_STREQ(wide, L"\u65e5\u672c");
    EXPECT_EQ(GetWindowTextLengthW(hwnd), 2);
    char ansi[16] = {};
    EXPECT_EQ(GetWindowTextA(hwnd, ansi, sizeof ansi), 6);
    EXPECT_STREQ(ansi, "\xe6\x97\xa5\xe6\x9c\xac");
    // A buffer too small takes what fits, terminated, and never half a character.
    EXPECT_EQ(GetWindowTextA(hwnd, ansi, 5), 3);
    // Five bytes leave four beside the terminator. The first character takes three, the second
    // needs three more, so the copy stops at three.
    EXPECT_STREQ(ansi, "\xe6\x97\xa5");
    // The W size counts characters, not bytes: two leave room for one and the terminator.
    EXPECT_EQ(GetWindowTextW(hwnd, wide, 2), 1);
    EXPECT_STREQ(wide, L"\u65e5");
}

TEST_F(WideText, AnAnsiWindowTakesWideTextConverted) {
    HWND hwnd = CreateTopLevel(WS_OVERLAPPEDWINDOW, 200, 100);
    ASSERT_TRUE(hwnd);
    EXPECT_TRUE(SetWindowTextW(hwnd, L"\u00c5ngstr\u00f6m"));
    char ansi[32] = {};
    GetWindowTextA(hwnd, ansi, sizeof ansi);
    EXPECT_STREQ(ansi, "\xc3\x85ngstr\xc3\xb6m");
    EXPECT_EQ(GetWindowTextLengthW(hwnd), 8);
    // Six of the eight characters take one byte and two take two: 6 + 2 * 2 = 10.
    EXPECT_EQ(GetWindowTextLengthA(hwnd), 10);
    WCHAR wide[32] = {};
    EXPECT_EQ(SendMessageW(hwnd, WM_GETTEXT, 32, reinterpret_cast<LPARAM>(wide)), 8);
    EXPECT_STREQ(wide, L"\u00c5ngstr\u00f6m");
}

TEST_F(WideText, MenuItemsKeepTheirWideText) {
    HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(menu, MF_STRING, 7, L"&\u00d6ffnen"));
    ASSERT_TRUE(AppendMenuW(menu, MF_SEPARATOR, 0, nullptr));
    char ansi[32] = {};
    EXPECT_EQ(GetMenuStringA(menu, 7, ansi, sizeof ansi, MF_BYCOMMAND), 8);
    // The literal is split because a hex escape runs on over every hex digit after it, and would
    // swallow the two f's.
    EXPECT_STREQ(ansi,
                 "&\xc3\x96"
                 "ffnen");
    WCHAR wide[32] = {};
    EXPECT_EQ(GetMenuStringW(menu, 7, wide, 32, MF_BYCOMMAND), 7);
    EXPECT_STREQ(wide, L"&\u00d6ffnen");
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING | MIIM_ID;
    info.dwTypeData = wide;
    // On the way in cch is the room in the buffer; the call replaces it with the length of the
    // text, so it must be set again before any reuse.
    info.cch = 32;
    // TRUE makes the 0 a position; the item's identifier, 7, comes back in wID.
    ASSERT_TRUE(GetMenuItemInfoW(menu, 0, TRUE, &info));
    EXPECT_EQ(info.wID, 7u);
    EXPECT_EQ(info.cch, 7u);
    EXPECT_EQ(GetMenuItemCount(menu), 2);
    DestroyMenu(menu);
}

TEST_F(WideText, WideAndUtf8TextMeasureTheSame) {
    HDC dc = GetDC(nullptr);
    ASSERT_TRUE(dc);
    SIZE wide{}, ansi{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc, L"caf\u00e9", 4, &wide));
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "caf\xc3\xa9", 5, &ansi));
    EXPECT_EQ(wide.cx, ansi.cx);
    EXPECT_GT(wide.cx, 0);
    SIZE e{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc, L"\u00e9", 1, &e));
    SIZE caf{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc, L"caf", 3, &caf));
    // The sum holds only if the two bytes of the last letter are measured as one character.
    EXPECT_EQ(ansi.cx, caf.cx + e.cx);
    ReleaseDC(nullptr, dc);
}

TEST(WideFormat, WsprintfWTakesWideStringsForPercentS) {
    WCHAR out[64];
    EXPECT_EQ(wsprintfW(out, L"%s=%d", L"\u00e9t\u00e9", 42), 6);
    EXPECT_STREQ(out, L"\u00e9t\u00e9=42");
    // In the W form %s takes a wide string and %S a narrow one, while %hs and %ls name the width
    // outright. %5s pads on the left, so two letters get three spaces.
    wsprintfW(out, L"[%S|%c|%5s]", "narrow", L'\u00fc', L"ab");
    EXPECT_STREQ(out, L"[narrow|\u00fc|   ab]");
    wsprintfW(out, L"%hs %ls %x", "a", L"b", 255);
    EXPECT_STREQ(out, L"a b ff");
}

TEST(CodePages, TheAnsiCodePageIsUtf8) {
    EXPECT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
    struct Case {
        UINT codePage;
        const char* bytes;
        const wchar_t* wide;
    };
    const Case cases[] = {
        {CP_ACP, "caf\xc3\xa9 \xc3\xbc.txt", L"caf\u00e9 \u00fc.txt"},
        {CP_UTF8, "\xf0\x9f\x98\x80", L"\U0001F600"},
        {1252, "caf\xe9 \x80", L"caf\u00e9 \u20ac"},
    };
    for (const Case& c : cases) {
        WCHAR wide[32] = {};
        // A length of -1 converts the terminator too, hence one more than wcslen in the expected
        // count.
        const int n = MultiByteToWideChar(c.codePage, 0, c.bytes, -1, wide, 32);
        EXPECT_EQ(n, static_cast<int>(std::wcslen(c.wide)) + 1) << c.bytes;
        EXPECT_STREQ(wide, c.wide);
        char back[32] = {};
        EXPECT_EQ(WideCharToMultiByte(c.codePage, 0, c.wide, -1, back, 32, nullptr, nullptr),
                  static_cast<int>(std::strlen(c.bytes)) + 1);
        EXPECT_STREQ(back, c.bytes);
    }
    // Sizes alone, a buffer too small, and a malformed sequence refused when asked.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xc3\xa9", 2, nullptr, 0), 1);
    WCHAR one[1];
    // An explicit length adds no terminator, so "ab" needs two places and the one offered is too
    // few. The 0 alone does not say why, so the last error is checked as well.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "ab", 2, one, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    // The byte 0xFF occurs nowhere in valid UTF-8; the flag turns it into a failure even when only
    // the size is asked for.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xff", 2, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    EXPECT_EQ(MultiByteToWideChar(42, 0, "a", 1, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
}  // namespace gdisuite::user::testing
