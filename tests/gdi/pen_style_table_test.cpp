// Every cosmetic pen style against its dash pattern, every hatch against its
// lines, a colour pattern brush tiled from the brush origin, and the bad
// arguments of the object calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "canvas.h"

namespace gdisuite::gdi::test {
namespace {

// The documented cosmetic patterns, pixels on and off in turn from the start of the line.
struct PenRow {
    int style;
    std::vector<int> pattern;  // empty: every pixel on
    // Needed because PS_NULL has an empty pattern just as PS_SOLID does, yet draws nothing.
    bool drawn;
};

// Reduces i to one period, then subtracts runs until it falls inside one; even runs are on. With
// {9, 6, 3, 6} and i = 40, at starts at 16, becomes 7, then 1, which is below 3 at k = 2, so the
// pixel is on. Needs i >= 0.
bool PatternOn(const std::vector<int>& pattern, int i) {
    if (pattern.empty()) return true;
    int period = 0;
    for (int n : pattern) period += n;
    int at = i % period;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (at < pattern[k]) return k % 2 == 0;
        at -= pattern[k];
    }
    return false;
}

TEST(PenStyleTable, EachStyleDrawsItsDashPattern) {
    const PenRow rows[] = {
        {PS_SOLID, {}, true},
        {PS_DASH, {18, 6}, true},
        {PS_DOT, {3, 3}, true},
        {PS_DASHDOT, {9, 6, 3, 6}, true},
        {PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3}, true},
        {PS_NULL, {}, false},
        {PS_INSIDEFRAME, {}, true},
    };
    for (const PenRow& row : rows) {
        SCOPED_TRACE(row.style);
        // The 100 line pixels from x = 3 to 102 hold four full periods of the longest patterns, 24
        // pixels each, and the columns on either side must stay white.
        Canvas canvas(110, 5, kWhite);
        HDC dc = canvas.dc();
        SetBkMode(dc, TRANSPARENT);
        // The width must stay 1: CreatePen turns the dash and dot styles solid for wider pens.
        Selected pen(dc, CreatePen(row.style, 1, RGB(0, 0, 255)));
        MoveToEx(dc, 3, 2, nullptr);
        LineTo(dc, 103, 2);
        for (int x = 0; x < canvas.width(); ++x) {
            bool on = row.drawn && x >= 3 && x < 103 && PatternOn(row.pattern, x - 3);
            ASSERT_EQ(canvas.at(x, 2), on ? kBlue : kWhite) << "x " << x;
        }
    }
}

// Line pixels of each hatch in its 8 x 8 cell, the cell's corner on the brush origin.
TEST(PenStyleTable, EachHatchDrawsItsLines) {
    struct Row {
        int hatch;
        // A plain function pointer is enough because the lambdas below capture nothing.
        bool (*line)(int u, int v);
    };
    const Row rows[] = {
        {HS_HORIZONTAL, [](int, int v) { return v == 3; }},
        {HS_VERTICAL, [](int u, int) { return u == 4; }},
        {HS_FDIAGONAL, [](int u, int v) { return u == v; }},
        {HS_BDIAGONAL, [](int u, int v) { return u + v == 7; }},
        {HS_CROSS, [](int u, int v) { return u == 4 || v == 3; }},
        {HS_DIAGCROSS, [](int u, int v) { return u == v || u + v == 7; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hatch);
        Canvas canvas(24, 24, kWhite);
        HDC dc = canvas.dc();
        // The default background mode is OPAQUE, so gaps turn green; a white pixel would mean that
        // PatBlt missed it.
        SetBkColor(dc, RGB(0, 255, 0));
        HBRUSH brush = CreateHatchBrush(row.hatch, RGB(255, 0, 0));
        ASSERT_NE(brush, nullptr);
        {
            Selected selected(dc, brush);
            PatBlt(dc, 0, 0, 24, 24, PATCOPY);
        }
        // The brush origin is still (0, 0), so x % 8 and y % 8 are the place in the cell. For
        // HS_BDIAGONAL, (9, 14) gives u = 1 and v = 6, which sum to 7: a line pixel.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                ASSERT_EQ(canvas.at(x, y), row.line(x % 8, y % 8) ? kRed : 0x0000FF00u) << x << "," << y;
    }
}

// A 2 x 2 colour bitmap tiles the area from the brush origin.
TEST(PenStyleTable, AColourPatternBrushTilesFromTheBrushOrigin) {
    const COLORREF colours[2][2] = {{RGB(255, 0, 0), RGB(0, 0, 255)}, {RGB(0, 255, 0), RGB(0, 0, 0)}};
    // The same four colours in the same order as above, but as 0x00RRGGBB pixels instead of
    // COLORREFs; change both tables together.
    const std::uint32_t pixels[2][2] = {{kRed, kBlue}, {0x0000FF00, kBlack}};
    Canvas canvas(12, 12, kWhite);
    HDC dc = canvas.dc();
    HDC memory = CreateCompatibleDC(dc);
    // Made from dc, not from memory: a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
    HGDIOBJ old = SelectObject(memory, bitmap);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) SetPixel(memory, x, y, colours[y][x]);
    // The bitmap has to leave the memory DC before it can be deleted.
    SelectObject(memory, old);
    DeleteDC(memory);
    HBRUSH brush = CreatePatternBrush(bitmap);
    DeleteObject(bitmap);
    ASSERT_NE(brush, nullptr);
    SetBrushOrgEx(dc, 1, 0, nullptr);
    {
        Selected selected(dc, brush);
        PatBlt(dc, 2, 2, 8, 8, PATCOPY);
    }
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            std::uint32_t want = kWhite;
            // The origin at x = 1 shifts the columns: (2, 2) takes pixels[0][1], blue, where an
            // unshifted brush would give red. x is at least 2 here, so x - 1 can't go negative.
            if (x >= 2 && x < 10 && y >= 2 && y < 10) want = pixels[y % 2][(x - 1) % 2];
            ASSERT_EQ(canvas.at(x, y), want) << x << "," << y;
        }
    }
}

TEST(PenStyleTable, BadArgumentsFailWithTheirError) {
    struct Row {
        const char* what;
        // The casts to HGDIOBJ give the pen and brush calls one signature, so a single pointer
        // type holds them all.
        HGDIOBJ (*call)();
        DWORD error;
    };
    // Hatches 6 and -1 sit just outside the valid range, from HS_HORIZONTAL (0) to HS_DIAGCROSS
    // (5).
    const Row rows[] = {
        {"unknown pen style", [] { return HGDIOBJ(CreatePen(42, 1, 0)); }, ERROR_INVALID_PARAMETER},
        {"unknown hatch", [] { return HGDIOBJ(CreateHatchBrush(6, 0)); }, ERROR_INVALID_PARAMETER},
        {"negative hatch", [] { return HGDIOBJ(CreateHatchBrush(-1, 0)); }, ERROR_INVALID_PARAMETER},
        {"pattern of no bitmap", [] { return HGDIOBJ(CreatePatternBrush(nullptr)); }, ERROR_INVALID_HANDLE},
        {"pen from no description", [] { return HGDIOBJ(CreatePenIndirect(nullptr)); }, ERROR_INVALID_PARAMETER},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Cleared so that an error left by the row before can't pass for this one's.
        SetLastError(0);
        EXPECT_EQ(row.call(), nullptr);
        EXPECT_EQ(GetLastError(), row.error);
    }
}

}  // namespace
}  // namespace gdisuite::gdi::test
