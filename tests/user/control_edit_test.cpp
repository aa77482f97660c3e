// The single-line edit inside a dialog: keys, typing, selection, clipboard,
// scrolling, styles and notifications, with WM_GETTEXT after each step.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "user/dialog/dialog_template_writer.h"
#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// Leaves out ES_AUTOHSCROLL, so each edit states for itself whether its text may scroll.
// WS_TABSTOP also matters at opening: the first tab stop gets the initial focus.
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;

// The defaulted equality lets whole logs be compared with EXPECT_EQ and single entries be found
// with std::find.
struct Notification {
    int id;
    int code;
    bool operator==(const Notification&) const = default;
};

// Found by GoogleTest through argument-dependent lookup when a comparison fails. The id prints in
// decimal and the code in hex, so EN_CHANGE from edit 1000 reads 1000:300. The stream is set back
// to decimal because the next entry goes to the same stream.
void PrintTo(const Notification& n, std::ostream* out) {
    *out << n.id << ":" << std::hex << n.code << std::dec;
}

// One log for the whole process, because the dialog procedure is a plain callback with no fixture
// to write to. Entries outlive a test, so MakeDialog empties it.
std::vector<Notification>& Notifications() {
    static std::vector<Notification> log;
    return log;
}

INT_PTR CALLBACK NotifyingDialogProc(HWND, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_COMMAND) {
        // WM_COMMAND packs the control id in the low word and the notification code in the high
        // word. The button's commands would be logged here too.
        Notifications().push_back({LOWORD(wParam), HIWORD(wParam)});
        return TRUE;
    }
    // TRUE for WM_INITDIALOG asks the dialog manager to set the default focus itself; other
    // messages return FALSE and get default handling.
    return msg == WM_INITDIALOG;
}

