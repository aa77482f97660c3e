// Dialogs made from templates: sizes from the dialog font, first focus, the
// keyboard interface and the modal loop, on the headless display.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "gdi/surface_dc.h"
#include "user/dialog/dialog_template_writer.h"
#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// WS_VISIBLE is left out, so a modeless test has to call ShowWindow before it looks at focus or
// sends keys.
constexpr DWORD kDialogStyle = 0x80C800C0;  // DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// Labels are not tab stops, so the Tab walk passes over them.
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

// Positions and sizes are in dialog units, not pixels. The atom picks a predefined control class:
// 0x80 a button, 0x81 an edit, 0x82 a static, 0x83 a list box, 0x85 a combo box.
DialogItemTemplate Item(WORD atom, int id, const char* text, short x, short y, short cx, short cy, DWORD style) {
    DialogItemTemplate item;
    item.windowClass = atom;
    item.id = id;
    item.title = std::string(text);
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.style = style;
    return item;
}

DialogTemplate Dialog(const char* title, short cx, short cy) {
    DialogTemplate dialog;
    dialog.style = kDialogStyle;
    dialog.cx = cx;
    dialog.cy = cy;
    dialog.title = title;
    // The font fixes the size of a dialog unit, so DialogFontUnits must measure this same face,
    // size and weight.
    dialog.font = DialogFont{8, FW_NORMAL, false, DEFAULT_CHARSET, "MS Sans Serif"};
    return dialog;
}

// The graph line dialog: four edits, OK, Cancel and six labels.
DialogTemplate GraphLine() {
    DialogTemplate dialog = Dialog("Graph Line", 186, 95);
    // The order of the items is the Tab order. The edits come first, so 1000 gets the first focus,
    // then OK and Cancel. The labels at the end share the id -1, so GetDlgItem cannot tell them
    // apart.
    dialog.items = {
        Item(0x81, 1000, "", 55, 21, 25, 14, kEdit),
        Item(0x81, 1001, "", 90, 20, 25, 14, kEdit),
        Item(0x81, 1002, "", 56, 55, 25, 14, kEdit),
        Item(0x81, 1003, "", 90, 54, 25, 14, kEdit),
        Item(0x80, IDOK, "OK", 129, 7, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON),
        Item(0x80, IDCANCEL, "Cancel", 129, 24, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON),
        Item(0x82, -1, "End Point 1:", 9, 24, 40, 8, kLabel),
        Item(0x82, -1, "X", 64, 9, 8, 8, kLabel),
        Item(0x82, -1, "Y", 99, 9, 8, 8, kLabel),
        Item(0x82, -1, "End Point 2:", 10, 58, 40, 8, kLabel),
        Item(0x82, -1, "X", 64, 43, 8, 8, kLabel),
        Item(0x82, -1, "Y", 100, 43, 8, 8, kLabel),
    };
    return dialog;
}

