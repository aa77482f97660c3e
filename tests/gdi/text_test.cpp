// Text: stock font metrics, the opaque cell, alignment and extents.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "canvas.h"

namespace gdisuite::gdi::test {
namespace {

// Checks text output by pixel colour and by the metrics and extents GDI reports. The drawing tests
// start from a khaki canvas, a colour that neither the text nor its background uses, so untouched
// ground, cell and ink can be told apart with plain comparisons. Several tests measure a string
// first and then predict its cell from that extent, and the cutting and advance tests compare two
// drawings of the same text with each other. Fonts made here are selected out of the DC before
// they are deleted.
constexpr std::uint32_t kKhaki = 0x00B09621;

TEST(TextTest, FontsAreInstalled) {
    // If a failure prints "unset", CheckFonts gave no message of its own.
    char message[256] = "unset";
    EXPECT_TRUE(CheckFonts(message, sizeof message)) << message;
}

TEST(TextTest, SystemFontCellIs16Pixels) {
    Canvas canvas(10, 10);
    TEXTMETRICA tm{};
    // No font is selected first: a new DC starts with the stock system font.
    ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    char face[LF_FACESIZE] = {};
    EXPECT_GT(GetTextFaceA(canvas.dc(), LF_FACESIZE, face), 0);
    EXPECT_STREQ(face, "System");
}

TEST(TextTest, DialogFontIsEightPointsWithA13PixelCell) {
    Canvas canvas(10, 10);
    LOGFONTA lf{};
    ASSERT_EQ(GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf), static_cast<int>(sizeof lf));
    // A negative height asks for the em height, not the cell height: 8 * 96 / 72 = 10.67, rounded
    // to 11. The 13 pixel cell below adds the internal leading.
    EXPECT_EQ(lf.lfHeight, -11);  // 8 pt at 96 dpi
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    // Two stock fonts and one created by name must all come out with the same metrics.
    for (HGDIOBJ f : {GetStockObject(DEFAULT_GUI_FONT), GetStockObject(ANSI_VAR_FONT), static_cast<HGDIOBJ>(font)}) {
        HGDIOBJ old = SelectObject(canvas.dc(), f);
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &tm));
        EXPECT_EQ(tm.tmHeight, 13);
        EXPECT_EQ(tm.tmWeight, FW_NORMAL);
        SelectObject(canvas.dc(), old);
    }
    DeleteObject(font);
}

// An opaque white cell, extent wide and tmHeight tall, at the given top-left; black ink inside.
TEST(TextTest, OpaqueCellIsWhiteBehindBlackText) {
    Canvas canvas(300, 60, kKhaki);
    HDC dc = canvas.dc();
    SetROP2(dc, R2_NOP);  // the mix mode does not act on text
    // Relies on the defaults of a new DC: opaque background mode, white background colour and
    // black text.
    ASSERT_TRUE(TextOutA(dc, 20, 10, "R2_MERGENOTPEN", 14));
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "R2_MERGENOTPEN", 14, &extent));
    EXPECT_EQ(extent.cy, 16);
    EXPECT_GT(extent.cx, 14 * 5);
    int black = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 300; ++x) {
            // The cell ends at row 10 + 16 = 26, exclusive, and the measured extent gives its
            // width. Inside it only the two pure colours may appear, so smoothed glyph edges would
            // fail too.
            bool cell = x >= 20 && x < 20 + extent.cx && y >= 10 && y < 26;
            std::uint32_t p = canvas.at(x, y);
            if (cell) {
                ASSERT_TRUE(p == kWhite || p == kBlack) << x << "," << y;
                black += p == kBlack;
            } else {
                ASSERT_EQ(p, kKhaki) << x << "," << y;
            }
        }
    // A blank white cell would pass the loop above; this demands real ink.
    EXPECT_GT(black, 40);
}

TEST(TextTest, TransparentModeLeavesTheBackground) {
    Canvas canvas(200, 40, kKhaki);
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), RGB(255, 0, 0));
    TextOutA(canvas.dc(), 5, 5, "Region", 6);
    int red = 0;
    for (auto p : canvas.surface().pixels()) {
        ASSERT_TRUE(p == kKhaki || p == kRed);
        red += p == kRed;
    }
    EXPECT_GT(red, 20);
}

