// Vastrel run headless: where the figure lands for viewport and window
// origins, and the two origin dialogs driven from the keyboard.
#include <gtest/gtest.h>

#include "support/about_box.h"
#include "support/bmp_image.h"
#include "support/pixel_check.h"
#include "support/program_run.h"
#include "support/reference_text.h"
#include "support/window_dump.h"

namespace {

using namespace programs_test;

// Each test builds a script of menu, key and screenshot lines, runs the program on it and checks
// the exit status before it loads the files the script asked for. The expected places come from
// one formula in Origins: logical point minus window origin plus viewport origin. ExpectFigure
// checks the axis pixels and looks for black in the text cells, while the parameterised tests
// compare the wording as well. The expectations count on a run starting with both origins at 0,0.
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
constexpr int kCell = 16;  // SYSTEM_FONT cell height

ProgramRun RunProgram(const std::string& script) {
    return RunHeadless(PROGRAM_EXECUTABLE, script);
}

// Opens one origin dialog, types the pair over the selected texts and presses OK.
std::string SetOrigin(const char* item, const char* x, const char* y) {
    // Works because the dialog opens with the first edit focused and selected, so typing replaces
    // the old number. Tab then moves to the second edit and Enter presses the default button, OK.
    // The item is quoted in the script because the menu texts contain spaces.
    return std::string("menu Origins \"") + item + "\"\n" + "type " + x + "\nkey Tab\ntype " + y + "\nkey Enter\n";
}

// Where the logical point (x, y) lands for the given origins.
struct Origins {
    int vx = 0, vy = 0, wx = 0, wy = 0;
    // With vx = 100, logical x 5 lands on pixel 105; with wx = 100 instead it lands on -95, left
    // of the picture. The sum is plain int arithmetic, so origins given here must stay well away
    // from the int limits.
    int X(int x) const { return x - wx + vx; }
    int Y(int y) const { return y - wy + vy; }
};

bool HasBlack(const BmpImage& image, int left, int top, int width, int height) {
    // The rectangle is clipped to the image, so a cell partly outside is searched where it is
    // visible, and one wholly outside gives false.
    for (int y = std::max(top, 0); y < std::min(top + height, image.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, image.width()); ++x)
            if (image.at(x, y) == kBlack) return true;
    return false;
}

// Axes 3 px wide (rows/columns -1..1 around the axis), texts on white cells
// at their logical positions, nothing where a text would be without the origins.
void ExpectFigure(const BmpImage& image, Origins o) {
    // The axis points are passed on without clipping, and some lie outside the image: a window
    // origin of 100,50 puts the x axis on row -50.
    PixelCheck check(image);
    // Along the axes, away from the labels that cover them.
    for (int x = 60; x <= 180; x += 5)
        for (int dy = -1; dy <= 1; ++dy) check.expect(o.X(x), o.Y(0) + dy, kRed, "x axis");
    for (int y = 40; y <= 150; y += 5)
        for (int dx = -1; dx <= 1; ++dx) check.expect(o.X(0) + dx, o.Y(y), kRed, "y axis");
    // The pen covers offsets -1 to 1, so offset 2 is the first pixel past it and a thicker axis
    // fails here.
    check.expectNot(o.X(100), o.Y(0) + 2, kRed, "below the x axis");
    check.expectNot(o.X(0) + 2, o.Y(100), kRed, "right of the y axis");
    struct At {
        int x, y;
    };
    // VastrelTexts lists the same nine positions together with their wording, so a text that moves
    // has to change in both places.
    const At texts[] = {{5, 5}, {190, 5}, {5, 160}, {380, 5}, {5, 290}, {100, 100}, {100, 120}, {100, 160}, {100, 180}};
    for (const At& t : texts) {
        const int x = o.X(t.x), y = o.Y(t.y);
        // Only cells wholly inside the image are searched. With a window origin of 100,50 the text
        // at 5,5 starts at -95,-45 and is skipped, while the one at 100,100 lands at 0,50 and is
        // checked.
        if (x < 0 || y < 0 || x + 20 > image.width() || y + kCell > image.height()) continue;
        // One black pixel is enough, so this shows that a text is there but not what it says.
        EXPECT_TRUE(HasBlack(image, x, y, 20, kCell)) << "text at logical (" << t.x << ", " << t.y << ")";
    }
}

TEST(Vastrel, OriginsAtZeroPutTheAxesOnTheTopAndLeftEdges) {
    const ProgramRun run = RunProgram("screenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage image = BmpImage::Load(run.file("view.bmp"));
    // The axes are centred on row 0 and column 0 here, so offset -1 falls off the image and two of
    // the three pixels remain.
    ExpectFigure(image, {});
}

TEST(Vastrel, TheSameNumbersMoveTheFigureOppositeWaysAsViewportAndWindowOrigin) {
    // The viewport origin goes back to 0,0 before the window origin is set. Without that the two
    // would cancel, 100 - 100 + 100, and the second picture would show the figure unmoved.
    const ProgramRun run = RunProgram(SetOrigin("Set Viewport Origin...", "100", "50") + "screenshot viewport.bmp\n" +
                                      SetOrigin("Set Viewport Origin...", "0", "0") +
                                      SetOrigin("Set Window Origin...", "100", "50") + "screenshot window.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage viewport = BmpImage::Load(run.file("viewport.bmp"));
    ExpectFigure(viewport, {100, 50, 0, 0});
    // Text 6 has moved to 200,150, and no other text's cell reaches the area searched here.
    EXPECT_FALSE(HasBlack(viewport, 100, 100, 80, kCell)) << "nothing stays where text 6 was";

    const BmpImage window = BmpImage::Load(run.file("window.bmp"));
    ExpectFigure(window, {0, 0, 100, 50});
    PixelCheck check(window);
    // The axes belong on column -100 and row -50. Steps of 3 still meet any axis 3 pixels wide
    // that crosses the picture.
    for (int y = 0; y < window.height(); y += 3)
        for (int x = 0; x < window.width(); x += 3) check.expectNot(x, y, kRed, "no axis is visible");
    EXPECT_TRUE(HasBlack(window, 0, 50, 40, kCell)) << "text 6 at (0, 50)";
    EXPECT_TRUE(HasBlack(window, 0, 110, 40, kCell)) << "the first note line at (0, 110)";
}

TEST(Vastrel, NegativeViewportOriginMovesLeftAndUp) {
    const ProgramRun run = RunProgram(SetOrigin("Set Viewport Origin...", "-50", "-20") + "screenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage image = BmpImage::Load(run.file("view.bmp"));
    // Both axes leave the picture, to column -50 and row -20, so the texts alone show the move.
    ExpectFigure(image, {-50, -20, 0, 0});
    EXPECT_TRUE(HasBlack(image, 50, 80, 40, kCell)) << "text 6 at (50, 80)";
}

TEST(Vastrel, BothIntLimitsInEveryEditPaintWithoutFault) {
    const ProgramRun run =
        RunProgram(SetOrigin("Set Viewport Origin...", "2147483647", "-2147483648") +
                   SetOrigin("Set Window Origin...", "-2147483648", "2147483647") + "screenshot far.bmp\n" +
                   SetOrigin("Set Window Origin...", "2147483647", "2147483647") + "screenshot near.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // Origins at opposite limits put every logical point about 2^32 pixels away: nothing of the figure shows.
    const BmpImage far = BmpImage::Load(run.file("far.bmp"));
    // The true x offset is 2147483647 + 2147483648 = 4294967295. Wrapped to 32 bits it would be
    // -1, and the y offset would be 1, which would bring the axes back to the top left corner,
    // where this scan meets them.
    PixelCheck check(far);
    for (int y = 0; y < far.height(); y += 4)
        for (int x = 0; x < far.width(); x += 4) check.expectNot(x, y, kRed, "the figure lies far outside");
    // The x origins now cancel while y is still about 2^32 away, and the picture only has to load.
    EXPECT_NO_THROW(BmpImage::Load(run.file("near.bmp")));
}

TEST(Vastrel, EqualOriginsPlaceTheFigureAsAtZero) {
    const ProgramRun run = RunProgram(SetOrigin("Set Viewport Origin...", "30", "40") +
                                      SetOrigin("Set Window Origin...", "30", "40") + "screenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // Equal pairs cancel in x - wx + vx, so zero origins describe this picture. The wording of the
    // two origin texts does differ, but ExpectFigure does not read it.
    ExpectFigure(BmpImage::Load(run.file("view.bmp")), {});
}

TEST(Vastrel, TheDialogShowsTheCurrentPairWithTheFirstEditSelected) {
    const ProgramRun run = RunProgram(SetOrigin("Set Window Origin...", "-7", "12") +
                                      "menu Origins \"Set Window Origin...\"\ndump open.txt\nkey Escape\n"
                                      "menu Origins \"Set Viewport Origin...\"\ndump viewport.txt\nkey Escape\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const WindowDump open = WindowDump::Load(run.file("open.txt"));
    const DumpWindow* dialog = open.window("Set Window Origin");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->flags.contains("active"));
    ASSERT_NE(dialog->control("-7"), nullptr);
    // Controls are found by their text, and the id then tells x from y: a swapped pair would put
    // -7 into 1003.
    EXPECT_EQ(dialog->control("-7")->id, 1002);
    EXPECT_TRUE(dialog->control("-7")->flags.contains("focus"));
    ASSERT_NE(dialog->control("12"), nullptr);
    EXPECT_EQ(dialog->control("12")->id, 1003);
    ASSERT_NE(dialog->control("X Coordinate:"), nullptr);
    ASSERT_NE(dialog->control("Y Coordinate:"), nullptr);
    ASSERT_NE(dialog->control("OK"), nullptr);
    EXPECT_TRUE(dialog->control("OK")->flags.contains("default"));
    ASSERT_NE(dialog->control("Cancel"), nullptr);
    const WindowDump viewportDump = WindowDump::Load(run.file("viewport.txt"));
    const DumpWindow* viewport = viewportDump.window("Set Viewport Origin");
    ASSERT_NE(viewport, nullptr);
    EXPECT_NE(viewport->control("0"), nullptr) << "the viewport origin is still 0,0";
}

TEST(Vastrel, ARefusedNumberKeepsTheDialogAndCancelChangesNothing) {
    // The first Enter presses OK and brings up the message, the second closes the message, and
    // Escape then cancels the dialog.
    const ProgramRun run = RunProgram(
        "menu Origins \"Set Viewport Origin...\"\n"
        "type 12a\nkey Tab\ntype b\nkey Enter\n"
        "dump refused.txt\n"
        "key Enter\n"
        "dump back.txt\n"
        "key Escape\n"
        "screenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const WindowDump refused = WindowDump::Load(run.file("refused.txt"));
    ASSERT_NE(refused.window("Set Viewport Origin"), nullptr);
    bool message = false;
    for (const DumpWindow& w : refused.windows)
        if (w.control("Please enter an integer.")) message = true;
    EXPECT_TRUE(message) << "the framework's message";
    const WindowDump backDump = WindowDump::Load(run.file("back.txt"));
    const DumpWindow* back = backDump.window("Set Viewport Origin");
    ASSERT_NE(back, nullptr) << "the dialog stays open";
    ASSERT_NE(back->control("12a"), nullptr);
    // Enter was pressed in the second edit, so focus on 12a means that the refusal moved it back.
    EXPECT_TRUE(back->control("12a")->flags.contains("focus")) << "the first refused edit in exchange order";
    ExpectFigure(BmpImage::Load(run.file("view.bmp")), {});
}

// The nine texts at their logical positions, moved by the origins; the two
// origin texts give x before y.
struct OriginCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    Origins origins;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OriginCase.
void PrintTo(const OriginCase& c, std::ostream* out) {
    *out << c.name;
}

class VastrelTexts : public ::testing::TestWithParam<OriginCase> {};

TEST_P(VastrelTexts, EveryTextReadsExactlyAtItsPlace) {
    const Origins o = GetParam().origins;
    const std::string vx = std::to_string(o.vx), vy = std::to_string(o.vy);
    const std::string wx = std::to_string(o.wx), wy = std::to_string(o.wy);
    std::string script;
    // A pair of 0,0 is the starting state, so no dialog is opened for it; AtZero runs the
    // screenshot alone.
    if (o.vx != 0 || o.vy != 0) script += SetOrigin("Set Viewport Origin...", vx.c_str(), vy.c_str());
    if (o.wx != 0 || o.wy != 0) script += SetOrigin("Set Window Origin...", wx.c_str(), wy.c_str());
    const ProgramRun run = RunProgram(script + "screenshot view.bmp\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage image = BmpImage::Load(run.file("view.bmp"));
    struct Text {
        int x, y;
        std::string text;
    };
    // The case "Both" expects "Viewport Origin = 7,300" and "Window Origin = -12,25".
    const Text texts[] = {
        {5, 5, "0,0"},
        {190, 5, "+X"},
        {5, 160, "+Y"},
        {380, 5, "400,0"},
        {5, 290, "0,300"},
        {100, 100, "Viewport Origin = " + vx + "," + vy},
        {100, 120, "Window Origin = " + wx + "," + wy},
        {100, 160, "Values marked on the lines"},
        {100, 180, "represent logical coordinates."},
    };
    for (const Text& t : texts) {
        const int x = o.X(t.x), y = o.Y(t.y);
        if (!TextCellVisible(image, x, y, t.text)) continue;
        // An empty result is a pass; any other is printed by the failed comparison.
        EXPECT_EQ(CheckOpaqueText(image, x, y, t.text), "");
    }
}

// "Both" moves the figure by 7 + 12 = 19 across and 300 - 25 = 275 down, so logical 5,5 lands at
// 24,280.
INSTANTIATE_TEST_SUITE_P(Origins, VastrelTexts,
                         ::testing::Values(OriginCase{"AtZero", {}}, OriginCase{"Viewport", {100, 50, 0, 0}},
                                           OriginCase{"Window", {0, 0, 100, 50}},
                                           OriginCase{"NegativeViewport", {-20, -10, 0, 0}},
                                           OriginCase{"Equal", {30, 40, 30, 40}},
                                           OriginCase{"Both", {7, 300, -12, 25}}),
                         [](const ::testing::TestParamInfo<OriginCase>& info) { return std::string(info.param.name); });

TEST(Vastrel, TheAboutBoxLinesRead) {
    ExpectAboutBoxLines(RunProgram(AboutBoxScript("Vastrel")), "Vastrel", true);
}

}  // namespace
