// Menus opened by scripts, the mouse and the keyboard: the notifications come
// first, the command is posted after the popup has closed, and the pixels
// beneath the popup come back exactly.
#include <random>

#include "user/menu/menu_automation.h"
#include "user/menu/menu_font.h"
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using display::Event;

// The first row below the bar. The noise and the comparison both start here, and the click points
// are worked out from it, so a change in the bar's height has to be followed here.
constexpr int kBarHeight = 19;

// A COLORREF keeps red in its low byte, while a surface pixel keeps it in bits 16 to 23. RGB(0x12,
// 0x34, 0x56) is 0x00563412 as a COLORREF and becomes 0x00123456 here.
std::uint32_t PixelOf(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// Gives its tests a visible frame with a File and a Help menu over a client area of random pixels.
// The tests put their input into the driver or call the script functions, let Drain run the
// messages, then look at the message log and compare the surface with the copy in before.
class MenuTracking : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        HMENU bar = CreateMenu();
        file = CreatePopupMenu();
        AppendMenuA(file, MF_STRING, 100, "&New\tCtrl+N");
        AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(file, MF_STRING | MF_GRAYED, 101, "&Grayed");
        AppendMenuA(file, MF_STRING, 102, "E&xit");
        help = CreatePopupMenu();
        AppendMenuA(help, MF_STRING, 200, "&About");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
        frame = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300, bar);
        // Pending messages, paints among them, have to be gone before the noise is written, or a
        // late paint would cover it. The log is cleared last so that the tests don't see the
        // messages of the set-up.
        Drain();
        FillClientWithNoise();
        MessageLog().clear();
        // A menu left open once the injected input is used up is cancelled, never waited on.
        SetIdleHandler([this] { PostMessageA(frame, WM_CANCELMODE, 0, 0); });
    }

    // Random pixels below the bar, so a restore that misses one shows.
    void FillClientWithNoise() {
        // The noise goes straight into the window's surface without a paint cycle, which takes a
        // cast because the accessor hands out a const pointer.
        auto* surface = const_cast<gdi::Surface*>(TopLevelSurface(frame));
        ASSERT_NE(surface, nullptr);
        std::mt19937 random(42);
        for (int y = kBarHeight; y < surface->height(); ++y)
            for (int x = 0; x < surface->width(); ++x) surface->row(y)[x] = random() & 0x00FFFFFF;
        // A full copy, not a reference, so later drawing on the window leaves it as it was.
        before = *surface;
    }

    // The bar's own rows are left out of the comparison. An ASSERT that fails here returns from
    // this helper, so the first wrong pixel is reported and the rest are skipped.
    void ExpectBelowBarUnchanged() {
        const gdi::Surface* surface = TopLevelSurface(frame);
        ASSERT_NE(surface, nullptr);
        for (int y = kBarHeight; y < surface->height(); ++y)
            for (int x = 0; x < surface->width(); ++x)
                ASSERT_EQ(surface->pixel(x, y), before.pixel(x, y)) << x << "," << y;
    }

    // The whole wParam is kept, not just its low word, so comparing with a plain id also checks
    // that the high word is 0, as it is for a command from a menu.
    std::vector<WPARAM> Commands() {
        std::vector<WPARAM> ids;
        for (const auto& m : MessageLog())
            if (m.hwnd == frame && m.message == WM_COMMAND) ids.push_back(m.wParam);
        return ids;
    }

    // The position of a message in the frame's log, or -1.
    int IndexOf(UINT message) {
        // The position is the first occurrence among the frame's messages, so comparing two
        // results tells which kind of message came first.
        auto messages = MessagesOf(frame);
        auto it = std::find(messages.begin(), messages.end(), message);
        return it == messages.end() ? -1 : static_cast<int>(it - messages.begin());
    }

    // Events carry the driver's current time and the frame's native window. The modifiers are
    // passed by hand and are not worked out from keys injected earlier.
    void Key(Event::Kind kind, unsigned vk, unsigned modifiers = 0) {
        Event e;
        e.kind = kind;
        e.window = NativeWindowOf(frame);
        e.vk = vk;
        e.modifiers = modifiers;
        e.time_ms = m_driver->now_ms();
        m_driver->inject(e);
    }
    void Press(unsigned vk) {
        Key(Event::Kind::KeyDown, vk);
        Key(Event::Kind::KeyUp, vk);
    }
    void Click(POINT p) {
        Mouse(frame, Event::Kind::MouseDown, p);
        Mouse(frame, Event::Kind::MouseUp, p);
    }

    HWND frame = nullptr;
    HMENU file = nullptr;
    HMENU help = nullptr;
    gdi::Surface before;
};

