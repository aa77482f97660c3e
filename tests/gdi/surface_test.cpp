// The pixel buffer and the surface DC's geometry.
#include <windows.h>

#include <gtest/gtest.h>

#include "canvas.h"

namespace gdisuite::gdi::test {
namespace {

TEST(SurfaceTest, ResizeKeepsTheTopLeftAndFillsTheRest) {
    Surface surface(3, 2, 0x00111111);
    surface.row(1)[2] = 0x00ABCDEF;
    surface.resize(4, 3, 0x00222222);
    EXPECT_EQ(surface.width(), 4);
    EXPECT_EQ(surface.height(), 3);
    EXPECT_EQ(surface.pixel(2, 1), 0x00ABCDEFu);
    EXPECT_EQ(surface.pixel(0, 0), 0x00111111u);
    EXPECT_EQ(surface.pixel(3, 0), 0x00222222u);
    EXPECT_EQ(surface.pixel(0, 2), 0x00222222u);
    surface.resize(1, 1);
    EXPECT_EQ(surface.pixels().size(), 1u);
    EXPECT_EQ(surface.pixel(0, 0), 0x00111111u);
}

// Device point (0, 0) is the surface pixel at the origin; drawing stays inside the visible part.
TEST(SurfaceTest, SurfaceDcOriginAndVisibleRegion) {
    Surface surface(40, 30, kWhite);
    HRGN visible = CreateRectRgn(10, 5, 30, 25);  // surface coordinates
    HDC dc = CreateSurfaceDC(surface, POINT{10, 5}, visible);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(SurfaceOfDC(dc), &surface);
    HRGN all = CreateRectRgn(-100, -100, 100, 100);
    FillRgn(dc, all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(surface.pixel(x, y) == kBlack, x >= 10 && x < 30 && y >= 5 && y < 25) << x << "," << y;
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.bottom, 20);

    // Moving the DC: a new origin and no limit beyond the surface.
    ASSERT_TRUE(SetSurfaceDCGeometry(dc, POINT{0, 0}, nullptr));
    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    EXPECT_EQ(surface.pixel(0, 0), kRed);
    GetClipBox(dc, &box);
    EXPECT_EQ(box.right, 40);
    EXPECT_EQ(box.bottom, 30);
    DeleteObject(all);
    DeleteObject(visible);
    DeleteDC(dc);
    EXPECT_EQ(SurfaceOfDC(dc), nullptr);
    EXPECT_FALSE(SetSurfaceDCGeometry(dc, POINT{0, 0}, nullptr));
}

}  // namespace
}  // namespace gdisuite::gdi::test
