// StretchDIBits stretching, shrinking, mirroring and clipping at 8, 24 and
// 32 bits per pixel, bottom-up and top-down, against a model of the sampling
// rule computed here: with COLORONCOLOR destination column i of a
// destination of width w reads source column floor((2i + 1) * sw / 2w); when
// BLACKONWHITE or WHITEONBLACK shrink, it combines with AND or OR the source
// columns from floor(i * sw / w) to floor((i + 1) * sw / w), at least one;
// both mirrored when the signs of the extents differ. Pixels whose source
// lies outside the picture, or outside the clip, keep the destination.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "canvas.h"
#include "dib_images_test.h"

namespace gdisuite::gdi {
namespace {

using namespace testing;

constexpr int kPictureWidth = 11;
constexpr int kPictureHeight = 7;
constexpr int kCanvasWidth = 40;
constexpr int kCanvasHeight = 26;
constexpr std::uint32_t kBackground = 0x5A5A5A;

// A distinct colour for every pixel of the picture, (x, top) counted from its top-left.
std::uint32_t Colour(int x, int top) {
    const int i = top * kPictureWidth + x;
    return static_cast<std::uint32_t>(i) << 16 | static_cast<std::uint32_t>(255 - i) << 8 |
           static_cast<std::uint32_t>(i * 7 & 0xFF);
}

// The picture at `bitCount`: 8 through a palette, 24 and 32 directly (32 with
// a byte above the colour that must not show).
struct Dib {
    Bytes info, bits;
    Dib(int bitCount, bool topDown) {
        std::vector<std::uint32_t> table;
        std::vector<std::vector<std::uint32_t>> rows(kPictureHeight, std::vector<std::uint32_t>(kPictureWidth));
        for (int top = 0; top < kPictureHeight; ++top) {
            for (int x = 0; x < kPictureWidth; ++x) {
                const std::uint32_t colour = Colour(x, top);
                if (bitCount == 8) {
                    rows[top][x] = static_cast<std::uint32_t>(table.size());
                    table.push_back(colour);
                } else {
                    rows[top][x] = bitCount == 32 ? colour | 0xA5000000u : colour;
                }
            }
        }
        if (bitCount == 8) table.resize(256);
        info = InfoBytes(kPictureWidth, topDown ? -kPictureHeight : kPictureHeight, bitCount, BI_RGB, table);
        bits = PackRows(rows, bitCount, topDown);
    }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
};

struct Extent {
    int start, length;  // negative length: mirrored
};

struct Stretch {
    const char* name;
    Extent x, y;        // destination
    Extent srcX, srcY;  // source, in the DIB's own coordinates (y from its bottom row when bottom-up)
    RECT clip{};        // empty: none
    RECT hole{};        // excluded from the clip; empty: none
    DWORD rop = SRCCOPY;
    int stretchMode = COLORONCOLOR;
};

// The source span [first, last) that destination coordinate `d` reads; empty outside the destination.
std::pair<int, int> SourceOf(int d, Extent dst, Extent src, bool combine) {
    bool mirror = false;
    if (dst.length < 0) {
        dst = {dst.start + dst.length, -dst.length};
        mirror = !mirror;
    }
    if (src.length < 0) {
        src = {src.start + src.length, -src.length};
        mirror = !mirror;
    }
    if (d < dst.start || d >= dst.start + dst.length) return {0, 0};
    const long long i = d - dst.start;
    int first = static_cast<int>((2 * i + 1) * src.length / (2LL * dst.length)), last = first + 1;
    if (combine && src.length > dst.length) {
        first = static_cast<int>(i * src.length / dst.length);
        last = std::max(first + 1, static_cast<int>((i + 1) * src.length / dst.length));
    }
    if (mirror) {
        const int f = src.length - last;
        last = src.length - first;
        first = f;
    }
    return {src.start + first, src.start + last};
}

bool Inside(const RECT& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

std::uint32_t Expected(const Stretch& c, bool topDown, int x, int y) {
    const bool clipped = c.clip.right > c.clip.left;
    if (clipped && (!Inside(c.clip, x, y) || Inside(c.hole, x, y))) return kBackground;
    // The source rectangle's rows counted from the picture's top.
    const Extent fromTop = topDown ? c.srcY : Extent{kPictureHeight - c.srcY.start - c.srcY.length, c.srcY.length};
    const bool combine = c.stretchMode == BLACKONWHITE || c.stretchMode == WHITEONBLACK;
    auto [x0, x1] = SourceOf(x, c.x, c.srcX, combine);
    auto [y0, y1] = SourceOf(y, c.y, fromTop, combine);
    x0 = std::max(x0, 0), x1 = std::min(x1, kPictureWidth);
    y0 = std::max(y0, 0), y1 = std::min(y1, kPictureHeight);
    if (x1 <= x0 || y1 <= y0) return kBackground;
    std::uint32_t s = Colour(x0, y0);
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) s = c.stretchMode == WHITEONBLACK ? s | Colour(sx, sy) : s & Colour(sx, sy);
    switch (c.rop) {
        case SRCINVERT:
            return s ^ kBackground;
        case SRCAND:
            return s & kBackground;
        default:
            return s;
    }
}

constexpr Extent kWholeWidth{0, kPictureWidth};
constexpr Extent kWholeHeight{0, kPictureHeight};

const Stretch kStretches[] = {
    {"twice", {1, 22}, {2, 14}, kWholeWidth, kWholeHeight},
    {"three times", {0, 33}, {0, 21}, kWholeWidth, kWholeHeight},
    {"one and a half of a part", {3, 12}, {1, 9}, {2, 8}, {1, 6}},
    {"wider only", {0, 30}, {4, 7}, kWholeWidth, kWholeHeight},
    {"taller only", {2, 11}, {0, 20}, kWholeWidth, kWholeHeight},
    {"shrunk to under half", {4, 5}, {4, 3}, kWholeWidth, kWholeHeight},
    {"shrunk by 7 / 11 and 4 / 7", {0, 7}, {0, 4}, kWholeWidth, kWholeHeight},
    {"twice, mirrored left to right", {30, -22}, {0, 14}, kWholeWidth, kWholeHeight},
    {"twice, mirrored top to bottom", {0, 22}, {20, -14}, kWholeWidth, kWholeHeight},
    {"three times by a mirrored source", {0, 33}, {0, 21}, {11, -11}, kWholeHeight},
    {"twice, clipped", {1, 22}, {2, 14}, kWholeWidth, kWholeHeight, {5, 4, 17, 11}},
    {"twice through a clip with a hole",
     {1, 22},
     {2, 14},
     kWholeWidth,
     kWholeHeight,
     {0, 0, kCanvasWidth, kCanvasHeight},
     {6, 5, 12, 9}},
    {"twice from beyond the picture", {0, 30}, {0, 18}, {-2, 15}, {-1, 9}},
    {"twice, partly off the canvas", {-5, 22}, {-3, 14}, kWholeWidth, kWholeHeight},
    {"twice, shrunk columns", {0, 22}, {0, 5}, kWholeWidth, kWholeHeight},
    {"twice with SRCINVERT", {1, 22}, {2, 14}, kWholeWidth, kWholeHeight, {}, {}, SRCINVERT},
    {"three times with SRCAND, clipped", {0, 33}, {0, 21}, kWholeWidth, kWholeHeight, {3, 2, 30, 19}, {}, SRCAND},
};

TEST(DibStretch, EveryStretchFollowsTheNearestSampleModel) {
    for (const Stretch& c : kStretches) {
        for (int bitCount : {8, 24, 32}) {
            for (bool topDown : {false, true}) {
                const Dib dib(bitCount, topDown);
                test::Canvas canvas(kCanvasWidth, kCanvasHeight, kBackground);
                SetStretchBltMode(canvas.dc(), c.stretchMode);
                if (c.clip.right > c.clip.left) {
                    IntersectClipRect(canvas.dc(), c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
                    if (c.hole.right > c.hole.left)
                        ExcludeClipRect(canvas.dc(), c.hole.left, c.hole.top, c.hole.right, c.hole.bottom);
                }
                ASSERT_EQ(
                    StretchDIBits(canvas.dc(), c.x.start, c.y.start, c.x.length, c.y.length, c.srcX.start, c.srcY.start,
                                  c.srcX.length, c.srcY.length, dib.bits.data(), dib.Info(), DIB_RGB_COLORS, c.rop),
                    c.srcY.length);
                const std::string what =
                    std::string(c.name) + ", " + std::to_string(bitCount) + " bpp" + (topDown ? ", top-down" : "");
                for (int y = 0; y < kCanvasHeight; ++y)
                    for (int x = 0; x < kCanvasWidth; ++x)
                        ASSERT_EQ(canvas.at(x, y), Expected(c, topDown, x, y)) << what << " at " << x << "," << y;
            }
        }
    }
}

// The pixels an RLE picture skips leave the destination in every row that a
// stretched source row covers.
TEST(DibStretch, RleSkipsStayUntouchedWhenStretched) {
    const Bytes bits = {2, 1, 0, 2, 1, 0, 1, 1, 0, 1};  // bottom row: 1 1, delta right 1, one more 1; end
    const std::vector<std::uint32_t> table = {0x000000, 0xFF8800};
    const Bytes info = InfoBytes(5, 2, 8, BI_RLE8, table, {}, static_cast<DWORD>(bits.size()), 2);
    test::Canvas canvas(15, 6, kBackground);
    StretchDIBits(canvas.dc(), 0, 0, 15, 6, 0, 0, 5, 2, bits.data(), reinterpret_cast<const BITMAPINFO*>(info.data()),
                  DIB_RGB_COLORS, SRCCOPY);
    const bool drawn[5] = {true, true, false, true, false};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_EQ(canvas.at(x, y), y >= 3 && drawn[x / 3] ? 0xFF8800u : kBackground) << x << "," << y;
}

}  // namespace
}  // namespace gdisuite::gdi