// Tests call MakeDialog first, since the helpers work on m_dialog. Input then goes through Key,
// Type or Mouse, messages are pumped until handled, and Text, Selection and ClipboardContents read
// the outcome back through the public window API.
class EditControlTest : public testing::WindowTest {
protected:
    // A dialog with edit 1000 (ES_AUTOHSCROLL, wide), 1001 (25 units, `narrowStyle`) and a button.
    HWND MakeDialog(DWORD narrowStyle = ES_AUTOHSCROLL) {
        DialogTemplate dialog;
        dialog.style = 0x80C800C0;
        dialog.cx = 180;
        dialog.cy = 60;
        dialog.title = "Edits";
        dialog.font = DialogFont{8, FW_NORMAL, false, DEFAULT_CHARSET, "MS Sans Serif"};
        auto item = [](WORD atom, int id, short x, short y, short cx, short cy, DWORD style) {
            DialogItemTemplate it;
            it.windowClass = atom;
            it.id = id;
            it.title = std::string(atom == 0x80 ? "OK" : "");
            it.x = x;
            it.y = y;
            it.cx = cx;
            it.cy = cy;
            it.style = style;
            return it;
        };
        // Order counts: edit 1000 comes first, which makes it the first tab stop and so the one
        // focused on opening. Only edit 1001 takes the caller's style.
        dialog.items = {item(0x81, 1000, 5, 5, 150, 14, kEdit | ES_AUTOHSCROLL),
                        item(0x81, 1001, 5, 25, 25, 14, kEdit | narrowStyle),
                        item(0x80, IDOK, 130, 40, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON)};
        // Kept as DWORDs because a dialog template must start on a DWORD boundary.
        m_template = WriteDialogTemplate(dialog);
        m_dialog = CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()), nullptr,
                                              NotifyingDialogProc, 0);
        ShowWindow(m_dialog, SW_SHOW);
        Drain();
        // Cleared last, after creation, showing and draining, so the EN_SETFOCUS of the opening
        // dialog does not count as something the test caused.
        Notifications().clear();
        return m_dialog;
    }

    HWND Edit(int id) const { return GetDlgItem(m_dialog, id); }

    void Pump() { DrainDialog(m_dialog); }

    // Presses a key as a keyboard does: the modifiers go down first and up last.
    void Key(unsigned vk, unsigned modifiers = 0) {
        KeyChord(m_dialog, vk, modifiers, [this] { Pump(); });
    }

    // As the automation's "type": one WM_CHAR a byte to the focus.
    void Type(const std::string& text) {
        for (char ch : text) {
            // The cast keeps bytes from 0x80 up from being sign-extended into a large WPARAM where
            // char is signed. All characters are queued before the pump, so the window focused at
            // the time of the call gets the whole string.
            PostMessageA(GetFocus(), WM_CHAR, static_cast<unsigned char>(ch), 1);
        }
        Pump();
    }

    static std::string Text(HWND edit) {
        char text[256] = {};
        // Holds 255 characters and the terminator; longer text would come back cut short.
        GetWindowTextA(edit, text, sizeof text);
        return text;
    }

    static std::pair<int, int> Selection(HWND edit) {
        DWORD start = 0, end = 0;
        // The pointer form returns full 32-bit positions, unlike the packed 16-bit return value.
        // The end is exclusive, and equal values mean a bare caret. It does not tell which end the
        // caret is on.
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {static_cast<int>(start), static_cast<int>(end)};
    }

    // Gives an empty string both when the clipboard cannot be opened and when it holds no CF_TEXT.
    static std::string ClipboardContents() {
        std::string text;
        if (OpenClipboard(nullptr)) {
            if (HANDLE block = GetClipboardData(CF_TEXT)) {
                text = static_cast<const char*>(GlobalLock(block));
                // Unlocked but not freed: the block still belongs to the clipboard.
                GlobalUnlock(block);
            }
            CloseClipboard();
        }
        return text;
    }

    // Width of text in the dialog font, measured here.
    int TextWidth(const std::string& text) {
        HDC hdc = CreateCompatibleDC(nullptr);
        // A fresh DC has the system font, whose widths differ from the dialog's, so the dialog
        // font is selected first. The old font goes back before DeleteDC, and the dialog keeps
        // ownership of its font.
        HGDIOBJ old = SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessageA(m_dialog, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32A(hdc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(hdc, old);
        DeleteDC(hdc);
        return size.cx;
    }

    HWND m_dialog = nullptr;
    std::vector<DWORD> m_template;
};

TEST_F(EditControlTest, KeysSelectionAndClipboardStepByStep) {
    MakeDialog();
    HWND edit = Edit(1000);
    SetFocus(edit);
    struct Step {
        const char* what;
        std::function<void()> action;
        const char* text;
        int start;
        int end;
    };
    // Each row starts from the state the previous one left, so rows cannot be reordered. For
    // example, Ctrl+C stores "hello", and Ctrl+V at 11 gives 16 characters with the caret at 16.
    // Ctrl+Left goes to 6, the start of "worldhello", which Shift+End selects and Shift+Delete
    // cuts, leaving the 6 characters of "hello ".
    const Step steps[] = {
        {"type", [&] { Type("hello world"); }, "hello world", 11, 11},
        {"Home", [&] { Key(VK_HOME); }, "hello world", 0, 0},
        {"Shift+Right x5",
         [&] {
             // The anchor stays at 0 while each press moves the other end by one, giving 0 to 5.
             for (int i = 0; i < 5; ++i) Key(VK_RIGHT, display::ModShift);
         },
         "hello world", 0, 5},
        {"Ctrl+C", [&] { Key('C', display::ModCtrl); }, "hello world", 0, 5},
        {"End", [&] { Key(VK_END); }, "hello world", 11, 11},
        {"Ctrl+V", [&] { Key('V', display::ModCtrl); }, "hello worldhello", 16, 16},
        {"Ctrl+Left", [&] { Key(VK_LEFT, display::ModCtrl); }, "hello worldhello", 6, 6},
        {"Shift+End", [&] { Key(VK_END, display::ModShift); }, "hello worldhello", 6, 16},
        {"Shift+Delete cuts", [&] { Key(VK_DELETE, display::ModShift); }, "hello ", 6, 6},
        {"Shift+Insert pastes", [&] { Key(VK_INSERT, display::ModShift); }, "hello worldhello", 16, 16},
        {"Ctrl+A", [&] { Key('A', display::ModCtrl); }, "hello worldhello", 0, 16},
        {"type over the selection", [&] { Type("x"); }, "x", 1, 1},
        {"Ctrl+Z", [&] { Key('Z', display::ModCtrl); }, "hello worldhello", 0, 16},
        {"Right collapses", [&] { Key(VK_RIGHT); }, "hello worldhello", 16, 16},
        {"Backspace", [&] { Key(VK_BACK); }, "hello worldhell", 15, 15},
        {"Left, Delete",
         [&] {
             // The caret goes from 15 to 14, then Delete removes the character after it, the last
             // "l", so the caret stays at 14.
             Key(VK_LEFT);
             Key(VK_DELETE);
         },
         "hello worldhel", 14, 14},
        {"Shift+Home, Ctrl+X",
         [&] {
             // Selects backwards from 14 to 0; the cut then empties the edit and leaves "hello
             // worldhel" on the clipboard for the check after the loop.
             Key(VK_HOME, display::ModShift);
             Key('X', display::ModCtrl);
         },
         "", 0, 0},
        {"tabs typed go in", [&] { Type("\t7\t"); }, "\t7\t", 3, 3},
    };
    // EXPECT lets later steps run after a failure, and the label names the step. As steps build on
    // each other, the first failure is the one to look at.
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(Text(edit), step.text) << step.what;
        EXPECT_EQ(Selection(edit), std::make_pair(step.start, step.end)) << step.what;
    }
    EXPECT_EQ(ClipboardContents(), "hello worldhel");
    EXPECT_EQ(GetFocus(), edit);  // Tab characters typed as WM_CHAR never moved the focus
}

