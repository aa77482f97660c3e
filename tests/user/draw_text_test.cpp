// DrawText with a real font: where the ink lands for each alignment, the
// prefix underline, and the rectangle DT_CALCRECT gives, against extents the
// test asks GDI for.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"
#include "user/menu/menu_font.h"

namespace {

using gdisuite::gdi::Surface;

// Bounding box of the drawn pixels. It starts inside out, so the first pixel sets all four sides:
// one at (12, 14) gives 12, 14, 13, 15. With no ink, right stays -1 and any() is false.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // right and bottom exclusive
    bool any() const { return right >= 0; }
};

Ink InkOf(const Surface& s) {
    Ink ink;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            // Any pixel that is not exactly white counts, grey edges of smoothed glyphs included,
            // so the background must be white before drawing.
            if (s.pixel(x, y) != 0x00FFFFFFu) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
        }
    }
    return ink;
}

class DrawTextReal : public ::testing::Test {
protected:
    void SetUp() override {
        dc = gdisuite::gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
        font = gdisuite::user::CreateMenuFont();
        // The font must be selected before anything is measured: GetTextMetricsA here and Extent
        // later both use the DC's current font.
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    }
    void TearDown() override {
        // The DC goes first, because GDI does not delete a font that is still selected into a DC.
        DeleteDC(dc);
        DeleteObject(font);
    }
    // Gives the size in the fixture's font, so expected positions follow that font rather than
    // fixed numbers. The text is taken as it stands, so a '&' would be measured as a character.
    SIZE Extent(const char* text) {
        SIZE size{};
        GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
        return size;
    }
    void Clear() {
        for (auto& p : surface.pixels()) p = 0x00FFFFFF;
    }
    Surface surface{200, 80, 0x00FFFFFF};
    HDC dc = nullptr;
    HFONT font = nullptr;
    TEXTMETRICA tm{};
};

TEST_F(DrawTextReal, AlignmentPlacesTheInkInsideTheExpectedBox) {
    const RECT r{10, 10, 190, 70};
    SIZE e = Extent("Wide text");
    ASSERT_GT(e.cx, 0);
    struct Case {
        UINT format;
        // For example, with an extent of 50 x 13, centring in the 180 x 60 rectangle gives x0 = 10
        // + 130 / 2 = 75 and y0 = 10 + 47 / 2 = 33.
        int x0, y0;  // where the text box starts
    } cases[] = {
        {DT_LEFT | DT_TOP | DT_SINGLELINE, 10, 10},
        {DT_RIGHT | DT_SINGLELINE, 190 - e.cx, 10},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, 10 + (180 - e.cx) / 2, 10 + (60 - e.cy) / 2},
        {DT_BOTTOM | DT_SINGLELINE, 10, 70 - e.cy},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 190 - e.cx, 70 - e.cy},
        {DT_CENTER | DT_BOTTOM | DT_SINGLELINE, 10 + (180 - e.cx) / 2, 70 - e.cy},
        {DT_RIGHT | DT_VCENTER | DT_SINGLELINE, 190 - e.cx, 10 + (60 - e.cy) / 2},
        {DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX, 10 + (180 - e.cx) / 2, 10},
        // Without DT_SINGLELINE the vertical flags do nothing: the text stays at the top.
        {DT_RIGHT | DT_VCENTER, 190 - e.cx, 10},
        {DT_CENTER | DT_BOTTOM | DT_WORDBREAK, 10 + (180 - e.cx) / 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Ink of the previous case would widen the box InkOf finds.
        Clear();
        // DrawTextA takes a rectangle it may write to, so each case gets its own copy.
        RECT rect = r;
        DrawTextA(dc, "Wide text", -1, &rect, c.format);
        Ink ink = InkOf(surface);
        ASSERT_TRUE(ink.any());
        EXPECT_GE(ink.left, c.x0);
        // Ink::right is exclusive; the extra 1 lets a glyph reach one column past its measured
        // extent.
        EXPECT_LE(ink.right, c.x0 + e.cx + 1);
        EXPECT_GE(ink.top, c.y0);
        EXPECT_LE(ink.bottom, c.y0 + tm.tmHeight);
        EXPECT_LE(ink.left, c.x0 + 2);  // and it starts near the box's edge
    }
}