// Dialog base units of 8 pt "MS Sans Serif", measured here through GDI.
struct Units {
    int cx;
    int cy;
};
// The width unit is the average over the 52 letters, rounded to the nearest pixel: an extent of
// 338 gives 338 / 26 = 13, then (13 + 1) / 2 = 7, where the true average is 6.5.
Units DialogFontUnits() {
    HDC hdc = CreateCompatibleDC(nullptr);
    // Eight points at 96 dots per inch are 10.67 pixels, which MulDiv rounds to 11. The minus sign
    // asks for that as the character height without internal leading.
    HFONT font = CreateFontA(-MulDiv(8, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                             "MS Sans Serif");
    HGDIOBJ old = SelectObject(hdc, font);
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    GetTextExtentPoint32A(hdc, alphabet, 52, &extent);
    TEXTMETRICA metrics{};
    GetTextMetricsA(hdc, &metrics);
    // The font must be out of the device context before it is deleted, and the context is deleted
    // last.
    SelectObject(hdc, old);
    DeleteObject(font);
    DeleteDC(hdc);
    return {(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

// This is what the dialog procedure and the tests share. The handle noted at WM_INITDIALOG is how
// an idle handler finds a modal dialog, whose creating call has not returned yet. Commands are
// kept in the order they arrive.
struct Recorder {
    std::vector<int> commands;
    HWND dialog = nullptr;
    // While true, OK and Cancel call EndDialog, as the modal tests need. Tests that press buttons
    // in a modeless dialog and go on using it switch it off first.
    bool endOnButtons = true;
};

// A dialog procedure is a plain callback with no way to the fixture, so the record is static. It
// outlives a test, which is why SetUp replaces it.
Recorder& TheRecorder() {
    static Recorder recorder;
    return recorder;
}

INT_PTR CALLBACK RecordingDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    Recorder& recorder = TheRecorder();
    switch (msg) {
        case WM_INITDIALOG:
            recorder.dialog = dialog;
            // The four edits get the texts "0" to "3", so a focused one has exactly one character
            // to select. In a template without these ids the calls find no control and do nothing.
            for (int id = 1000; id <= 1003; ++id) {
                SetDlgItemInt(dialog, id, static_cast<UINT>(id - 1000), TRUE);
            }
            // TRUE leaves the first focus to the dialog manager; FALSE would mean that the
            // procedure had set it itself.
            return TRUE;
        case WM_COMMAND:
            // Edits also send WM_COMMAND, with nonzero codes such as EN_CHANGE, and these must not
            // count as button presses.
            if (HIWORD(wParam) == BN_CLICKED) {
                recorder.commands.push_back(LOWORD(wParam));
                if (recorder.endOnButtons && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
                    EndDialog(dialog, LOWORD(wParam));
                }
            }
            return TRUE;
        default:
            return FALSE;
    }
}

class DialogBoxTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        TheRecorder() = Recorder{};
    }

    HWND CreateModeless(const DialogTemplate& dialog, HWND owner = nullptr) {
        // The template is written into a member, so its memory lasts beyond this call.
        m_template = WriteDialogTemplate(dialog);
        return CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()), owner,
                                          RecordingDialogProc, 0);
    }

    // Runs what is queued through the dialog's keyboard interface.
    void Pump(HWND dialog) {
        MSG msg;
        // The cap ends the loop even if messages keep arriving. WM_QUIT is taken out and dropped,
        // so a stray one cannot end a later loop.
        for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (msg.message == WM_QUIT) {
                continue;
            }
            // A message that IsDialogMessageA has handled is already dispatched or used up;
            // dispatching it again would process it twice.
            if (!IsDialogMessageA(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    }

    // A key pressed and released with `modifiers` held; the modifiers are let go
    // afterwards, so no key stays down for the next test.
    void Key(HWND dialog, unsigned vk, unsigned modifiers = 0) {
        // Each event is pumped before the next is injected, so a key release is delivered to
        // whatever has the focus after the press.
        auto send = [&](display::Event::Kind kind, unsigned key, unsigned held) {
            display::Event e;
            e.kind = kind;
            e.window = NativeWindowOf(dialog);
            e.vk = key;
            e.modifiers = held;
            e.time_ms = m_driver->now_ms();
            m_driver->inject(e);
            Pump(dialog);
        };
        send(display::Event::Kind::KeyDown, vk, modifiers);
        send(display::Event::Kind::KeyUp, vk, modifiers);
        // The events carry the modifiers as held, so their release has to be sent explicitly, with
        // none held any more.
        if (modifiers & display::ModShift) {
            send(display::Event::Kind::KeyUp, VK_SHIFT, 0);
        }
        if (modifiers & display::ModAlt) {
            send(display::Event::Kind::KeyUp, VK_MENU, 0);
        }
    }

    // Zero means that nothing has the focus; a focused label would give -1.
    static int FocusId() { return GetFocus() ? GetDlgCtrlID(GetFocus()) : 0; }

    // The button type is a number in the low style bits, not a set of flags, so it has to be
    // masked out and compared whole.
    static bool LooksDefault(HWND dialog, int id) {
        return (GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    }

    // DWORD elements give the 4-byte alignment a dialog template must have.
    std::vector<DWORD> m_template;
};

TEST_F(DialogBoxTest, ClientSizeComesFromTheDialogFont) {
    Units units = DialogFontUnits();
    ASSERT_GT(units.cx, 0);
    ASSERT_GT(units.cy, 0);
    struct Case {
        short cx;
        short cy;
    };
    for (Case c : {Case{217, 55}, Case{186, 54}, Case{186, 95}}) {
        HWND dialog = CreateModeless(Dialog("Sized", c.cx, c.cy));
        ASSERT_NE(dialog, nullptr);
        RECT client{};
        GetClientRect(dialog, &client);
        // A horizontal unit is a quarter of the average width and a vertical one an eighth of the
        // height. With a font of 6 by 13, 217 units are 325.5 pixels, rounded to 326, and 55 units
        // are 89.375, rounded to 89.
        EXPECT_EQ(client.right, MulDiv(c.cx, units.cx, 4)) << c.cx;
        EXPECT_EQ(client.bottom, MulDiv(c.cy, units.cy, 8)) << c.cy;
        RECT frame{0, 0, client.right, client.bottom};
        // The template's size is that of the client area, so the window must be larger by just the
        // frame and caption of this style.
        AdjustWindowRectEx(&frame, kDialogStyle, FALSE, 0);
        RECT window{};
        GetWindowRect(dialog, &window);
        EXPECT_EQ(window.right - window.left, frame.right - frame.left);
        EXPECT_EQ(window.bottom - window.top, frame.bottom - frame.top);
        RECT mapped{0, 0, c.cx, c.cy};
        EXPECT_TRUE(MapDialogRect(dialog, &mapped));
        // MapDialogRect must use the same units and rounding as the creation did.
        EXPECT_EQ(mapped.right, client.right);
        EXPECT_FALSE(IsWindowVisible(dialog));  // no WS_VISIBLE in the template
        DestroyWindow(dialog);
    }
}

TEST_F(DialogBoxTest, ControlsStandWhereTheTemplateSays) {
    Units units = DialogFontUnits();
    HWND dialog = CreateModeless(GraphLine());
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int id;
        int x, y, cx, cy;
    };
    for (Case c : {Case{1000, 55, 21, 25, 14}, Case{1003, 90, 54, 25, 14}, Case{IDCANCEL, 129, 24, 50, 14}}) {
        HWND control = GetDlgItem(dialog, c.id);
        ASSERT_NE(control, nullptr);
        RECT rect{};
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, MulDiv(c.x, units.cx, 4)) << c.id;
        EXPECT_EQ(rect.top, MulDiv(c.y, units.cy, 8)) << c.id;
        // The far edge is converted as x + cx, not as two rounded parts added. With a width unit
        // of 6, x 55 and cx 25 give 80 * 6 / 4 = 120, whereas 83 + 38 would give 121.
        EXPECT_EQ(rect.right, MulDiv(c.x + c.cx, units.cx, 4)) << c.id;
        EXPECT_EQ(rect.bottom, MulDiv(c.y + c.cy, units.cy, 8)) << c.id;
    }
    char name[32] = {};
    GetClassNameA(GetDlgItem(dialog, 1000), name, sizeof name);
    EXPECT_STREQ(name, "Edit");
    GetClassNameA(dialog, name, sizeof name);
    EXPECT_STREQ(name, "#32770");
    // The default id comes from the BS_DEFPUSHBUTTON style in the template, and the high word says
    // that there is one.
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
}

