// BitBlt, PatBlt and StretchBlt through device contexts: every ROP3 code with
// a random pattern brush, source and destination; Dorvane's fifteen codes;
// overlap, clipping, mapping and the monochrome colour rules.
#include <gtest/gtest.h>

#include <windows.h>

#include <random>
#include <vector>

#include "gdi/surface_dc.h"

namespace gdisuite::gdi {
namespace {

// Swaps red and blue, from the 0x00BBGGRR of a COLORREF to the 0x00RRGGBB of the pixels: RGB(176,
// 150, 33) is 0x2196B0 and becomes 0xB09621.
std::uint32_t FromRef(COLORREF c) {
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

// Every bit of the result is bit (P << 2 | S << 1 | D) of the code's index.
std::uint32_t TruthTable(std::uint8_t index, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    std::uint32_t out = 0;
    for (int bit = 0; bit < 24; ++bit) {
        // The three input bits form a number from 0 to 7 that picks one bit of the index. SRCCOPY
        // has index 0xCC, 11001100: with P = 0, S = 1, D = 0 the term is 2 and bit 2 is 1, so the
        // result follows S.
        const int term = (((p >> bit) & 1) << 2) | (((s >> bit) & 1) << 1) | ((d >> bit) & 1);
        out |= static_cast<std::uint32_t>((index >> term) & 1) << bit;
    }
    return out;
}

// A 32-bit top-down DIB section: its bits are the pixels, written directly.
struct Picture {
    HBITMAP bitmap = nullptr;
    std::uint32_t* bits = nullptr;
    int width, height;
    Picture(int w, int h) : width(w), height(h) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        // Negative for top-down rows, which is what lets at() index with y * width + x.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* p = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<std::uint32_t*>(p);
    }
    // Frees the bitmap and with it the memory behind bits. Tests declare a Picture before the
    // MemoryDC that selects it, so the DC is torn down first.
    ~Picture() { DeleteObject(bitmap); }
    std::uint32_t& at(int x, int y) { return bits[y * width + x]; }
};

// dc must come before previous, whose initialiser selects into it. The bitmap stays the caller's;
// the destructor only deselects it and deletes the DC.
struct MemoryDC {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous;
    explicit MemoryDC(HBITMAP bitmap) : previous(SelectObject(dc, bitmap)) {}
    ~MemoryDC() {
        SelectObject(dc, previous);
        DeleteDC(dc);
    }
};

// The DC draws into surface, so surface is declared first: it exists before the DC is made, and
// the destructor deletes the DC before the surface goes.
struct Screen {
    Surface surface;
    HDC dc;
    Screen(int w, int h, std::uint32_t fill = 0) : surface(w, h, fill), dc(CreateSurfaceDC(surface, {0, 0}, nullptr)) {}
    ~Screen() { DeleteDC(dc); }
    // Drops the top byte, which holds no colour, so results compare with plain 0xRRGGBB values.
    std::uint32_t at(int x, int y) const { return surface.pixel(x, y) & 0xFFFFFF; }
};

void Randomise(std::mt19937& random, Surface& s) {
    for (auto& p : s.pixels()) p = random() & 0xFFFFFF;
}

TEST(BlitApi, EveryRop3CodeThroughBitBltWithARandomPatternBrush) {
    // A fixed seed gives the same pixels on each run, so a failure can be repeated.
    std::mt19937 random(2024);
    Picture pattern(8, 8), source(20, 12);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pattern.at(x, y) = random() & 0xFFFFFF;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) source.at(x, y) = random() & 0xFFFFFF;
    HBRUSH brush = CreatePatternBrush(pattern.bitmap);
    ASSERT_NE(brush, nullptr);
    MemoryDC src(source.bitmap);
    Screen screen(26, 14);
    HGDIOBJ oldBrush = SelectObject(screen.dc, brush);
    for (int index = 0; index < 256; ++index) {
        Randomise(random, screen.surface);
        // The expected value depends on the old destination, which the blit overwrites, so a copy
        // is kept.
        const Surface before = screen.surface;
        // The index occupies bits 16 to 23 of a ROP3 code. The low word, which the named constants
        // also fill, stays zero, so the index alone must select the operation.
        const DWORD rop = static_cast<DWORD>(index) << 16;
        ASSERT_TRUE(BitBlt(screen.dc, 3, 2, 16, 9, src.dc, 2, 1, rop)) << index;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 26; ++x) {
                const std::uint32_t d = before.pixel(x, y);
                const bool inside = x >= 3 && x < 19 && y >= 2 && y < 11;
                // The source is offset by the two corners: x = 3 reads column 2 and x = 18 reads
                // column 17. The pattern is tiled from device (0, 0) and not from the rectangle,
                // so x = 3 uses pattern column 3.
                const std::uint32_t want = inside
                                               ? TruthTable(static_cast<std::uint8_t>(index), pattern.at(x % 8, y % 8),
                                                            source.at(x - 3 + 2, y - 2 + 1), d)
                                               : d;
                // Pixels outside the rectangle are compared too, so a write beyond its edges fails
                // here.
                ASSERT_EQ(screen.at(x, y), want) << "code " << index << " at " << x << "," << y;
            }
    }
    SelectObject(screen.dc, oldBrush);
    DeleteObject(brush);
}

