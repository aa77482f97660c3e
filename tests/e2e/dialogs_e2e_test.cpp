// Vastrel, Skelmir and Quombit on a real X server, used as a person uses
// them: menus opened with real keys, numbers typed into the dialogs' edits
// with real keys, clicks of the real mouse. Every picture is a screenshot of
// the real window; what it must show is worked out here from the rules of the
// programs' drawings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "support/bmp_image.h"
#include "support/reference_text.h"
#include "support/pixel_check.h"
#include "support/program_run.h"
#include "x_session.h"

namespace {

using programs_test::BmpImage;
using programs_test::PixelCheck;
using programs_test::Rgb;
using namespace std::chrono_literals;

// Without a window manager a window shows its surface: the menu bar (19) and
// the 2-pixel client edge lie above and left of the view.
constexpr int kViewX = 2;
constexpr int kViewY = 19 + 2;
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kBlack = Rgb(0, 0, 0);

// Each test has an X server of its own, so no window of an earlier test is
// left to be found by name.
class DialogsOnRealDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!e2e::ToolsPresent()) GTEST_SKIP() << "Xvfb, xdotool, xwininfo or ImageMagick's import is missing";
        m_x = std::make_unique<e2e::XServer>();
        ASSERT_TRUE(m_x->running()) << "Xvfb did not start";
    }
    std::unique_ptr<e2e::XServer> m_x;
};

// A second click within the double-click time (500 ms) of the first would be
// a double click: the one wait that is for time, not for a state.
void WaitPastTheDoubleClickTime() {
    std::this_thread::sleep_for(600ms);
}

// Whether the program's main window showed and painted.
bool Started(e2e::RunningProgram& program, const std::string& name) {
    return !program.findWindow(name).empty();
}

// One step of real input: xdotool key names, or a text typed as it stands.
struct Step {
    bool keys;
    std::string value;
};
Step Keys(std::string names) {
    return {true, std::move(names)};
}
Step Text(std::string text) {
    return {false, std::move(text)};
}

// Sends the steps to `window` in order; whether every one went through.
bool Send(e2e::RunningProgram& program, const std::string& window, std::initializer_list<Step> steps) {
    for (const Step& step : steps)
        if (!(step.keys ? program.pressKeys(window, step.value) : program.typeText(window, step.value))) return false;
    return true;
}

// Opens a dialog with menu keys given to the main window; its X id or empty.
std::string OpenDialog(e2e::RunningProgram& program, const std::string& menuKeys, const std::string& caption) {
    if (!program.pressKeys(program.window(), menuKeys)) return {};
    return program.waitForWindow(caption);
}

// Whether the window named `caption` has gone; then the view's repaint is waited for.
bool Closed(e2e::RunningProgram& program, const std::string& caption) {
    return program.waitUntilGone(caption) && program.settle(program.window());
}

// Opens a dialog with the menu keys, types each value into the next edit
// (Tab moves on and selects the edit's text), presses Enter for OK and waits
// until the dialog has gone and the view has repainted.
void FillDialog(e2e::RunningProgram& program, const std::string& menuKeys, const std::string& caption,
                std::initializer_list<const char*> values) {
    const std::string dialog = OpenDialog(program, menuKeys, caption);
    ASSERT_FALSE(dialog.empty()) << "no dialog named \"" << caption << "\" after " << menuKeys;
    bool first = true;
    for (const char* value : values) {
        if (!first) {
            ASSERT_TRUE(program.pressKeys(dialog, "Tab"));
        }
        ASSERT_TRUE(program.typeText(dialog, value));
        first = false;
    }
    ASSERT_TRUE(program.pressKeys(dialog, "Return"));
    ASSERT_TRUE(Closed(program, caption)) << "Enter pressed OK, which closes the dialog";
}

// Alt+F opens "&File", X chooses "E&xit"; the exit status, or nothing when
// the program did not end.
std::optional<int> ExitWithKeys(e2e::RunningProgram& program) {
    if (!program.pressKeys(program.window(), "alt+f x")) return std::nullopt;
    return program.waitForExit(10);
}

BmpImage Photograph(e2e::RunningProgram& program, const std::string& name) {
    const auto file = program.screenshot(name);
    if (!file) throw std::runtime_error("import could not take " + name);
    return BmpImage::Load(*file);
}