TEST_F(DialogBoxTest, FirstTabStopGetsTheFocusWithItsTextSelected) {
    HWND dialog = CreateModeless(GraphLine());
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    Drain();
    EXPECT_EQ(FocusId(), 1000);
    // The start values cannot be a true selection of a one-character text, so a message that wrote
    // nothing would fail.
    DWORD start = 99, end = 99;
    SendDlgItemMessageA(dialog, 1000, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 1u);  // "0"
}

TEST_F(DialogBoxTest, TabAndShiftTabWalkTheTabOrder) {
    HWND dialog = CreateModeless(GraphLine());
    ShowWindow(dialog, SW_SHOW);
    Drain();
    ASSERT_EQ(FocusId(), 1000);
    // From Cancel the walk wraps round to the first edit, passing the six labels.
    for (int expected : {1001, 1002, 1003, IDOK, IDCANCEL, 1000}) {
        Key(dialog, VK_TAB);
        EXPECT_EQ(FocusId(), expected);
    }
    // Going back from the first edit wraps to Cancel at once.
    for (int expected : {IDCANCEL, IDOK, 1003, 1002, 1001, 1000}) {
        Key(dialog, VK_TAB, display::ModShift);
        EXPECT_EQ(FocusId(), expected);
    }
    // An edit reached with Tab has its whole text selected.
    Key(dialog, VK_TAB);
    // The answer packs the start in the low word and the end in the high word: 0 and 1 cover the
    // edit's one character.
    EXPECT_EQ(SendDlgItemMessageA(dialog, 1001, EM_GETSEL, 0, 0), MAKELRESULT(0, 1));
}

