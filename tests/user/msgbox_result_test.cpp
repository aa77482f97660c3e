// Message boxes: the buttons of each type, what Enter, Escape and the close
// box give, the text in a Static control, the owner disabled while it runs.
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using display::Event;

enum class Action { Enter, Escape, Close };

// Zero can stand for a box that stays open because no standard button identifier is 0; the table
// test branches on it before it compares results.
struct Case {
    UINT type;
    Action action;
    int expected;  // 0: the box stays open
};

// MessageBoxA does not return until the box ends, so a test can act on the box only from an idle
// handler. That handler has to be in place before the call and removed after it.
class MessageBoxTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        owner = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 400);
        Drain();
    }

    // Matches the caption alone, whatever the window class, and gives null when no such window
    // exists; the tests use that null to show the box is gone.
    static HWND FindBox(const char* caption) { return FindWindowA(nullptr, caption); }

    // Feeds the action in through the driver, as if it came from the display, instead of posting a
    // window message. For Close the key code keeps its default of 0.
    void Inject(HWND box, Event::Kind kind, unsigned vk = 0) {
        Event e;
        e.kind = kind;
        e.window = NativeWindowOf(box);
        e.vk = vk;
        e.time_ms = m_driver->now_ms();
        m_driver->inject(e);
    }

    // Runs a box; at its first idle does `action`; if it is still open a few
    // idles later, records that and ends it with its No or Ignore button.
    int Run(UINT type, Action action, bool& stayedOpen) {
        int idles = 0;
        stayedOpen = false;
        SetIdleHandler([&] {
            HWND box = FindBox("Question");
            // Idles without a box are not counted, so the first counted idle is the first one at
            // which the box exists.
            if (!box) return;
            ++idles;
            if (idles == 1) {
                // Has to be read here: by the time MessageBoxA returns, the owner is expected to
                // be enabled again.
                ownerEnabledWhileOpen = IsWindowEnabled(owner);
                switch (action) {
                    case Action::Enter:
                        Inject(box, Event::Kind::KeyDown, VK_RETURN);
                        break;
                    case Action::Escape:
                        Inject(box, Event::Kind::KeyDown, VK_ESCAPE);
                        break;
                    case Action::Close:
                        Inject(box, Event::Kind::Close);
                        break;
                }
            } else if (idles == 5) {
                // An action that ends the box keeps the count from getting this far. With MB_YESNO
                // and Escape, idle 1 injects the key, idles 2 to 4 do nothing, and idle 5 records
                // the open box.
                stayedOpen = true;
                // Both commands are posted because the sets that stay open differ: MB_YESNO has a
                // No button, MB_ABORTRETRYIGNORE an Ignore button. The caller accepts either
                // result.
                PostMessageA(box, WM_COMMAND, IDNO, 0);
                PostMessageA(box, WM_COMMAND, IDIGNORE, 0);
            } else if (idles > 50) {
                // Last resort for a box that ignores both commands; otherwise MessageBoxA would
                // hold up the whole run.
                DestroyWindow(box);
            }
        });
        int result = MessageBoxA(owner, "Go on?", "Question", type);
        // The handler refers to locals of this call, so it must be gone before they are.
        SetIdleHandler(nullptr);
        return result;
    }

    HWND owner = nullptr;
    // Holds what the latest box's first idle saw. Starting at TRUE makes the check fail if no box
    // was ever seen.
    BOOL ownerEnabledWhileOpen = TRUE;
};

// Enter gives the default button, which MB_DEFBUTTON2 and MB_DEFBUTTON3 move. Escape and Close
// give Cancel where the set has one and OK where that is the sole button; sets with neither ignore
// them.
TEST_F(MessageBoxTest, EnterEscapeAndCloseGiveTheResultsOfEachButtonSet) {
    const Case cases[] = {
        {MB_OK, Action::Enter, IDOK},
        {MB_OK, Action::Escape, IDOK},
        {MB_OK, Action::Close, IDOK},
        {MB_OKCANCEL, Action::Enter, IDOK},
        {MB_OKCANCEL, Action::Escape, IDCANCEL},
        {MB_OKCANCEL, Action::Close, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON2, Action::Enter, IDCANCEL},
        {MB_YESNO, Action::Enter, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, Action::Enter, IDNO},
        {MB_YESNO, Action::Escape, 0},
        {MB_YESNO, Action::Close, 0},
        {MB_YESNOCANCEL, Action::Enter, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, Action::Enter, IDCANCEL},
        {MB_YESNOCANCEL, Action::Escape, IDCANCEL},
        {MB_RETRYCANCEL, Action::Enter, IDRETRY},
        {MB_RETRYCANCEL, Action::Escape, IDCANCEL},
        {MB_ABORTRETRYIGNORE, Action::Enter, IDABORT},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, Action::Enter, IDRETRY},
        {MB_ABORTRETRYIGNORE, Action::Escape, 0},
        {MB_CANCELTRYCONTINUE, Action::Enter, IDCANCEL},
        {MB_CANCELTRYCONTINUE | MB_DEFBUTTON2, Action::Enter, IDTRYAGAIN},
        {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, Action::Enter, IDCONTINUE},
        {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, Action::Escape, IDCANCEL},
        {MB_CANCELTRYCONTINUE, Action::Close, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " action " << static_cast<int>(c.action));
        bool stayed = false;
        int result = Run(c.type, c.action, stayed);
        if (c.expected == 0) {
            EXPECT_TRUE(stayed);
            EXPECT_TRUE(result == IDNO || result == IDIGNORE) << result;
        } else {
            EXPECT_FALSE(stayed);
            EXPECT_EQ(result, c.expected);
        }
        EXPECT_FALSE(ownerEnabledWhileOpen);
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_EQ(FindBox("Question"), nullptr);
    }
}