TEST(TextTest, AlignmentPlacesTheCellAroundTheReferencePoint) {
    Canvas canvas(200, 80, kKhaki);
    HDC dc = canvas.dc();
    SIZE extent{};
    GetTextExtentPoint32A(dc, "Abc", 3, &extent);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
    TextOutA(dc, 150, 50, "Abc", 3);
    // The cell spans [150 - cx, 150) x [50 - ascent, 50 + descent).
    EXPECT_EQ(canvas.at(150 - extent.cx - 1, 50 - tm.tmAscent), kKhaki);
    // Probes come in pairs on either side of a cell edge. Inside, the test is only "not khaki",
    // since the pixel may be ink or background.
    EXPECT_NE(canvas.at(150 - extent.cx, 50 - tm.tmAscent), kKhaki);
    EXPECT_NE(canvas.at(149, 50 + tm.tmDescent - 1), kKhaki);
    EXPECT_EQ(canvas.at(150, 50), kKhaki);
    EXPECT_EQ(canvas.at(149, 50 + tm.tmDescent), kKhaki);

    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_UPDATECP);
    MoveToEx(dc, 10, 5, nullptr);
    // With TA_UPDATECP the 0, 0 given here is ignored: the text starts at the current position
    // (10, 5) and then moves it right by the extent, leaving y alone.
    TextOutA(dc, 0, 0, "Abc", 3);
    POINT cp{};
    GetCurrentPositionEx(dc, &cp);
    EXPECT_EQ(cp.x, 10 + extent.cx);
    EXPECT_EQ(cp.y, 5);
}

TEST(TextTest, ExtTextOutOpaqueRectangleAndClipping) {
    Canvas canvas(100, 40, kKhaki);
    HDC dc = canvas.dc();
    SetBkColor(dc, RGB(0, 0, 255));
    RECT rect{10, 5, 40, 30};
    // ETO_OPAQUE fills the whole rectangle with the background colour, even beyond the text cell.
    // Eight W's need more than the 28 columns from 12 to 40, so ETO_CLIPPED has to cut them at the
    // right edge.
    ASSERT_TRUE(ExtTextOutA(dc, 12, 8, ETO_OPAQUE | ETO_CLIPPED, &rect, "WWWWWWWW", 8, nullptr));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            bool inRect = x >= 10 && x < 40 && y >= 5 && y < 30;
            if (!inRect)
                ASSERT_EQ(canvas.at(x, y), kKhaki) << x << "," << y;
            else
                ASSERT_TRUE(canvas.at(x, y) == kBlue || canvas.at(x, y) == kBlack);
        }
}