TEST_F(DialogBoxTest, DefaultLookFollowsTheFocusedPushButton) {
    HWND dialog = CreateModeless(GraphLine());
    ShowWindow(dialog, SW_SHOW);
    Drain();
    EXPECT_TRUE(LooksDefault(dialog, IDOK));
    // With TRUE as lParam, wParam is the control's handle. The message is used instead of SetFocus
    // because it also moves the default look between the buttons.
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDCANCEL)), TRUE);
    EXPECT_EQ(FocusId(), IDCANCEL);
    EXPECT_TRUE(LooksDefault(dialog, IDCANCEL));
    EXPECT_FALSE(LooksDefault(dialog, IDOK));
    // An edit is not a push button, so when the focus reaches it the look returns to the dialog's
    // own default, OK.
    Key(dialog, VK_TAB);
    EXPECT_EQ(FocusId(), 1000);
    EXPECT_TRUE(LooksDefault(dialog, IDOK));
    EXPECT_FALSE(LooksDefault(dialog, IDCANCEL));
}

TEST_F(DialogBoxTest, EnterAndEscapePressTheDefaultAndCancelButtons) {
    TheRecorder().endOnButtons = false;
    HWND dialog = CreateModeless(GraphLine());
    ShowWindow(dialog, SW_SHOW);
    Drain();
    Key(dialog, VK_RETURN);  // from edit 1000: the default button
    Key(dialog, VK_ESCAPE);
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDCANCEL)), TRUE);
    Key(dialog, VK_RETURN);  // the focused push button
    Key(dialog, VK_SPACE);   // Space presses the focused button
    SendMessageA(dialog, WM_CLOSE, 0, 0);
    // Enter in the edit gives OK and Escape gives Cancel. The three other Cancels come from Enter
    // and Space on the focused button and from WM_CLOSE, which counts as pressing Cancel.
    EXPECT_EQ(TheRecorder().commands, (std::vector<int>{IDOK, IDCANCEL, IDCANCEL, IDCANCEL, IDCANCEL}));
    // The edits took none of these keys.
    EXPECT_EQ(GetWindowTextLengthA(GetDlgItem(dialog, 1000)), 1);
}