TEST_F(EditControlTest, NotificationsOfChangesLimitAndFocus) {
    MakeDialog();
    HWND edit = Edit(1000);
    ASSERT_EQ(GetFocus(), edit);  // the first tab stop, focused when the dialog opened
    Type("a");
    // The limit counts the text already there: with "a" present, "b" and "c" still fit and "d" is
    // refused.
    SendMessageA(edit, EM_LIMITTEXT, 3, 0);
    Type("bcd");
    SetFocus(Edit(1001));
    EXPECT_EQ(Text(edit), "abc");
    // Each accepted character sends EN_UPDATE and then EN_CHANGE, three pairs for "abc". The
    // refused "d" sends EN_MAXTEXT alone. On the focus change the edit losing focus reports before
    // the one gaining it.
    std::vector<Notification> expected{{1000, EN_UPDATE},  {1000, EN_CHANGE},    {1000, EN_UPDATE},
                                       {1000, EN_CHANGE},  {1000, EN_UPDATE},    {1000, EN_CHANGE},
                                       {1000, EN_MAXTEXT}, {1000, EN_KILLFOCUS}, {1001, EN_SETFOCUS}};
    EXPECT_EQ(Notifications(), expected);
    EXPECT_TRUE(SendMessageA(edit, EM_GETMODIFY, 0, 0));
    SendMessageA(edit, EM_SETMODIFY, FALSE, 0);
    EXPECT_FALSE(SendMessageA(edit, EM_GETMODIFY, 0, 0));
    EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0), 3);
    // An exact match, so an extra flag fails too. DLGC_WANTTAB is absent, which leaves the Tab key
    // to the dialog for moving between controls.
    EXPECT_EQ(SendMessageA(edit, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
}

TEST_F(EditControlTest, ReplaceSelectionUndoAndSetSelection) {
    MakeDialog();
    HWND edit = Edit(1000);
    SetWindowTextA(edit, "0123456789");
    // Text set by the program leaves nothing to undo.
    EXPECT_FALSE(SendMessageA(edit, EM_CANUNDO, 0, 0));
    SendMessageA(edit, EM_SETSEL, 2, 5);
    EXPECT_EQ(Selection(edit), std::make_pair(2, 5));
    // Replaces "234", positions 2 to 5, giving "01" + "ab" + "56789". The TRUE makes the
    // replacement undoable, which the next checks rely on.
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("ab"));
    EXPECT_EQ(Text(edit), "01ab56789");
    EXPECT_TRUE(SendMessageA(edit, EM_CANUNDO, 0, 0));
    EXPECT_TRUE(SendMessageA(edit, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(edit), "0123456789");
    SendMessageA(edit, EM_SETSEL, 0, -1);
    EXPECT_EQ(Selection(edit), std::make_pair(0, 10));
    // A start of -1 drops the selection and leaves the caret at its end, here 10.
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(Selection(edit), std::make_pair(10, 10));
    SendMessageA(edit, WM_COPY, 0, 0);  // nothing selected: the clipboard keeps what it had
    SendMessageA(edit, EM_SETSEL, 8, 10);
    // Leaves "01234567", so pasting "89" at position 0 gives "8901234567".
    SendMessageA(edit, WM_CUT, 0, 0);
    EXPECT_EQ(ClipboardContents(), "89");
    SendMessageA(edit, EM_SETSEL, 0, 0);
    SendMessageA(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(edit), "8901234567");
}

TEST_F(EditControlTest, AutoScrollKeepsTheCaretInsideAndWithoutItTextMustFit) {
    MakeDialog(ES_AUTOHSCROLL);
    HWND narrow = Edit(1001);
    SetFocus(narrow);
    const std::string digits = "12345678901234567890";
    RECT client{};
    GetClientRect(narrow, &client);
    // Typed one at a time so the caret is checked after each digit, including those where
    // scrolling has to begin.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        Type(digits.substr(i, 1));
        POINT caret{};
        GetCaretPos(&caret);
        EXPECT_GE(caret.x, 0) << i;
        EXPECT_LT(caret.x, client.right) << i;
    }
    EXPECT_EQ(Text(narrow), digits);
    Key(VK_HOME);
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_LT(caret.x, 4);  // back at the start: the text scrolled back

    // MakeDialog overwrites m_dialog, so the first dialog is destroyed while its handle is still
    // known.
    DestroyWindow(m_dialog);
    MakeDialog(0);
    narrow = Edit(1001);
    SetFocus(narrow);
    // Moving the focus logged notifications of its own; from here the log holds only what typing
    // causes.
    Notifications().clear();
    Type(digits);
    std::string kept = Text(narrow);
    // The number kept depends on font metrics, so the test asks for a shorter prefix of the digits
    // instead of a fixed count.
    EXPECT_LT(kept.size(), digits.size());
    EXPECT_EQ(kept, digits.substr(0, kept.size()));
    GetClientRect(narrow, &client);
    EXPECT_LE(TextWidth(kept), client.right);
    // Running out of width is reported by the same code as reaching the character limit.
    EXPECT_NE(std::find(Notifications().begin(), Notifications().end(), Notification{1001, EN_MAXTEXT}),
              Notifications().end());
}

