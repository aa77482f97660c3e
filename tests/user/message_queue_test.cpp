// Posted messages, filters, WM_QUIT, timers on the driver's clock, the idle point and TranslateMessage.
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using MessageQueue = WindowTest;

TEST_F(MessageQueue, PostedMessagesComeInOrderAndFiltersSelect) {
    HWND a = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 100);
    HWND b = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 100);
    // Clears what creating the windows left in the queue, so the checks below see just the
    // messages posted here.
    Drain();
    PostMessageA(a, WM_USER + 1, 1, 0);
    PostMessageA(b, WM_USER + 2, 2, 0);
    PostMessageA(a, WM_USER + 3, 3, 0);
    MSG msg;
    // PM_NOREMOVE leaves the message in the queue, which is why it turns up again as the last one
    // below.
    ASSERT_TRUE(PeekMessageA(&msg, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
    // Equal lower and upper bounds pick a single message number, so the third message is taken
    // ahead of the first two, and those keep their order.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    EXPECT_EQ(msg.hwnd, a);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // A window filter takes the window's children too.
    HWND child = CreateChild(a, 0, 0, RECT{0, 0, 10, 10});
    PostMessageA(b, WM_USER + 6, 0, 0);
    PostMessageA(child, WM_USER + 7, 0, 0);
    ASSERT_TRUE(PeekMessageA(&msg, a, 0, 0, PM_REMOVE));
    // The message for the other window was posted first but does not match the filter, so it stays
    // behind until Drain.
    EXPECT_EQ(msg.hwnd, child);
    Drain();
    // Thread messages have no window; the -1 filter takes only them.
    PostMessageA(a, WM_USER + 4, 0, 0);
    // Thread id 0 has to reach the calling thread's own queue, as the peek that follows shows.
    PostThreadMessageA(0, WM_USER + 5, 0, 0);
    ASSERT_TRUE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 5));
    EXPECT_EQ(msg.hwnd, nullptr);
    Drain();
}

TEST_F(MessageQueue, QuitEndsGetMessageAfterThePostedMessages) {
    HWND a = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 100);
    Drain();
    // The quit request comes before the post on purpose: WM_QUIT waits until the posted messages
    // are used up, whatever the order of the calls. The exit code 3 comes back in wParam.
    PostQuitMessage(3);
    PostMessageA(a, WM_USER, 0, 0);
    MSG msg;
    EXPECT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    // A filter that is no window gives -1, neither TRUE nor FALSE, so a loop that tests for
    // nonzero would go on running.
    EXPECT_EQ(GetMessageA(&msg, reinterpret_cast<HWND>(0x7777), 0, 0), -1);
}

TEST_F(MessageQueue, TimersFollowTheDriversClock) {
    HWND a = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 100);
    Drain();
    ASSERT_EQ(SetTimer(a, 5, 100, nullptr), 5u);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    // 99 ms is one short of the period and 1 more completes it, so the timer has to fire at
    // exactly 100 and not before.
    m_driver->advance_clock(99);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    m_driver->advance_clock(1);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, a);
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_EQ(msg.time, m_driver->now_ms());
    EXPECT_EQ(GetMessageTime(), m_driver->now_ms());
    EXPECT_EQ(GetTickCount(), m_driver->now_ms());
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));  // the next period starts now
    // GetMessage waits on the driver for the timer: the headless clock moves by the wait.
    std::uint32_t before = m_driver->now_ms();
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    // The clock has stood still since the last WM_TIMER, so the wait is the whole period of 100.
    EXPECT_EQ(m_driver->now_ms() - before, 100u);
    EXPECT_TRUE(KillTimer(a, 5));
    // The first call has removed the timer, so there is nothing left to stop.
    EXPECT_FALSE(KillTimer(a, 5));
}

TEST_F(MessageQueue, IdleHandlerRunsOnceWhenNothingIsWaitingAndMayPost) {
    HWND a = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100);
    int calls = 0;
    // The post gives the waiting GetMessage something to return after a single call of the
    // handler.
    SetIdleHandler([&] {
        ++calls;
        PostMessageA(a, WM_USER + 9, 0, 0);
    });
    MSG msg;
    // Paints come first: no idle while a window needs painting.
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    // The paint has to be carried out, or the window would go on asking for WM_PAINT and the idle
    // point would not be reached.
    DispatchMessageA(&msg);
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 9));
    EXPECT_EQ(calls, 1);
    // The handler refers to locals of this test, so it is removed before they go out of scope.
    SetIdleHandler(nullptr);
}