TEST_F(MenuTracking, ScriptChoicePostsTheCommandAfterTheUpdateMessages) {
    std::uint32_t popupFace = 0;
    MessageHandler() = [&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT&) {
        // The selection of item 100 is a moment when the popup must already be on screen, so the
        // pixel is read here; after ChooseMenuItem returns the popup is gone. The point (2, 21)
        // lies two rows below the top of the popup.
        if (msg == WM_MENUSELECT && LOWORD(wParam) == 100) {
            // The popup stands below the bar: its face is the menu colour.
            popupFace = TopLevelSurface(frame)->pixel(2, kBarHeight + 2);
        }
        // False lets the message go on to its normal handling, so this handler just watches.
        return false;
    };
    std::string error;
    ASSERT_TRUE(ChooseMenuItem(frame, "File", "New", error)) << error;
    EXPECT_EQ(popupFace, PixelOf(GetSysColor(COLOR_MENU)));
    EXPECT_TRUE(Commands().empty());  // posted, not sent
    int init = IndexOf(WM_INITMENU);
    int popup = IndexOf(WM_INITMENUPOPUP);
    ASSERT_GE(init, 0);
    EXPECT_GT(popup, init);
    for (const auto& m : MessageLog())
        if (m.message == WM_INITMENUPOPUP) {
            EXPECT_EQ(reinterpret_cast<HMENU>(m.wParam), file);
            // The low word is File's position on the bar, 0, and the high word is FALSE because
            // this is not the window menu.
            EXPECT_EQ(m.lParam, MAKELPARAM(0, FALSE));
        }
    // Compared before Drain, so the pixels have to be back before the command is delivered.
    ExpectBelowBarUnchanged();
    Drain();
    EXPECT_EQ(Commands(), std::vector<WPARAM>{100});
}

TEST_F(MenuTracking, ScriptTextsMatchWithAndWithoutMarksAndAccelerators) {
    const char* forms[] = {"New", "&New", "&New\tCtrl+N", "New\tCtrl+N"};
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        // Cleared on each pass, so the list below has to hold exactly the one command of this
        // form.
        MessageLog().clear();
        std::string error;
        ASSERT_TRUE(ChooseMenuItem(frame, "&File", form, error)) << error;
        Drain();
        EXPECT_EQ(Commands(), std::vector<WPARAM>{100});
    }
}

TEST_F(MenuTracking, ScriptRefusesGrayedAndMissingItems) {
    std::string error;
    EXPECT_FALSE(ChooseMenuItem(frame, "File", "Grayed", error));
    EXPECT_NE(error.find("grayed"), std::string::npos) << error;
    EXPECT_FALSE(ChooseMenuItem(frame, "File", "Open", error));
    EXPECT_NE(error.find("Open"), std::string::npos) << error;
    // When the menu itself is missing, the error has to name "Edit", the part that was not found
    // on the bar.
    EXPECT_FALSE(ChooseMenuItem(frame, "Edit", "Cut", error));
    EXPECT_NE(error.find("Edit"), std::string::npos) << error;
    Drain();
    EXPECT_TRUE(Commands().empty());
    ExpectBelowBarUnchanged();
}

TEST_F(MenuTracking, UpdateHandlersDecideWhatTheDumpShows) {
    // The handler changes the item while its popup is being announced. The dump can show "disabled
    // checked" only if it sends WM_INITMENUPOPUP first and reads the items afterwards.
    MessageHandler() = [&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT&) {
        if (msg == WM_INITMENUPOPUP && reinterpret_cast<HMENU>(wParam) == help) {
            CheckMenuItem(help, 200, MF_BYCOMMAND | MF_CHECKED);
            EnableMenuItem(help, 200, MF_BYCOMMAND | MF_DISABLED);
        }
        return false;
    };
    // The tab in the item text is written out as a backslash and a t, so an item always stays on
    // one line of the dump; hence the doubled backslash in the expected string.
    EXPECT_EQ(DumpMenuBar(frame),
              "menu \"&File\"\n"
              "  item id=100 text=\"&New\\tCtrl+N\"\n"
              "  separator\n"
              "  item id=101 text=\"&Grayed\" grayed\n"
              "  item id=102 text=\"E&xit\"\n"
              "menu \"&Help\"\n"
              "  item id=200 text=\"&About\" disabled checked\n");
}

