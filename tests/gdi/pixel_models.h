// Independent models of the pixel rules, for comparing what the engine
// draws: the mix modes and raster operations as truth tables bit by bit, a
// background of distinct pixel values, and clip shapes known in closed form.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace gdisuite::gdi::test {

// A pixel value 0x00RRGGBB as the COLORREF 0x00BBGGRR that gives it.
constexpr COLORREF ColorRefOf(std::uint32_t pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// R2 code r: result bit = ((r - 1) >> (2P + D)) & 1.
inline std::uint32_t ModelMix(int rop2, std::uint32_t p, std::uint32_t d) {
    std::uint32_t out = 0;
    for (int bit = 0; bit < 24; ++bit) {
        const unsigned index = 2 * ((p >> bit) & 1) + ((d >> bit) & 1);
        out |= ((static_cast<unsigned>(rop2 - 1) >> index) & 1u) << bit;
    }
    return out;
}

// A ternary raster operation without a source: bit = (rop >> (4P + D)) & 1.
inline std::uint32_t ModelPatternRop(std::uint8_t rop, std::uint32_t p, std::uint32_t d) {
    std::uint32_t out = 0;
    for (int bit = 0; bit < 24; ++bit) {
        const unsigned index = 4 * ((p >> bit) & 1) + ((d >> bit) & 1);
        out |= ((rop >> index) & 1u) << bit;
    }
    return out;
}

// The hatch rule: pattern pixel (u, v) = ((x - origin x) mod 8, (y - origin y) mod 8)
// is a line pixel of the hatch (see hatch_fill_test.cpp for the table).
inline bool HatchLine(int hatch, int x, int y, POINT origin) {
    const int u = ((x - origin.x) % 8 + 8) % 8;
    const int v = ((y - origin.y) % 8 + 8) % 8;
    switch (hatch) {
        case HS_HORIZONTAL:
            return v == 3;
        case HS_VERTICAL:
            return u == 4;
        case HS_FDIAGONAL:
            return u == v;
        case HS_BDIAGONAL:
            return u == 7 - v;
        case HS_CROSS:
            return v == 3 || u == 4;
        case HS_DIAGCROSS:
            return u == v || u == 7 - v;
    }
    return false;
}

// A different value at nearly every pixel, so that every mode shows.
inline std::uint32_t Backdrop(int x, int y) {
    return (static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u * 977u) & 0x00FFFFFFu;
}

inline void PaintBackdrop(Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) canvas.surface().row(y)[x] = Backdrop(x, y);
}

// The clips the fast paths are checked under.
enum class Clip { None, Box, Hole };

// Where a clip lets a pixel be drawn.
inline bool InClip(Clip clip, int x, int y) {
    auto inside = [](int x, int y, RECT r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
    switch (clip) {
        case Clip::None:
            return true;
        case Clip::Box:
            return inside(x, y, {10, 8, 70, 50});
        case Clip::Hole:
            return inside(x, y, {5, 5, 75, 55}) && !inside(x, y, {30, 20, 50, 40});
    }
    return false;
}

inline void SelectClip(HDC dc, Clip clip) {
    if (clip == Clip::None) {
        SelectClipRgn(dc, nullptr);
        return;
    }
    if (clip == Clip::Box) {
        HRGN box = CreateRectRgn(10, 8, 70, 50);
        SelectClipRgn(dc, box);
        DeleteObject(box);
        return;
    }
    HRGN outer = CreateRectRgn(5, 5, 75, 55);
    HRGN hole = CreateRectRgn(30, 20, 50, 40);
    CombineRgn(outer, outer, hole, RGN_DIFF);
    SelectClipRgn(dc, outer);
    DeleteObject(hole);
    DeleteObject(outer);
}

inline const char* ClipName(Clip clip) {
    return clip == Clip::None ? "no clip" : clip == Clip::Box ? "a box" : "a box with a hole";
}

}  // namespace gdisuite::gdi::test