TEST_F(MessageQueue, TranslateMessageMakesCharactersOfAUsKeyboard) {
    HWND a = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100);
    Drain();
    struct Case {
        unsigned vk;
        unsigned modifiers;
        UINT message;  // 0: no character
        WPARAM ch;
    };
    // Ctrl with a letter gives the letter's place in the alphabet: 'C' is 0x43, less 0x40 is 3,
    // and 'Z' gives 26. Alt changes the message to WM_SYSCHAR, and the letter stays lower case
    // without Shift.
    const Case cases[] = {
        {'A', 0, WM_CHAR, 'a'},
        {'A', display::ModShift, WM_CHAR, 'A'},
        {'7', 0, WM_CHAR, '7'},
        {'7', display::ModShift, WM_CHAR, '&'},
        {VK_OEM_MINUS, 0, WM_CHAR, '-'},
        {VK_OEM_2, display::ModShift, WM_CHAR, '?'},
        {VK_SPACE, 0, WM_CHAR, ' '},
        {VK_RETURN, 0, WM_CHAR, 13},
        {VK_BACK, 0, WM_CHAR, 8},
        {VK_TAB, 0, WM_CHAR, 9},
        {VK_ESCAPE, 0, WM_CHAR, 27},
        {'C', display::ModCtrl, WM_CHAR, 3},
        {'Z', display::ModCtrl, WM_CHAR, 26},
        {'X', display::ModAlt, WM_SYSCHAR, 'x'},
        {VK_LEFT, 0, 0, 0},
        {VK_F1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        display::Event e;
        e.kind = display::Event::Kind::KeyDown;
        e.window = NativeWindowOf(a);
        e.vk = c.vk;
        e.modifiers = c.modifiers;
        m_driver->inject(e);
        // The release is queued before the key-down is read, so the character made by
        // TranslateMessage has to come out ahead of a message that was already waiting.
        e.kind = display::Event::Kind::KeyUp;
        m_driver->inject(e);
        MSG msg;
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.message, static_cast<UINT>(c.modifiers & display::ModAlt ? WM_SYSKEYDOWN : WM_KEYDOWN));
        EXPECT_EQ(msg.hwnd, a);
        EXPECT_EQ(msg.wParam, c.vk);
        EXPECT_EQ(TranslateMessage(&msg), c.message ? TRUE : FALSE) << c.vk;
        // For a key with a character this takes the character, and the branch below fetches the
        // release. For a key without one, such as VK_LEFT, this is already the release, so the
        // last check serves both.
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
        if (c.message) {
            EXPECT_EQ(msg.message, c.message) << c.vk;
            EXPECT_EQ(msg.wParam, c.ch) << c.vk;
            ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
        }
        EXPECT_EQ(msg.message, static_cast<UINT>(c.modifiers & display::ModAlt ? WM_SYSKEYUP : WM_KEYUP)) << c.vk;
    }
}

TEST_F(MessageQueue, KeyStateFollowsTheDriversKeysAndModifiers) {
    HWND a = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100);
    Drain();
    display::Event e;
    e.kind = display::Event::Kind::KeyDown;
    e.window = NativeWindowOf(a);
    e.vk = 'Q';
    e.modifiers = display::ModCtrl;
    m_driver->inject(e);
    MSG msg;
    // The key state moves with the messages taken from the queue, so the event has to be fetched
    // before the state is asked for.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_TRUE(GetKeyState('Q') & 0x8000);
    // No Ctrl key was pressed as such; its state comes from the modifier bits of the 'Q' event,
    // and goes again when 'Q' is released with none. The bit 0x8000 means the key is down.
    EXPECT_TRUE(GetKeyState(VK_CONTROL) & 0x8000);
    EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000);
    e.kind = display::Event::Kind::KeyUp;
    e.modifiers = 0;
    m_driver->inject(e);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(GetKeyState('Q') & 0x8000);
    EXPECT_FALSE(GetAsyncKeyState(VK_CONTROL) & 0x8000);

    // Ctrl pressed as a key of its own: held until its own release, whatever the modifier bits say.
    struct Step {
        display::Event::Kind kind;
        unsigned vk;
        unsigned modifiers;
        bool ctrlAfter;
    };
    // The steps build on one another. In the second, 'A' arrives without the Ctrl bit while Ctrl
    // is still held, so it stays down; in the last, Ctrl has been released and the same event
    // leaves it up.
    const Step steps[] = {
        {display::Event::Kind::KeyDown, VK_CONTROL, display::ModCtrl, true},
        {display::Event::Kind::KeyDown, 'A', 0, true},
        {display::Event::Kind::KeyUp, 'A', display::ModCtrl, true},
        {display::Event::Kind::KeyUp, VK_CONTROL, 0, false},
        {display::Event::Kind::KeyDown, 'A', 0, false},
    };
    for (const Step& step : steps) {
        // The event is reused, so its window is still the one set at the top of the test.
        e.kind = step.kind;
        e.vk = step.vk;
        e.modifiers = step.modifiers;
        m_driver->inject(e);
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ((GetKeyState(VK_CONTROL) & 0x8000) != 0, step.ctrlAfter) << step.vk;
    }
}

}  // namespace
}  // namespace gdisuite::user::testing
