// Geometry of the edit's text and of scroll bars.
#include <gtest/gtest.h>

#include "user/controls/edit_layout.h"
#include "user/controls/scroll_bar_geometry.h"

namespace gdisuite::user {
namespace {

// Checks the pixel arithmetic of edit text and scroll bars on plain values, with no window
// involved. FixedWidth gives all 256 character codes the same width, so expected text positions
// are simple multiples of it. The scroll bar tests build a ScrollBarGeometry directly and compare
// its lengths, hit areas and thumb positions with figures worked out by hand.
EditLayout FixedWidth(int width) {
    std::array<int, 256> widths{};
    widths.fill(width);
    EditLayout layout;
    layout.setWidths(widths);
    return layout;
}

TEST(EditLayoutTest, PositionsAndHitTesting) {
    EditLayout layout = FixedWidth(7);
    // There is one more position than characters: the last is where the caret stands after the
    // text.
    EXPECT_EQ(layout.positions("abc"), (std::vector<int>{0, 7, 14, 21}));
    EXPECT_EQ(layout.textWidth("abcd"), 28);
    struct Case {
        int x;
        int position;
    };
    // A click goes to the nearer character edge. With 7-pixel characters the first boundary lies
    // at 3.5, so 3 gives 0 and 4 gives 1; the next is at 10.5. Points beyond either end clamp to 0
    // or to the text length.
    for (Case c : {Case{-5, 0}, Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{10, 1}, Case{11, 2}, Case{100, 3}}) {
        EXPECT_EQ(layout.positionAt("abc", c.x), c.position) << "x " << c.x;
    }
}

TEST(EditLayoutTest, ScrollKeepsTheCaretInView) {
    // A 50 pixel view: 49 pixels for text plus one for the caret.
    struct Case {
        int scroll;
        int caretX;
        int textWidth;
        int expected;
    };
    // A caret at 70 needs a scroll of 70 - 49 = 21. From 21, a caret at 40 is already visible and
    // nothing moves, while one at 10 pulls the scroll back to 10. The last two rows scroll back
    // over empty space: text of 20 fits whole, and text of 60 leaves 60 - 49 = 11.
    for (Case c : {Case{0, 30, 30, 0}, Case{0, 70, 70, 21}, Case{21, 40, 70, 21}, Case{21, 10, 70, 10},
                   Case{30, 20, 20, 0}, Case{40, 60, 60, 11}}) {
        EXPECT_EQ(KeepCaretVisible(c.scroll, c.caretX, c.textWidth, 50), c.expected)
            << c.scroll << " " << c.caretX << " " << c.textWidth;
    }
}

TEST(ScrollBarGeometryTest, ThumbAndParts) {
    // A list box bar of 100 px, arrows of 16, 20 items with 5 shown: 16 positions.
    ScrollBarGeometry bar{100, 16, 0, 19, 5};
    EXPECT_EQ(bar.positions(), 16);
    EXPECT_EQ(bar.trackLength(), 68);
    // The track is 100 - 2 * 16 = 68 pixels and the thumb takes the visible share of it, 17.
    EXPECT_EQ(bar.thumbLength(), 68 * 5 / 20);
    EXPECT_EQ(bar.thumbStart(0), 16);
    EXPECT_EQ(bar.thumbStart(15), 16 + 68 - 17);
    // A position past the end is clamped to the last one, so the thumb cannot run into the arrow.
    EXPECT_EQ(bar.thumbStart(99), bar.thumbStart(15));
    EXPECT_EQ(bar.hit(5, 0), ScrollPart::LineUp);
    EXPECT_EQ(bar.hit(95, 0), ScrollPart::LineDown);
    EXPECT_EQ(bar.hit(20, 0), ScrollPart::Thumb);
    EXPECT_EQ(bar.hit(40, 0), ScrollPart::PageDown);
    // The same point is on the thumb at position 0 (16 to 32) but above it at position 15, where
    // the thumb starts at 67.
    EXPECT_EQ(bar.hit(20, 15), ScrollPart::PageUp);
    EXPECT_EQ(bar.hit(100, 0), ScrollPart::None);
    EXPECT_EQ(bar.positionForThumb(16), 0);
    EXPECT_EQ(bar.positionForThumb(16 + 51), 15);
    // The thumb can travel 68 - 17 = 51 pixels over 15 steps, so 17 pixels past the arrow is 17 *
    // 15 / 51 = 5.
    EXPECT_EQ(bar.positionForThumb(16 + 17), 5);
    EXPECT_EQ(bar.positionForThumb(0), 0);
}

TEST(ScrollBarGeometryTest, NoThumbWithoutRoomOrRange) {
    // Four items fit in a page of five, so there is nothing to scroll and the track does not
    // respond to hits.
    ScrollBarGeometry allShown{100, 16, 0, 3, 5};
    EXPECT_EQ(allShown.thumbLength(), 0);
    EXPECT_EQ(allShown.hit(50, 0), ScrollPart::None);
    // The arrows leave 36 - 32 = 4 pixels of track, too few for a thumb.
    ScrollBarGeometry cramped{36, 16, 0, 100, 1};
    EXPECT_EQ(cramped.thumbLength(), 0);
}

}  // namespace
}  // namespace gdisuite::user
