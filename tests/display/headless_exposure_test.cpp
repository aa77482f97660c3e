// The headless screen as a display server: what a window of ours uncovers
// when it is hidden, destroyed or moved reaches the windows beneath as
// Exposed events, one per rectangle, in their own surface pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "display/headless/headless_driver.h"

namespace gdisuite::display {
namespace {

using Area = std::tuple<NativeWindowId, int, int, int, int>;

// Every queued event taken, the Exposed ones as (window, x, y, width, height), sorted.
std::vector<Area> TakeExposures(HeadlessDriver& driver) {
    std::vector<Area> areas;
    while (auto event = driver.wait_event(0)) {
        if (event->kind == Event::Kind::Exposed)
            areas.emplace_back(event->window, event->x, event->y, event->width, event->height);
    }
    std::sort(areas.begin(), areas.end());
    return areas;
}

// The pixels that a set of rectangles covers, counted once each.
int CoveredPixels(const std::vector<Area>& areas) {
    std::vector<std::pair<int, int>> pixels;
    for (const auto& [id, x, y, w, h] : areas)
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) pixels.emplace_back(px, py);
    std::sort(pixels.begin(), pixels.end());
    return static_cast<int>(std::unique(pixels.begin(), pixels.end()) - pixels.begin());
}

NativeWindowId Shown(HeadlessDriver& driver, Rect bounds) {
    const NativeWindowId id = driver.create_window({"window", bounds});
    driver.set_visible(id, true);
    return id;
}

TEST(HeadlessExposure, AHiddenWindowUncoversItsPartOfTheWindowBeneath) {
    HeadlessDriver driver;
    const NativeWindowId frame = Shown(driver, {100, 100, 400, 300});
    const NativeWindowId box = Shown(driver, {450, 350, 100, 80});  // over the frame's bottom-right corner
    EXPECT_TRUE(TakeExposures(driver).empty()) << "showing uncovers nothing";
    driver.set_visible(box, false);
    EXPECT_EQ(TakeExposures(driver), (std::vector<Area>{{frame, 350, 250, 50, 50}}));
    driver.set_visible(box, false);
    EXPECT_TRUE(TakeExposures(driver).empty()) << "a hidden window uncovers nothing more";
}

TEST(HeadlessExposure, ADestroyedWindowUncoversWhatNoOtherWindowStillCovers) {
    HeadlessDriver driver;
    const NativeWindowId frame = Shown(driver, {0, 0, 300, 200});
    const NativeWindowId other = Shown(driver, {0, 0, 100, 200});  // over the frame's left third
    const NativeWindowId box = Shown(driver, {50, 50, 100, 50});
    driver.destroy_window(box);
    // The frame gets columns 100 to 149 of rows 50 to 99; the other window its columns 50 to 99.
    const std::vector<Area> areas = TakeExposures(driver);
    std::vector<Area> frameAreas, otherAreas;
    for (const Area& a : areas) (std::get<0>(a) == frame ? frameAreas : otherAreas).push_back(a);
    EXPECT_EQ(otherAreas, (std::vector<Area>{{other, 50, 50, 50, 50}}));
    EXPECT_EQ(frameAreas, (std::vector<Area>{{frame, 100, 50, 50, 50}}));
}

TEST(HeadlessExposure, AMovedWindowUncoversOnlyWhereItNoLongerLies) {
    HeadlessDriver driver;
    const NativeWindowId frame = Shown(driver, {0, 0, 400, 300});
    const NativeWindowId box = Shown(driver, {100, 100, 100, 100});
    driver.set_bounds(box, {150, 120, 100, 100});
    const std::vector<Area> areas = TakeExposures(driver);
    ASSERT_FALSE(areas.empty());
    for (const auto& [id, x, y, w, h] : areas) {
        EXPECT_EQ(id, frame);
        // Inside the old place, outside the new one.
        EXPECT_TRUE(x >= 100 && y >= 100 && x + w <= 200 && y + h <= 200);
        EXPECT_TRUE(x + w <= 150 || y + h <= 120);
    }
    // The old square less its overlap with the new one: 100 x 100 - 50 x 80.
    EXPECT_EQ(CoveredPixels(areas), 100 * 100 - 50 * 80);
}

TEST(HeadlessExposure, WindowsAboveAndHiddenWindowsGetNothing) {
    HeadlessDriver driver;
    const NativeWindowId box = Shown(driver, {0, 0, 100, 100});
    const NativeWindowId above = Shown(driver, {50, 50, 100, 100});
    const NativeWindowId hidden = driver.create_window({"hidden", {0, 0, 500, 500}});
    driver.raise(box);  // box now above both
    driver.set_visible(box, false);
    const std::vector<Area> areas = TakeExposures(driver);
    EXPECT_EQ(areas, (std::vector<Area>{{above, 0, 0, 50, 50}}));
    (void)hidden;
}

}  // namespace
}  // namespace gdisuite::display
