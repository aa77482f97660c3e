// Outlines drawn with a geometric pen and no brush go straight to the
// target; they must give the pixels of the general stroke. A Rectangle's
// outline is the closed figure of its four corners, which Polygon strokes
// through the general masks; Ellipse and RoundRect outlines must be the
// pixels the same shapes draw around a fill.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "canvas.h"
#include "pixel_models.h"

namespace gdisuite::gdi::test {
namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 60;
constexpr COLORREF kPenColour = RGB(0x21, 0x9C, 0xE4);

template <class Draw>
std::vector<std::uint32_t> Drawn(Clip clip, int mode, int width, HBRUSH brush, Draw&& draw) {
    Canvas canvas(kWidth, kHeight);
    PaintBackdrop(canvas);
    HDC dc = canvas.dc();
    SelectClip(dc, clip);
    SetROP2(dc, mode);
    Selected pen(dc, CreatePen(PS_SOLID, width, kPenColour));
    HGDIOBJ old = SelectObject(dc, brush);
    draw(dc);
    SelectObject(dc, old);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) pixels.push_back(canvas.at(x, y));
    return pixels;
}

struct Box {
    int left, top, right, bottom;
};
// Inside, crossing the edges, beyond them, reversed, and thin.
const Box kBoxes[] = {{15, 12, 62, 47}, {-10, 20, 50, 80}, {60, 50, 20, 10}, {30, 25, 33, 52}, {2, 2, 78, 58}};

TEST(WideOutlineTest, RectangleOutlineIsTheStrokeOfItsCorners) {
    HBRUSH hollow = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    for (int width : {2, 3, 7, 12, 20}) {
        for (Clip clip : {Clip::None, Clip::Box, Clip::Hole}) {
            for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
                for (const Box& b : kBoxes) {
                    const auto fast = Drawn(clip, mode, width, hollow,
                                            [&](HDC dc) { Rectangle(dc, b.left, b.top, b.right, b.bottom); });
                    const auto general = Drawn(clip, mode, width, hollow, [&](HDC dc) {
                        const POINT corners[] = {
                            {b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
                        Polygon(dc, corners, 4);
                    });
                    EXPECT_EQ(fast, general)
                        << "width " << width << " mode " << mode << " box " << b.left << "," << b.top << "," << b.right
                        << "," << b.bottom << " under " << ClipName(clip);
                }
            }
        }
    }
}

// The straight parts by the pen rule: an even width is centred on pixel
// corners, so a 6 px pen along x = 15 covers columns 12 to 17.
TEST(WideOutlineTest, RectangleSidesCoverThePenWidth) {
    HBRUSH hollow = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    const auto pixels = Drawn(Clip::None, R2_COPYPEN, 6, hollow, [](HDC dc) { Rectangle(dc, 15, 12, 62, 47); });
    const std::uint32_t pen = 0x00219CE4;
    const int y = 30;
    for (int x = 0; x < kWidth; ++x) {
        const bool side = (x >= 12 && x < 18) || (x >= 59 && x < 65);
        EXPECT_EQ(pixels[y * kWidth + x], side ? pen : Backdrop(x, y)) << x;
    }
}

TEST(WideOutlineTest, EllipseAndRoundRectOutlinesAreTheFilledShapesOutlines) {
    const std::uint32_t fill = 0x00123457;  // the backdrop never holds it inside the boxes
    HBRUSH hollow = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    HBRUSH solid = CreateSolidBrush(RGB(0x12, 0x34, 0x57));
    for (int width : {2, 5, 16}) {
        for (Clip clip : {Clip::None, Clip::Hole}) {
            for (const Box& b : kBoxes) {
                for (bool ellipse : {true, false}) {
                    auto draw = [&](HDC dc) {
                        if (ellipse)
                            Ellipse(dc, b.left, b.top, b.right, b.bottom);
                        else
                            RoundRect(dc, b.left, b.top, b.right, b.bottom, 18, 12);
                    };
                    const auto outline = Drawn(clip, R2_COPYPEN, width, hollow, draw);
                    const auto filled = Drawn(clip, R2_COPYPEN, width, solid, draw);
                    int wrong = 0;
                    for (std::size_t i = 0; i < outline.size(); ++i) {
                        const std::uint32_t backdrop =
                            Backdrop(static_cast<int>(i % kWidth), static_cast<int>(i / kWidth));
                        wrong += outline[i] != (filled[i] == fill ? backdrop : filled[i]);
                    }
                    EXPECT_EQ(wrong, 0) << (ellipse ? "Ellipse" : "RoundRect") << " width " << width << " box "
                                        << b.left << "," << b.top << " under " << ClipName(clip);
                }
            }
        }
    }
    DeleteObject(solid);
}

}  // namespace
}  // namespace gdisuite::gdi::test
