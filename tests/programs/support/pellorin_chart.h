// Pellorin's chart as its rules define it: the line colour of each of the
// sixteen mix-mode rows over khaki and over a red bar, the bars, the labels;
// checked on a picture of the view (a headless screenshot or a real window's).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/bmp_image.h"
#include "support/pixel_check.h"
#include "support/reference_text.h"

namespace programs_test::pellorin {

constexpr std::uint32_t kKhaki = Rgb(176, 150, 33);
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);

// A fixed frame of 510 x 380 less the fixed frame (3), caption (19), menu bar
// (19) and client edges (2) leaves a 500 x 332 view.
constexpr int kViewWidth = 510 - 2 * 3 - 2 * 2;
constexpr int kViewHeight = 380 - 19 - 2 * 3 - 19 - 2 * 2;

struct Row {
    const char* label;
    std::uint32_t overKhaki, overRed;
};

// Each row's label and line colour, top to bottom, as the mix modes give it.
constexpr std::array<Row, 16> kRows{{
    {"R2_BLACK", Rgb(0, 0, 0), Rgb(0, 0, 0)},
    {"R2_WHITE", Rgb(255, 255, 255), Rgb(255, 255, 255)},
    {"R2_NOP", Rgb(176, 150, 33), Rgb(255, 0, 0)},
    {"R2_NOT", Rgb(79, 105, 222), Rgb(0, 255, 255)},
    {"R2_COPYPEN", Rgb(0, 0, 255), Rgb(0, 0, 255)},
    {"R2_NOTCOPYPEN", Rgb(255, 255, 0), Rgb(255, 255, 0)},
    {"R2_MERGEPENNOT", Rgb(79, 105, 255), Rgb(0, 255, 255)},
    {"R2_MASKPENNOT", Rgb(0, 0, 222), Rgb(0, 0, 255)},
    {"R2_MERGENOTPEN", Rgb(255, 255, 33), Rgb(255, 255, 0)},
    {"R2_MASKNOTPEN", Rgb(176, 150, 0), Rgb(255, 0, 0)},
    {"R2_MERGEPEN", Rgb(176, 150, 255), Rgb(255, 0, 255)},
    {"R2_NOTMERGEPEN", Rgb(79, 105, 0), Rgb(0, 255, 0)},
    {"R2_MASKPEN", Rgb(0, 0, 33), Rgb(0, 0, 0)},
    {"R2_NOTMASKPEN", Rgb(255, 255, 222), Rgb(255, 255, 255)},
    {"R2_XORPEN", Rgb(176, 150, 222), Rgb(255, 0, 255)},
    {"R2_NOTXORPEN", Rgb(79, 105, 33), Rgb(0, 255, 0)},
}};

constexpr std::array<int, 6> kBarCentres{190, 240, 290, 340, 390, 440};

inline bool OnBar(int x) {
    for (int c : kBarCentres)
        if (x >= c - 8 && x < c + 8) return true;
    return false;
}

// Checks the whole chart against the rules, with or without the bars; the
// view's top-left corner is at (originX, originY) of the picture.
inline void ExpectChart(const BmpImage& image, bool bars, int originX = 0, int originY = 0) {
    ASSERT_GE(image.width(), originX + kViewWidth);
    ASSERT_GE(image.height(), originY + kViewHeight);
    PixelCheck check(image, originX, originY);
    for (int i = 0; i < 16; ++i) {
        const int lineY = 20 + 20 * i;
        // The 8-pixel line: rows lineY - 4 .. lineY + 3; its inner rows must be
        // exact, from x = 174 to 476 (inside the round ends).
        for (int y = lineY - 3; y <= lineY + 2; ++y)
            for (int x = 174; x <= 476; ++x) {
                // Bar edges are left alone: the bar is 16 px, centred on its x.
                const bool edge = bars && (OnBar(x) != OnBar(x - 1) || OnBar(x) != OnBar(x + 1));
                if (edge) continue;
                check.expect(x, y, bars && OnBar(x) ? kRows[i].overRed : kRows[i].overKhaki,
                             "line of row " + std::to_string(i));
            }
        // Between the lines the background shows: khaki, or red on a bar.
        for (int x = 174; x <= 476; ++x) {
            if (bars && (OnBar(x) != OnBar(x - 1) || OnBar(x) != OnBar(x + 1))) continue;
            check.expect(x, lineY + 6, bars && OnBar(x) ? kRed : kKhaki, "background below row " + std::to_string(i));
        }
        const int top = 10 + 20 * i;
        EXPECT_EQ(CheckOpaqueText(image, originX + 20, originY + top, kRows[i].label), "") << "label of row " << i;
        check.expect(20, top + 16, kKhaki, "below the label cell");
        check.expect(19, top + 8, kKhaki, "left of the label cell");
        check.expect(20, top - 1, kKhaki, "above the label cell");
    }
    check.expect(5, 5, kKhaki, "background");
    check.expect(495, 330, kKhaki, "background right of the bars");
    for (int c : kBarCentres) {
        for (int x = c - 7; x <= c + 6; ++x)
            check.expect(x, kViewHeight - 1, bars ? kRed : kKhaki, "bar at the bottom");
        check.expect(c, 1, kKhaki, "above the bar's round end");
        check.expect(c - 10, 150, kKhaki, "left of a bar");
        check.expect(c + 10, 150, kKhaki, "right of a bar");
    }
}

}  // namespace programs_test::pellorin