// Whether a red pixel lies within `reach` pixels (a square) of the view pixel (x, y).
bool RedNear(const BmpImage& image, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int px = kViewX + x + dx, py = kViewY + y + dy;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height() && image.at(px, py) == kRed)
                return true;
        }
    }
    return false;
}

// Whether the view rectangle holds a black (text) pixel.
bool BlackIn(const BmpImage& image, int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (image.at(kViewX + x, kViewY + y) == kBlack) return true;
    return false;
}

// --- Vastrel ---------------------------------------------------------------

// The 3-pixel red axes drawn from the logical origin, which lands on view
// pixel (ox, oy): the x axis covers rows oy - 1 .. oy + 1 to x = ox + 400,
// the y axis columns ox - 1 .. ox + 1 to y = oy + 300, both clipped to the
// view. The probes keep away from the labels' white cells that cover the
// lines here and there.
void ExpectAxesAt(const BmpImage& image, int ox, int oy) {
    PixelCheck check(image, kViewX, kViewY);
    for (int x = ox + 60; x <= ox + 180; x += 5)
        for (int y = std::max(oy - 1, 0); y <= oy + 1; ++y) check.expect(x, y, kRed, "x axis");
    for (int y = oy + 40; y <= oy + 150; y += 5)
        for (int x = std::max(ox - 1, 0); x <= ox + 1; ++x) check.expect(x, y, kRed, "y axis");
    check.expectNot(ox + 100, oy + 2, kRed, "below the x axis");
    check.expectNot(ox + 2, oy + 100, kRed, "right of the y axis");
}

TEST_F(DialogsOnRealDisplay, VastrelViewportOriginTypedIntoTheDialogMovesTheAxesTo100And50) {
    e2e::RunningProgram program(*m_x, "vastrel");
    ASSERT_TRUE(Started(program, "Vastrel")) << "no Vastrel window";
    ExpectAxesAt(Photograph(program, "start"), 0, 0);

    // Alt+O opens "&Origins", V chooses "Set &Viewport Origin...".
    ASSERT_NO_FATAL_FAILURE(FillDialog(program, "alt+o v", "Set Viewport Origin", {"100", "50"}));
    const BmpImage moved = Photograph(program, "moved");
    ExpectAxesAt(moved, 100, 50);
    EXPECT_TRUE(RedNear(moved, 100, 50, 0)) << "the axes meet at (100, 50)";
    {
        PixelCheck check(moved, kViewX, kViewY);
        check.expectNot(96, 50, kRed, "left of the crossing");
        check.expectNot(100, 46, kRed, "above the crossing");
        for (int x = 0; x < 500; x += 4) check.expectNot(x, 0, kRed, "the old x axis along the top edge");
        for (int y = 0; y < 350; y += 4) check.expectNot(0, y, kRed, "the old y axis along the left edge");
        for (int dy = -1; dy <= 1; ++dy) check.expect(490, 50 + dy, kRed, "the x axis near its end at (500, 50)");
        for (int dx = -1; dx <= 1; ++dx) check.expect(100 + dx, 340, kRed, "the y axis near its end at (100, 350)");
        check.expectNot(506, 50, kRed, "past the end of the x axis");
        check.expectNot(100, 356, kRed, "past the end of the y axis");
    }
    // The texts move with the origin: "0,0" to (105, 55), the viewport text to
    // (200, 150); nothing is left where that text stood at (100, 100).
    EXPECT_TRUE(BlackIn(moved, 105, 55, 20, 16)) << "\"0,0\" at (105, 55)";
    EXPECT_TRUE(BlackIn(moved, 200, 150, 60, 16)) << "the viewport origin text at (200, 150)";
    EXPECT_FALSE(BlackIn(moved, 104, 100, 80, 16)) << "nothing where the viewport origin text stood";
    EXPECT_EQ(ExitWithKeys(program), std::optional<int>(0)) << "File Exit ends the program normally";
}

// The left and right ends of the menu bar's titles on the window surface:
// runs of black text in the bar's 19 rows, apart by more than a letter gap.
std::vector<std::pair<int, int>> MenuTitles(const BmpImage& surface) {
    std::vector<std::pair<int, int>> titles;
    int gap = 1000;
    for (int x = 0; x < surface.width(); ++x) {
        bool text = false;
        for (int y = 0; y < 19 && !text; ++y) text = surface.at(x, y) == kBlack;
        if (!text) {
            ++gap;
            continue;
        }
        if (gap > 4) titles.emplace_back(x, x);
        titles.back().second = x;
        gap = 0;
    }
    return titles;
}

