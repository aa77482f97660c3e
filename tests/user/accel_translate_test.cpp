// TranslateAccelerator lets the menu's update handlers speak first: a command
// whose item is disabled is swallowed, one without an item is sent.
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

// Feeds hand-made key messages to TranslateAcceleratorA for a frame whose menu bar holds a single
// Edit popup with a grayed Undo item. Two accelerators are set up: one for that item and one for a
// command that no menu contains. The fixture empties the message log after creating the window, so
// what each test reads from it was caused by its own calls.
constexpr UINT kUndo = 57643;
constexpr UINT kNextPane = 57680;

class AcceleratorTranslate : public WindowTest {
protected:
    void SetUp() override {
        // The base set-up goes first, before any menu or window is made.
        WindowTest::SetUp();
        HMENU bar = CreateMenu();
        edit = CreatePopupMenu();
        AppendMenuA(edit, MF_STRING | MF_GRAYED, kUndo, "&Undo\tCtrl+Z");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
        frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, bar);
        ACCEL entries[] = {{FVIRTKEY | FALT, VK_BACK, kUndo}, {FVIRTKEY, VK_F6, kNextPane}};
        accel = CreateAcceleratorTableA(entries, 2);
        // Messages from creating the window are delivered before the log is cleared; cleared
        // earlier, it would pick them up again.
        Drain();
        MessageLog().clear();
    }
    void TearDown() override {
        DestroyAcceleratorTable(accel);
        WindowTest::TearDown();
    }

    // Bit 29 of lParam is the context code, which Win32 sets on a key message while Alt is held.
    MSG SysKey(UINT vk) { return MSG{frame, WM_SYSKEYDOWN, vk, LPARAM{1} << 29, 0, {}}; }

    // Keeps the whole wParam, so a test can check its high word too: 1 marks a command that came
    // from an accelerator.
    std::vector<WPARAM> Commands() {
        std::vector<WPARAM> ids;
        for (const auto& m : MessageLog())
            if (m.message == WM_COMMAND) ids.push_back(m.wParam);
        return ids;
    }

    HWND frame = nullptr;
    HMENU edit = nullptr;
    HACCEL accel = nullptr;
};

TEST_F(AcceleratorTranslate, DisabledItemSwallowsTheKeyAfterTheUpdateMessages) {
    MSG msg = SysKey(VK_BACK);
    // The result is 1 although no command is sent: the key counts as handled, and a message loop
    // must not dispatch it as well.
    EXPECT_EQ(TranslateAcceleratorA(frame, accel, &msg), 1);
    auto messages = OnlyThese(MessagesOf(frame), {WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND});
    EXPECT_EQ(messages, (std::vector<UINT>{WM_INITMENU, WM_INITMENUPOPUP}));
}

TEST_F(AcceleratorTranslate, ItemEnabledByTheUpdateHandlerSendsTheCommand) {
    // Runs inside TranslateAcceleratorA. The item's state is read only after WM_INITMENUPOPUP, so
    // enabling it here still takes effect for this very key.
    MessageHandler() = [this](HWND, UINT m, WPARAM wParam, LPARAM, LRESULT&) {
        if (m == WM_INITMENUPOPUP && reinterpret_cast<HMENU>(wParam) == edit) {
            EnableMenuItem(edit, kUndo, MF_BYCOMMAND | MF_ENABLED);
        }
        return false;
    };
    MSG msg = SysKey(VK_BACK);
    EXPECT_EQ(TranslateAcceleratorA(frame, accel, &msg), 1);
    EXPECT_EQ(Commands(), std::vector<WPARAM>{MAKEWPARAM(kUndo, 1)});
}

TEST_F(AcceleratorTranslate, CommandWithoutItemIsSentAndOtherKeysPass) {
    MSG f6{frame, WM_KEYDOWN, VK_F6, 0, 0, {}};
    EXPECT_EQ(TranslateAcceleratorA(frame, accel, &f6), 1);
    EXPECT_EQ(Commands(), std::vector<WPARAM>{MAKEWPARAM(kNextPane, 1)});
    MSG other{frame, WM_KEYDOWN, VK_F7, 0, 0, {}};
    EXPECT_EQ(TranslateAcceleratorA(frame, accel, &other), 0);
    // Same key as the Undo entry, but without Alt, so the FALT entry must not match.
    MSG backWithoutAlt{frame, WM_KEYDOWN, VK_BACK, 0, 0, {}};
    EXPECT_EQ(TranslateAcceleratorA(frame, accel, &backWithoutAlt), 0);
    EXPECT_EQ(Commands().size(), 1u);
    HACCEL stale = accel;
    DestroyAcceleratorTable(accel);
    EXPECT_EQ(TranslateAcceleratorA(frame, stale, &f6), 0);
    // Keeps TearDown from destroying the same handle a second time.
    accel = nullptr;
}

TEST_F(AcceleratorTranslate, AltReleasedAfterAnAcceleratorDoesNotSelectTheBar) {
    // Alt down, Alt+Backspace taken by the table, Alt up: no menu loop.
    DefWindowProcA(frame, WM_SYSKEYDOWN, VK_MENU, LPARAM{1} << 29);
    MSG msg = SysKey(VK_BACK);
    TranslateAcceleratorA(frame, accel, &msg);
    // If a menu loop did start, this would cancel it from within, so the test fails on the check
    // below instead of hanging.
    SetIdleHandler([this] { PostMessageA(frame, WM_CANCELMODE, 0, 0); });
    // Bits 31 and 30 mark a key being released that was down before; the low word is a repeat
    // count of 1.
    DefWindowProcA(frame, WM_SYSKEYUP, VK_MENU, static_cast<LPARAM>(0xC0000001u));
    // The handler captures this and must not outlive the test.
    SetIdleHandler(nullptr);
    EXPECT_TRUE(OnlyThese(MessagesOf(frame), {WM_ENTERMENULOOP}).empty());
}

}  // namespace
}  // namespace gdisuite::user::testing
