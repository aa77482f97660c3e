// The sixteen mix modes, bit by bit, and Pellorin's colour table.
#include <windows.h>

#include <gtest/gtest.h>

#include <random>

#include "canvas.h"

namespace gdisuite::gdi::test {
namespace {

// R2 code r: result bit = ((r - 1) >> (2 * P + D)) & 1, computed bit by bit here.
std::uint32_t TruthTable(int r2, std::uint32_t p, std::uint32_t d) {
    std::uint32_t out = 0;
    for (int bit = 0; bit < 24; ++bit) {
        unsigned pb = (p >> bit) & 1, db = (d >> bit) & 1;
        // For R2_XORPEN, 7, the table is 6 = 0110 in binary: P = 1, D = 0 picks bit 2, which is 1,
        // and P = D = 1 picks bit 3, which is 0.
        out |= static_cast<std::uint32_t>(((r2 - 1) >> (2 * pb + db)) & 1) << bit;
    }
    return out;
}

// Canvas pixels keep red in the high byte and a COLORREF keeps it in the low one, so red and blue
// change places.
COLORREF ToColorRef(std::uint32_t pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

TEST(MixModeTest, EveryModeFollowsItsTruthTableOnRandomPixels) {
    std::mt19937 random(20261220);
    for (int r2 = R2_BLACK; r2 <= R2_WHITE; ++r2) {
        for (int trial = 0; trial < 64; ++trial) {
            std::uint32_t d = random() & 0xFFFFFF, p = random() & 0xFFFFFF;
            Canvas canvas(4, 3, d);
            HPEN pen = CreatePen(PS_SOLID, 1, ToColorRef(p));
            Selected selected(canvas.dc(), pen);
            SetROP2(canvas.dc(), r2);
            // LineTo leaves out its end point, so the line covers x = 0..2 of row 1; pixel 3 and
            // the row above must keep d.
            MoveToEx(canvas.dc(), 0, 1, nullptr);
            LineTo(canvas.dc(), 3, 1);
            ASSERT_EQ(canvas.at(1, 1), TruthTable(r2, p, d)) << "mode " << r2;
            ASSERT_EQ(canvas.at(3, 1), d) << "the last pixel stays";
            ASSERT_EQ(canvas.at(1, 0), d);
        }
    }
}

// Expected pixels, red in the high byte, after a blue pen, 0x0000FF, is mixed over khaki and over
// red 0xFF0000. For example R2_MASKPENNOT is P & ~D: over khaki 0xFF & ~0x21 leaves 0xDE.
struct PellorinRow {
    int mode;
    std::uint32_t overKhaki;
    std::uint32_t overRed;
};

constexpr std::uint32_t kKhaki = 0x00B09621;  // R 176, G 150, B 33

constexpr PellorinRow kPellorin[] = {
    {R2_BLACK, 0x000000, 0x000000},       {R2_WHITE, 0xFFFFFF, 0xFFFFFF},      {R2_NOP, 0xB09621, 0xFF0000},
    {R2_NOT, 0x4F69DE, 0x00FFFF},         {R2_COPYPEN, 0x0000FF, 0x0000FF},    {R2_NOTCOPYPEN, 0xFFFF00, 0xFFFF00},
    {R2_MERGEPENNOT, 0x4F69FF, 0x00FFFF}, {R2_MASKPENNOT, 0x0000DE, 0x0000FF}, {R2_MERGENOTPEN, 0xFFFF21, 0xFFFF00},
    {R2_MASKNOTPEN, 0xB09600, 0xFF0000},  {R2_MERGEPEN, 0xB096FF, 0xFF00FF},   {R2_NOTMERGEPEN, 0x4F6900, 0x00FF00},
    {R2_MASKPEN, 0x000021, 0x000000},     {R2_NOTMASKPEN, 0xFFFFDE, 0xFFFFFF}, {R2_XORPEN, 0xB096DE, 0xFF00FF},
    {R2_NOTXORPEN, 0x4F6921, 0x00FF00},
};

// The chart: khaki background, red 16 px bars at x = 190..440, 8 px blue lines per row.
TEST(MixModeTest, PellorinChartColours) {
    Canvas canvas(500, 380);
    HDC dc = canvas.dc();
    // The same khaki as kKhaki, in COLORREF byte order.
    HBRUSH khaki = CreateSolidBrush(0x002196B0);
    HRGN all = CreateRectRgn(0, 0, 500, 380);
    FillRgn(dc, all, khaki);
    DeleteObject(all);
    DeleteObject(khaki);
    {
        // The bars are drawn before SetROP2 is first called, so the default copy mode gives them
        // plain red.
        Selected red(dc, CreatePen(PS_SOLID, 16, 0x000000FF));
        for (int x = 190; x < 490; x += 50) {
            MoveToEx(dc, x, 10, nullptr);
            LineTo(dc, x, 380);
        }
    }
    Selected blue(dc, CreatePen(PS_SOLID, 8, 0x00FF0000));
    for (int i = 0; i < 16; ++i) {
        SetROP2(dc, kPellorin[i].mode);
        MoveToEx(dc, 170, 20 + 20 * i, nullptr);
        LineTo(dc, 480, 20 + 20 * i);
    }
    for (int i = 0; i < 16; ++i) {
        int y = 20 + 20 * i;
        // Offsets -4 and 3 are the first and last rows of the line. The bar at 190 covers x =
        // 182..197 and the one at 240 ends at 247, so x = 175 and x = 250 lie over khaki and x =
        // 190 over red.
        for (int dy : {-4, -1, 0, 3}) {
            EXPECT_EQ(canvas.at(175, y + dy), kPellorin[i].overKhaki) << "row " << i;
            EXPECT_EQ(canvas.at(190, y + dy), kPellorin[i].overRed) << "row " << i;
            EXPECT_EQ(canvas.at(250, y + dy), kPellorin[i].overKhaki) << "row " << i;
        }
        EXPECT_EQ(canvas.at(175, y - 5), kKhaki) << "8 px lines cover y - 4 .. y + 3";
        EXPECT_EQ(canvas.at(175, y + 4), kKhaki);
    }
}

}  // namespace
}  // namespace gdisuite::gdi::test