TEST_F(EditControlTest, StylesFilterWhatIsTyped) {
    struct Case {
        DWORD style;
        const char* typed;
        const char* text;
    };
    // ES_NUMBER drops single characters and not the whole input, so "1a2-3" becomes "123". The
    // password row shows that the edit's text stays the real "pw", whatever is drawn.
    for (Case c : {Case{ES_NUMBER | ES_AUTOHSCROLL, "1a2-3", "123"}, Case{ES_UPPERCASE | ES_AUTOHSCROLL, "abC", "ABC"},
                   Case{ES_LOWERCASE | ES_AUTOHSCROLL, "AbC", "abc"}, Case{ES_READONLY | ES_AUTOHSCROLL, "abc", ""},
                   Case{ES_PASSWORD | ES_AUTOHSCROLL, "pw", "pw"}}) {
        MakeDialog(c.style);
        HWND edit = Edit(1001);
        SetFocus(edit);
        Type(c.typed);
        EXPECT_EQ(Text(edit), c.text) << c.typed;
        DestroyWindow(m_dialog);
    }
    MakeDialog(ES_PASSWORD | ES_AUTOHSCROLL);
    // Starts from an empty clipboard, so any text found at the end must come from the Ctrl+C
    // below.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    SetFocus(Edit(1001));
    Type("secret");
    // Without a selection Ctrl+C would copy nothing anyway, and the check would prove nothing
    // about passwords.
    Key('A', display::ModCtrl);
    Key('C', display::ModCtrl);
    EXPECT_EQ(ClipboardContents(), "");  // a password is never copied
}

