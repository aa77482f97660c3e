// The caret inverts its rectangle in the owner's pixels and puts them back.
#include <gtest/gtest.h>
#include <windows.h>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

class CaretTest : public testing::WindowTest {
protected:
    std::uint32_t At(HWND hwnd, int x, int y) {
        POINT p = OnSurface(hwnd, POINT{x, y});
        return TopLevelSurface(GetAncestor(hwnd, GA_ROOT))->pixel(p.x, p.y);
    }
};

TEST_F(CaretTest, ShowInvertsHideRestoresAndItDoesNotBlinkHeadless) {
    HWND hwnd = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    Drain();
    std::uint32_t white = At(hwnd, 20, 20);
    ASSERT_EQ(white, 0x00FFFFFFu);
    EXPECT_TRUE(CreateCaret(hwnd, nullptr, 2, 10));
    EXPECT_TRUE(SetCaretPos(20, 20));
    EXPECT_EQ(At(hwnd, 20, 20), white);  // a new caret is hidden
    EXPECT_TRUE(ShowCaret(hwnd));
    EXPECT_EQ(At(hwnd, 20, 20), 0x00000000u);
    EXPECT_EQ(At(hwnd, 21, 29), 0x00000000u);
    EXPECT_EQ(At(hwnd, 22, 20), white);
    EXPECT_EQ(At(hwnd, 20, 30), white);
    POINT position{};
    EXPECT_TRUE(GetCaretPos(&position));
    EXPECT_EQ(position.x, 20);
    EXPECT_EQ(position.y, 20);

    m_driver->advance_clock(5 * GetCaretBlinkTime());
    Drain();
    EXPECT_EQ(At(hwnd, 20, 20), 0x00000000u);

    SetCaretPos(40, 20);  // moving takes the old place back
    EXPECT_EQ(At(hwnd, 20, 20), white);
    EXPECT_EQ(At(hwnd, 40, 20), 0x00000000u);
    EXPECT_TRUE(HideCaret(hwnd));
    EXPECT_TRUE(HideCaret(hwnd));
    EXPECT_EQ(At(hwnd, 40, 20), white);
    EXPECT_TRUE(ShowCaret(hwnd));
    EXPECT_EQ(At(hwnd, 40, 20), white);  // hidden twice: shown after the second ShowCaret
    EXPECT_TRUE(ShowCaret(hwnd));
    EXPECT_EQ(At(hwnd, 40, 20), 0x00000000u);
    EXPECT_TRUE(DestroyCaret());
    EXPECT_EQ(At(hwnd, 40, 20), white);
    EXPECT_FALSE(DestroyCaret());
    EXPECT_FALSE(ShowCaret(hwnd));
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
}

TEST_F(CaretTest, OnlyTheOwnerMayShowIt) {
    HWND owner = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    HWND other = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    EXPECT_FALSE(CreateCaret(reinterpret_cast<HWND>(0x1234), nullptr, 1, 1));
    EXPECT_TRUE(CreateCaret(owner, nullptr, 1, 12));
    EXPECT_FALSE(ShowCaret(other));
    EXPECT_TRUE(ShowCaret(nullptr));
    EXPECT_FALSE(HideCaret(other));
    EXPECT_TRUE(DestroyCaret());
}

}  // namespace
}  // namespace gdisuite::user