TEST_F(DrawTextReal, PrefixUnderlinesTheMarkedCharacterAndCalcRectMeasures) {
    RECT rect{0, 0, 200, 80};
    DrawTextA(dc, "E&xit", -1, &rect, DT_SINGLELINE);
    // The underline should span the advance of 'x', from the end of "E" to the end of "Ex"; the
    // '&' itself takes no room.
    int from = Extent("E").cx;
    int to = Extent("Ex").cx;
    // The text starts at row 0, which puts the baseline at tmAscent; the underline is expected one
    // row below that.
    int row = tm.tmAscent + 1;
    for (int x = from; x < to; ++x) EXPECT_EQ(surface.pixel(x, row), 0u) << x;
    // Just past the mark the row is blank again, since neither 'i' nor 't' reaches below the
    // baseline.
    EXPECT_EQ(surface.pixel(to + 1, row), 0x00FFFFFFu);

    // Wide enough for "aaaa bbbb" and 2 px more, so "cccc" has to wrap. The height starts at zero,
    // and DT_CALCRECT must supply it.
    RECT calc{5, 5, 5 + Extent("aaaa bbbb").cx + 2, 5};
    int height = DrawTextA(dc, "aaaa bbbb cccc", -1, &calc, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(height, 2 * tm.tmHeight);
    EXPECT_EQ(calc.bottom, 5 + 2 * tm.tmHeight);
    // The right side shrinks to the widest line, which drops the 2 spare pixels.
    EXPECT_EQ(calc.right, 5 + Extent("aaaa bbbb").cx);
    // Without DT_WORDBREAK a zero width does not wrap the text; the rectangle grows to the full
    // extent instead.
    RECT single{0, 0, 0, 0};
    DrawTextA(dc, "Couldn't find backgrnd.bmp.", -1, &single, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(single.right, Extent("Couldn't find backgrnd.bmp.").cx);
    EXPECT_EQ(single.bottom, tm.tmHeight);
}

// DT_MODIFYSTRING hands back the text drawn, ellipsis included, when one was added.
TEST_F(DrawTextReal, ModifyStringGivesBackTheShortenedText) {
    const std::string text = "A label far too long";
    int room = Extent("A label...").cx;
    // Guards the expected string: if the next word's first letter also fitted into room, the cut
    // would fall later than "A label...".
    ASSERT_LT(room, Extent("A label f...").cx);
    struct Case {
        UINT format;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, room, "A label..."},
        {DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING | DT_CALCRECT, room, "A label..."},
        {DT_SINGLELINE | DT_END_ELLIPSIS, room, "A label far too long"},
        {DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, 200, "A label far too long"},
        {DT_SINGLELINE | DT_MODIFYSTRING, room, "A label far too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // A fresh writable buffer for each case, as DT_MODIFYSTRING writes into it.
        // std::string::copy adds no terminator; the zeroed array supplies it after the 20
        // characters and leaves space for an ellipsis.
        char buffer[64] = {};
        text.copy(buffer, text.size());
        RECT rect{0, 0, c.width, 20};
        DrawTextA(dc, buffer, -1, &rect, c.format);
        EXPECT_STREQ(buffer, c.expected);
    }
    wchar_t wide[64] = L"A label far too long";
    RECT rect{0, 0, room, 20};
    DrawTextW(dc, wide, -1, &rect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_STREQ(wide, L"A label...");
}

TEST_F(DrawTextReal, BadArgumentsDrawNothingAndSayWhy) {
    RECT rect{0, 0, 200, 80};
    struct Row {
        const char* what;
        HDC dc;
        const char* text;
        RECT* rect;
        DWORD error;
    };
    const Row rows[] = {
        {"null text", dc, nullptr, &rect, ERROR_INVALID_PARAMETER},
        {"null rectangle", dc, "text", nullptr, ERROR_INVALID_PARAMETER},
        {"stale DC", reinterpret_cast<HDC>(0x6666), "text", &rect, ERROR_INVALID_HANDLE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears the last error, so a code left by the previous row cannot pass for this one.
        SetLastError(0);
        EXPECT_EQ(DrawTextA(row.dc, row.text, -1, row.rect, DT_SINGLELINE), 0);
        EXPECT_EQ(GetLastError(), row.error);
    }
    // One check covers all the rows, since nothing clears the surface between them.
    EXPECT_FALSE(InkOf(surface).any());
    // An empty text draws nothing and measures no width.
    RECT calc{0, 0, 0, 0};
    DrawTextA(dc, "", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(calc.right, 0);
}

}  // namespace