TEST_F(DialogBoxTest, ModalLoopEndsWithTheButtonAndGivesTheOwnerBack) {
    HWND owner = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 400);
    Drain();
    struct Case {
        const char* what;
        std::vector<unsigned> keys;
        bool closeBox;
        INT_PTR result;
    };
    for (const Case& c :
         {Case{"Enter", {VK_RETURN}, false, IDOK}, Case{"Escape", {VK_ESCAPE}, false, IDCANCEL},
          Case{"close box", {}, true, IDCANCEL},
          Case{"Tab to Cancel, Enter", {VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_RETURN}, false, IDCANCEL}}) {
        // The idle handler captures nothing, so what it needs goes through statics, which are set
        // anew for each case because they keep their values between passes.
        static const Case* current;
        static int idles;
        static bool ownerWasDisabled;
        static display::HeadlessDriver* driver;
        current = &c;
        idles = 0;
        ownerWasDisabled = false;
        driver = m_driver;
        // The modal call below does not return until the dialog ends, so the input has to come
        // from inside its loop, at a moment when no message is waiting.
        SetIdleHandler([] {
            HWND dialog = TheRecorder().dialog;
            if (++idles > 20) {
                PostQuitMessage(0);  // a safety net: the test fails instead of hanging
                return;
            }
            // The input is sent once, on the first idle call; later calls just count towards the
            // limit.
            if (idles != 1 || !dialog) {
                return;
            }
            // This can be seen only while the loop runs, as the owner is enabled again by the time
            // the call returns.
            ownerWasDisabled = !IsWindowEnabled(GetWindow(dialog, GW_OWNER));
            display::Event e;
            e.window = NativeWindowOf(dialog);
            if (current->closeBox) {
                e.kind = display::Event::Kind::Close;
                driver->inject(e);
            }
            // The keys are queued together. Five Tabs lead from edit 1000 through 1001, 1002, 1003
            // and OK to Cancel, where Enter presses the focused button and not the default one.
            for (unsigned vk : current->keys) {
                e.vk = vk;
                e.kind = display::Event::Kind::KeyDown;
                driver->inject(e);
                e.kind = display::Event::Kind::KeyUp;
                driver->inject(e);
            }
        });
        // The handle from the previous case is cleared, so the handler cannot take a destroyed
        // dialog for the new one.
        TheRecorder() = Recorder{};
        m_template = WriteDialogTemplate(GraphLine());
        INT_PTR result = DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()), owner,
                                                 RecordingDialogProc, 0);
        // The handler is removed before the checks, so it cannot act in a later message loop.
        SetIdleHandler(nullptr);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_TRUE(ownerWasDisabled) << c.what;
        EXPECT_TRUE(IsWindowEnabled(owner)) << c.what;
        EXPECT_FALSE(IsWindow(TheRecorder().dialog)) << c.what;
        // The owner must be enabled before the dialog goes away, or activation would pass to some
        // other window.
        EXPECT_EQ(GetActiveWindow(), owner) << c.what;
    }
}

TEST_F(DialogBoxTest, ModalDialogIsCentredOverItsOwner) {
    HWND owner = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 400);
    Drain();
    static RECT dialogRect;
    // The position is read from inside the loop, since the dialog no longer exists after the call.
    // The result 7 is neither IDOK nor IDCANCEL, so it can only have come from this EndDialog.
    SetIdleHandler([] {
        if (HWND dialog = TheRecorder().dialog) {
            GetWindowRect(dialog, &dialogRect);
            EndDialog(dialog, 7);
        }
    });
    m_template = WriteDialogTemplate(GraphLine());
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()), owner,
                                      RecordingDialogProc, 0),
              7);
    SetIdleHandler(nullptr);
    RECT ownerRect{};
    GetWindowRect(owner, &ownerRect);
    int width = dialogRect.right - dialogRect.left;
    int height = dialogRect.bottom - dialogRect.top;
    // Half of the spare width goes on the left: an owner 600 wide and a dialog 300 wide leave an
    // offset of 150.
    EXPECT_EQ(dialogRect.left, ownerRect.left + (ownerRect.right - ownerRect.left - width) / 2);
    EXPECT_EQ(dialogRect.top, ownerRect.top + (ownerRect.bottom - ownerRect.top - height) / 2);
}

