// FlashWindow turns the caption's look over and back, reports the look it
// had, and asks the window manager for attention for an inactive window.
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

class FlashWindowTest : public WindowTest {};

TEST_F(FlashWindowTest, EachCallReportsTheLookBeforeIt) {
    HWND back = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 150);
    HWND front = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 150);
    HWND child = CreateChild(front, WS_CHILD | WS_VISIBLE, 0, RECT{10, 10, 50, 30});
    Drain();
    ASSERT_EQ(GetActiveWindow(), front);
    auto flashing = [&](HWND top) { return m_driver->window(NativeWindowOf(top))->flashing; };
    struct Row {
        HWND hwnd;
        BOOL invert;
        BOOL drawnActiveBefore;
        bool backFlashing;
    };
    const Row rows[] = {
        {front, TRUE, TRUE, false},                               // the active window now looks inactive
        {front, TRUE, FALSE, false},                              // and active again
        {child, TRUE, TRUE, false},                               // a child flashes its top-level window
        {front, FALSE, FALSE, false},                             // FALSE gives back the true look
        {front, FALSE, TRUE, false},  {back, TRUE, FALSE, true},  // an inactive window asks for attention
        {back, TRUE, TRUE, false},    {back, TRUE, FALSE, true}, {back, FALSE, TRUE, false},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FlashWindow(rows[i].hwnd, rows[i].invert), rows[i].drawnActiveBefore);
        EXPECT_EQ(flashing(back), rows[i].backFlashing);
        EXPECT_FALSE(flashing(front));
    }
    SetLastError(0);
    EXPECT_FALSE(FlashWindow(reinterpret_cast<HWND>(0x4321), TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(FlashWindow(nullptr, TRUE));
}

}  // namespace
}  // namespace gdisuite::user::testing
