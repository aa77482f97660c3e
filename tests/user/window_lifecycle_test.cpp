// Creation and destruction order, stale handles, window longs and classes.
#include <cstring>

#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using WindowLifecycle = WindowTest;

// Follows windows from creation to destruction through the messages RecordingProc logs, and checks
// what handles, window longs, classes and tree walks give along the way. The log is shared, and
// creating a window writes to it, so the tests clear it just before the step they want to observe
// and filter it when only some messages matter. MessageHandler lets a test answer a message
// itself, as the failed creation does. Where a call's failure value could also be a valid result,
// the last error is set to 0 first and read afterwards.
TEST_F(WindowLifecycle, TopLevelCreationSendsTheDocumentedOrder) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    ASSERT_TRUE(frame);
    // Other messages may arrive in between; the filter keeps only those whose relative order
    // matters here.
    std::vector<UINT> order = OnlyThese(
        MessagesOf(frame), {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW});
    std::vector<UINT> expected{WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE,
                               WM_SIZE,          WM_MOVE,     WM_SHOWWINDOW};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(IsWindowVisible(frame));
    EXPECT_EQ(GetActiveWindow(), frame);
    char text[16] = {};
    EXPECT_EQ(GetWindowTextA(frame, text, sizeof text), 4);
    EXPECT_STREQ(text, "Test");
    // A top-level window's text is the display's title.
    const display::HeadlessWindow* native = m_driver->window(NativeWindowOf(frame));
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->desc.title, "Test");
    EXPECT_TRUE(SetWindowTextA(frame, "Untitled - Vastrel"));
    // Read through the pointer fetched before the change: setting the text updates the same native
    // window and does not replace it.
    EXPECT_EQ(native->desc.title, "Untitled - Vastrel");
    EXPECT_EQ(GetWindowTextLengthA(frame), 18);
    EXPECT_EQ(GetWindowTextA(frame, text, 5), 4);  // cut to the buffer
    EXPECT_STREQ(text, "Unti");
}

TEST_F(WindowLifecycle, ChildCreationHasNoMinMaxInfoAndNotifiesTheParent) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW, 300, 200);
    // Drops the frame's own creation messages, so that the last entry belongs to the child's
    // creation.
    MessageLog().clear();
    HWND child = CreateChild(frame, 0, 0, RECT{0, 0, 50, 50}, 7);
    std::vector<UINT> expected{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE};
    EXPECT_EQ(MessagesOf(child), expected);
    ASSERT_FALSE(MessageLog().empty());
    const LoggedMessage& last = MessageLog().back();
    EXPECT_EQ(last.hwnd, frame);
    EXPECT_EQ(last.message, static_cast<UINT>(WM_PARENTNOTIFY));
    // WM_PARENTNOTIFY packs the event into the low word and the child's identifier, 7, into the
    // high one. It comes after the child's WM_MOVE, when the child is complete.
    EXPECT_EQ(LOWORD(last.wParam), WM_CREATE);
    EXPECT_EQ(HIWORD(last.wParam), 7);
    EXPECT_EQ(GetDlgCtrlID(child), 7);
    EXPECT_EQ(GetDlgItem(frame, 7), child);
    EXPECT_EQ(GetParent(child), frame);
}

TEST_F(WindowLifecycle, CreateReturningMinusOneFailsCreation) {
    // Returning true makes result the answer to the message; false leaves the message to the usual
    // handling. Only WM_CREATE is answered, so the earlier creation steps go through.
    MessageHandler() = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT& result) {
        if (msg == WM_CREATE) {
            result = -1;
            return true;
        }
        return false;
    };
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW, 300, 200);
    EXPECT_EQ(frame, nullptr);
    ASSERT_GE(MessageLog().size(), 2u);
    // The caller gets only a null handle, so the handle of the window that failed is taken from
    // the first message logged.
    HWND dead = MessageLog().front().hwnd;
    EXPECT_FALSE(IsWindow(dead));
    std::vector<UINT> tail = OnlyThese(MessagesOf(dead), {WM_CREATE, WM_DESTROY, WM_NCDESTROY});
    // The refused window is still taken down with both destruction messages, so a procedure can
    // free in WM_NCDESTROY what it set up in WM_NCCREATE.
    std::vector<UINT> expected{WM_CREATE, WM_DESTROY, WM_NCDESTROY};
    EXPECT_EQ(tail, expected);
}

