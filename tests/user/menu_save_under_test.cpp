// The pixels beneath a popup come back exactly, wherever it lies on the surface.
#include <gtest/gtest.h>
#include <windows.h>

#include <random>

#include "gdi/surface.h"
#include "user/menu/save_under.h"

namespace {

using gdisuite::gdi::Surface;
using gdisuite::user::SaveUnder;

// The same seed gives the same pixels on each run, so a failure can be repeated. The mask clears
// the top byte, as in the fill value 0x00123456.
Surface RandomSurface(int w, int h, unsigned seed) {
    Surface s(w, h);
    std::mt19937 random(seed);
    for (auto& p : s.pixels()) p = random() & 0x00FFFFFF;
    return s;
}

TEST(MenuSaveUnder, RestoresEveryPixelForAreasInsideAndAcrossTheEdges) {
    // In order against the 120 by 100 surface: wholly inside, over the top left corner, past the
    // right and bottom edges, the whole surface, and an empty area with left equal to right.
    const RECT areas[] = {{10, 12, 70, 90}, {-5, -5, 20, 20}, {50, 60, 140, 130}, {0, 0, 120, 100}, {30, 30, 30, 40}};
    for (const RECT& area : areas) {
        SCOPED_TRACE(area.left * 1000 + area.top);
        Surface surface = RandomSurface(120, 100, static_cast<unsigned>(area.left + 7));
        Surface before = surface;
        {
            SaveUnder saved(surface, area);
            for (auto& p : surface.pixels()) p = 0x00123456;  // a popup drawn over everything
            saved.Restore();
            // PtInRect leaves out the right and bottom edges. For an empty area no point passes,
            // so the whole surface has to keep the fill colour.
            RECT kept = saved.area();
            for (int y = 0; y < surface.height(); ++y) {
                for (int x = 0; x < surface.width(); ++x) {
                    POINT pt{x, y};
                    std::uint32_t expected = PtInRect(&kept, pt) ? before.pixel(x, y) : 0x00123456u;
                    ASSERT_EQ(surface.pixel(x, y), expected) << x << "," << y;
                }
            }
        }
    }
}

TEST(MenuSaveUnder, RestoresOnceWhenLeavingScope) {
    Surface surface = RandomSurface(40, 30, 3);
    Surface before = surface;
    {
        // Restore is not called here; the end of the inner block runs the destructor, and that has
        // to put the pixels back.
        SaveUnder saved(surface, RECT{5, 5, 25, 20});
        for (auto& p : surface.pixels()) p = 0;
    }
    for (int y = 5; y < 20; ++y)
        for (int x = 5; x < 25; ++x) ASSERT_EQ(surface.pixel(x, y), before.pixel(x, y));
}

}  // namespace