// Text drawn so that the surface's left edge cuts it at any column, or
// through a clip with a hole, shows exactly the pixels that a whole copy
// shows there: for the stock font and for glyphs wider than 64 pixels.
TEST(TextTest, TextIsTheSameWhereverItIsCut) {
    struct FontCase {
        const char* name;
        int height;  // 0: the stock font
        const char* text;
    };
    const FontCase fonts[] = {{"system font", 0, "R2_MERGEPENNOT"}, {"120 px em", -120, "WMW"}};
    for (const FontCase& f : fonts) {
        // A null font stands for the stock one: draw then leaves the DC's default selected, and
        // there is nothing to delete at the end.
        HFONT font = f.height ? CreateFontA(f.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial") : nullptr;
        auto draw = [&](Canvas& canvas, int x, bool underline) {
            HDC dc = canvas.dc();
            HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
            SetBkColor(dc, RGB(0, 0, 255));
            SetTextColor(dc, RGB(255, 0, 0));
            HFONT underlined = nullptr;
            if (underline) {
                // Builds the underlined variant from the LOGFONT of the font in use, so that the
                // underline is the one attribute that changes.
                LOGFONTA log{};
                GetObjectA(font ? font : GetStockObject(SYSTEM_FONT), sizeof log, &log);
                log.lfUnderline = TRUE;
                underlined = CreateFontIndirectA(&log);
                SelectObject(dc, underlined);
            }
            TextOutA(dc, x, 3, f.text, static_cast<int>(std::strlen(f.text)));
            // With a created font this already takes the underlined one out of the DC. In the
            // stock case old is null, so the system font must be selected below before the
            // underlined font can be deleted.
            if (old) SelectObject(dc, old);
            if (underlined) {
                SelectObject(dc, GetStockObject(SYSTEM_FONT));
                DeleteObject(underlined);
            }
        };
        for (bool underline : {false, true}) {
            Canvas whole(600, 160, kKhaki);
            draw(whole, 200, underline);
            int red = 0;
            for (auto p : whole.surface().pixels()) red += p == kRed;
            ASSERT_GT(red, 20) << f.name;
            // The cuts fall on, just before and just after multiples of 32 and 64, and also deep
            // inside the text.
            for (int cut : {1, 31, 63, 64, 65, 100, 129, 190}) {
                Canvas shifted(600, 160, kKhaki);
                draw(shifted, -cut, underline);
                for (int y = 0; y < 160; ++y)
                    for (int x = 0; x + 200 + cut < 600; ++x)
                        ASSERT_EQ(shifted.at(x, y), whole.at(x + 200 + cut, y))
                            << f.name << " cut at " << cut << ": " << x << "," << y;
            }
            Canvas holed(600, 160, kKhaki);
            // The hole starts inside the text, 30 columns from its left edge, so glyphs have to
            // resume correctly on its far side.
            ExcludeClipRect(holed.dc(), 230, 10, 260, 40);
            draw(holed, 200, underline);
            for (int y = 0; y < 160; ++y)
                for (int x = 0; x < 600; ++x) {
                    const bool hole = x >= 230 && x < 260 && y >= 10 && y < 40;
                    ASSERT_EQ(holed.at(x, y), hole ? kKhaki : whole.at(x, y)) << f.name << ": " << x << "," << y;
                }
        }
        if (font) DeleteObject(font);
    }
}

// With explicit advances each glyph stands where the advances before it put
// the pen, and the cell is as wide as their sum, cut or not.
TEST(TextTest, ExplicitAdvancesPlaceEachGlyph) {
    const INT dx[] = {30, 30, 30};
    for (int x : {10, -25}) {
        Canvas separate(200, 30, kKhaki), together(200, 30, kKhaki);
        // Transparent mode is needed for a fair comparison: single letters have cells of their
        // natural width, not 30, and an opaque one could paint over its neighbour.
        SetBkMode(separate.dc(), TRANSPARENT);
        SetBkMode(together.dc(), TRANSPARENT);
        // Passes a pointer into the literal with a count of 1, so one letter is drawn at the place
        // the advances should give it: 10, 40 and 70 when x is 10.
        for (int i = 0; i < 3; ++i) TextOutA(separate.dc(), x + 30 * i, 5, &"WMW"[i], 1);
        ASSERT_TRUE(ExtTextOutA(together.dc(), x, 5, 0, nullptr, "WMW", 3, dx));
        for (int yy = 0; yy < 30; ++yy)
            for (int xx = 0; xx < 200; ++xx)
                ASSERT_EQ(together.at(xx, yy), separate.at(xx, yy)) << "from " << x << ": " << xx << "," << yy;

        Canvas opaque(200, 30, kKhaki);
        SetBkColor(opaque.dc(), RGB(0, 0, 255));
        ExtTextOutA(opaque.dc(), x, 5, 0, nullptr, "WMW", 3, dx);
        for (int yy = 0; yy < 30; ++yy)
            for (int xx = 0; xx < 200; ++xx) {
                // Three advances of 30 make 90 columns, and the system font's 16 rows run from 5
                // to 21. From x = -25 the columns left on the canvas are 0 to 64.
                const bool cell = xx >= x && xx < x + 90 && yy >= 5 && yy < 21;
                ASSERT_EQ(opaque.at(xx, yy) != kKhaki, cell) << xx << "," << yy;
            }
    }
}

TEST(TextTest, StockFontsIgnoreTheMappingModeButCreatedFontsScale) {
    Canvas canvas(10, 10);
    HDC dc = canvas.dc();
    // The mode comes first because MM_TEXT ignores extents. One logical unit then covers two
    // device pixels.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, 1, nullptr);
    SetViewportExtEx(dc, 2, 2, nullptr);
    SIZE stock{};
    GetTextExtentPoint32A(dc, "x", 1, &stock);
    EXPECT_EQ(stock.cy, 8) << "16 device pixels are 8 logical units";
    HFONT font = CreateFontA(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    // The height of -10 units becomes a 20 pixel em, and its cell of about 23 pixels reads back as
    // 11.5 units, hence the tolerance of 1.
    EXPECT_NEAR(tm.tmHeight, 12, 1) << "a 20 px em gives a cell of about 23 px";
    SelectObject(dc, old);
    DeleteObject(font);
}

TEST(TextTest, FontWidthStretchesTheGlyphs) {
    Canvas canvas(10, 10);
    HDC dc = canvas.dc();
    SIZE natural{}, wide{};
    HFONT normal = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    // The second argument sets the average character width, here 20 units, well above what Arial
    // has by nature at this height. Only the horizontal scale changes, so the two extents must
    // agree in cy.
    HFONT stretched = CreateFontA(-20, 20, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, normal);
    GetTextExtentPoint32A(dc, "abcdefgh", 8, &natural);
    SelectObject(dc, stretched);
    GetTextExtentPoint32A(dc, "abcdefgh", 8, &wide);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    EXPECT_NEAR(tm.tmAveCharWidth, 20, 1);
    EXPECT_GT(wide.cx, natural.cx * 3 / 2);
    EXPECT_EQ(wide.cy, natural.cy);
    SelectObject(dc, old);
    DeleteObject(normal);
    DeleteObject(stretched);
}

}  // namespace
}  // namespace gdisuite::gdi::test