TEST_F(EditControlTest, MousePlacesTheCaretDragsAndDoubleClickSelectsAWord) {
    MakeDialog();
    HWND edit = Edit(1000);
    SetWindowTextA(edit, "alpha beta gamma");
    // Text starts after the 2-pixel sunken edge and a 1-pixel margin.
    const int left = 3;
    RECT client{};
    GetClientRect(edit, &client);
    int y = client.bottom / 2;
    // Gives the point just after a prefix, so the prefix length is the expected caret position:
    // "alp" gives 3. The x offset includes the edge because OnSurface counts from the window's
    // corner.
    auto at = [&](const std::string& prefix) { return OnSurface(edit, POINT{left + TextWidth(prefix), y}); };
    Mouse(m_dialog, display::Event::Kind::MouseDown, at("alp"));
    Pump();
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Selection(edit), std::make_pair(3, 3));
    // The press at 3 stays the anchor and the drag extends the selection to 8, the length of
    // "alpha be".
    Mouse(m_dialog, display::Event::Kind::MouseMove, at("alpha be"));
    Pump();
    Mouse(m_dialog, display::Event::Kind::MouseUp, at("alpha be"));
    Pump();
    EXPECT_EQ(Selection(edit), std::make_pair(3, 8));
    EXPECT_EQ(GetCapture(), nullptr);
    // Moves past the double-click time, so the next press is not paired with the one that began
    // the drag.
    m_driver->advance_clock(1000);
    // Two clicks at one point with no clock advance between them make a double click. Position 7
    // lies inside "beta", which spans 6 to 10; the blank after it takes the selection to 11.
    Mouse(m_dialog, display::Event::Kind::MouseDown, at("alpha b"));
    Mouse(m_dialog, display::Event::Kind::MouseUp, at("alpha b"));
    Mouse(m_dialog, display::Event::Kind::MouseDown, at("alpha b"));
    Mouse(m_dialog, display::Event::Kind::MouseUp, at("alpha b"));
    Pump();
    EXPECT_EQ(Selection(edit), std::make_pair(6, 11));  // "beta " with its blank
}

TEST_F(EditControlTest, BordersOfAPlainAndASunkenEdit) {
    HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200);
    HWND plain = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 20, parent, nullptr,
                                 nullptr, nullptr);
    HWND sunken = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 40, 100, 20, parent, nullptr,
                                  nullptr, nullptr);
    Drain();
    const gdi::Surface* surface = TopLevelSurface(parent);
    auto at = [&](HWND hwnd, int x, int y) {
        POINT p = OnSurface(hwnd, POINT{x, y});
        return surface->pixel(p.x, p.y);
    };
    // COLORREF keeps red in the low byte while surface pixels keep it in the third, so the
    // channels are repacked: RGB(255, 128, 0) becomes 0xFF8000.
    auto pixel = [](int index) {
        COLORREF c = GetSysColor(index);
        return static_cast<std::uint32_t>((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
    };
    // The window is 100 by 20, so (0, 0) and (99, 19) are opposite corners. The plain border is
    // one pixel thick, which puts (1, 1) already inside; the sunken edge takes two, hence (2, 2)
    // below.
    EXPECT_EQ(at(plain, 0, 0), pixel(COLOR_WINDOWFRAME));
    EXPECT_EQ(at(plain, 99, 19), pixel(COLOR_WINDOWFRAME));
    EXPECT_EQ(at(plain, 1, 1), pixel(COLOR_WINDOW));
    EXPECT_EQ(at(sunken, 0, 0), pixel(COLOR_BTNSHADOW));  // the outer sunken edge, top-left
    EXPECT_EQ(at(sunken, 99, 19), pixel(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(at(sunken, 2, 2), pixel(COLOR_WINDOW));
}

TEST_F(EditControlTest, SelectionIsHighlightedOnlyWhileFocused) {
    MakeDialog();
    HWND edit = Edit(1000);
    SetWindowTextA(edit, "WWWW");
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    UpdateWindow(m_dialog);
    Drain();
    // Half a "W" past the text start and near the top of the edit. The point must fall on
    // background and not on a glyph stroke, as the colour is compared exactly.
    POINT inside = OnSurface(edit, POINT{3 + TextWidth("W") / 2, 4});
    const gdi::Surface* surface = TopLevelSurface(m_dialog);
    ASSERT_NE(surface, nullptr);
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    std::uint32_t highlightPixel = (GetRValue(highlight) << 16) | (GetGValue(highlight) << 8) | GetBValue(highlight);
    EXPECT_EQ(surface->pixel(inside.x, inside.y), highlightPixel);
    SetFocus(Edit(1001));
    Drain();
    // Fetched again after the drain, so the pixel is read once the repaint caused by losing focus
    // is done.
    surface = TopLevelSurface(m_dialog);
    EXPECT_NE(surface->pixel(inside.x, inside.y), highlightPixel);
}

}  // namespace
}  // namespace gdisuite::user
