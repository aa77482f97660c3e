// Pen styles, inside-frame pens, DC colours and pattern brushes.
#include <windows.h>

#include <gtest/gtest.h>

#include "canvas.h"
#include "geometry.h"

namespace gdisuite::gdi::test {
namespace {

constexpr std::uint32_t kGreen = 0x0000FF00;

// PS_DOT: three pixels on, three off, from the start of the line; the gaps
// take the background colour only in OPAQUE mode.
TEST(PenBrushTest, DottedCosmeticLineAndItsGaps) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
        Canvas canvas(40, 5, kRed);
        HDC dc = canvas.dc();
        SetBkMode(dc, mode);
        SetBkColor(dc, RGB(0, 255, 0));
        Selected pen(dc, CreatePen(PS_DOT, 1, RGB(0, 0, 255)));
        MoveToEx(dc, 2, 2, nullptr);
        LineTo(dc, 32, 2);
        for (int x = 0; x < 40; ++x) {
            std::uint32_t want = kRed;
            if (x >= 2 && x < 32) want = ((x - 2) / 3) % 2 == 0 ? kBlue : (mode == OPAQUE ? kGreen : kRed);
            ASSERT_EQ(canvas.at(x, 2), want) << "mode " << mode << " x " << x;
        }
    }
}

TEST(PenBrushTest, InsideFramePenStaysInsideTheBox) {
    Canvas canvas(80, 80);
    HDC dc = canvas.dc();
    Selected pen(dc, CreatePen(PS_INSIDEFRAME, 10, RGB(255, 0, 0)));
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 10, 10, 70, 60);
    // The pen follows the box moved inwards by half its width, with round joins.
    const POINT corners[] = {{15, 15}, {65, 15}, {65, 55}, {15, 55}};
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            bool pen = false;
            for (int i = 0; i < 4; ++i) {
                POINT a = corners[i], b = corners[(i + 1) % 4];
                pen = pen || CentreDistance(x, y, a.x, a.y, b.x, b.y) <= 5;
            }
            ASSERT_EQ(canvas.at(x, y) == kRed, pen) << x << "," << y;
            if (pen) {
                ASSERT_TRUE(InRect(x, y, 10, 10, 70, 60));
            }
        }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

TEST(PenBrushTest, DcPenAndDcBrushTakeTheDcColours) {
    Canvas canvas(30, 30);
    HDC dc = canvas.dc();
    SelectObject(dc, GetStockObject(DC_PEN));
    SelectObject(dc, GetStockObject(DC_BRUSH));
    EXPECT_EQ(SetDCPenColor(dc, RGB(0, 0, 255)), RGB(0, 0, 0));
    EXPECT_EQ(SetDCBrushColor(dc, RGB(0, 255, 0)), RGB(255, 255, 255));
    Rectangle(dc, 5, 5, 25, 25);
    EXPECT_EQ(canvas.at(5, 10), kBlue);
    EXPECT_EQ(canvas.at(15, 15), kGreen);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

// A monochrome pattern: 0 bits in the text colour, 1 bits in the background colour.
TEST(PenBrushTest, MonochromePatternBrushUsesTextAndBackgroundColours) {
    // A checkerboard, one word-aligned row of two bytes per line.
    const BYTE rows[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
    ASSERT_NE(bitmap, nullptr);
    HBRUSH brush = CreatePatternBrush(bitmap);
    ASSERT_NE(brush, nullptr);
    EXPECT_TRUE(DeleteObject(bitmap)) << "the brush keeps its own copy";
    Canvas canvas(16, 16);
    HDC dc = canvas.dc();
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(0, 0, 255));
    HRGN rgn = CreateRectRgn(0, 0, 16, 16);
    FillRgn(dc, rgn, brush);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool one = ((x + y) % 2) == 0;  // bit 7 of 0xAA is set at x = 0 on even rows
            ASSERT_EQ(canvas.at(x, y), one ? kBlue : kRed) << x << "," << y;
        }
    DeleteObject(rgn);
    DeleteObject(brush);
}

TEST(PenBrushTest, PenWidthScalesWithTheMappingMode) {
    Canvas canvas(200, 60);
    HDC dc = canvas.dc();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 10, 10, nullptr);
    SetViewportExtEx(dc, 20, 10, nullptr);  // 2 px per unit across, 1 down
    Selected pen(dc, CreatePen(PS_SOLID, 4, RGB(255, 0, 0)));
    MoveToEx(dc, 10, 30, nullptr);
    LineTo(dc, 90, 30);
    for (int y = 20; y < 40; ++y) EXPECT_EQ(canvas.at(100, y) == kRed, y >= 26 && y <= 33) << y;
}

}  // namespace
}  // namespace gdisuite::gdi::test
