// Subclassing across the forms: GetWindowLongPtr and SetWindowLongPtr of the
// window procedure in the A and W forms, and CallWindowProc converting the
// messages for the procedure it calls.
#include <string>
#include <vector>

#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

// Installs window procedures of one form over windows of the other and checks that text and
// characters are converted at each crossing. The recording procedures store what they see in one
// static record and pass the message on, either to the procedure they replaced or to the default
// handling. The replaced procedure sits in a second static, which a test must set from the result
// of SetWindowLongPtr, because the subclass procedures call through it. The tests also check that
// a window counts as Unicode according to its current procedure, and that putting the old value
// back restores the former state.
struct Seen {
    std::wstring wideText;  // WM_SETTEXT as a W procedure saw it
    std::string ansiText;   // as an A procedure saw it
    std::vector<WPARAM> wideChars;
    std::vector<WPARAM> ansiChars;
};

Seen& Record() {
    static Seen seen;
    return seen;
}

WNDPROC& Previous() {
    static WNDPROC previous;
    return previous;
}

LRESULT CALLBACK WideSubclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SETTEXT) Record().wideText = reinterpret_cast<LPCWSTR>(lParam);
    if (msg == WM_CHAR) Record().wideChars.push_back(wParam);
    // The message goes on in the W form, and CallWindowProcW converts it if the procedure behind
    // Previous() is an A one. The chain thus needs no conversion here.
    return CallWindowProcW(Previous(), hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK AnsiSubclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SETTEXT) Record().ansiText = reinterpret_cast<LPCSTR>(lParam);
    if (msg == WM_CHAR) Record().ansiChars.push_back(wParam);
    return CallWindowProcA(Previous(), hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK WideWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SETTEXT) Record().wideText = reinterpret_cast<LPCWSTR>(lParam);
    if (msg == WM_CHAR) Record().wideChars.push_back(wParam);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LPCWSTR SubclassedClass() {
    return WideClass(L"WideSubclassTest", WideWindowProc);
}

class WideSubclassing : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The static record outlives a test, so leftover characters would break the exact
        // comparisons of the next one.
        Record() = Seen{};
    }
};

TEST_F(WideSubclassing, AWideSubclassOfAnAnsiEditGetsWideTextAndPassesItOn) {
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 100);
    HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 20, top, nullptr, nullptr, nullptr);
    ASSERT_TRUE(edit);
    EXPECT_FALSE(IsWindowUnicode(edit));
    // The A procedure's value is kept to prove at the end that the original was restored, not a
    // wrapper around it.
    const LONG_PTR ansiProc = GetWindowLongPtrA(edit, GWLP_WNDPROC);
    // The W caller sees the A procedure as a value for CallWindowProcW only.
    const LONG_PTR seenByWide = GetWindowLongPtrW(edit, GWLP_WNDPROC);
    EXPECT_NE(seenByWide, ansiProc);
    Previous() =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WideSubclass)));
    // Replacing the procedure returns the same value that reading it in the W form gave before.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(Previous()), seenByWide);
    EXPECT_TRUE(IsWindowUnicode(edit));
    EXPECT_EQ(GetWindowLongPtrW(edit, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&WideSubclass));

    ASSERT_TRUE(SetWindowTextA(edit,
                               "\xc3\xbc"
                               "ber"));
    EXPECT_EQ(Record().wideText,
              L"\u00fc"
              L"ber");
    char ansi[16] = {};
    // The text is 4 characters but 5 bytes. It went from the A caller to the W subclass and on to
    // the A edit, and reads back unchanged.
    EXPECT_EQ(GetWindowTextA(edit, ansi, sizeof ansi), 5);
    EXPECT_STREQ(ansi,
                 "\xc3\xbc"
                 "ber");
    // The first byte alone gives the W subclass nothing to record; the second completes the
    // character, which arrives once as 0xE9.
    SendMessageA(edit, WM_CHAR, 0xC3, 1);
    SendMessageA(edit, WM_CHAR, 0xA9, 1);
    EXPECT_EQ(Record().wideChars, (std::vector<WPARAM>{0xE9}));
    // Four characters from the text set above plus the one just typed.
    EXPECT_EQ(GetWindowTextLengthW(edit), 5);  // the edit took the character whole

    // Putting the old value back restores the A procedure itself.
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Previous()));
    EXPECT_FALSE(IsWindowUnicode(edit));
    EXPECT_EQ(GetWindowLongPtrA(edit, GWLP_WNDPROC), ansiProc);
}

