// In R2_XORPEN every primitive is one mask: each pixel changes once per
// call, and drawing the same thing twice restores the picture exactly.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "canvas.h"

namespace gdisuite::gdi::test {
namespace {

void FillNoise(Surface& surface) {
    std::mt19937 random(7);
    for (auto& p : surface.pixels()) p = random() & 0xFFFFFF;
}

struct XorCase {
    const char* name;
    int penWidth;
    std::function<void(HDC)> draw;
};

const POINT kZigzag[] = {{10, 10}, {150, 120}, {20, 130}, {160, 20}, {80, 150}};

const XorCase kCases[] = {
    {"wide rectangle outline", 20, [](HDC dc) { Rectangle(dc, 30, 30, 140, 120); }},
    {"wide line", 16,
     [](HDC dc) {
         MoveToEx(dc, 20, 20, nullptr);
         LineTo(dc, 150, 140);
     }},
    {"self-crossing polyline", 9, [](HDC dc) { Polyline(dc, kZigzag, 5); }},
    {"cosmetic polyline", 1, [](HDC dc) { Polyline(dc, kZigzag, 5); }},
    {"stroked path", 12,
     [](HDC dc) {
         BeginPath(dc);
         MoveToEx(dc, 20, 20, nullptr);
         LineTo(dc, 140, 40);
         LineTo(dc, 100, 150);
         CloseFigure(dc);
         Ellipse(dc, 40, 60, 120, 110);
         EndPath(dc);
         StrokePath(dc);
     }},
    {"ellipse", 7, [](HDC dc) { Ellipse(dc, 15, 25, 150, 140); }},
};

// With a clip of one rectangle and with a clip of many, which take different ways to the pixels.
void DrawEachCaseTwice(bool holeInClip) {
    for (const XorCase& c : kCases) {
        Canvas canvas(170, 170);
        FillNoise(canvas.surface());
        std::vector<std::uint32_t> before(canvas.surface().pixels().begin(), canvas.surface().pixels().end());
        HDC dc = canvas.dc();
        if (holeInClip) ExcludeClipRect(dc, 50, 50, 90, 90);
        Selected pen(dc, CreatePen(PS_SOLID, c.penWidth, RGB(0x5A, 0xC3, 0x3C)));
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        SetROP2(dc, R2_XORPEN);
        c.draw(dc);
        // One call changes a pixel by exactly the pen colour or not at all.
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            std::uint32_t now = canvas.surface().pixels()[i];
            if (now != before[i]) {
                ++changed;
                ASSERT_EQ(now ^ before[i], 0x005AC33Cu) << c.name;
            }
        }
        EXPECT_GT(changed, 0) << c.name;
        if (holeInClip) {
            for (int y = 50; y < 90; ++y)
                for (int x = 50; x < 90; ++x)
                    ASSERT_EQ(canvas.at(x, y), before[std::size_t(y) * 170 + x]) << c.name << " inside the hole";
        }
        c.draw(dc);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        EXPECT_TRUE(std::equal(before.begin(), before.end(), canvas.surface().pixels().begin())) << c.name;
    }
}

TEST(XorTest, DrawingTwiceRestoresEveryPixel) {
    DrawEachCaseTwice(false);
}

TEST(XorTest, DrawingTwiceThroughAClipWithAHoleRestoresEveryPixel) {
    DrawEachCaseTwice(true);
}

}  // namespace
}  // namespace gdisuite::gdi::test