// A real click on the "Origins" title where the bar shows it, then W for
// "Set &Window Origin...": the same numbers as the viewport test move the
// figure the other way, 100 left and 50 up, so no axis is left in the view.
TEST_F(DialogsOnRealDisplay, VastrelWindowOriginChosenWithTheMouseMovesTheFigureLeftAndUp) {
    e2e::RunningProgram program(*m_x, "vastrel");
    ASSERT_TRUE(Started(program, "Vastrel")) << "no Vastrel window";
    const auto titles = MenuTitles(Photograph(program, "start"));
    ASSERT_EQ(titles.size(), 3u) << "File, Origins and Help on the menu bar";
    ASSERT_TRUE(program.click((titles[1].first + titles[1].second) / 2, 9));
    ASSERT_NO_FATAL_FAILURE(FillDialog(program, "w", "Set Window Origin", {"100", "50"}));

    const BmpImage moved = Photograph(program, "moved");
    {
        PixelCheck check(moved, kViewX, kViewY);
        for (int y = 0; y < 400; y += 2)
            for (int x = 0; x < 600; x += 2) check.expectNot(x, y, kRed, "no axis is visible");
    }
    EXPECT_FALSE(BlackIn(moved, 0, 0, 300, 40)) << "no axis label is visible";
    EXPECT_TRUE(BlackIn(moved, 0, 50, 60, 16)) << "the viewport origin text at (0, 50)";
    EXPECT_TRUE(BlackIn(moved, 0, 70, 60, 16)) << "the window origin text at (0, 70)";
    EXPECT_TRUE(BlackIn(moved, 0, 110, 60, 16)) << "the first note line at (0, 110)";
    EXPECT_TRUE(BlackIn(moved, 0, 130, 60, 16)) << "the second note line at (0, 130)";
    EXPECT_EQ(ExitWithKeys(program), std::optional<int>(0)) << "File Exit ends the program normally";
}

// A refused number brings up the framework's message box over the dialog;
// its OK leaves the dialog open with the refused edit focused and its text
// selected, so the next number typed replaces it. Escape later closes a
// dialog without changing anything.
TEST_F(DialogsOnRealDisplay, VastrelRefusedNumberKeepsTheDialogAndEscapeChangesNothing) {
    e2e::RunningProgram program(*m_x, "vastrel");
    ASSERT_TRUE(Started(program, "Vastrel")) << "no Vastrel window";
    const std::string dialog = OpenDialog(program, "alt+o v", "Set Viewport Origin");
    ASSERT_FALSE(dialog.empty()) << "no viewport origin dialog";
    ASSERT_TRUE(Send(program, dialog, {Text("12a"), Keys("Tab"), Text("b"), Keys("Return")}));
    // The box bears the program's name; the main window is not counted.
    const std::string box = program.waitForWindow("Vastrel");
    ASSERT_FALSE(box.empty()) << "no message box for \"12a\"";
    ASSERT_TRUE(Send(program, box, {Keys("Return")}));
    ASSERT_EQ(program.waitForWindow("Set Viewport Origin", 2), dialog) << "the dialog stays open";

    // The X edit has the focus with "12a" selected; Tab selects "b" in the Y edit.
    ASSERT_TRUE(Send(program, dialog, {Text("30"), Keys("Tab"), Text("40"), Keys("Return")}));
    ASSERT_TRUE(Closed(program, "Set Viewport Origin")) << "the corrected numbers are taken";
    ExpectAxesAt(Photograph(program, "moved"), 30, 40);

    const std::string again = OpenDialog(program, "alt+o v", "Set Viewport Origin");
    ASSERT_FALSE(again.empty()) << "no viewport origin dialog the second time";
    ASSERT_TRUE(Send(program, again, {Text("200"), Keys("Escape")}));
    ASSERT_TRUE(Closed(program, "Set Viewport Origin")) << "Escape closes the dialog";
    ExpectAxesAt(Photograph(program, "cancelled"), 30, 40);
    EXPECT_EQ(ExitWithKeys(program), std::optional<int>(0)) << "File Exit ends the program normally";
}

// --- Skelmir ---------------------------------------------------------------