TEST_F(DialogBoxTest, AccessKeyOnALabelFocusesTheControlAfterIt) {
    DialogTemplate dialog = Dialog("Keys", 120, 60);
    // A label cannot take the focus, so its access key goes to the next control in template order;
    // each edit therefore stands right after its label.
    dialog.items = {
        Item(0x82, -1, "&Name:", 5, 5, 40, 8, kLabel),
        Item(0x81, 1000, "", 5, 15, 60, 14, kEdit),
        Item(0x82, -1, "&Other:", 5, 30, 40, 8, kLabel | SS_NOPREFIX),
        Item(0x81, 1001, "", 5, 40, 60, 14, kEdit),
        Item(0x80, IDOK, "OK", 70, 5, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON),
    };
    TheRecorder().endOnButtons = false;
    HWND hwnd = CreateModeless(dialog);
    ShowWindow(hwnd, SW_SHOW);
    Drain();
    // The focus starts on OK, so its arrival at 1000 can only be the work of Alt+N.
    SendMessageA(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hwnd, IDOK)), TRUE);
    Key(hwnd, 'N', display::ModAlt);
    EXPECT_EQ(FocusId(), 1000);
    Key(hwnd, 'O', display::ModAlt);  // SS_NOPREFIX: no access key
    // Had the key worked, the focus would have moved to 1001.
    EXPECT_EQ(FocusId(), 1000);
    char text[8] = {};
    GetDlgItemTextA(hwnd, 1000, text, sizeof text);
    EXPECT_STREQ(text, "0");  // the Alt key press typed nothing
}

TEST_F(DialogBoxTest, QuitEndsTheModalLoopAndIsPostedAgain) {
    HWND owner = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 400);
    Drain();
    // The loop must leave on WM_QUIT although EndDialog was never called, and still destroy the
    // dialog and enable the owner.
    SetIdleHandler([] { PostQuitMessage(3); });
    m_template = WriteDialogTemplate(GraphLine());
    DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()), owner, RecordingDialogProc,
                            0);
    SetIdleHandler(nullptr);
    EXPECT_FALSE(IsWindow(TheRecorder().dialog));
    EXPECT_TRUE(IsWindowEnabled(owner));
    MSG msg{};
    // The modal loop took the quit message, so it has to post it again for the program's outer
    // loop, with the same exit code. Removing it here keeps it from the next test.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(DialogBoxTest, FocusComesBackWhenTheDialogIsActivatedAgain) {
    HWND dialog = CreateModeless(GraphLine());
    ShowWindow(dialog, SW_SHOW);
    Drain();
    Key(dialog, VK_TAB);
    Key(dialog, VK_TAB);
    // Two Tabs move the focus off the first tab stop; otherwise restoring it could not be told
    // from setting the first focus again.
    ASSERT_EQ(FocusId(), 1002);
    HWND other = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 100);
    SetActiveWindow(other);
    Drain();
    EXPECT_NE(GetFocus(), GetDlgItem(dialog, 1002));
    SetActiveWindow(dialog);
    Drain();
    EXPECT_EQ(FocusId(), 1002);
}

TEST_F(DialogBoxTest, AccessKeyOfAButtonPressesIt) {
    DialogTemplate dialog = Dialog("Keys", 120, 60);
    dialog.items = {Item(0x81, 1000, "", 5, 15, 60, 14, kEdit),
                    Item(0x80, 1005, "&Apply", 70, 5, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON)};
    TheRecorder().endOnButtons = false;
    HWND hwnd = CreateModeless(dialog);
    ShowWindow(hwnd, SW_SHOW);
    Drain();
    ASSERT_EQ(FocusId(), 1000);
    Key(hwnd, 'A', display::ModAlt);
    // An access key on a button clicks it, whereas one on a label just moves the focus.
    EXPECT_EQ(TheRecorder().commands, std::vector<int>{1005});
    // Without Alt the letter goes into the edit, which wants characters.
    SendMessageA(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hwnd, 1000)), TRUE);
    // The character is posted straight to the focused control, without Alt, so the outcome depends
    // on whether that control asks for characters.
    PostMessageA(GetFocus(), WM_CHAR, 'a', 1);
    Pump(hwnd);
    EXPECT_EQ(TheRecorder().commands, std::vector<int>{1005});
    // From the button, which does not, the letter is the access key.
    SendMessageA(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hwnd, 1005)), TRUE);
    PostMessageA(GetFocus(), WM_CHAR, 'a', 1);
    Pump(hwnd);
    EXPECT_EQ(TheRecorder().commands, (std::vector<int>{1005, 1005}));
}

