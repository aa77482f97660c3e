// The programs as a desktop user meets them, on a bare X server and under a
// window manager (fluxbox): message boxes painted from their first frame,
// the keyboard focus back where it was after a dialog, the window manager's
// hints and frames, and programs that survive many dialogs, menus and starts
// and end cleanly when the X server goes away. Keys go to whatever window has
// the X input focus, as a person types: nothing here moves the focus.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/bmp_image.h"
#include "support/pellorin_chart.h"
#include "support/program_run.h"
#include "support/reference_text.h"
#include "desktop_fixture.h"
#include "x_session.h"

namespace {

using programs_test::BmpImage;
using programs_test::Rgb;
using namespace std::chrono_literals;

constexpr std::uint32_t kFace = Rgb(192, 192, 192);
constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kRed = Rgb(255, 0, 0);

using e2e::Desktop;

class OnTheDesktop : public e2e::DesktopTest {
protected:
    std::string xprop(const std::string& window, const std::string& properties) const {
        return e2e::Capture(m_x->display(), "xprop -id " + window + " " + properties).value_or("");
    }
};

BmpImage Photograph(e2e::RunningProgram& program, const std::string& name) {
    const auto file = program.screenshot(name);
    if (!file) throw std::runtime_error("import could not take " + name);
    return BmpImage::Load(*file);
}

int Count(const BmpImage& image, std::uint32_t colour, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x) count += image.at(x, y) == colour;
    return count;
}

