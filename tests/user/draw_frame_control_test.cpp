// DrawFrameControl: the classic faces and their glyphs.
#include <gtest/gtest.h>
#include <windows.h>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"

namespace {

using gdisuite::gdi::Surface;

// COLORREF keeps red in its low byte, while the surface holds 0x00RRGGBB, so red and blue change
// places: RGB(0x12, 0x34, 0x56) is the COLORREF 0x00563412 and comes out as 0x00123456.
std::uint32_t Px(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// Right and bottom are exclusive, as in GDI, and an empty rectangle counts 0. Nothing here clips
// to the surface, so callers pass a rectangle that lies inside it.
int CountOf(const Surface& s, const RECT& r, std::uint32_t pixel) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += s.pixel(x, y) == pixel ? 1 : 0;
    return n;
}

class FrameControl : public ::testing::Test {
protected:
    void SetUp() override { dc = gdisuite::gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr); }
    // TearDown runs before the members are destroyed, so the DC goes while its surface still
    // exists.
    void TearDown() override { DeleteDC(dc); }
    Surface surface{60, 40, 0x00FF00FF};
    HDC dc = nullptr;
};

TEST_F(FrameControl, PushButtonIsARaisedFaceAndSinksWhenPushed) {
    RECT r{0, 0, 20, 16};
    ASSERT_TRUE(DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH));
    EXPECT_EQ(surface.pixel(0, 5), Px(GetSysColor(COLOR_3DLIGHT)));
    EXPECT_EQ(surface.pixel(19, 5), Px(GetSysColor(COLOR_3DDKSHADOW)));
    EXPECT_EQ(surface.pixel(10, 8), Px(GetSysColor(COLOR_3DFACE)));
    // Starts at x = 30, clear of the first button's 0 to 19, so both can be read from one surface.
    // Its last column is 49.
    RECT p{30, 0, 50, 16};
    DrawFrameControl(dc, &p, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    EXPECT_EQ(surface.pixel(30, 5), Px(GetSysColor(COLOR_3DSHADOW)));
    EXPECT_EQ(surface.pixel(49, 5), Px(GetSysColor(COLOR_3DHILIGHT)));
}

TEST_F(FrameControl, CheckBoxShowsItsMarkOnlyWhenChecked) {
    RECT box{0, 0, 13, 13};
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK);
    // Leaves out a two-pixel border on each side of the 13 x 13 box: 9 x 9 = 81 pixels, all of
    // them window colour while unchecked.
    RECT inside{2, 2, 11, 11};
    std::uint32_t ink = Px(GetSysColor(COLOR_BTNTEXT));
    std::uint32_t window = Px(GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(CountOf(surface, inside, window), 81);
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    // The 7 x 7 check mark has 21 pixels.
    EXPECT_EQ(CountOf(surface, inside, ink), 21);
    // With 21 ink pixels the other 60 must still be pure window colour, so a blended edge pixel
    // would fail here.
    EXPECT_EQ(CountOf(surface, inside, window), 81 - 21);
}

TEST_F(FrameControl, CloseButtonAndArrowsDrawTheirGlyphs) {
    RECT close{0, 0, 16, 14};
    ASSERT_TRUE(DrawFrameControl(dc, &close, DFC_CAPTION, DFCS_CAPTIONCLOSE));
    std::uint32_t ink = Px(GetSysColor(COLOR_BTNTEXT));
    // Only a lower bound: the glyph must leave ink inside the border, but its shape is not pinned
    // down.
    EXPECT_GT(CountOf(surface, RECT{2, 2, 14, 12}, ink), 8);
    RECT arrow{20, 0, 36, 16};
    ASSERT_TRUE(DrawFrameControl(dc, &arrow, DFC_SCROLL, DFCS_SCROLLDOWN));
    EXPECT_GT(CountOf(surface, RECT{22, 2, 34, 14}, ink), 3);
    RECT bad{40, 0, 50, 10};
    // 99 is no DFC_ type, so the call must report failure.
    EXPECT_FALSE(DrawFrameControl(dc, &bad, 99, 0));
}

}  // namespace
