/*
 * Paints small one-colour pictures as runs of PatBlt rectangles, centred in the box they are
 * given. The check mark and bullet come from fixed character patterns and keep their size, while
 * the arrow and the cross are computed from the shorter side of the box. Each picture makes one
 * brush, uses it for all its strips and deletes it on return. The strips go through
 * PatBltWithBrush, which puts the DC's own brush back, so the brush is no longer selected when it
 * is deleted.
 */
#include "user/draw/glyphs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "user/draw/brush_fill.h"

namespace gdisuite::user {
namespace {

// A solid brush that lives for one glyph.
class SolidBrush {
public:
    explicit SolidBrush(COLORREF color) : m_brush(CreateSolidBrush(color)) {}
    ~SolidBrush() { DeleteObject(m_brush); }
    // A copy would delete the same brush a second time.
    SolidBrush(const SolidBrush&) = delete;
    SolidBrush& operator=(const SolidBrush&) = delete;
    HBRUSH get() const { return m_brush; }

private:
    HBRUSH m_brush;
};

template <std::size_t Rows>
void DrawBitmapGlyph(HDC hdc, const RECT& box, const std::array<std::string_view, Rows>& rows, COLORREF color) {
    SolidBrush brush(color);
    // The first row sets the width used for centring, so all rows of a pattern should be equally
    // long.
    int width = static_cast<int>(rows[0].size());
    int x0 = box.left + (box.right - box.left - width) / 2;
    int y0 = box.top + (box.bottom - box.top - static_cast<int>(Rows)) / 2;
    for (std::size_t y = 0; y < Rows; ++y) {
        std::string_view row = rows[y];
        for (std::size_t x = 0; x < row.size();) {
            if (row[x] != 'X') {
                ++x;
                continue;
            }
            // Neighbouring X cells become one strip: "X...XXX" gives a strip of 1 at column 0 and
            // one of 3 at column 4. A run that reaches the end of the row finds no stop, so the
            // row length is used.
            std::size_t end = row.find_first_not_of('X', x);
            end = end == std::string_view::npos ? row.size() : end;
            PatBltWithBrush(hdc, x0 + static_cast<int>(x), y0 + static_cast<int>(y), static_cast<int>(end - x), 1,
                            brush.get(), PATCOPY);
            x = end;
        }
    }
}

}  // namespace

void DrawCheckGlyph(HDC hdc, const RECT& box, COLORREF color) {
    static constexpr std::array<std::string_view, 7> kCheck = {
        "......X", ".....XX", "X...XXX", "XX.XXX.", "XXXXX..", ".XXX...", "..X....",
    };
    DrawBitmapGlyph(hdc, box, kCheck, color);
}

void DrawBulletGlyph(HDC hdc, const RECT& box, COLORREF color) {
    static constexpr std::array<std::string_view, 6> kBullet = {
        "..XX..", ".XXXX.", "XXXXXX", "XXXXXX", ".XXXX.", "..XX..",
    };
    DrawBitmapGlyph(hdc, box, kBullet, color);
}

void DrawArrowGlyph(HDC hdc, const RECT& box, ArrowDirection direction, COLORREF color) {
    SolidBrush brush(color);
    int side = std::min(box.right - box.left, box.bottom - box.top);
    // A side of 16 gives a depth of 4 and strips of 1, 3, 5 and 7 pixels. The loop starts at the
    // tip, so Down and Right count backwards from the far side.
    int depth = std::max(2, side / 4);
    int cx = box.left + (box.right - box.left) / 2;
    int cy = box.top + (box.bottom - box.top) / 2;
    for (int i = 0; i < depth; ++i) {
        int half = i;  // row i of the triangle is 2i+1 pixels long
        switch (direction) {
            case ArrowDirection::Up:
                PatBltWithBrush(hdc, cx - half, cy - depth / 2 + i, 2 * half + 1, 1, brush.get(), PATCOPY);
                break;
            case ArrowDirection::Down:
                PatBltWithBrush(hdc, cx - half, cy + depth / 2 - i, 2 * half + 1, 1, brush.get(), PATCOPY);
                break;
            case ArrowDirection::Left:
                PatBltWithBrush(hdc, cx - depth / 2 + i, cy - half, 1, 2 * half + 1, brush.get(), PATCOPY);
                break;
            case ArrowDirection::Right:
                PatBltWithBrush(hdc, cx + depth / 2 - i, cy - half, 1, 2 * half + 1, brush.get(), PATCOPY);
                break;
        }
    }
}

void DrawCloseGlyph(HDC hdc, const RECT& box, COLORREF color) {
    SolidBrush brush(color);
    int side = std::min(box.right - box.left, box.bottom - box.top);
    // Leaves a margin of about three pixels around the cross, but never goes below 4 pixels in
    // size.
    int size = std::max(4, side - 6);
    int x0 = box.left + (box.right - box.left - size) / 2;
    int y0 = box.top + (box.bottom - box.top - size) / 2;
    for (int i = 0; i < size; ++i) {
        // Two pixels wide strokes along both diagonals.
        PatBltWithBrush(hdc, x0 + i, y0 + i, std::min(2, size - i), 1, brush.get(), PATCOPY);
        // The second stroke runs from the top right to the bottom left. In the last row `xr`
        // equals `x0`, so the strip is cut to one pixel and stays inside the square.
        int xr = x0 + size - 1 - i;
        PatBltWithBrush(hdc, std::max(x0, xr - 1), y0 + i, xr >= x0 + 1 ? 2 : 1, 1, brush.get(), PATCOPY);
    }
}

}  // namespace gdisuite::user