// MM_LOMETRIC on the real screen at 96 dpi: one logical unit is the screen's
// width in pixels over its width in 0.1 mm (whole millimetres), likewise for
// the height, y pointing up; the origin lies on view pixel (250, 200).
struct LometricView {
    double scaleX = 0, scaleY = 0;
    static LometricView ForScreen(int width, int height) {
        return {width / (10 * std::floor(width * 25.4 / 96 + 0.5)),
                height / (10 * std::floor(height * 25.4 / 96 + 0.5))};
    }
    int x(int logical) const { return 250 + static_cast<int>(std::floor(logical * scaleX + 0.5)); }
    int y(int logical) const { return 200 + static_cast<int>(std::floor(-logical * scaleY + 0.5)); }
};

// The real screen's size as the X server reports it.
std::optional<LometricView> ScreenView(const e2e::XServer& server) {
    const auto geometry = e2e::Capture(server.display(), "xdotool getdisplaygeometry");
    if (!geometry) return std::nullopt;
    std::istringstream in(*geometry);
    int width = 0, height = 0;
    if (!(in >> width >> height) || width <= 0 || height <= 0) return std::nullopt;
    return LometricView::ForScreen(width, height);
}

// The red line between the logical points (x1, y1) and (x2, y2): red within
// a pixel of eleven points along it, none a little past either end, and the
// label on its white cell from the logical point (-500, 500).
void ExpectLine(const BmpImage& image, const LometricView& view, int x1, int y1, int x2, int y2) {
    auto along = [&](double t) {
        return std::pair{static_cast<int>(std::lround(view.x(x1) + t * (view.x(x2) - view.x(x1)))),
                         static_cast<int>(std::lround(view.y(y1) + t * (view.y(y2) - view.y(y1))))};
    };
    for (int step = 0; step <= 10; ++step) {
        const auto [x, y] = along(step / 10.0);
        EXPECT_TRUE(RedNear(image, x, y, 1)) << "the line near (" << x << ", " << y << ")";
    }
    for (const double t : {-0.15, 1.15}) {
        const auto [x, y] = along(t);
        EXPECT_FALSE(RedNear(image, x, y, 2)) << "past an end of the line, (" << x << ", " << y << ")";
    }
    // The label gives the end points in graph units, a hundred logical units each.
    const std::string label = "(" + std::to_string(x1 / 100) + "," + std::to_string(y1 / 100) + ")(" +
                              std::to_string(x2 / 100) + "," + std::to_string(y2 / 100) + ")";
    EXPECT_EQ(programs_test::CheckOpaqueText(image, kViewX + view.x(-500), kViewY + view.y(500), label), "");
}

TEST_F(DialogsOnRealDisplay, SkelmirEndPointsTypedIntoTheDialogDrawTheLineFromOneTwoToFourMinusThree) {
    const auto view = ScreenView(*m_x);
    ASSERT_TRUE(view) << "no screen size from the X server";
    e2e::RunningProgram program(*m_x, "skelmir");
    ASSERT_TRUE(Started(program, "Skelmir")) << "no Skelmir window";
    const BmpImage start = Photograph(program, "start");
    EXPECT_TRUE(RedNear(start, 250, 200, 2)) << "the zero-length line on the crossing point";

    // F10 enters the menu bar, G opens "&Graph", G chooses "&Graph Line...".
    // The edits in tab order: first x, first y, second x, second y.
    ASSERT_NO_FATAL_FAILURE(FillDialog(program, "F10 g g", "Graph Line", {"1", "2", "4", "-3"}));
    const BmpImage line = Photograph(program, "line");
    ExpectLine(line, *view, 100, 200, 400, -300);
    EXPECT_FALSE(RedNear(line, 250, 200, 3)) << "nothing red is left on the crossing point";

    // The next opening shows the four values; OK without editing keeps them.
    ASSERT_NO_FATAL_FAILURE(FillDialog(program, "F10 g g", "Graph Line", {}));
    ExpectLine(Photograph(program, "again"), *view, 100, 200, 400, -300);
    EXPECT_EQ(ExitWithKeys(program), std::optional<int>(0)) << "File Exit ends the program normally";
}

