// A one-pixel LineTo against a model of the rule: from the start point, one
// pixel per step along the major axis, the minor offset of step i being
// i * minor / major rounded to nearest (halves up), the end pixel left out;
// each pixel mixed once with the mode. Every octant, clipped, through a clip
// with a hole, in every mix mode; dashed lines against Polyline, which draws
// the same segment through the general stroke.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "canvas.h"
#include "pixel_models.h"

namespace gdisuite::gdi::test {
namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 60;
constexpr POINT kStart{40, 30};
constexpr std::uint32_t kPen = 0x00C03A5E;
constexpr COLORREF kPenColour = ColorRefOf(kPen);

std::set<std::pair<int, int>> ModelLine(POINT a, POINT b) {
    std::set<std::pair<int, int>> pixels;
    const long long dx = b.x - a.x, dy = b.y - a.y;
    const long long major = std::max(std::llabs(dx), std::llabs(dy));
    const long long minor = std::min(std::llabs(dx), std::llabs(dy));
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    for (long long i = 0; i < major; ++i) {
        const long long m = (2 * i * minor + major) / (2 * major);
        const long long x = a.x + (xMajor ? i : m) * sx;
        const long long y = a.y + (xMajor ? m : i) * sy;
        pixels.insert({static_cast<int>(x), static_cast<int>(y)});
    }
    return pixels;
}

// Ends in every octant, on both axes and diagonals, and beyond the surface.
const std::vector<POINT> kEnds{{75, 30}, {75, 42},  {72, 58},   {52, 58}, {40, 58}, {31, 55}, {10, 57}, {3, 40},
                               {2, 30},  {5, 19},   {12, 2},    {33, 1},  {40, 3},  {46, 1},  {70, 4},  {78, 22},
                               {70, 0},  {-90, 75}, {140, -20}, {41, 31}, {40, 30}, {200, 33}};

TEST(CosmeticLineTest, EveryOctantClipAndModeFollowsTheRule) {
    Canvas canvas(kWidth, kHeight);
    HDC dc = canvas.dc();
    Selected pen(dc, CreatePen(PS_SOLID, 1, kPenColour));
    for (Clip clip : {Clip::None, Clip::Box, Clip::Hole}) {
        for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
            for (const POINT& end : kEnds) {
                PaintBackdrop(canvas);
                SelectClip(dc, clip);
                SetROP2(dc, mode);
                MoveToEx(dc, kStart.x, kStart.y, nullptr);
                LineTo(dc, end.x, end.y);
                const auto line = ModelLine(kStart, end);
                int wrong = 0;
                for (int y = 0; y < kHeight; ++y) {
                    for (int x = 0; x < kWidth; ++x) {
                        const std::uint32_t d = Backdrop(x, y);
                        const bool drawn = line.count({x, y}) && InClip(clip, x, y);
                        wrong += canvas.at(x, y) != (drawn ? ModelMix(mode, kPen, d) : d);
                    }
                }
                EXPECT_EQ(wrong, 0) << "to (" << end.x << ", " << end.y << ") mode " << mode << " under "
                                    << ClipName(clip);
            }
        }
    }
}

// What one drawing call leaves on a fresh backdrop.
template <class Draw>
std::vector<std::uint32_t> Drawn(Clip clip, int mode, int bkMode, Draw&& draw) {
    Canvas canvas(kWidth, kHeight);
    PaintBackdrop(canvas);
    HDC dc = canvas.dc();
    SelectClip(dc, clip);
    SetROP2(dc, mode);
    SetBkMode(dc, bkMode);
    SetBkColor(dc, RGB(10, 200, 90));
    draw(dc);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) pixels.push_back(canvas.at(x, y));
    return pixels;
}

TEST(CosmeticLineTest, DashedLinesMatchTheGeneralStroke) {
    for (int style : {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT}) {
        for (int bkMode : {OPAQUE, TRANSPARENT}) {
            for (int mode : {R2_COPYPEN, R2_XORPEN, R2_NOT, R2_MASKPEN, R2_MERGENOTPEN}) {
                for (Clip clip : {Clip::None, Clip::Hole}) {
                    for (const POINT& end : kEnds) {
                        auto withPen = [&](auto&& draw) {
                            return [&, draw](HDC dc) {
                                Selected pen(dc, CreatePen(style, 1, kPenColour));
                                draw(dc);
                            };
                        };
                        const auto fast = Drawn(clip, mode, bkMode, withPen([&](HDC dc) {
                                                    MoveToEx(dc, kStart.x, kStart.y, nullptr);
                                                    LineTo(dc, end.x, end.y);
                                                }));
                        const auto general = Drawn(clip, mode, bkMode, withPen([&](HDC dc) {
                                                       const POINT points[] = {kStart, end};
                                                       Polyline(dc, points, 2);
                                                   }));
                        EXPECT_EQ(fast, general) << "style " << style << " bk " << bkMode << " mode " << mode << " to ("
                                                 << end.x << ", " << end.y << ") under " << ClipName(clip);
                    }
                }
            }
        }
    }
}

// Far-away ends cost only the visible pixels and still land on the rule's pixels.
TEST(CosmeticLineTest, ExtremeEndsAreClippedToTheRule) {
    Canvas canvas(kWidth, kHeight);
    PaintBackdrop(canvas);
    HDC dc = canvas.dc();
    Selected pen(dc, CreatePen(PS_SOLID, 0, kPenColour));
    MoveToEx(dc, -2000000000, 30, nullptr);
    LineTo(dc, 2000000000, 31);
    // The minor step comes halfway along, at x = 0, the half rounded up.
    for (int x = 0; x < kWidth; ++x) {
        EXPECT_EQ(canvas.at(x, 30), Backdrop(x, 30)) << x;
        EXPECT_EQ(canvas.at(x, 31), kPen) << x;
    }
}

}  // namespace
}  // namespace gdisuite::gdi::test
