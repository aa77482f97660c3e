// Quombit run headless: the picture, the start-up warnings, and the three
// exclusive-or rectangles that each click draws or removes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "support/about_box.h"
#include "support/bmp_image.h"
#include "support/pixel_check.h"
#include "support/program_run.h"
#include "support/window_dump.h"

namespace {

using namespace programs_test;
namespace fs = std::filesystem;

constexpr std::uint32_t kBluePen = Rgb(0, 0, 255);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
constexpr std::uint32_t kYellow = Rgb(255, 255, 0);

// The sample picture, decoded here from its file: 8 bits per pixel, bottom-up.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // top row first
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Joins four bytes, lowest first. The top byte is cast to unsigned because, shifted by 24 as an
// int, a value of 128 or more would reach the sign bit. Nothing checks the range: the caller must.
std::uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Decodes the palette file itself, as BmpImage accepts only 24- and 32-bit files. A file that
// can't be opened leaves the vector empty and so gives an empty Picture, like one of the wrong
// kind.
Picture LoadSample() {
    std::ifstream in(GDISUITE_BACKGROUND_PICTURE, std::ios::binary);
    std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Picture p;
    // The size test comes first so that the others can index the header; 54 bytes are the 14-byte
    // file header and a 40-byte info header.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || (b[28] | b[29] << 8) != 8) return p;
    p.width = static_cast<int>(Le32(b, 18));
    p.height = static_cast<int>(Le32(b, 22));
    // A colour count of 0 stands for the full 256 entries of an 8-bit palette.
    const std::uint32_t colours = Le32(b, 46) ? Le32(b, 46) : 256;
    // The palette follows the info header, whose own size is stored at byte 14: a size of 40 puts
    // the table at 54.
    const std::size_t table = 14 + Le32(b, 14), bits = Le32(b, 10);
    // Stored rows are padded to a multiple of four bytes: a width of 500 stays 500, 501 would take
    // 504.
    const std::size_t stride = (static_cast<std::size_t>(p.width) + 3) & ~std::size_t{3};
    p.pixels.resize(static_cast<std::size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // The file holds the bottom row first, so with 300 rows y = 0 reads stored row 299.
            const unsigned index = b[bits + static_cast<std::size_t>(p.height - 1 - y) * stride + x];
            const std::size_t e = table + (std::size_t{4} * (index < colours ? index : 0));
            p.pixels[static_cast<std::size_t>(y) * p.width + x] = Rgb(b[e + 2], b[e + 1], b[e]);
        }
    }
    return p;
}

// The 20-pixel bands of Rectangle(l, t, r, b): the pen is centred on the
// outline through the corners, so the left band covers columns l - 10 ..
// l + 9, and so on. The squares around the corners, where the round joins
// lie, are told apart and not checked.
enum class Place { Outside, Band, Corner };

// Tries the outlines from the outside in. At (40, 100) x lies in the outer left band, 30 to 49,
// and y between the corners, 50 to 259, so it is Band; at (40, 40) both directions match, so it is
// Corner. The outlines lie 40 pixels apart and the pen is 20 wide, so bands of different
// rectangles never overlap and no pixel is XORed twice.
Place Classify(int x, int y) {
    const int outlines[3][4] = {{40, 40, 450, 270}, {80, 80, 410, 230}, {120, 120, 370, 190}};
    for (const auto& o : outlines) {
        const bool vertical = (x >= o[0] - 10 && x < o[0] + 10) || (x >= o[2] - 10 && x < o[2] + 10);
        const bool horizontal = (y >= o[1] - 10 && y < o[1] + 10) || (y >= o[3] - 10 && y < o[3] + 10);
        if (vertical && horizontal) return Place::Corner;
        // The span limits keep a band from running on past its rectangle: (40, 10) is in the left
        // columns but above the outline, so it stays Outside.
        if ((vertical && y >= o[1] + 10 && y < o[3] - 10) || (horizontal && x >= o[0] + 10 && x < o[2] - 10))
            return Place::Band;
    }
    return Place::Outside;
}
bool InBand(int x, int y) {
    return Classify(x, y) == Place::Band;
}

