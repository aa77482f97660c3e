// Typed text: the script's `type` command gives a W window each character as
// one WM_CHAR with its code point, and an A window its UTF-8 bytes, whichever
// form of message loop reads them.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "user/automation/automation.h"
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

// Runs a typing script against W and A windows under W and A message loops, then looks closely at
// how a peek splits one character into bytes. Both window procedures go through Typing, which puts
// the wParam of each WM_CHAR into the one list that Typed holds, so a case has to clear that list
// before its window gets any input. The automation object does its work from the idle handler
// while the test's own loop fetches and dispatches. The second test reads the queue directly and
// never dispatches, so it leaves the list alone.
std::vector<WPARAM>& Typed() {
    static std::vector<WPARAM> typed;
    return typed;
}

// Takes the default procedure as a parameter so that both forms record in the same way. WM_CHAR
// ends here with 0; everything else must go on, or creation and closing would not work.
template <class DefProc>
LRESULT Typing(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, DefProc defProc) {
    if (msg == WM_CHAR) {
        Typed().push_back(wParam);
        return 0;
    }
    return defProc(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK WideTypingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return Typing(hwnd, msg, wParam, lParam, DefWindowProcW);
}

LRESULT CALLBACK AnsiTypingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return Typing(hwnd, msg, wParam, lParam, DefWindowProcA);
}

// The form of the window follows from the call that registers its class, so each form has a class
// name and a procedure of its own.
HWND MakeWindow(bool wide) {
    if (wide) {
        return CreateWindowExW(0, WideClass(L"WideTypingTest", WideTypingProc), L"typing",
                               WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    }
    WNDCLASSA wc{};
    wc.lpfnWndProc = AnsiTypingProc;
    wc.lpszClassName = "AnsiTypingTest";
    RegisterClassA(&wc);  // fails harmlessly when a case before registered it
    return CreateWindowExA(0, wc.lpszClassName, "typing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                           nullptr, nullptr, nullptr);
}

class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the name it chose over the X's in the string itself, so on success
        // pattern is the folder's path. On failure the path stays empty, which the test checks
        // before using it.
        std::string pattern = (std::filesystem::temp_directory_path() / "wide-typing-XXXXXX").string();
        m_path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code reports a failed removal instead of throwing, which a
        // destructor must not do.
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

using WideTyping = WindowTest;

TEST_F(WideTyping, TypedCharactersReachEachFormOfWindowAsItsFormSays) {
    const std::vector<WPARAM> whole{0xE9, 0x1F600, 'a'};
    // The UTF-8 form of the same three characters: two bytes, four bytes and one.
    const std::vector<WPARAM> bytes{0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80, 'a'};
    struct Case {
        bool wideWindow;
        bool wideLoop;
        // A reference to one of the two vectors above, which must therefore outlive the cases.
        const std::vector<WPARAM>& expected;
    };
    const Case cases[] = {
        {true, true, whole},
        {true, false, whole},
        {false, false, bytes},
        {false, true, bytes},
    };
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string script = folder.path() + "/type.txt";
    // The temporary stream closes at the end of the statement, so the script is fully written
    // before Create is given its path. The literal is split to keep the final a out of the hex
    // escape.
    std::ofstream(script) << "type \xc3\xa9\xf0\x9f\x98\x80"
                             "a\n";
    for (const Case& c : cases) {
        Typed().clear();
        HWND hwnd = MakeWindow(c.wideWindow);
        ASSERT_TRUE(hwnd);
        SetFocus(hwnd);
        std::string error;
        auto run = automation::Automation::Create({"typing", script, "", false}, error);
        ASSERT_TRUE(run) << error;
        // The handler holds a reference to run, a local of this turn of the loop, so it has to be
        // taken out again before run goes.
        SetIdleHandler([&run] { run->OnIdle(); });
        // The script types, then closes the main window and posts WM_QUIT.
        MSG msg{};
        // The limit makes a script that never quits fail the WM_QUIT check below instead of
        // hanging the test. PeekMessage does not wait, so turns without a message count too.
        for (int i = 0; i < 500; ++i) {
            const BOOL got = c.wideLoop ? PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)
                                        : PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
            if (!got) continue;
            if (msg.message == WM_QUIT) break;
            TranslateMessage(&msg);
            if (c.wideLoop) {
                DispatchMessageW(&msg);
            } else {
                DispatchMessageA(&msg);
            }
        }
        SetIdleHandler(nullptr);
        EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
        EXPECT_EQ(Typed(), c.expected) << "wide window " << c.wideWindow << ", wide loop " << c.wideLoop;
        // The script normally closes the window; this covers a run that ended early, so that the
        // next case starts without it.
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
}

TEST_F(WideTyping, APeekThatLeavesTheMessageGivesTheSameFirstByteAgain) {
    HWND hwnd = MakeWindow(false);
    ASSERT_TRUE(hwnd);
    Drain();
    PostMessageW(hwnd, WM_CHAR, 0xE9, 1);
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, hwnd, WM_CHAR, WM_CHAR, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 0xC3u);
    // No byte has been taken yet, so the W form still sees the whole character after the A peek.
    ASSERT_TRUE(PeekMessageW(&msg, hwnd, WM_CHAR, WM_CHAR, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 0xE9u);
    ASSERT_TRUE(PeekMessageA(&msg, hwnd, WM_CHAR, WM_CHAR, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0xC3u);
    // The rest of the character is still there, for either form.
    ASSERT_TRUE(PeekMessageW(&msg, hwnd, WM_CHAR, WM_CHAR, PM_NOREMOVE));
    // The first byte is gone and the character can no longer be given whole, so the W form gets
    // the remaining byte's value.
    EXPECT_EQ(msg.wParam, 0xA9u);
    ASSERT_TRUE(PeekMessageA(&msg, hwnd, WM_CHAR, WM_CHAR, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0xA9u);
    EXPECT_FALSE(PeekMessageA(&msg, hwnd, WM_CHAR, WM_CHAR, PM_REMOVE));
    // A byte that starts no character reads as its Windows-1252 one.
    PostMessageA(hwnd, WM_CHAR, 0x80, 1);
    ASSERT_TRUE(PeekMessageW(&msg, hwnd, WM_CHAR, WM_CHAR, PM_REMOVE));
    // 0x80 can only continue a UTF-8 sequence; in Windows-1252 it is the euro sign, U+20AC.
    EXPECT_EQ(msg.wParam, 0x20ACu);
    DestroyWindow(hwnd);
}

}  // namespace
}  // namespace gdisuite::user::testing