TEST_F(WindowLifecycle, DestroyTakesOwnedWindowsFirstThenTheTreeTopDownAndBackUp) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    HWND child = CreateChild(frame, WS_VISIBLE, 0, RECT{0, 0, 50, 50});
    HWND grandchild = CreateChild(child, WS_VISIBLE, 0, RECT{0, 0, 10, 10});
    HWND owned = CreateTopLevel(WS_POPUP | WS_VISIBLE, 100, 100, nullptr, nullptr, frame);
    // The popup is owned by the frame and is not its child, so it goes with the frame without
    // being part of its child tree.
    ASSERT_EQ(GetWindow(owned, GW_OWNER), frame);
    MessageLog().clear();
    ASSERT_TRUE(DestroyWindow(frame));
    std::vector<std::pair<HWND, UINT>> order;
    for (const LoggedMessage& m : MessageLog()) {
        if (m.message == WM_DESTROY || m.message == WM_NCDESTROY) {
            order.emplace_back(m.hwnd, m.message);
        }
    }
    // The owned window is gone completely before the frame hears anything. WM_DESTROY then runs
    // from parent to child, so a parent can still reach its children while handling it, and
    // WM_NCDESTROY runs from the innermost window out, so each parent is the last of its branch to
    // go.
    std::vector<std::pair<HWND, UINT>> expected{
        {owned, WM_DESTROY},      {owned, WM_NCDESTROY},      {frame, WM_DESTROY},   {child, WM_DESTROY},
        {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {frame, WM_NCDESTROY},
    };
    EXPECT_EQ(order, expected);
    for (HWND hwnd : {frame, child, grandchild, owned}) {
        EXPECT_FALSE(IsWindow(hwnd));
    }
    EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST_F(WindowLifecycle, StaleHandlesFailCleanly) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW, 300, 200);
    DestroyWindow(frame);
    HWND again = CreateTopLevel(WS_OVERLAPPEDWINDOW, 300, 200);
    // If the handle came back with the slot, every call below would act on the new window in place
    // of failing.
    EXPECT_NE(again, frame);  // the slot is reused, the handle is not
    RECT r{};
    SetLastError(0);
    EXPECT_FALSE(GetWindowRect(frame, &r));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(SendMessageA(frame, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessageA(frame, WM_USER, 0, 0));
    EXPECT_FALSE(DestroyWindow(frame));
    EXPECT_FALSE(ShowWindow(frame, SW_SHOW));
    EXPECT_FALSE(SetWindowPos(frame, nullptr, 0, 0, 1, 1, SWP_NOZORDER));
    EXPECT_EQ(GetWindowLongA(frame, GWL_STYLE), 0);
    EXPECT_EQ(GetDC(frame), nullptr);
    EXPECT_FALSE(InvalidateRect(frame, nullptr, TRUE));
    EXPECT_EQ(SetFocus(frame), nullptr);
    // Values that were never handed out: an arbitrary one, a very small one and one with all bits
    // set. Each has to be refused without being followed as a pointer or used as an index out of
    // range.
    const HWND bogus[] = {reinterpret_cast<HWND>(0x12345678), reinterpret_cast<HWND>(1),
                          reinterpret_cast<HWND>(~std::uintptr_t{0})};
    for (HWND h : bogus) {
        EXPECT_FALSE(IsWindow(h));
        EXPECT_FALSE(GetClientRect(h, &r));
    }
    // None of the calls on the old handle, DestroyWindow among them, may have reached the window
    // created after it.
    EXPECT_TRUE(IsWindow(again));
}

// Answers one message itself and hands the rest to the procedure stored in GWLP_USERDATA. That
// value has to be in place before any other message arrives, so the test stores it straight after
// installing this procedure.
LRESULT CALLBACK Subclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_USER + 1) {
        return 42;
    }
    auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    return CallWindowProcA(previous, hwnd, msg, wParam, lParam);
}