// Every pixel of the view: the picture, XORed with the pen where a band lies
// when `shown`; the corner squares are skipped.
void ExpectView(const BmpImage& image, const Picture& picture, bool shown) {
    // A failed size check leaves this helper before the loops read pixels, which at() would not
    // range-check.
    ASSERT_EQ(image.width(), 500);
    ASSERT_EQ(image.height(), 300);
    PixelCheck check(image);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 500; ++x) {
            const Place place = Classify(x, y);
            if (place == Place::Corner) continue;
            const bool band = place == Place::Band;
            // An empty Picture stands for a run without a usable picture file, where the view is
            // plain white.
            const std::uint32_t base = picture.width ? picture.at(x, y) : kWhite;
            // XOR with blue flips just the low byte: white 0xFFFFFF becomes yellow 0xFFFF00, and
            // black becomes blue.
            check.expect(x, y, shown && band ? base ^ kBluePen : base, band ? "band" : "picture");
        }
    }
}

// copy_file without options throws if the target exists, so the scratch folder must not hold a
// backgrnd.bmp yet.
fs::path FolderWithPicture() {
    fs::path folder = ScratchFolder("quombit");
    fs::copy_file(GDISUITE_BACKGROUND_PICTURE, folder / "backgrnd.bmp");
    return folder;
}

ProgramRun RunProgram(const fs::path& folder, const std::string& script) {
    return RunHeadlessIn(folder, PROGRAM_EXECUTABLE, script);
}

// Guards what the other tests build on: ExpectView reads the sample at view positions up to (499,
// 299), so the size must match. A rejected file has width 0 and fails here.
TEST(Quombit, TheSamplePictureIsRichEnoughForTheTest) {
    const Picture picture = LoadSample();
    ASSERT_EQ(picture.width, 500);
    ASSERT_EQ(picture.height, 300);
    bool white = false, black = false;
    // The ranges span the outer rectangle with its pen, 30 to 459 across and 30 to 279 down. Both
    // colours are needed: over black a plain blue pen would look the same as XOR, over white it
    // would not.
    for (int y = 30; y < 280; ++y) {
        for (int x = 30; x < 460; ++x) {
            if (InBand(x, y)) {
                white |= picture.at(x, y) == kWhite;
                black |= picture.at(x, y) == 0;
            }
        }
    }
    EXPECT_TRUE(white && black) << "white and black pixels lie under the pen";
}