// Graph units beyond the axes' -5 .. 5 are taken as they are: the line from
// (-8, 0) to (8, 0) runs along the x axis and on past both of its ends.
TEST_F(DialogsOnRealDisplay, SkelmirEightGraphUnitsDrawTheLinePastTheEndsOfTheXAxis) {
    const auto view = ScreenView(*m_x);
    ASSERT_TRUE(view) << "no screen size from the X server";
    e2e::RunningProgram program(*m_x, "skelmir");
    ASSERT_TRUE(Started(program, "Skelmir")) << "no Skelmir window";

    ASSERT_NO_FATAL_FAILURE(FillDialog(program, "alt+g g", "Graph Line", {"-8", "0", "8", "0"}));
    const BmpImage line = Photograph(program, "beyond");
    for (const int x : {-600, -300, 300, 600})
        EXPECT_TRUE(RedNear(line, view->x(x), view->y(0), 1)) << "the line at logical x " << x;
    EXPECT_EQ(ExitWithKeys(program), std::optional<int>(0)) << "File Exit ends the program normally";
}

// The exchange visits first x, second x, first y, second y, so with the
// first y and the second x both refused the second x is reported: the focus
// lands there with its text selected. Fixing it, then Shift+Tab back to the
// first y and fixing that, lets OK through.
TEST_F(DialogsOnRealDisplay, SkelmirRefusedSecondXIsReportedBeforeTheFirstY) {
    const auto view = ScreenView(*m_x);
    ASSERT_TRUE(view) << "no screen size from the X server";
    e2e::RunningProgram program(*m_x, "skelmir");
    ASSERT_TRUE(Started(program, "Skelmir")) << "no Skelmir window";
    const std::string dialog = OpenDialog(program, "alt+g g", "Graph Line");
    ASSERT_FALSE(dialog.empty()) << "no Graph Line dialog";
    ASSERT_TRUE(Send(program, dialog, {Keys("Tab"), Text("y?"), Keys("Tab"), Text("x?"), Keys("Return")}));
    const std::string box = program.waitForWindow("Skelmir");
    ASSERT_FALSE(box.empty()) << "no message box";
    ASSERT_TRUE(Send(program, box, {Keys("Return")}));
    ASSERT_TRUE(Send(program, dialog, {Text("4"), Keys("shift+Tab"), Text("2"), Keys("Return")}));
    ASSERT_TRUE(Closed(program, "Graph Line")) << "both corrected numbers are taken";
    ExpectLine(Photograph(program, "line"), *view, 0, 200, 400, 0);
    EXPECT_EQ(ExitWithKeys(program), std::optional<int>(0)) << "File Exit ends the program normally";
}

// --- Quombit ---------------------------------------------------------------

// The three outlines that a click XORs with the 20-pixel blue pen, centred on
// each outline, so the band of the edge at x = l covers columns l - 10 .. l + 9.
constexpr int kOutlines[3][4] = {{40, 40, 450, 270}, {80, 80, 410, 230}, {120, 120, 370, 190}};
constexpr std::uint32_t kBluePen = Rgb(0, 0, 255);

// Inside a band and clear of its rounded corners.
bool OnStraightBand(int x, int y) {
    for (const auto& [l, t, r, b] : kOutlines) {
        const bool rows = y >= t + 10 && y < b - 10, columns = x >= l + 10 && x < r - 10;
        const bool vertical = (x >= l - 10 && x < l + 10) || (x >= r - 10 && x < r + 10);
        const bool horizontal = (y >= t - 10 && y < t + 10) || (y >= b - 10 && y < b + 10);
        if ((vertical && rows) || (horizontal && columns)) return true;
    }
    return false;
}

// Two pixels or more away from every band, corners included.
bool ClearOfBands(int x, int y) {
    for (const auto& [l, t, r, b] : kOutlines) {
        const bool outer = x >= l - 12 && x < r + 12 && y >= t - 12 && y < b + 12;
        const bool inner = x >= l + 12 && x < r - 12 && y >= t + 12 && y < b - 12;
        if (outer && !inner) return false;
    }
    return true;
}

// The sample picture Quombit starts beside, decoded by ImageMagick into a
// 24-bit file in a scratch folder.
std::optional<BmpImage> SamplePicture(const e2e::XServer& server) {
    const std::filesystem::path folder = programs_test::ScratchFolder("gdisuite-e2e-picture");
    if (folder.empty()) return std::nullopt;
    const programs_test::ScratchFolderOwner owner(folder);
    const std::filesystem::path decoded = folder / "backgrnd.bmp";
    if (!e2e::Capture(server.display(),
                      "convert " + e2e::SamplePicture().string() + " -type TrueColor bmp3:" + decoded.string()))
        return std::nullopt;
    return BmpImage::Load(decoded);
}

