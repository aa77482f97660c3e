// The transfer loop on plain surfaces: clipping on both sides, overlapping
// copies, nearest-sample stretching and mirroring.
#include <gtest/gtest.h>

#include <vector>

#include "gdi/blit/surface_source.h"
#include "gdi/blit/transfer.h"

namespace gdisuite::gdi {
namespace {

constexpr std::uint8_t kCopy = 0xCC;

// Pixel value that names its own position, so a copy shows where it came from.
std::uint32_t Tag(int x, int y) {
    // Distinct for x below 256, and the 0x100000 base keeps position (0, 0) apart from a surface
    // cleared to 0. Tag(4, 4) is 0x100404.
    return static_cast<std::uint32_t>(0x100000 + y * 256 + x);
}

Surface Tagged(int w, int h) {
    Surface s(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.row(y)[x] = Tag(x, y);
    return s;
}

// target.surface points at the member beside it, so a copy of a Target would still draw on the
// original's surface; the tests build it in place and pass it by reference.
struct Target {
    Surface surface;
    std::vector<RECT> clip;
    TransferTarget target;
    Target(int w, int h, std::uint32_t fill, std::vector<RECT> c = {}) : surface(w, h, fill), clip(std::move(c)) {
        // An empty list stands for the whole surface here, not for a clip that excludes
        // everything.
        if (clip.empty()) clip.push_back({0, 0, w, h});
        target.surface = &surface;
        target.clip = clip;
    }
};

// The picture wrapper is a local, so the pointer to it in source is good only until this returns.
void CopyFrom(Target& t, const Surface& from, BlitRect dst, BlitRect src, int mode = COLORONCOLOR) {
    SurfaceSource picture(from);
    TransferSource source;
    source.picture = &picture;
    source.rect = src;
    source.stretchMode = mode;
    Transfer(t.target, dst, source, kCopy);
}

TEST(BlitTransfer, CopiesOneToOneInsideTheDestinationClip) {
    const Surface from = Tagged(20, 20);
    Target t(30, 30, 0xABCDEF, {{5, 5, 12, 30}, {20, 0, 25, 8}});
    // The clip RECTs hold edges, but a BlitRect holds origin and size: the destination covers
    // columns 4 to 21 and rows 2 to 11. Pixel (5, 5) is in the first clip box and reads source (2,
    // 6).
    CopyFrom(t, from, {4, 2, 18, 10}, {1, 3, 18, 10});
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool inDst = x >= 4 && x < 22 && y >= 2 && y < 12;
            const bool inClip = (x >= 5 && x < 12 && y >= 5) || (x >= 20 && x < 25 && y < 8);
            const std::uint32_t want = inDst && inClip ? Tag(x - 4 + 1, y - 2 + 3) : 0xABCDEF;
            ASSERT_EQ(t.surface.pixel(x, y), want) << x << "," << y;
        }
}

TEST(BlitTransfer, PixelsWhoseSourceIsOutsideThePictureAreNotDrawn) {
    const Surface from = Tagged(10, 10);
    Target t(20, 20, 0x777777);
    CopyFrom(t, from, {0, 0, 20, 20}, {-3, 6, 20, 20});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // Columns 3 to 12 of rows 0 to 3 have a source pixel; the rest must keep the fill.
            const int sx = x - 3, sy = y + 6;
            const bool inside = sx >= 0 && sx < 10 && sy >= 0 && sy < 10;
            ASSERT_EQ(t.surface.pixel(x, y), inside ? Tag(sx, sy) : 0x777777u) << x << "," << y;
        }
}

// Copies within one surface in every direction give the picture as it was before the copy.
TEST(BlitTransfer, OverlappingCopiesWithinOneSurface) {
    // All these offsets keep the 12 x 12 block inside the surface and overlapping its source.
    // Moving down by 2, a top-down walk would overwrite row 8 before reading it for row 10; moving
    // up needs the opposite order.
    const int offsets[][2] = {{3, 2}, {-3, -2}, {4, -1}, {-2, 5}, {1, 0}, {0, 1}};
    for (const auto& o : offsets) {
        Target t(24, 24, 0);
        // Assigning into the member keeps t.target.surface pointing at the picture being copied.
        t.surface = Tagged(24, 24);
        const Surface before = t.surface;
        CopyFrom(t, t.surface, {6 + o[0], 6 + o[1], 12, 12}, {6, 6, 12, 12});
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(t.surface.pixel(6 + o[0] + x, 6 + o[1] + y), before.pixel(6 + x, 6 + y))
                    << o[0] << "," << o[1] << " at " << x << "," << y;
    }
}

TEST(BlitTransfer, StretchSamplesThePixelCentres) {
    const Surface from = Tagged(4, 3);
    Target t(10, 9, 0);
    CopyFrom(t, from, {0, 0, 10, 9}, {0, 0, 4, 3});
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 10; ++x) {
            // The centre of pixel x lies at (x + 0.5) * 4 / 10 source columns, doubled here to
            // stay in integers. Column 2 gives 20 / 20 = 1, where its left edge would give 8 / 10,
            // column 0.
            const int sx = (2 * x + 1) * 4 / 20, sy = (2 * y + 1) * 3 / 18;
            ASSERT_EQ(t.surface.pixel(x, y), Tag(sx, sy)) << x << "," << y;
        }
}