TEST_F(WindowLifecycle, WindowLongsAndSubclassing) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW, 300, 200);
    HWND child = CreateChild(frame, 0, 0, RECT{0, 0, 10, 10}, 12);
    EXPECT_EQ(GetWindowLongPtrA(child, GWLP_ID), 12);
    EXPECT_EQ(reinterpret_cast<HWND>(GetWindowLongPtrA(child, GWLP_HWNDPARENT)), frame);
    // Extra bytes, the dialog's offsets among them.
    EXPECT_EQ(SetWindowLongPtrA(frame, DWLP_USER, 0x1234), 0);
    EXPECT_EQ(GetWindowLongPtrA(frame, DWLP_USER), 0x1234);
    EXPECT_EQ(GetWindowLongPtrA(frame, DWLP_MSGRESULT), 0);
    SetLastError(0);
    // Offset 32 is out of range. The 0 it returns looks just like the unset DWLP_MSGRESULT above,
    // so only the last error tells the two apart.
    EXPECT_EQ(GetWindowLongPtrA(frame, 32), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    // Subclassing through GWLP_WNDPROC.
    LONG_PTR previous = SetWindowLongPtrA(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass));
    // The swap returns the procedure it replaced, which is what Subclass needs for passing
    // messages on.
    EXPECT_EQ(previous, reinterpret_cast<LONG_PTR>(RecordingProc));
    SetWindowLongPtrA(frame, GWLP_USERDATA, previous);
    EXPECT_EQ(SendMessageA(frame, WM_USER + 1, 0, 0), 42);
    MessageLog().clear();
    SendMessageA(frame, WM_USER + 2, 0, 0);
    // One entry shows that the message reached RecordingProc through the chain, and only once.
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].message, static_cast<UINT>(WM_USER + 2));
    // Styles.
    SetWindowLongA(child, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
    EXPECT_EQ(GetWindowLongA(child, GWL_EXSTYLE), WS_EX_CLIENTEDGE);
}

TEST_F(WindowLifecycle, ClassesAreFoundByNameWithoutCaseAndCannotBeRegisteredTwice) {
    // Asking for the name also makes sure the class is registered, which the duplicate below
    // depends on.
    const char* name = PlainClass();
    WNDCLASSA wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "usertestplain";
    SetLastError(0);
    EXPECT_EQ(RegisterClassA(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    HWND frame =
        CreateWindowExA(0, "USERTESTPLAIN", "x", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(frame);
    char buffer[32];
    // The window was created with the name in capitals, but the answer is the spelling the class
    // was registered with.
    EXPECT_EQ(GetClassNameA(frame, buffer, sizeof buffer), static_cast<int>(std::strlen(name)));
    EXPECT_STREQ(buffer, name);
    // A class background may be a system colour index plus one in place of a brush; the one keeps
    // index 0 from looking like no brush.
    EXPECT_EQ(GetClassLongPtrA(frame, GCLP_HBRBACKGROUND), static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    EXPECT_FALSE(UnregisterClassA(name, nullptr));  // a window still uses it
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(FindWindowA(name, "x"), frame);
    EXPECT_EQ(FindWindowA(nullptr, "nothing"), nullptr);
}

TEST_F(WindowLifecycle, TreeWalks) {
    HWND frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    HWND first = CreateChild(frame, WS_VISIBLE, 0, RECT{0, 0, 50, 50}, 1);
    HWND second = CreateChild(frame, WS_VISIBLE, 0, RECT{100, 0, 150, 50}, 2);
    // Children created later go below: creation order is z-order from the top.
    EXPECT_EQ(GetWindow(frame, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
    EXPECT_EQ(GetAncestor(second, GA_ROOT), frame);
    EXPECT_EQ(GetAncestor(frame, GA_PARENT), GetDesktopWindow());
    EXPECT_TRUE(IsChild(frame, second));
    EXPECT_FALSE(IsChild(second, frame));
    // Relative to the frame's client area and ten pixels inside second, which starts at (100, 0).
    // WindowFromPoint wants screen coordinates, hence the converted copy.
    POINT inSecond{110, 10};
    EXPECT_EQ(ChildWindowFromPoint(frame, inSecond), second);
    POINT screen = inSecond;
    ClientToScreen(frame, &screen);
    EXPECT_EQ(WindowFromPoint(screen), second);
    EnableWindow(second, FALSE);
    // A disabled child is passed over, so the point falls through to its parent.
    EXPECT_EQ(WindowFromPoint(screen), frame);
    int count = 0;
    // The callback is a plain function pointer, so the lambda can capture nothing and the counter
    // travels through the LPARAM. Returning TRUE keeps the walk going; FALSE would stop it at the
    // first child.
    EnumChildWindows(
        frame,
        [](HWND, LPARAM p) {
            ++*reinterpret_cast<int*>(p);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    EXPECT_EQ(count, 2);
    HWND other = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 100);
    // SetParent returns the parent the window had before. The window leaves the old sibling chain
    // as it joins the new one, so first ends up with nothing after it.
    EXPECT_EQ(SetParent(second, other), frame);
    EXPECT_EQ(GetParent(second), other);
    EXPECT_EQ(GetWindow(frame, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), nullptr);
}

}  // namespace
}  // namespace gdisuite::user::testing