// A part of the view, right and bottom excluded.
struct Area {
    int left = 0, top = 0, right = 500, bottom = 300;
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // The area grown (or, for a negative `by`, shrunk) on every side.
    Area grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

// The view's pixels for which `where` holds against the picture: unchanged,
// or with the bands XORed with the pen's blue when `shown` (the pixels near
// the bands' corners, where the round joins lie, are left out).
template <typename Where>
void ExpectViewWhere(const BmpImage& image, const BmpImage& picture, bool shown, Where where) {
    ASSERT_GE(image.width(), kViewX + 500);
    ASSERT_GE(image.height(), kViewY + 300);
    PixelCheck check(image, kViewX, kViewY);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 500; ++x) {
            if (!where(x, y)) continue;
            if (!shown || ClearOfBands(x, y))
                check.expect(x, y, picture.at(x, y), "the picture");
            else if (OnStraightBand(x, y))
                check.expect(x, y, picture.at(x, y) ^ kBluePen, "a band XORed with blue");
        }
    }
}

void ExpectView(const BmpImage& image, const BmpImage& picture, bool shown, Area area = {}) {
    ExpectViewWhere(image, picture, shown, [&](int x, int y) { return area.holds(x, y); });
}

// Starts Quombit and reads the picture it shows; nothing when either fails.
std::optional<BmpImage> StartQuombit(e2e::RunningProgram& program, const e2e::XServer& server) {
    if (!Started(program, "Quombit")) {
        ADD_FAILURE() << "no Quombit window";
        return std::nullopt;
    }
    auto picture = SamplePicture(server);
    if (!picture || picture->width() != 500 || picture->height() != 300) {
        ADD_FAILURE() << "ImageMagick gave no 500 x 300 picture from backgrnd.bmp";
        return std::nullopt;
    }
    return picture;
}

TEST_F(DialogsOnRealDisplay, QuombitFirstRealClickXorsTheBandsAndTheSecondRestoresThePicture) {
    e2e::RunningProgram program(*m_x, "quombit");
    const auto picture = StartQuombit(program, *m_x);
    ASSERT_TRUE(picture);

    ExpectView(Photograph(program, "picture"), *picture, false);
    // Where the click lands does not matter; the two lie far apart, so the
    // second is never taken as a double-click.
    ASSERT_TRUE(program.click(kViewX + 5, kViewY + 5));
    const BmpImage shown = Photograph(program, "shown");
    ExpectView(shown, *picture, true);
    // White under the pen turns yellow, black turns blue: the first of each
    // on a band.
    bool white = false, black = false;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 500; ++x) {
            if (!OnStraightBand(x, y)) continue;
            const std::uint32_t under = picture->at(x, y), seen = shown.at(kViewX + x, kViewY + y);
            if (!white && under == Rgb(255, 255, 255)) {
                white = true;
                EXPECT_EQ(seen, Rgb(255, 255, 0)) << "white at (" << x << ", " << y << ") turns yellow";
            }
            if (!black && under == kBlack) {
                black = true;
                EXPECT_EQ(seen, kBluePen) << "black at (" << x << ", " << y << ") turns blue";
            }
        }
    }
    EXPECT_TRUE(white && black) << "the picture has white and black under the bands";

    WaitPastTheDoubleClickTime();
    ASSERT_TRUE(program.click(kViewX + 250, kViewY + 150));
    ExpectView(Photograph(program, "restored"), *picture, false);
}

// A real click at the view pixel (x, y) while the picture shows alone: the
// bands appear.
void ClickForBands(e2e::RunningProgram& program, const BmpImage& picture, int x, int y) {
    ASSERT_TRUE(program.click(kViewX + x, kViewY + y));
    ExpectView(Photograph(program, "shown"), picture, true);
}

// The About box, a window of its own, covers part of the view (with the
// frame a window manager draws around it); when it closes, only the uncovered
// part is painted again: it shows the picture without the bands while the
// rest keeps them, and the next click draws them there and removes them
// elsewhere. On a bare server and under a window manager alike.
class QuombitOnDesktops : public DialogsOnRealDisplay, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        DialogsOnRealDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure() || !GetParam()) return;
        if (!e2e::WindowManagerPresent()) GTEST_SKIP() << "fluxbox is missing";
        m_wm = std::make_unique<e2e::WindowManager>(*m_x);
        ASSERT_TRUE(m_wm->running()) << "fluxbox did not start";
    }
    void TearDown() override { m_wm.reset(); }
    std::unique_ptr<e2e::WindowManager> m_wm;
};