// The button set is the low four bits of the type, and the known sets run from 0 to 6. The third
// value adds icon bits to show that they do not change the outcome.
TEST_F(MessageBoxTest, AnUnknownButtonSetFailsWithoutABox) {
    for (UINT type : {7u, 0xFu, static_cast<UINT>(0xE | MB_ICONQUESTION)}) {
        SCOPED_TRACE(type);
        bool opened = false;
        SetIdleHandler([&] {
            // A box that opens by mistake is destroyed, so the test fails on the flag instead of
            // hanging.
            if (HWND box = FindBox("Question")) {
                opened = true;
                DestroyWindow(box);
            }
        });
        // The round before leaves the same error code behind, so without this reset a call that
        // sets none would pass.
        SetLastError(0);
        EXPECT_EQ(MessageBoxA(owner, "Go on?", "Question", type), 0);
        SetIdleHandler(nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MSGBOX_STYLE));
        EXPECT_FALSE(opened);
    }
}

TEST_F(MessageBoxTest, TextButtonsIconAndPlace) {
    struct Seen {
        std::string text;
        std::string staticClass;
        std::vector<int> buttons;
        bool hasIcon = false;
        RECT box{};
        std::string caption;
    } seen;
    SetIdleHandler([&] {
        // The caption is null in this test, so the box cannot be looked up by a known title; the
        // active window is taken unless it is the owner.
        HWND box = GetActiveWindow();
        if (!box || box == owner) return;
        char buffer[128] = {};
        HWND text = GetDlgItem(box, 0xFFFF) ? GetDlgItem(box, 0xFFFF) : GetDlgItem(box, -1);
        GetWindowTextA(text, buffer, sizeof buffer);
        seen.text = buffer;
        GetClassNameA(text, buffer, sizeof buffer);
        seen.staticClass = buffer;
        // Appends at every idle that sees the box, so the exact comparison below also needs the
        // posted Yes to end it before the next idle. The order is that of this list, not of the
        // screen.
        for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO})
            if (GetDlgItem(box, id)) seen.buttons.push_back(id);
        seen.hasIcon = GetDlgItem(box, 20) != nullptr;
        GetWindowRect(box, &seen.box);
        GetWindowTextA(box, buffer, sizeof buffer);
        seen.caption = buffer;
        PostMessageA(box, WM_COMMAND, IDYES, 0);
    });
    int result = MessageBoxA(owner, "Save the picture?", nullptr, MB_YESNOCANCEL | MB_ICONQUESTION);
    SetIdleHandler(nullptr);
    EXPECT_EQ(result, IDYES);
    EXPECT_EQ(seen.text, "Save the picture?");
    EXPECT_STRCASEEQ(seen.staticClass.c_str(), "Static");
    EXPECT_EQ(seen.buttons, (std::vector<int>{IDCANCEL, IDYES, IDNO}));
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_EQ(seen.caption, "Error");
    RECT o;
    GetWindowRect(owner, &o);
    // The sum of two opposite edges is twice the centre, so no division is needed, and 1 allows
    // for half a pixel. An owner from 0 to 500 and a box from 149 to 350 give 500 and 499.
    EXPECT_LE(std::abs((seen.box.left + seen.box.right) - (o.left + o.right)), 1);
    EXPECT_LE(std::abs((seen.box.top + seen.box.bottom) - (o.top + o.bottom)), 1);
}

TEST_F(MessageBoxTest, LongTextWrapsWithinFiveEighthsOfTheScreen) {
    std::string text;
    // The text has no line breaks, so any second line comes from the box's own wrapping.
    for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
    RECT box{}, label{};
    SetIdleHandler([&] {
        HWND b = GetActiveWindow();
        if (!b || b == owner) return;
        GetWindowRect(b, &box);
        GetWindowRect(GetWindow(b, GW_CHILD), &label);
        PostMessageA(b, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(MessageBoxA(owner, text.c_str(), "Long", MB_OK), IDOK);
    SetIdleHandler(nullptr);
    int screen = GetSystemMetrics(SM_CXSCREEN);
    // On a screen 1024 pixels wide the label may take up to 640 and must take more than 256, so
    // wrapping into a needlessly narrow column fails too.
    EXPECT_LE(label.right - label.left, screen * 5 / 8);
    EXPECT_GT(label.right - label.left, screen / 4);
    // Several lines: taller than one line of the 13-pixel font.
    EXPECT_GT(label.bottom - label.top, 13);
    EXPECT_LE(box.right - box.left, screen * 5 / 8 + 2 * GetSystemMetrics(SM_CXDLGFRAME) + 2);
}

}  // namespace
}  // namespace gdisuite::user::testing
