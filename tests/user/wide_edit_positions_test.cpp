// Positions in the edit messages count characters for W callers and bytes of
// the UTF-8 text for A callers: "é" takes 2 bytes, U+1F600 takes 4.
#include <gtest/gtest.h>
#include <windows.h>

#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

class WideEditPositions : public WindowTest {
protected:
    HWND Edit(const wchar_t* text, DWORD style) {
        HWND parent = CreateWindowExA(0, PlainClass(), "parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                      nullptr, nullptr);
        return CreateWindowExW(0, L"EDIT", text, WS_CHILD | WS_VISIBLE | style, 5, 5, 250, 120, parent, nullptr,
                               nullptr, nullptr);
    }
};

TEST_F(WideEditPositions, TheSelectionCountsCharactersForWAndBytesForA) {
    HWND edit = Edit(L"\u00e9\U0001F600abc", 0);
    ASSERT_NE(edit, nullptr);
    SendMessageW(edit, EM_SETSEL, 1, 2);  // the U+1F600
    DWORD start = 0;
    DWORD end = 0;
    EXPECT_EQ(SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end)),
              MAKELONG(1, 2));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 2u);
    EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), MAKELONG(2, 6));
    // A selection set in bytes reads back in characters, and -1 still means the end.
    SendMessageA(edit, EM_SETSEL, 6, -1);
    EXPECT_EQ(SendMessageW(edit, EM_GETSEL, 0, 0), MAKELONG(2, 5));
    // The replaced selection is where the W caller counted it.
    SendMessageW(edit, EM_SETSEL, 0, 1);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"\u00fc\u00fc"));
    wchar_t text[16] = {};
    GetWindowTextW(edit, text, 16);
    EXPECT_STREQ(text, L"\u00fc\u00fc\U0001F600abc");
}

TEST_F(WideEditPositions, LineMessagesCountCharactersForW) {
    HWND edit = Edit(L"\u00e9\u00e9\r\n\U0001F600x\r\nlast", ES_MULTILINE);
    ASSERT_NE(edit, nullptr);
    struct Row {
        UINT msg;
        WPARAM wParam;
        LRESULT wide;
        WPARAM ansiWParam;
        LRESULT ansi;
    };
    const Row rows[] = {
        {EM_LINEINDEX, 1, 4, 1, 6},     {EM_LINEINDEX, 2, 8, 2, 13},    {EM_LINEINDEX, 3, -1, 3, -1},
        {EM_LINELENGTH, 0, 2, 0, 4},    {EM_LINELENGTH, 5, 2, 10, 5},   {EM_LINELENGTH, 9, 4, 14, 4},
        {EM_LINEFROMCHAR, 5, 1, 10, 1}, {EM_LINEFROMCHAR, 8, 2, 13, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "message " << row.msg << " of " << row.wParam);
        EXPECT_EQ(SendMessageW(edit, row.msg, row.wParam, 0), row.wide);
        EXPECT_EQ(SendMessageA(edit, row.msg, row.ansiWParam, 0), row.ansi);
    }
    // A character's place is the same whichever form names it, and comes back as its index.
    const LRESULT wide = SendMessageW(edit, EM_POSFROMCHAR, 5, 0);
    EXPECT_EQ(wide, SendMessageA(edit, EM_POSFROMCHAR, 10, 0));
    EXPECT_EQ(LOWORD(SendMessageW(edit, EM_CHARFROMPOS, 0, wide)), 5);
    EXPECT_EQ(LOWORD(SendMessageA(edit, EM_CHARFROMPOS, 0, wide)), 10);
}

TEST_F(WideEditPositions, AWSubclassSeesCharactersOfAnACaller) {
    HWND edit = Edit(L"\u00e9\u00e9abc", 0);
    ASSERT_NE(edit, nullptr);
    static WNDPROC old = nullptr;
    static std::vector<std::pair<WPARAM, LPARAM>> seen;
    seen.clear();
    old = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
            if (msg == EM_SETSEL) seen.emplace_back(wParam, lParam);
            return CallWindowProcW(old, hwnd, msg, wParam, lParam);
        })));
    SendMessageA(edit, EM_SETSEL, 2, 4);  // bytes: the second "é"
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::pair<WPARAM, LPARAM>{1, 2}));
    EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), MAKELONG(2, 4));
    EXPECT_EQ(SendMessageW(edit, EM_GETSEL, 0, 0), MAKELONG(1, 2));
}

}  // namespace
}  // namespace gdisuite::user::testing