// The frame a window manager draws around a window: left, right, top, bottom.
std::array<int, 4> FrameExtents(const e2e::XServer& server, const std::string& window) {
    std::array<int, 4> extents{};
    const std::string text = e2e::Capture(server.display(), "xprop -id " + window + " _NET_FRAME_EXTENTS").value_or("");
    const auto equals = text.find('=');
    if (equals != std::string::npos)
        std::sscanf(text.c_str() + equals + 1, " %d, %d, %d, %d", &extents[0], &extents[1], &extents[2], &extents[3]);
    return extents;
}

TEST_P(QuombitOnDesktops, PartUncoveredByTheAboutBoxShowsThePictureWithoutTheBandsAndTheRestKeepsThem) {
    e2e::RunningProgram program(*m_x, "quombit");
    const auto picture = StartQuombit(program, *m_x);
    ASSERT_TRUE(picture);
    ASSERT_NO_FATAL_FAILURE(ClickForBands(program, *picture, 5, 5));

    const std::string about = OpenDialog(program, "alt+h a", "About Quombit");
    ASSERT_FALSE(about.empty()) << "no About box after Alt+H A";
    const auto frame = e2e::PlacementOf(m_x->display(), program.window());
    const auto box = e2e::PlacementOf(m_x->display(), about);
    ASSERT_TRUE(frame && box);
    const auto [left, right, top, bottom] = FrameExtents(*m_x, about);
    // The covered part of the view, in view pixels.
    const Area covered{box->x - left - frame->x - kViewX, box->y - top - frame->y - kViewY,
                       box->x + box->width + right - frame->x - kViewX,
                       box->y + box->height + bottom - frame->y - kViewY};
    ASSERT_TRUE(covered.left > 0 && covered.top > 0 && covered.right < 500 && covered.bottom < 300)
        << "the About box lies inside the view";
    ASSERT_TRUE(Send(program, about, {Keys("Return")}));
    ASSERT_TRUE(Closed(program, "About Quombit"));

    // One pixel either side of the edge is left out, for the frame's rounding.
    const Area inside = covered.grown(-1), outside = covered.grown(1);
    const BmpImage uncovered = Photograph(program, "uncovered");
    ExpectView(uncovered, *picture, false, inside);
    ExpectViewWhere(uncovered, *picture, true, [&](int x, int y) { return !outside.holds(x, y); });
    WaitPastTheDoubleClickTime();
    ASSERT_TRUE(program.click(kViewX + 250, kViewY + 150));
    const BmpImage again = Photograph(program, "again");
    ExpectView(again, *picture, true, inside);
    ExpectViewWhere(again, *picture, false, [&](int x, int y) { return !outside.holds(x, y); });
}

INSTANTIATE_TEST_SUITE_P(Desktops, QuombitOnDesktops, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Fluxbox" : "Bare"); });

// The File popup opens over the outer outline's top-left part; closing it
// puts back the pixels beneath exactly, bands included, so the next click
// still removes them everywhere.
TEST_F(DialogsOnRealDisplay, QuombitMenuOpenedOverTheBandsLeavesThemAsTheyWere) {
    e2e::RunningProgram program(*m_x, "quombit");
    const auto picture = StartQuombit(program, *m_x);
    ASSERT_TRUE(picture);
    ASSERT_NO_FATAL_FAILURE(ClickForBands(program, *picture, 450, 280));

    ASSERT_TRUE(program.click(12, 9));  // the File title at the bar's left end
    const BmpImage open = Photograph(program, "menu");
    int covered = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 500; ++x)
            if (OnStraightBand(x, y)) covered += open.at(kViewX + x, kViewY + y) != (picture->at(x, y) ^ kBluePen);
    EXPECT_GT(covered, 0) << "the popup lies over band pixels";
    // The first Escape closes the popup, the second leaves the menu bar.
    ASSERT_TRUE(program.pressKeys(program.window(), "Escape Escape"));
    ExpectView(Photograph(program, "closed"), *picture, true);

    WaitPastTheDoubleClickTime();
    ASSERT_TRUE(program.click(kViewX + 5, kViewY + 295));
    ExpectView(Photograph(program, "restored"), *picture, false);
}

}  // namespace