TEST_F(MenuTracking, NestedPopupsAreDumpedIndentedAndEscaped) {
    HMENU sub = CreatePopupMenu();
    AppendMenuA(sub, MF_STRING | MF_CHECKED, 300, "Say \"hi\" \\ there");
    AppendMenuA(help, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&More");
    std::string dump = DumpMenuBar(frame);
    // Each level is indented by two more spaces. A popup item has no id and shows -1, and quotes
    // and backslashes inside a text get a backslash in front.
    EXPECT_NE(dump.find("menu \"&Help\"\n"
                        "  item id=200 text=\"&About\"\n"
                        "  item id=-1 text=\"&More\" popup\n"
                        "    item id=300 text=\"Say \\\"hi\\\" \\\\ there\" checked\n"),
              std::string::npos)
        << dump;
}

TEST_F(MenuTracking, SubmenusOpenWithRightAndCloseWithLeft) {
    HMENU sub = CreatePopupMenu();
    AppendMenuA(sub, MF_STRING, 300, "&Deeper");
    AppendMenuA(help, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&More");
    Press(VK_MENU);
    Press(VK_RIGHT);  // "Help" selected
    Press(VK_DOWN);   // its popup, on "About"
    Press(VK_DOWN);   // "More"
    Press(VK_RIGHT);  // the submenu, on "Deeper"
    Press(VK_LEFT);   // back to "More"
    Press(VK_RIGHT);
    Press(VK_RETURN);  // "Deeper"
    Drain();
    EXPECT_EQ(Commands(), std::vector<WPARAM>{300});
    int subPopups = 0;
    for (const auto& m : MessageLog())
        if (m.message == WM_INITMENUPOPUP && reinterpret_cast<HMENU>(m.wParam) == sub) {
            ++subPopups;
            // The low word is zero-based: "About" is 0 and "More" is 1.
            EXPECT_EQ(LOWORD(m.lParam), 1);  // its place in Help's popup
        }
    // The submenu is opened, closed with Left and opened again, and each opening has to announce
    // itself anew.
    EXPECT_EQ(subPopups, 2);
    ExpectBelowBarUnchanged();
}

TEST_F(MenuTracking, AltSpaceOpensTheSystemMenuWhoseCloseSendsSysCommand) {
    Key(Event::Kind::KeyDown, VK_MENU, display::ModAlt);
    Key(Event::Kind::KeyDown, VK_SPACE, display::ModAlt);
    Key(Event::Kind::KeyUp, VK_SPACE, display::ModAlt);
    // Alt is no longer down once its own release arrives, so this event carries no modifier,
    // unlike the three before it.
    Key(Event::Kind::KeyUp, VK_MENU);
    // Installing the handler after the first keys are injected is early enough, because Drain is
    // what dispatches them.
    MessageHandler() = [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
        if (hwnd == frame && msg == WM_SYSCOMMAND && wParam == SC_CLOSE) {
            result = 0;
            // Returning true keeps the message from its default handling, which would close the
            // frame and take away the surface that ExpectBelowBarUnchanged reads.
            return true;  // keep the window for the checks below
        }
        return false;
    };
    Press(VK_RETURN);
    Drain();
    bool closeCommand = false, systemPopup = false;
    for (const auto& m : MessageLog()) {
        closeCommand = closeCommand || (m.message == WM_SYSCOMMAND && m.wParam == SC_CLOSE);
        // A high word of TRUE in lParam marks the popup as the window menu, as opposed to File or
        // Help.
        systemPopup = systemPopup || (m.message == WM_INITMENUPOPUP && HIWORD(m.lParam) == TRUE);
    }
    EXPECT_TRUE(closeCommand);
    EXPECT_TRUE(systemPopup);
    ExpectBelowBarUnchanged();
}

TEST_F(MenuTracking, ALetterNoItemHasIsOfferedToTheOwner) {
    MessageHandler() = [&](HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        // The character arrives in lower case because Shift is not down, and lParam names the
        // popup that is open at that moment.
        if (msg == WM_MENUCHAR && LOWORD(wParam) == 'q' && reinterpret_cast<HMENU>(lParam) == file) {
            // The low word is a zero-based position, not an id: "New" is 0, the separator 1,
            // "Grayed" 2 and "Exit" 3, so the frame gets command 102.
            result = MAKELRESULT(3, MNC_EXECUTE);  // "Exit"
            return true;
        }
        return false;
    };
    Press(VK_F10);
    Press(VK_DOWN);
    Press('Q');
    Drain();
    EXPECT_EQ(Commands(), std::vector<WPARAM>{102});
}

TEST_F(MenuTracking, ClickOnTheBarThenOnAnItemChoosesIt) {
    Click(POINT{4, kBarHeight / 2});       // "File"
    // The y value is 19 + 3 + 8 = 30, inside the first row of the popup that hangs below the bar.
    Click(POINT{30, kBarHeight + 3 + 8});  // its first item
    Drain();
    EXPECT_EQ(Commands(), std::vector<WPARAM>{100});
    int enter = IndexOf(WM_ENTERMENULOOP);
    int exit = IndexOf(WM_EXITMENULOOP);
    ASSERT_GE(enter, 0);
    EXPECT_GT(IndexOf(WM_INITMENUPOPUP), enter);
    EXPECT_GT(exit, IndexOf(WM_INITMENUPOPUP));
    // Together these lines fix the order: the loop is entered, the popup is announced, the loop is
    // left, and the command arrives after that.
    EXPECT_GT(IndexOf(WM_COMMAND), exit);
    ExpectBelowBarUnchanged();
}

TEST_F(MenuTracking, MovingAlongTheBarSwitchesThePopup) {
    // Where "Help" starts: after "File" and the blanks around its text.
    HDC dc = CreateCompatibleDC(nullptr);
    // Measured with the font the menu itself uses, so the position of "Help" follows the font
    // instead of being a fixed number.
    HFONT font = CreateMenuFont();
    HGDIOBJ old = SelectObject(dc, font);
    // This local hides the fixture's File menu handle for the rest of the test.
    SIZE file{};
    GetTextExtentPoint32A(dc, "File", 4, &file);
    // The old font goes back first, because a font must not be deleted while it is selected into a
    // device context.
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    // With a text width of 20 the x value would be 20 + 12 + 4 = 36, four pixels into the next
    // item.
    POINT helpItem{file.cx + 12 + 4, kBarHeight / 2};
    Click(POINT{4, kBarHeight / 2});
    // No button is pressed during this move; with File's popup open, passing over "Help" is enough
    // to switch.
    Mouse(frame, Event::Kind::MouseMove, helpItem);
    Click(POINT{helpItem.x + 20, kBarHeight + 3 + 8});  // the first item of Help's popup
    Drain();
    EXPECT_EQ(Commands(), std::vector<WPARAM>{200});
    int helpPopups = 0;
    for (const auto& m : MessageLog())
        if (m.message == WM_INITMENUPOPUP && reinterpret_cast<HMENU>(m.wParam) == help) ++helpPopups;
    // The later click on the item must not open the popup a second time.
    EXPECT_EQ(helpPopups, 1);
    ExpectBelowBarUnchanged();
}

TEST_F(MenuTracking, ClickOutsideClosesWithoutACommand) {
    Click(POINT{4, kBarHeight / 2});
    // Inside the 400 by 300 frame but away from the bar and File's popup, so the click falls on
    // the noise.
    Click(POINT{350, 200});
    Drain();
    EXPECT_TRUE(Commands().empty());
    EXPECT_GE(IndexOf(WM_EXITMENULOOP), 0);
    // The click outside only closed the menu; the pixels are the ones from before.
    ExpectBelowBarUnchanged();
}

// Separators are stepped over but a grayed item still takes a stop, so reaching "Exit" from the
// closed bar needs three presses of Down.
TEST_F(MenuTracking, AltThenArrowsSkipSeparatorsAndEnterChooses) {
    Press(VK_MENU);
    Press(VK_DOWN);  // opens File on "New"
    Press(VK_DOWN);  // skips the separator to "Grayed"
    Press(VK_DOWN);  // "Exit"
    Press(VK_RETURN);
    Drain();
    EXPECT_EQ(Commands(), std::vector<WPARAM>{102});
    ExpectBelowBarUnchanged();
}

// Two presses are needed because the first takes away the popup and leaves the bar active; the
// second ends the menu loop.
TEST_F(MenuTracking, EscapeClosesThePopupThenLeavesTheBar) {
    Press(VK_F10);
    Press(VK_DOWN);
    Press(VK_ESCAPE);
    Press(VK_ESCAPE);
    Drain();
    EXPECT_TRUE(Commands().empty());
    EXPECT_GE(IndexOf(WM_EXITMENULOOP), 0);
    ExpectBelowBarUnchanged();
}

TEST_F(MenuTracking, AltLetterOpensThatPopupAndTheMnemonicChooses) {
    Key(Event::Kind::KeyDown, VK_MENU, display::ModAlt);
    Key(Event::Kind::KeyDown, 'H', display::ModAlt);
    Key(Event::Kind::KeyUp, 'H', display::ModAlt);
    Key(Event::Kind::KeyUp, VK_MENU);
    // Sent without Alt: once the popup is open, the bare letter picks the item.
    Press('A');  // "&About"
    Drain();
    EXPECT_EQ(Commands(), std::vector<WPARAM>{200});
    ExpectBelowBarUnchanged();
}

}  // namespace
}  // namespace gdisuite::user::testing