// One run goes through plain, shown and plain again. If the double-click acted twice, the
// rectangles would be back in two.bmp.
TEST(Quombit, EachClickDrawsOrRemovesTheRectangles) {
    const Picture picture = LoadSample();
    const ProgramRun run = RunProgram(FolderWithPicture(),
                                      "dump start.txt\nscreenshot picture.bmp\nclick left 5 5\nscreenshot one.bmp\n"
                                      "dblclick left 250 150\nscreenshot two.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const WindowDump start = WindowDump::Load(run.file("start.txt"));
    EXPECT_EQ(start.window("Tarquel Error"), nullptr) << "no box with a valid picture";
    ASSERT_FALSE(start.windows.empty());
    EXPECT_EQ(start.windows[0].caption, "Quombit");
    ExpectView(BmpImage::Load(run.file("picture.bmp")), picture, false);
    const BmpImage one = BmpImage::Load(run.file("one.bmp"));
    ExpectView(one, picture, true);
    // Checks part of the outer left band against fixed colours, apart from the XOR formula in
    // ExpectView. Rows 60 to 249 keep clear of the corners, which end at 49 and start again at
    // 260.
    for (int y = 60; y < 250; ++y) {
        for (int x = 30; x < 50; ++x) {
            if (picture.at(x, y) == kWhite) {
                EXPECT_EQ(one.at(x, y), kYellow);
            }
            if (picture.at(x, y) == 0) {
                EXPECT_EQ(one.at(x, y), kBluePen);
            }
        }
    }
    ExpectView(BmpImage::Load(run.file("two.bmp")), picture, false);  // a double-click acts as one click
}

// Closing the menus must leave the rectangles whole. The first screenshot is taken before File
// New, whose repaint would hide any damage. After that repaint the view is plain, so the next
// click draws instead of removing.
TEST(Quombit, MenusOverTheRectanglesLeaveThemAndARepaintRemovesThem) {
    const Picture picture = LoadSample();
    const ProgramRun run = RunProgram(FolderWithPicture(),
                                      "click left 10 10\n"
                                      "key F10\nkey Down\nkey Right\nkey Escape\nkey Escape\n"
                                      "screenshot menu.bmp\n"
                                      "menu File New\nscreenshot repainted.bmp\n"
                                      "click left 10 10\nscreenshot again.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    ExpectView(BmpImage::Load(run.file("menu.bmp")), picture, true);
    ExpectView(BmpImage::Load(run.file("repainted.bmp")), picture, false);
    ExpectView(BmpImage::Load(run.file("again.bmp")), picture, true);
}

TEST(Quombit, AMissingPictureWarnsOnceAndClicksDrawYellowOutlines) {
    const ProgramRun run = RunProgram(ScratchFolder("quombit"),
                                      "dump box.txt\nkey Enter\ndump after.txt\nclick left 1 1\nscreenshot one.bmp\n"
                                      "click left 1 1\nscreenshot two.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const WindowDump box = WindowDump::Load(run.file("box.txt"));
    const DumpWindow* warning = box.window("Tarquel Error");
    ASSERT_NE(warning, nullptr);
    EXPECT_NE(warning->control("Couldn't find backgrnd.bmp."), nullptr);
    EXPECT_NE(warning->control("OK"), nullptr);
    EXPECT_EQ(WindowDump::Load(run.file("after.txt")).window("Tarquel Error"), nullptr) << "exactly one box";
    ExpectView(BmpImage::Load(run.file("one.bmp")), Picture{}, true);
    ExpectView(BmpImage::Load(run.file("two.bmp")), Picture{}, false);
}

// Opening a FIFO for reading normally blocks until a writer opens it, and none comes here, so a
// program that just opened the name would hang before the first dump.
TEST(Quombit, AFifoNamedLikeThePictureIsNotReadAndWarnsAsAMissingOne) {
    const fs::path folder = ScratchFolder("quombit");
    ASSERT_EQ(mkfifo((folder / "backgrnd.bmp").c_str(), 0600), 0);
    const ProgramRun run = RunProgram(folder, "dump box.txt\nkey Enter\ndump after.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const WindowDump box = WindowDump::Load(run.file("box.txt"));
    const DumpWindow* warning = box.window("Tarquel Error");
    ASSERT_NE(warning, nullptr) << "start-up goes on without waiting for a writer";
    EXPECT_NE(warning->control("Couldn't find backgrnd.bmp."), nullptr);
    EXPECT_EQ(WindowDump::Load(run.file("after.txt")).window("Tarquel Error"), nullptr);
}

TEST(Quombit, ANonBitmapFileGivesTwoBoxesInOrder) {
    const fs::path folder = ScratchFolder("quombit");
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the program starts. It begins with Th, not the BM of a bitmap.
    std::ofstream(folder / "backgrnd.bmp") << "This is a text file, not a picture.\n";
    const ProgramRun run =
        RunProgram(folder, "dump first.txt\nkey Enter\ndump second.txt\nkey Enter\ndump after.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const WindowDump first = WindowDump::Load(run.file("first.txt"));
    const DumpWindow* wrongKind = first.window("Quombit");
    ASSERT_NE(wrongKind, nullptr);
    EXPECT_NE(wrongKind->control("This isn't a bitmap file!"), nullptr);
    // The second box must not be up yet; this is what proves the order.
    EXPECT_EQ(first.window("Tarquel Error"), nullptr);
    const WindowDump second = WindowDump::Load(run.file("second.txt"));
    ASSERT_NE(second.window("Tarquel Error"), nullptr);
    EXPECT_NE(second.window("Tarquel Error")->control("Couldn't find backgrnd.bmp."), nullptr);
    const WindowDump after = WindowDump::Load(run.file("after.txt"));
    EXPECT_EQ(after.window("Tarquel Error"), nullptr);
    ASSERT_FALSE(after.windows.empty());
    EXPECT_EQ(after.windows[0].caption, "Quombit") << "the program runs on";
}

// The About box is a window of its own, centred over the frame (window rect
// 32, 32, 510 x 348 at the first cascade place; the view lies 3 + 2 pixels in
// and 3 + 19 + 19 + 2 down). When it closes, the part of the view it covered
// (its surface: 3 pixels of frame and the 19-pixel caption less) is painted
// again: the picture without the rectangles there, the rectangles kept
// elsewhere; the next click draws them there and removes them elsewhere.
TEST(Quombit, ThePartTheAboutBoxUncoversShowsThePictureWithoutTheRectangles) {
    const Picture picture = LoadSample();
    const ProgramRun run =
        RunProgram(FolderWithPicture(),
                   "click left 5 5\nmenu Help \"About Quombit...\"\nscreenshot box.bmp active\n"
                   "key Enter\nscreenshot uncovered.bmp\nclick left 250 150\nscreenshot again.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage box = BmpImage::Load(run.file("box.bmp"));
    // The screenshot holds just the surface, so frame and caption are added back before centring.
    // A 300 x 150 surface would make a 306 x 175 box, with left 100 and top 65 in view
    // coordinates.
    const int boxWidth = box.width() + 2 * 3, boxHeight = box.height() + 19 + 2 * 3;
    const int left = 32 + (510 - boxWidth) / 2 + 3 - (32 + 3 + 2);
    const int top = 32 + (348 - boxHeight) / 2 + 3 + 19 - (32 + 3 + 19 + 19 + 2);
    const int right = left + box.width(), bottom = top + box.height();
    ASSERT_TRUE(left > 0 && top > 0 && right < 500 && bottom < 300) << "the box lies inside the view";
    // One pixel either side of the box's edge is left out of the check.
    auto inside = [&](int x, int y) { return x > left && x < right - 1 && y > top && y < bottom - 1; };
    auto outside = [&](int x, int y) { return x < left - 1 || x > right || y < top - 1 || y > bottom; };
    const BmpImage uncovered = BmpImage::Load(run.file("uncovered.bmp"));
    const BmpImage again = BmpImage::Load(run.file("again.bmp"));
    ASSERT_EQ(uncovered.width(), 500);
    ASSERT_EQ(again.width(), 500);
    PixelCheck afterBox(uncovered), afterClick(again);
    int coveredBand = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 500; ++x) {
            const Place place = Classify(x, y);
            if (place == Place::Corner || (!inside(x, y) && !outside(x, y))) continue;
            const std::uint32_t plain = picture.at(x, y);
            const std::uint32_t banded = place == Place::Band ? plain ^ kBluePen : plain;
            coveredBand += inside(x, y) && place == Place::Band;
            // The click flips the bands everywhere, so the two pictures are opposites: where the
            // box lay, plain turns banded; elsewhere, banded turns plain.
            afterBox.expect(x, y, inside(x, y) ? plain : banded, inside(x, y) ? "uncovered" : "kept");
            afterClick.expect(x, y, inside(x, y) ? banded : plain, inside(x, y) ? "drawn there" : "removed");
        }
    }
    // Without enough band pixels under the box, the checks of the uncovered part would prove
    // nothing about the rectangles.
    EXPECT_GT(coveredBand, 100) << "the box lay over the rectangles";
}

TEST(Quombit, TheAboutBoxLinesRead) {
    ExpectAboutBoxLines(RunProgram(FolderWithPicture(), AboutBoxScript("Quombit")), "Quombit", false);
}

}  // namespace