TEST(BlitTransfer, DifferingSignsMirror) {
    const Surface from = Tagged(5, 4);
    struct Case {
        BlitRect dst, src;
        bool mirrorX, mirrorY;
    };
    // A negative extent runs back from its origin, so {5, 0, -5, 4} covers columns 0 to 4. One
    // negative width makes column 0 read column 4; two cancel out, as in the last case.
    const Case cases[] = {
        {{0, 0, 5, 4}, {5, 0, -5, 4}, true, false},     {{5, 0, -5, 4}, {0, 0, 5, 4}, true, false},
        {{0, 4, 5, -4}, {0, 0, 5, 4}, false, true},     {{5, 4, -5, -4}, {0, 0, 5, 4}, true, true},
        {{5, 4, -5, -4}, {5, 4, -5, -4}, false, false},
    };
    for (const Case& c : cases) {
        Target t(5, 4, 0);
        CopyFrom(t, from, c.dst, c.src);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_EQ(t.surface.pixel(x, y), Tag(c.mirrorX ? 4 - x : x, c.mirrorY ? 3 - y : y)) << x << "," << y;
    }
}

TEST(BlitTransfer, ShrinkingCombinesDroppedPixelsByStretchMode) {
    Surface from(4, 1, 0);
    from.row(0)[0] = 0x0000FF;
    from.row(0)[1] = 0x00FF00;
    from.row(0)[2] = 0xFF0000;
    from.row(0)[3] = 0x0000F0;
    struct Case {
        int mode;
        std::uint32_t first, second;
    };
    // Target column 0 stands for source columns 0 and 1, column 1 for 2 and 3. BLACKONWHITE ANDs
    // each pair; WHITEONBLACK ORs it, giving 0x00FFFF and 0xFF00F0.
    const Case cases[] = {
        {BLACKONWHITE, 0x0000FF & 0x00FF00, 0xFF0000 & 0x0000F0},
        {WHITEONBLACK, 0x0000FF | 0x00FF00, 0xFF0000 | 0x0000F0},
        {COLORONCOLOR, 0x00FF00, 0x0000F0},  // nearest: columns 1 and 3
    };
    for (const Case& c : cases) {
        Target t(2, 1, 0);
        CopyFrom(t, from, {0, 0, 2, 1}, {0, 0, 4, 1}, c.mode);
        EXPECT_EQ(t.surface.pixel(0, 0), c.first) << c.mode;
        EXPECT_EQ(t.surface.pixel(1, 0), c.second) << c.mode;
    }
}

TEST(BlitTransfer, ExtremeRectanglesStayClipped) {
    const Surface from = Tagged(8, 8);
    Target t(8, 8, 0x111111);
    // A destination 2^32 pixels wide centred near the surface: pixels 0..7 read source (4, 4).
    CopyFrom(t, from, {-2147483648LL, -2147483648LL, 4294967295LL, 4294967295LL}, {0, 0, 8, 8});
    // A source far outside the picture draws nothing.
    CopyFrom(t, from, {0, 0, 8, 8}, {2147483647LL, 0, -4294967295LL, 8});
    // In the first copy pixel 0 samples (2^32 + 1) * 8 / (2^33 - 2), just over 4, and one source
    // column spans about 2^29 pixels, so all eight columns agree. The second copy's samples step
    // over the picture, the closest lying some 268 million columns to either side, so the tags
    // must survive it.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(t.surface.pixel(x, y), Tag(4, 4)) << x << "," << y;
}

TEST(BlitTransfer, PatternOnlyOperationsUseThePatternFill) {
    Target t(6, 2, 0x0F0F0F);
    t.target.solidPattern = false;
    // The fill must be given surface positions. The box starts at column 1, so counting from the
    // box would flip the checkerboard: pixel (1, 0) gets white and ends as 0x0F0F0F ^ 0xFFFFFF =
    // 0xF0F0F0.
    t.target.pattern = [](int x, int y, std::span<std::uint32_t> out) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = ((x + static_cast<int>(i) + y) % 2) ? 0xFFFFFF : 0;
    };
    // The operation is P ^ D and reads no source, so a default TransferSource is enough.
    Transfer(t.target, {1, 0, 4, 2}, {}, 0x5A);  // PATINVERT
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x < 5;
            const std::uint32_t p = (x + y) % 2 ? 0xFFFFFF : 0;
            ASSERT_EQ(t.surface.pixel(x, y), inside ? (0x0F0F0F ^ p) : 0x0F0F0Fu) << x << "," << y;
        }
}

}  // namespace
}  // namespace gdisuite::gdi