TEST(BlitApi, DorvanesFifteenCodesGiveTheirFormulas) {
    using F = std::uint32_t (*)(std::uint32_t, std::uint32_t, std::uint32_t);
    struct Case {
        DWORD rop;
        F formula;
    };
    // Formulas written out by hand, as a check independent of TruthTable. Those using ~ also set
    // the top byte, which the comparison masks off.
    const Case cases[] = {
        {BLACKNESS, [](std::uint32_t, std::uint32_t, std::uint32_t) { return 0u; }},
        {DSTINVERT, [](std::uint32_t, std::uint32_t, std::uint32_t d) { return ~d; }},
        {MERGECOPY, [](std::uint32_t p, std::uint32_t s, std::uint32_t) { return p & s; }},
        {MERGEPAINT, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return ~s | d; }},
        {NOTSRCCOPY, [](std::uint32_t, std::uint32_t s, std::uint32_t) { return ~s; }},
        {NOTSRCERASE, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return ~(s | d); }},
        {PATCOPY, [](std::uint32_t p, std::uint32_t, std::uint32_t) { return p; }},
        {PATINVERT, [](std::uint32_t p, std::uint32_t, std::uint32_t d) { return p ^ d; }},
        {PATPAINT, [](std::uint32_t p, std::uint32_t s, std::uint32_t d) { return p | ~s | d; }},
        {SRCAND, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return s & d; }},
        {SRCCOPY, [](std::uint32_t, std::uint32_t s, std::uint32_t) { return s; }},
        {SRCERASE, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return s & ~d; }},
        {SRCINVERT, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return s ^ d; }},
        {SRCPAINT, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return s | d; }},
        {WHITENESS, [](std::uint32_t, std::uint32_t, std::uint32_t) { return 0xFFFFFFu; }},
    };
    std::mt19937 random(15);
    Picture source(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) source.at(x, y) = random() & 0xFFFFFF;
    MemoryDC src(source.bitmap);
    // A solid brush makes P the same at each pixel, so one converted value stands for it in the
    // formulas.
    const COLORREF brushColour = RGB(176, 150, 33);
    HBRUSH brush = CreateSolidBrush(brushColour);
    Screen screen(8, 8);
    HGDIOBJ oldBrush = SelectObject(screen.dc, brush);
    for (const Case& c : cases) {
        Randomise(random, screen.surface);
        const Surface before = screen.surface;
        BitBlt(screen.dc, 0, 0, 8, 8, src.dc, 0, 0, c.rop);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(screen.at(x, y),
                          c.formula(FromRef(brushColour), source.at(x, y), before.pixel(x, y)) & 0xFFFFFF)
                    << std::hex << c.rop << " at " << x << "," << y;
    }
    SelectObject(screen.dc, oldBrush);
    DeleteObject(brush);
}

TEST(BlitApi, OverlappingBitBltWithinOneDC) {
    // One move into each diagonal direction, so no single copying order can pass them all. With
    // {5, 3}, pixel (15, 13) is the first one written and is also the source of (20, 16), so it
    // must be read before it is lost.
    const int moves[][2] = {{5, 3}, {-5, -3}, {2, -4}, {-3, 4}};
    for (const auto& m : moves) {
        Screen screen(40, 30);
        std::mt19937 random(8);
        Randomise(random, screen.surface);
        const Surface before = screen.surface;
        ASSERT_TRUE(BitBlt(screen.dc, 10 + m[0], 10 + m[1], 15, 12, screen.dc, 10, 10, SRCCOPY));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 15; ++x)
                ASSERT_EQ(screen.at(10 + m[0] + x, 10 + m[1] + y), before.pixel(10 + x, 10 + y) & 0xFFFFFF);
    }
}