TEST_F(WideSubclassing, AnAnsiSubclassOfAWideWindowGetsUtf8AndPassesItOn) {
    // This window starts with a W procedure, the reverse of the edit in the test before.
    HWND hwnd = CreateWindowExW(0, SubclassedClass(), L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    EXPECT_TRUE(IsWindowUnicode(hwnd));
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&WideWindowProc));
    EXPECT_NE(GetWindowLongPtrA(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&WideWindowProc));
    Previous() =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnsiSubclass)));
    EXPECT_FALSE(IsWindowUnicode(hwnd));

    // The text is converted twice: to UTF-8 for the subclass, then back by CallWindowProcA for the
    // window's own procedure. Both records are checked, so a loss on either leg shows.
    ASSERT_TRUE(SetWindowTextW(hwnd, L"\u65e5\U0001F600"));
    EXPECT_EQ(Record().ansiText, "\xe6\x97\xa5\xf0\x9f\x98\x80");
    EXPECT_EQ(Record().wideText, L"\u65e5\U0001F600");
    // One character becomes four byte messages for the A subclass. Passed on one by one, they are
    // joined again, and the W procedure records a single 0x1F600.
    SendMessageW(hwnd, WM_CHAR, 0x1F600, 1);
    EXPECT_EQ(Record().ansiChars, (std::vector<WPARAM>{0xF0, 0x9F, 0x98, 0x80}));
    EXPECT_EQ(Record().wideChars, (std::vector<WPARAM>{0x1F600}));
    WCHAR wide[8] = {};
    EXPECT_EQ(GetWindowTextW(hwnd, wide, 8), 2);
    EXPECT_STREQ(wide, L"\u65e5\U0001F600");

    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Previous()));
    EXPECT_TRUE(IsWindowUnicode(hwnd));
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&WideWindowProc));
    DestroyWindow(hwnd);
}

TEST_F(WideSubclassing, CallWindowProcConvertsForTheProcedureItCalls) {
    HWND hwnd = CreateWindowExW(0, SubclassedClass(), L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_TRUE(hwnd);
    struct Case {
        bool ansiCaller;
        LONG_PTR value;  // the window's procedure as that caller got it
    };
    // The A values differ from the real address of the W procedure, the W values are that address.
    // CallWindowProc must reach the same procedure from either, whether the value came from the
    // window or from its class.
    const Case cases[] = {
        {true, GetWindowLongPtrA(hwnd, GWLP_WNDPROC)},
        {true, static_cast<LONG_PTR>(GetClassLongPtrA(hwnd, GCLP_WNDPROC))},
        {false, GetWindowLongPtrW(hwnd, GWLP_WNDPROC)},
        {false, static_cast<LONG_PTR>(GetClassLongPtrW(hwnd, GCLP_WNDPROC))},
    };
    for (const Case& c : cases) {
        // A fresh record per case keeps one case from passing on the text an earlier one left.
        Record() = Seen{};
        auto proc = reinterpret_cast<WNDPROC>(c.value);
        if (c.ansiCaller) {
            CallWindowProcA(proc, hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("\xc3\xa9t\xc3\xa9"));
            char ansi[16] = {};
            // The result is in the caller's form: 2 + 1 + 2 = 5 bytes for three characters.
            EXPECT_EQ(CallWindowProcA(proc, hwnd, WM_GETTEXT, sizeof ansi, reinterpret_cast<LPARAM>(ansi)), 5);
            EXPECT_STREQ(ansi, "\xc3\xa9t\xc3\xa9");
        } else {
            CallWindowProcW(proc, hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"\u00e9t\u00e9"));
        }
        EXPECT_EQ(Record().wideText, L"\u00e9t\u00e9") << c.ansiCaller;
    }
    WNDCLASSW info{};
    ASSERT_TRUE(GetClassInfoW(nullptr, SubclassedClass(), &info));
    EXPECT_EQ(info.lpfnWndProc, &WideWindowProc);
    // Each class keeps names of its own for the W form.
    WNDCLASSW edit{};
    ASSERT_TRUE(GetClassInfoW(nullptr, L"Edit", &edit));
    // Both names are read after the second query, so the first result must not have been
    // overwritten by it.
    EXPECT_STREQ(edit.lpszClassName, L"Edit");
    EXPECT_STREQ(info.lpszClassName, L"WideSubclassTest");
    WNDCLASSA ansiInfo{};
    ASSERT_TRUE(GetClassInfoA(nullptr, "WideSubclassTest", &ansiInfo));
    // An A caller gets a value other than the address here too, since the class procedure takes W
    // messages.
    EXPECT_NE(ansiInfo.lpfnWndProc, &WideWindowProc);
    DestroyWindow(hwnd);
}

TEST_F(WideSubclassing, DefWindowProcWConvertsForAnAnsiWindow) {
    HWND hwnd = CreateTopLevel(WS_OVERLAPPEDWINDOW, 200, 100);
    ASSERT_TRUE(DefWindowProcW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"\u00c5ngstr\u00f6m")));
    char ansi[32] = {};
    GetWindowTextA(hwnd, ansi, sizeof ansi);
    EXPECT_STREQ(ansi, "\xc3\x85ngstr\xc3\xb6m");
    // The length is 8 characters, although the same text takes 10 bytes in UTF-8 because two of
    // its letters need 2 bytes each.
    EXPECT_EQ(DefWindowProcW(hwnd, WM_GETTEXTLENGTH, 0, 0), 8);
}

}  // namespace
}  // namespace gdisuite::user::testing
