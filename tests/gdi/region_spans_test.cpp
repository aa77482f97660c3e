// Spans made into a region: rows given in order are stacked into bands
// directly, any other order is merged by pixman; both must give the same
// region, pixel for pixel and box for box, as the region calls compare and
// count boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "gdi/region.h"

namespace gdisuite::gdi {
namespace {

// Rows of one to three spans, many rows alike, some touching or empty.
std::vector<Span> OrderedSpans(std::mt19937& random) {
    std::vector<Span> spans;
    std::vector<std::pair<int, int>> row;
    for (int y = -5; y < 60; ++y) {
        if (random() % 4 == 0) {  // a new row shape; otherwise the row above again
            row.clear();
            int x = static_cast<int>(random() % 10) - 5;
            const int count = static_cast<int>(random() % 4);
            for (int i = 0; i < count; ++i) {
                const int width = static_cast<int>(random() % 6);  // zero: an empty span
                row.emplace_back(x, x + width);
                x += width + static_cast<int>(random() % 3);  // gap 0: touching
            }
        }
        if (random() % 9 == 0) continue;  // a row without spans
        for (const auto& [x0, x1] : row) spans.push_back({y, x0, x1});
    }
    return spans;
}

std::set<std::pair<int, int>> Pixels(const std::vector<Span>& spans) {
    std::set<std::pair<int, int>> pixels;
    for (const Span& s : spans)
        for (int x = s.x0; x < s.x1; ++x) pixels.insert({x, s.y});
    return pixels;
}

std::set<std::pair<int, int>> Pixels(const Region& region) {
    std::set<std::pair<int, int>> pixels;
    for (const pixman_box32_t& b : region.boxes())
        for (int y = b.y1; y < b.y2; ++y)
            for (int x = b.x1; x < b.x2; ++x) pixels.insert({x, y});
    return pixels;
}

TEST(RegionSpansTest, OrderedRowsGiveTheRegionOfAnyOrder) {
    std::mt19937 random(20261220);
    for (int round = 0; round < 300; ++round) {
        const std::vector<Span> ordered = OrderedSpans(random);
        std::vector<Span> shuffled = ordered;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        shuffled.push_back({0, 3, 3});  // an empty span out of order keeps the general merge
        const Region stacked = Region::FromSpans(ordered);
        const Region merged = Region::FromSpans(shuffled);
        EXPECT_EQ(Pixels(stacked), Pixels(ordered)) << "round " << round;
        EXPECT_TRUE(stacked == merged) << "round " << round;
        ASSERT_EQ(stacked.boxes().size(), merged.boxes().size()) << "round " << round;
        for (std::size_t i = 0; i < stacked.boxes().size(); ++i) {
            const pixman_box32_t a = stacked.boxes()[i], b = merged.boxes()[i];
            EXPECT_TRUE(a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) << "round " << round;
        }
        EXPECT_EQ(stacked.kind(), merged.kind());
    }
}

}  // namespace
}  // namespace gdisuite::gdi