TEST(BlitApi, ClipsToTheClipRegionAndTheSourceBounds) {
    Picture source(6, 6);
    // Each colour records its position, so a shifted copy is noticed: (2, 3) holds 0x030400. Blue
    // is always 0, so no source pixel equals the 0x505050 background.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) source.at(x, y) = 0x010000u * (x + 1) + 0x000100u * (y + 1);
    MemoryDC src(source.bitmap);
    Screen screen(20, 20, 0x505050);
    HRGN clip = CreateRectRgn(4, 0, 20, 9);
    SelectClipRgn(screen.dc, clip);
    // SelectClipRgn takes a copy of the region, so the handle can go at once.
    DeleteObject(clip);
    // The source starts one column to the left of the bitmap, so destination column 2 has no
    // source pixel.
    ASSERT_TRUE(BitBlt(screen.dc, 2, 2, 10, 10, src.dc, -1, 0, SRCCOPY));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const int sx = x - 2 - 1, sy = y - 2;
            // Three limits meet here: the destination rectangle, the clip region and the source
            // bitmap. Together they leave columns 4 to 8 and rows 2 to 7; columns 9 to 11 would
            // need source columns 6 to 8, which do not exist, and keep the background.
            const bool drawn =
                x >= 2 && x < 12 && y >= 2 && y < 12 && x >= 4 && y < 9 && sx >= 0 && sx < 6 && sy >= 0 && sy < 6;
            ASSERT_EQ(screen.at(x, y), drawn ? source.at(sx, sy) : 0x505050u) << x << "," << y;
        }
}

TEST(BlitApi, LogicalCoordinatesAndScalingExtentsStretch) {
    Picture source(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source.at(x, y) = 0x100000u * x + 0x10u * y;
    MemoryDC src(source.bitmap);
    Screen screen(20, 20, 0xFFFFFF);
    // Must come before the extents, which GDI ignores in the fixed mapping modes.
    SetMapMode(screen.dc, MM_ANISOTROPIC);
    SetWindowExtEx(screen.dc, 1, 1, nullptr);
    SetViewportExtEx(screen.dc, 2, 3, nullptr);
    SetViewportOrgEx(screen.dc, 1, 2, nullptr);
    // The source DC still maps one to one, so its 4 x 4 pixels are stretched to 8 x 12, with the
    // corner at (1, 2).
    ASSERT_TRUE(BitBlt(screen.dc, 0, 0, 4, 4, src.dc, 0, 0, SRCCOPY));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 1 && x < 9 && y >= 2 && y < 14;
            // Undoes the mapping: device (8, 13) gives 7 / 2 = 3 and 11 / 3 = 3, the last source
            // pixel.
            ASSERT_EQ(screen.at(x, y), inside ? source.at((x - 1) / 2, (y - 2) / 3) : 0xFFFFFFu) << x << "," << y;
        }
}

TEST(BlitApi, StretchBltMirrorsOnNegativeExtents) {
    Picture source(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) source.at(x, y) = 0x100 * (x + 1) + y;
    MemoryDC src(source.bitmap);
    Screen screen(6, 4);
    // Starting at 6 with a width of -6 covers columns 0 to 5 from right to left. Column 0 shows
    // source column 2 and column 5 shows column 0; rows are doubled but not mirrored.
    ASSERT_TRUE(StretchBlt(screen.dc, 6, 0, -6, 4, src.dc, 0, 0, 3, 2, SRCCOPY));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) ASSERT_EQ(screen.at(x, y), source.at(2 - x / 2, y / 2)) << x << "," << y;
}

TEST(BlitApi, MonochromeSourceTakesTextAndBackgroundColours) {
    const WORD rows[2] = {0x00A0, 0x0050};  // 1010 / 0101 in the high bits of each row's first byte
    HBITMAP mono = CreateBitmap(4, 2, 1, 1, rows);
    MemoryDC src(mono);
    Screen screen(4, 2);
    // The destination DC's colours decide: 0 bits take its text colour, red, and 1 bits its
    // background colour, blue.
    SetTextColor(screen.dc, RGB(255, 0, 0));
    SetBkColor(screen.dc, RGB(0, 0, 255));
    ASSERT_TRUE(BitBlt(screen.dc, 0, 0, 4, 2, src.dc, 0, 0, SRCCOPY));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool one = (reinterpret_cast<const BYTE*>(rows)[2 * y] >> (7 - x)) & 1;
            ASSERT_EQ(screen.at(x, y), one ? 0x0000FFu : 0xFF0000u) << x << "," << y;
        }
    DeleteObject(mono);
}

TEST(BlitApi, ColourIntoMonochromeComparesWithTheSourceBackground) {
    Picture source(4, 1);
    source.at(0, 0) = 0x123456;
    source.at(1, 0) = 0xFFFFFF;
    source.at(2, 0) = 0x123456;
    source.at(3, 0) = 0x000000;
    MemoryDC src(source.bitmap);
    // The comparison uses the background colour of the source DC, not the destination's. Pixels
    // equal to it become 1, white, and the rest 0, so even the white pixel at 1 turns black.
    SetBkColor(src.dc, RGB(0x12, 0x34, 0x56));
    HBITMAP mono = CreateBitmap(4, 1, 1, 1, nullptr);
    MemoryDC dst(mono);
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 4, 1, src.dc, 0, 0, SRCCOPY));
    const std::uint32_t want[] = {0xFFFFFF, 0, 0xFFFFFF, 0};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(dst.dc, x, 0), want[x] ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x;
    // dst still exists at this point, so the bitmap is deselected before it is deleted.
    SelectObject(dst.dc, dst.previous);
    DeleteObject(mono);
}