// A drop-down combo box in a template: the window is its field, the height the
// template gives is what the dropped list may take, and arrows reach it.
TEST_F(DialogBoxTest, ADropDownComboBoxInATemplate) {
    DialogTemplate dialog = Dialog("Combo", 120, 80);
    // The height of 60 units includes the drop-down list; the closed control is lower.
    dialog.items = {Item(0x85, 300, "", 5, 5, 80, 60, WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST)};
    HWND box = CreateModeless(dialog);
    ASSERT_NE(box, nullptr);
    HWND combo = GetDlgItem(box, 300);
    ASSERT_NE(combo, nullptr);
    for (const char* name : {"One", "Two"}) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    // The corners are the item's place in dialog units: x 5 + 80 = 85 and y 5 + 60 = 65.
    // MapDialogRect turns them into pixels below.
    RECT field{}, dropped{}, given{5, 5, 85, 65};
    MapDialogRect(box, &given);
    GetWindowRect(combo, &field);
    SendMessageA(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_LT(field.bottom - field.top, given.bottom - given.top);
    EXPECT_EQ(dropped.bottom - dropped.top, given.bottom - given.top);
    SetFocus(combo);
    // Arrow keys normally move between controls in a dialog, so this passes only if the combo box
    // gets the key itself. With nothing selected, Down picks entry 0.
    Key(box, VK_DOWN);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 0);
    DestroyWindow(box);
}

TEST_F(DialogBoxTest, AControlThatCannotBeMadeFailsTheDialog) {
    DialogTemplate dialog = Dialog("Missing", 100, 50);
    DialogItemTemplate missing = Item(0x80, 1000, "", 5, 25, 60, 40, WS_CHILD | WS_VISIBLE);
    missing.windowClass = std::string("NoSuchControl32");  // a class nothing registers
    // OK comes first, so the failure happens when the dialog and one control already exist and
    // have to be destroyed again. The FindWindowA check below looks for a dialog left over.
    dialog.items = {Item(0x80, IDOK, "OK", 5, 5, 40, 14, WS_CHILD | WS_VISIBLE), missing};
    EXPECT_EQ(CreateModeless(dialog), nullptr);
    m_template = WriteDialogTemplate(dialog);
    // A modal call reports the failure as -1, where the modeless one answers null.
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()), nullptr,
                                      RecordingDialogProc, 0),
              -1);
    EXPECT_EQ(FindWindowA("#32770", nullptr), nullptr);
    dialog.items = {Item(0x99, 1000, "", 5, 25, 60, 40, WS_CHILD | WS_VISIBLE)};  // no such class atom
    EXPECT_EQ(CreateModeless(dialog), nullptr);
    EXPECT_EQ(EndDialog(nullptr, 1), FALSE);
}