// Waits until the window has the X input focus.
bool Focused(const e2e::RunningProgram& program, const std::string& window, int seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
        if (program.focusedWindow() == window) return true;
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

// A message box at start-up, before any main window (a file named on the
// command line that is not there): from its first frame it shows the face
// colour, its text in black, the exclamation mark's yellow icon at the left
// and the OK button at the bottom, whose default frame is black and whose
// light edge is white. Enter dismisses it and the program ends with status 1.
TEST_P(OnTheDesktop, AStartUpMessageBoxShowsItsTextIconAndOkButton) {
    const std::string missing =
        (std::filesystem::temp_directory_path() / ("gdisuite-e2e-missing-" + std::to_string(getpid()) + ".txt"))
            .string();
    e2e::RunningProgram program(*m_x, "pellorin", {missing});
    ASSERT_FALSE(program.findWindow("Pellorin").empty()) << "no message box";
    const BmpImage box = Photograph(program, "box");
    const int w = box.width(), h = box.height();
    ASSERT_GT(w, 200);
    ASSERT_GT(h, 80);
    EXPECT_GT(Count(box, kFace, 0, 0, w, h), w * h / 2) << "the face colour fills the box";
    EXPECT_GT(Count(box, kBlack, 60, 0, w, h - 45), 150) << "three lines of text";
    EXPECT_GT(Count(box, Rgb(255, 255, 0), 0, 0, 60, h - 40), 100) << "the yellow of the exclamation icon";
    EXPECT_GT(Count(box, kBlack, w / 3, h - 45, 2 * w / 3, h), 100) << "the OK button's frame and text";
    EXPECT_GT(Count(box, Rgb(255, 255, 255), w / 3, h - 45, 2 * w / 3, h), 40) << "the button's light edge";

    ASSERT_TRUE(program.pressKeysHere("Return"));
    EXPECT_EQ(program.waitForExit(10), std::optional<int>(1)) << "a file that cannot be opened ends the program";
}

// After the About box closes, the main frame has the input focus again:
// Alt+F, X chooses File Exit and the program ends normally.
TEST_P(OnTheDesktop, AfterTheAboutBoxClosesAltFXEndsTheProgram) {
    e2e::RunningProgram program(*m_x, "pellorin");
    ASSERT_FALSE(program.findWindow("Pellorin").empty()) << "no Pellorin window";
    ASSERT_TRUE(Focused(program, program.window())) << "a new window takes the focus";
    ASSERT_TRUE(program.pressKeysHere("alt+h a"));
    const std::string about = program.waitForWindow("About Pellorin");
    ASSERT_FALSE(about.empty()) << "no About box after Alt+H A";
    ASSERT_TRUE(Focused(program, about)) << "the About box takes the focus";
    ASSERT_TRUE(program.pressKeysHere("Return"));
    ASSERT_TRUE(program.waitUntilGone("About Pellorin"));
    EXPECT_TRUE(Focused(program, program.window())) << "the focus is back on the main frame";
    ASSERT_TRUE(program.pressKeysHere("alt+f x"));
    EXPECT_EQ(program.waitForExit(10), std::optional<int>(0)) << "Alt+F, X ends the program";
}

// "Please enter an integer." over Vastrel's dialog: once it is dismissed, the
// digits typed go into the refused edit, and the axes move to the numbers.
TEST_P(OnTheDesktop, AfterTheIntegerMessageTypedDigitsReachTheEdit) {
    e2e::RunningProgram program(*m_x, "vastrel");
    ASSERT_FALSE(program.findWindow("Vastrel").empty()) << "no Vastrel window";
    ASSERT_TRUE(Focused(program, program.window()));
    ASSERT_TRUE(program.pressKeysHere("alt+o v"));
    const std::string dialog = program.waitForWindow("Set Viewport Origin");
    ASSERT_FALSE(dialog.empty()) << "no viewport origin dialog";
    ASSERT_TRUE(Focused(program, dialog));
    ASSERT_TRUE(program.typeTextHere("12a"));
    ASSERT_TRUE(program.pressKeysHere("Return"));
    const std::string box = program.waitForWindow("Vastrel");  // the box bears the program's name
    ASSERT_FALSE(box.empty()) << "no message box for \"12a\"";
    ASSERT_TRUE(Focused(program, box));
    ASSERT_TRUE(program.pressKeysHere("Return"));
    ASSERT_TRUE(Focused(program, dialog)) << "the dialog has the focus again";
    // The X edit has the focus with "12a" selected: the digits replace it.
    ASSERT_TRUE(program.typeTextHere("100"));
    ASSERT_TRUE(program.pressKeysHere("Tab"));
    ASSERT_TRUE(program.typeTextHere("50"));
    ASSERT_TRUE(program.pressKeysHere("Return"));
    ASSERT_TRUE(program.waitUntilGone("Set Viewport Origin")) << "the numbers are taken";
    ASSERT_TRUE(program.settle(program.window())) << "the view repaints";
    // The 3-pixel red x axis now runs along view row 50 from x = 100, the y
    // axis down column 100 (the view lies 2 right and 21 down in the window).
    const BmpImage moved = Photograph(program, "moved");
    for (int x = 160; x <= 280; x += 20) {
        EXPECT_EQ(moved.at(2 + x, 21 + 50), kRed) << "the x axis at " << x;
        EXPECT_NE(moved.at(2 + x, 21 + 0), kRed) << "no axis left at the top at " << x;
    }
    for (int y = 90; y <= 200; y += 20) EXPECT_EQ(moved.at(2 + 100, 21 + y), kRed) << "the y axis at " << y;
    ASSERT_TRUE(Focused(program, program.window()));
    ASSERT_TRUE(program.pressKeysHere("alt+f x"));
    EXPECT_EQ(program.waitForExit(10), std::optional<int>(0));
}

// The main frame is a normal top-level window of the program's class with
// fixed size hints; the About box is a dialog, transient for it. Under a
// window manager the frame has a title bar drawn by it, and the manager
// offers what the style allows: Pellorin's fixed frame and the About box can
// be moved and closed, not minimised, maximised or resized; Vastrel's
// sizeable frame can also be resized, minimised and maximised.
TEST_P(OnTheDesktop, TheWindowManagerIsToldEachWindowsRoleAndStyle) {
    e2e::RunningProgram pellorin(*m_x, "pellorin");
    ASSERT_FALSE(pellorin.findWindow("Pellorin").empty()) << "no Pellorin window";
    const std::string frame = xprop(pellorin.window(), "WM_CLASS _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR WM_NORMAL_HINTS");
    EXPECT_NE(frame.find("WM_CLASS(STRING) = \"pellorin\", \"pellorin\""), std::string::npos) << frame;
    EXPECT_NE(frame.find("_NET_WM_WINDOW_TYPE_NORMAL"), std::string::npos) << frame;
    EXPECT_NE(frame.find("WM_TRANSIENT_FOR:  not found"), std::string::npos) << frame;
    EXPECT_NE(frame.find("minimum size: 504 by 355"), std::string::npos) << frame;
    EXPECT_NE(frame.find("maximum size: 504 by 355"), std::string::npos) << frame;

    ASSERT_TRUE(pellorin.pressKeysHere("alt+h a"));
    const std::string about = pellorin.waitForWindow("About Pellorin");
    ASSERT_FALSE(about.empty());
    const std::string box = xprop(about, "_NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR");
    EXPECT_NE(box.find("_NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos) << box;
    char owner[64];
    std::snprintf(owner, sizeof owner, "window id # 0x%lx", std::stoul(pellorin.window()));
    EXPECT_NE(box.find(owner), std::string::npos) << box;
    if (!GetParam().managed) {
        ASSERT_TRUE(pellorin.pressKeysHere("Return alt+f x"));
        EXPECT_EQ(pellorin.waitForExit(10), std::optional<int>(0));
        return;
    }

    for (const std::string& window : {pellorin.window(), about}) {
        const std::string actions = xprop(window, "_NET_WM_ALLOWED_ACTIONS");
        EXPECT_NE(actions.find("_NET_WM_ACTION_CLOSE"), std::string::npos) << actions;
        EXPECT_NE(actions.find("_NET_WM_ACTION_MOVE"), std::string::npos) << actions;
        EXPECT_EQ(actions.find("_NET_WM_ACTION_MINIMIZE"), std::string::npos) << actions;
        EXPECT_EQ(actions.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << actions;
        EXPECT_EQ(actions.find("_NET_WM_ACTION_RESIZE"), std::string::npos) << actions;
    }
    // The title bar above the frame's surface: the manager's own pixels, with
    // the title's text in a second colour.
    const auto place = e2e::PlacementOf(m_x->display(), pellorin.window());
    ASSERT_TRUE(place);
    int top = 0;
    std::sscanf(xprop(pellorin.window(), "_NET_FRAME_EXTENTS").c_str(), "_NET_FRAME_EXTENTS(CARDINAL) = %*d, %*d, %d",
                &top);
    ASSERT_GE(top, 10) << "a title bar above the window";
    const std::filesystem::path shot = pellorin.folder() / "screen.bmp";
    ASSERT_TRUE(e2e::Capture(m_x->display(), "import -window root bmp3:" + shot.string()));
    const BmpImage screen = BmpImage::Load(shot);
    std::set<std::uint32_t> colours;
    for (int y = place->y - top; y < place->y; ++y)
        for (int x = place->x; x < place->x + place->width; ++x) colours.insert(screen.at(x, y));
    EXPECT_GE(colours.size(), 2u) << "the bar and its title";
    ASSERT_TRUE(pellorin.pressKeysHere("Return alt+f x"));
    EXPECT_EQ(pellorin.waitForExit(10), std::optional<int>(0));

    e2e::RunningProgram vastrel(*m_x, "vastrel");
    ASSERT_FALSE(vastrel.findWindow("Vastrel").empty()) << "no Vastrel window";
    const std::string actions = xprop(vastrel.window(), "_NET_WM_ALLOWED_ACTIONS");
    for (const char* action :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_CLOSE"})
        EXPECT_NE(actions.find(action), std::string::npos) << action << " in " << actions;
    ASSERT_TRUE(vastrel.pressKeysHere("alt+f x"));
    EXPECT_EQ(vastrel.waitForExit(10), std::optional<int>(0));
}

// Two programs started one after the other do not lie exactly on top of each other.
TEST_P(OnTheDesktop, ProgramsStartedOneAfterTheOtherDoNotCoverEachOther) {
    e2e::RunningProgram first(*m_x, "pellorin");
    ASSERT_FALSE(first.findWindow("Pellorin").empty());
    e2e::RunningProgram second(*m_x, "pellorin");
    std::string other;
    for (int tries = 0; tries < 200 && other.empty(); ++tries) {
        const std::string found =
            e2e::Capture(m_x->display(), "xdotool search --onlyvisible --name Pellorin").value_or("");
        std::istringstream ids(found);
        for (std::string id; ids >> id;)
            if (id != first.window()) other = id;
        if (other.empty()) std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(other.empty()) << "no second Pellorin window";
    ASSERT_TRUE(second.settle(other)) << "the window manager's placement and the first paint";
    const auto a = e2e::PlacementOf(m_x->display(), first.window());
    const auto b = e2e::PlacementOf(m_x->display(), other);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->x != b->x || a->y != b->y) << "both at (" << a->x << ", " << a->y << ")";
    ASSERT_TRUE(second.pressKeysHere("alt+f x"));  // the newer window has the focus
    EXPECT_EQ(second.waitForExit(10), std::optional<int>(0)) << second.log();
    ASSERT_TRUE(first.pressKeys(first.window(), "alt+f x"));
    EXPECT_EQ(first.waitForExit(10), std::optional<int>(0)) << first.log();
}

// --scale 2: the window is twice the surface's size, each pixel a 2 x 2
// block, so the chart read back at half size is the platform's picture; a
// click lands on the platform pixel under it; --screenshot keeps the
// platform's own pixels.
TEST_P(OnTheDesktop, AScaleOfTwoShowsEveryPixelAsABlockAndMapsClicksBack) {
    e2e::RunningProgram program(*m_x, "pellorin", {"--scale", "2"});
    ASSERT_FALSE(program.findWindow("Pellorin").empty()) << "no Pellorin window";
    const auto place = e2e::PlacementOf(m_x->display(), program.window());
    ASSERT_TRUE(place);
    EXPECT_EQ(place->width, 2 * 504);
    EXPECT_EQ(place->height, 2 * 355);
    auto halved = [&](const std::string& name) {
        const auto shot = program.screenshot(name);
        if (!shot) throw std::runtime_error("import could not take " + name);
        const BmpImage full = BmpImage::Load(*shot);
        int mixed = 0;
        for (int y = 0; y + 1 < full.height(); y += 2) {
            for (int x = 0; x + 1 < full.width(); x += 2) {
                const std::uint32_t c = full.at(x, y);
                mixed += full.at(x + 1, y) != c || full.at(x, y + 1) != c || full.at(x + 1, y + 1) != c;
            }
        }
        EXPECT_EQ(mixed, 0) << "every 2 x 2 block of one colour";
        const std::filesystem::path half = program.folder() / (name + "-half.bmp");
        if (!e2e::Capture(m_x->display(), "convert " + shot->string() + " -sample 50% bmp3:" + half.string()))
            throw std::runtime_error("convert could not halve " + name);
        return BmpImage::Load(half);
    };
    programs_test::pellorin::ExpectChart(halved("before"), false, 2, 21);
    ASSERT_TRUE(program.click(2 * (2 + 300) + 1, 2 * (21 + 150) + 1));
    programs_test::pellorin::ExpectChart(halved("after"), true, 2, 21);
    ASSERT_TRUE(program.pressKeysHere("alt+f x"));
    EXPECT_EQ(program.waitForExit(10), std::optional<int>(0));

    const std::filesystem::path file = program.folder() / "automation.bmp";
    e2e::RunningProgram shot(*m_x, "pellorin", {"--scale", "2", "--screenshot", file.string()});
    ASSERT_EQ(shot.waitForExit(60), std::optional<int>(0));
    const BmpImage view = BmpImage::Load(file);
    EXPECT_EQ(view.width(), 500);
    EXPECT_EQ(view.height(), 332);
    programs_test::pellorin::ExpectChart(view, false, 0, 0);
}

// A file whose name is UTF-8, opened from the command line, reads right in
// the recent-file list of the File menu on the real display.
TEST_P(OnTheDesktop, AUtf8FileNameReadsRightInTheRecentFileMenu) {
    const std::filesystem::path scratch = programs_test::ScratchFolder("gdisuite-e2e-utf8");
    ASSERT_FALSE(scratch.empty());
    const std::string name = "caf\u00e9 \u00fc.txt";
    std::ofstream(scratch / name) << "";
    e2e::RunningProgram program(*m_x, "ostrelan", {(scratch / name).string()});
    ASSERT_FALSE(program.findWindow("Ostrelan").empty()) << "no Ostrelan window" << program.log();
    ASSERT_TRUE(Focused(program, program.window()));
    ASSERT_TRUE(program.pressKeysHere("alt+f"));
    const BmpImage menu = Photograph(program, "file-menu");
    // Black menu text with no background of its own, in the menu's 8-point
    // sans face: the path shortened to its folder's root and the name, after
    // "&1 " (hence the narrow margin).
    const auto places =
        programs_test::FindText(menu, "/.../" + name, programs_test::ReferenceFont::Dialog(), kBlack, 2);
    EXPECT_EQ(places.size(), 1u) << "the name once in the open File menu";
    ASSERT_TRUE(program.pressKeysHere("Escape Escape"));
    ASSERT_TRUE(program.pressKeysHere("alt+f x"));
    EXPECT_EQ(program.waitForExit(10), std::optional<int>(0)) << program.log();
}

// Whether the program's log shows an X error or the lost-server message.
bool XTrouble(const std::string& log) {
    return log.find("X Error") != std::string::npos || log.find("BadWindow") != std::string::npos ||
           log.find("went away") != std::string::npos;
}

// Dialogs, message boxes and menus opened and closed 200 times in a row, as
// fast as keys come: About box, a refused number's message box over the
// viewport dialog, the Origins menu. The program never ends on an X error and
// still ends normally afterwards.
TEST_P(OnTheDesktop, TwoHundredDialogsMessageBoxesAndMenusLeaveTheProgramRunning) {
    e2e::RunningProgram program(*m_x, "vastrel");
    ASSERT_FALSE(program.findWindow("Vastrel").empty()) << "no Vastrel window";
    ASSERT_TRUE(Focused(program, program.window()));
    constexpr int kRounds = 200, kRoundsPerCommand = 20;
    std::string keys;
    for (int i = 0; i < kRoundsPerCommand; ++i)
        keys += " alt+h a Return alt+o v x Return Return Escape alt+o Escape Escape";
    for (int sent = 0; sent < kRounds; sent += kRoundsPerCommand) {
        ASSERT_TRUE(program.pressKeysHere(keys, 4)) << "after " << sent << " rounds";
        ASSERT_FALSE(program.waitForExit(0)) << "ended after " << sent << " rounds: " << program.log();
    }
    // Whatever is still open closes with Escape; then File Exit.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(program.pressKeysHere("Escape"));
    ASSERT_TRUE(Focused(program, program.window())) << program.log();
    ASSERT_TRUE(program.pressKeysHere("alt+f x"));
    EXPECT_EQ(program.waitForExit(20), std::optional<int>(0)) << program.log();
    EXPECT_FALSE(XTrouble(program.log())) << program.log();
}

// Runs the rest of the scope in `folder`, as a user who starts a program
// from there; programs started meanwhile keep it as their working folder.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : m_before(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(m_before); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path m_before;
};

// Fifty starts in a row, each closed at once with the keys, in turn: a plain
// start ended with File Exit; a message box before any main window (a file
// that is not there); Quombit beside a backgrnd.bmp that is text, with its
// two boxes dismissed by Enter one after the other before its main window
// shows. Every run ends with its own status and no X error. On a bare server
// only, to keep the run short.
class Restarts : public OnTheDesktop {};

TEST_P(Restarts, FiftyStartsAndClosesEndEachRunCleanly) {
    const std::filesystem::path scratch = programs_test::ScratchFolder("gdisuite-e2e-restarts");
    ASSERT_FALSE(scratch.empty());
    std::ofstream(scratch / "backgrnd.bmp") << "This is a text file, not a picture.\n";
    const std::string missing = (scratch / "missing.txt").string();
    for (int start = 0; start < 50; ++start) {
        const int kind = start % 3;
        std::unique_ptr<e2e::RunningProgram> program;
        if (kind == 2) {
            const WorkingFolder beside(scratch);
            program = std::make_unique<e2e::RunningProgram>(*m_x, "quombit");
        } else {
            program = std::make_unique<e2e::RunningProgram>(
                *m_x, "pellorin", kind == 1 ? std::vector<std::string>{missing} : std::vector<std::string>{});
        }
        const std::string what = "start " + std::to_string(start) + ": ";
        ASSERT_FALSE(program->findWindow(kind == 2 ? "Quombit" : "Pellorin").empty()) << what << program->log();
        ASSERT_TRUE(Focused(*program, program->window())) << what;
        int status = 0;
        if (kind == 0) {
            ASSERT_TRUE(program->pressKeysHere("alt+f x", 12));
        } else if (kind == 1) {
            ASSERT_TRUE(program->pressKeysHere("Return", 12));
            status = 1;
        } else {
            ASSERT_TRUE(program->pressKeysHere("Return", 12));
            const std::string second = program->waitForWindow("Tarquel Error");
            ASSERT_FALSE(second.empty()) << what << "no second box";
            ASSERT_TRUE(Focused(*program, second)) << what;
            ASSERT_TRUE(program->pressKeysHere("Return", 12));
            const std::string frame = program->waitForWindow("Quombit");
            ASSERT_FALSE(frame.empty()) << what << "no main window after the boxes";
            ASSERT_TRUE(Focused(*program, frame)) << what;
            ASSERT_TRUE(program->pressKeysHere("alt+f x", 12));
        }
        EXPECT_EQ(program->waitForExit(10), std::optional<int>(status)) << what << program->log();
        ASSERT_FALSE(XTrouble(program->log())) << what << program->log();
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, OnTheDesktop, ::testing::Values(Desktop{"Bare", false}, Desktop{"Fluxbox", true}),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Desktops, Restarts, ::testing::Values(Desktop{"Bare", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The X server ends while a program runs: the program says so and ends with
// status 1, and its registry file is whole (or was never written).
TEST(LostDisplay, TheProgramEndsWithAMessageAndTheRegistryStaysWhole) {
    if (!e2e::ToolsPresent()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is missing";
    e2e::XServer server;
    ASSERT_TRUE(server.running());
    e2e::RunningProgram program(server, "vastrel");
    ASSERT_FALSE(program.findWindow("Vastrel").empty()) << "no Vastrel window";
    // A setting changed, so that the program has something to keep.
    ASSERT_TRUE(program.pressKeysHere("alt+o v"));
    ASSERT_FALSE(program.waitForWindow("Set Viewport Origin").empty());
    ASSERT_TRUE(program.typeTextHere("30"));
    ASSERT_TRUE(program.pressKeysHere("Return"));
    ASSERT_TRUE(program.waitUntilGone("Set Viewport Origin"));
    server.stop();
    const auto status = program.waitForExit(20);
    ASSERT_TRUE(status) << "the program runs on without its display";
    EXPECT_EQ(*status, 1);
    const std::string log = program.log();
    EXPECT_NE(log.find("vastrel: the X display "), std::string::npos) << log;
    EXPECT_NE(log.find(" went away; the program ends"), std::string::npos) << log;
    for (const auto& entry : std::filesystem::directory_iterator(program.folder())) {
        const std::string name = entry.path().filename().string();
        if (name == "registry.reg") {
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_EQ(text.rfind("REGEDIT4", 0), 0u) << text;
            EXPECT_TRUE(!text.empty() && text.back() == '\n') << "ends with a whole line";
        } else {
            EXPECT_TRUE(name == "run.log" || name == "registry.reg.lock") << "left behind: " << name;
        }
    }
}

}  // namespace