TEST(BlitApi, PatBltFillsWithTheBrushAndRefusesSourceCodes) {
    Screen screen(10, 10, 0x00FF00);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HGDIOBJ old = SelectObject(screen.dc, brush);
    ASSERT_TRUE(PatBlt(screen.dc, 8, 7, -5, -4, PATCOPY));  // negative extents: the rectangle 3..8 x 3..7
    // SRCCOPY needs a source and PatBlt has none. The call covers the whole surface, so the scan
    // below would notice if it drew despite failing.
    EXPECT_FALSE(PatBlt(screen.dc, 0, 0, 10, 10, SRCCOPY));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(screen.at(x, y), x >= 3 && x < 8 && y >= 3 && y < 7 ? 0x010203u : 0x00FF00u) << x << "," << y;
    SelectObject(screen.dc, old);
    DeleteObject(brush);
}

TEST(BlitApi, PatternFollowsTheBrushOriginInDevicePixels) {
    std::mt19937 random(31);
    Picture pattern(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pattern.at(x, y) = random() & 0xFFFFFF;
    HBRUSH brush = CreatePatternBrush(pattern.bitmap);
    Screen screen(20, 20);
    HGDIOBJ old = SelectObject(screen.dc, brush);
    SetBrushOrgEx(screen.dc, 3, 5, nullptr);
    SetViewportOrgEx(screen.dc, 2, 1, nullptr);  // moves the rectangle, not the pattern
    ASSERT_TRUE(PatBlt(screen.dc, 0, 0, 16, 16, PATCOPY));
    // Adding 16 keeps the remainder from going negative left of and above the origin: x = 2 gives
    // 15 % 8 = 7, where -1 % 8 would be -1 and index outside the pattern.
    for (int y = 1; y < 17; ++y)
        for (int x = 2; x < 18; ++x)
            ASSERT_EQ(screen.at(x, y), pattern.at((x - 3 + 16) % 8, (y - 5 + 16) % 8)) << x << "," << y;
    SelectObject(screen.dc, old);
    DeleteObject(brush);
}

TEST(BlitApi, StretchBltModesCombineDroppedPixels) {
    Picture source(4, 1);
    const std::uint32_t row[4] = {0xF0F0F0, 0x0F0F0F, 0xFFFF00, 0x00FFFF};
    for (int x = 0; x < 4; ++x) source.at(x, 0) = row[x];
    MemoryDC src(source.bitmap);
    struct Case {
        int mode;
        std::uint32_t left, right;
    };
    // Each destination pixel stands for two source pixels. BLACKONWHITE ANDs them, so the right
    // pair gives 0x00FF00; WHITEONBLACK ORs them, giving 0xFFFFFF. The other two modes are
    // expected to keep the second pixel of the pair, with no averaging for HALFTONE.
    const Case cases[] = {{BLACKONWHITE, 0xF0F0F0 & 0x0F0F0F, 0xFFFF00 & 0x00FFFF},
                          {WHITEONBLACK, 0xF0F0F0 | 0x0F0F0F, 0xFFFF00 | 0x00FFFF},
                          {COLORONCOLOR, 0x0F0F0F, 0x00FFFF},
                          {HALFTONE, 0x0F0F0F, 0x00FFFF}};
    for (const Case& c : cases) {
        Screen screen(2, 1);
        SetStretchBltMode(screen.dc, c.mode);
        ASSERT_TRUE(StretchBlt(screen.dc, 0, 0, 2, 1, src.dc, 0, 0, 4, 1, SRCCOPY));
        EXPECT_EQ(screen.at(0, 0), c.left) << c.mode;
        EXPECT_EQ(screen.at(1, 0), c.right) << c.mode;
    }
}

TEST(BlitApi, StaleHandlesFailCleanly) {
    Screen screen(4, 4);
    // A handle that was valid once. It is tried as source and as destination, and the last call
    // passes a null source with a code that needs one.
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_FALSE(BitBlt(screen.dc, 0, 0, 4, 4, gone, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(gone, 0, 0, 4, 4, screen.dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(PatBlt(gone, 0, 0, 4, 4, PATCOPY));
    EXPECT_FALSE(StretchBlt(screen.dc, 0, 0, 4, 4, nullptr, 0, 0, 2, 2, SRCCOPY));
}

}  // namespace
}  // namespace gdisuite::gdi