TEST_F(DialogBoxTest, DialogsAndTheirPaintsLeaveNoGdiObjects) {
    DialogTemplate dialog = GraphLine();
    dialog.items.push_back(Item(0x80, 20, "&Check", 5, 75, 50, 10, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX));
    dialog.items.push_back(Item(0x80, 21, "&Radio", 60, 75, 50, 10, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON));
    dialog.items.push_back(
        Item(0x83, 22, "", 120, 45, 60, 40, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY));
    // The first round makes what the platform keeps for good (system colour brushes and the like).
    int before = 0;
    for (int round = 0; round < 3; ++round) {
        // The count is taken once the first round's dialog is destroyed. Two more full rounds must
        // come back to exactly this number, so even one object left behind per dialog fails.
        if (round == 1) {
            before = gdi::LiveObjectCount();
        }
        HWND hwnd = CreateModeless(dialog);
        ASSERT_NE(hwnd, nullptr);
        for (int i = 0; i < 10; ++i) {
            SendDlgItemMessageA(hwnd, 22, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("entry"));
        }
        CheckDlgButton(hwnd, 20, BST_CHECKED);
        CheckDlgButton(hwnd, 21, BST_CHECKED);
        ShowWindow(hwnd, SW_SHOW);
        // The controls must really paint here, as brushes, pens and fonts are made and released
        // while painting.
        Drain();
        Key(hwnd, VK_TAB);
        DestroyWindow(hwnd);
        Drain();
    }
    EXPECT_EQ(gdi::LiveObjectCount(), before);
}

TEST_F(DialogBoxTest, ItemTextsNumbersAndChecks) {
    DialogTemplate dialog = Dialog("Items", 120, 60);
    dialog.items = {Item(0x81, 1000, "", 5, 5, 60, 14, kEdit),
                    Item(0x80, 1001, "&Check", 5, 25, 60, 10, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX)};
    HWND hwnd = CreateModeless(dialog);
    ASSERT_NE(hwnd, nullptr);
    // The value travels as an unsigned number; the TRUE at the end makes it come out as "-5" and
    // not as 4294967291.
    EXPECT_TRUE(SetDlgItemInt(hwnd, 1000, static_cast<UINT>(-5), TRUE));
    char text[16] = {};
    // The count leaves out the terminating null.
    EXPECT_EQ(GetDlgItemTextA(hwnd, 1000, text, sizeof text), 2u);
    EXPECT_STREQ(text, "-5");
    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL translated;
        UINT value;
    };
    // Blanks around the number are allowed, but a letter after it or an empty text fails. A minus
    // sign is accepted only when signed. The limits follow the type: 4294967295 fits unsigned,
    // 2147483648 is one too many for signed, and -2147483648 just fits. A failure gives the value
    // 0.
    for (Case c :
         {Case{" 7 ", TRUE, TRUE, 7}, Case{"-12", TRUE, TRUE, static_cast<UINT>(-12)}, Case{"-12", FALSE, FALSE, 0},
          Case{"12a", TRUE, FALSE, 0}, Case{"", TRUE, FALSE, 0}, Case{"4294967295", FALSE, TRUE, 4294967295u},
          Case{"2147483648", TRUE, FALSE, 0}, Case{"-2147483648", TRUE, TRUE, 0x80000000u}}) {
        SetDlgItemTextA(hwnd, 1000, c.text);
        // Two is neither TRUE nor FALSE, so a call that never wrote the flag would be noticed.
        BOOL translated = 2;
        EXPECT_EQ(GetDlgItemInt(hwnd, 1000, &translated, c.isSigned), c.value) << c.text;
        EXPECT_EQ(translated, c.translated) << c.text;
    }
    EXPECT_EQ(IsDlgButtonChecked(hwnd, 1001), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_TRUE(CheckDlgButton(hwnd, 1001, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(hwnd, 1001), static_cast<UINT>(BST_CHECKED));
    // The click toggles the box because its style is BS_AUTOCHECKBOX; a plain check box would
    // leave that to the dialog procedure.
    SendDlgItemMessageA(hwnd, 1001, BM_CLICK, 0, 0);
    EXPECT_EQ(IsDlgButtonChecked(hwnd, 1001), static_cast<UINT>(BST_UNCHECKED));
    // An id that no control has is reported as a failure.
    EXPECT_FALSE(SetDlgItemTextA(hwnd, 4242, "x"));
}

}  // namespace
}  // namespace gdisuite::user
