// Dialogs of the W calls: the dialog procedure takes WCHAR text and whole
// characters, the A calls' dialogs keep the A form, and the dialog item calls
// convert between them.
#include <cwchar>
#include <string>
#include <vector>

#include "user/dialog/dialog_template_writer.h"
#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

// Builds one small dialog template with a single edit control, creates dialogs from it through the
// A and W calls, and checks the text and characters that come out on each side. The dialog
// procedures copy what they receive into one shared record, which the fixture clears before each
// test. Text then travels from a caller of one form, through the conversion, to a procedure or
// control of the other form and back. Expected lengths are characters for W calls and UTF-8 bytes
// for A calls. The modal test works through an idle handler, because its dialog call returns only
// after the dialog has ended.
constexpr int kEdit = 1000;

DialogTemplate EditDialog() {
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
    dialog.cx = 120;
    dialog.cy = 40;
    dialog.title = "Wide";
    dialog.font = DialogFont{8, FW_NORMAL, false, DEFAULT_CHARSET, "MS Sans Serif"};
    DialogItemTemplate edit;
    // A template may name a predefined window class by number; 0x81 is the one for the edit
    // control.
    edit.windowClass = WORD{0x81};
    edit.id = kEdit;
    edit.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
    edit.cx = 80;
    edit.cy = 14;
    dialog.items = {edit};
    return dialog;
}

// What the dialog procedure saw, in the form it takes.
struct Seen {
    LPARAM initParam = 0;
    std::wstring wideText;
    std::string ansiText;
    std::vector<WPARAM> chars;
};

// One static record serves both procedures, since a dialog procedure has no other way to hand its
// findings to the test body.
Seen& Record() {
    static Seen seen;
    return seen;
}

INT_PTR CALLBACK WideDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            Record().initParam = lParam;
            return TRUE;
        case WM_SETTEXT:
            // The assignment copies the text, because the pointer is good only while the message
            // is being handled.
            Record().wideText = reinterpret_cast<LPCWSTR>(lParam);
            return FALSE;  // the dialog manager still sets the caption
        case WM_CHAR:
            Record().chars.push_back(wParam);
            return TRUE;
        case WM_COMMAND:
            // The 77 becomes the return value of the modal dialog call, which proves that the
            // dialog ended by this path.
            if (LOWORD(wParam) == IDOK) EndDialog(dialog, 77);
            return TRUE;
        default:
            return FALSE;
    }
}

INT_PTR CALLBACK AnsiDialogProc(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SETTEXT) Record().ansiText = reinterpret_cast<LPCSTR>(lParam);
    if (msg == WM_CHAR) Record().chars.push_back(wParam);
    // TRUE is returned for WM_INITDIALOG alone, so recorded text and characters still go on to the
    // default dialog handling.
    return msg == WM_INITDIALOG;
}

class WideDialog : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The record is static and would otherwise carry characters over from an earlier test.
        Record() = Seen{};
        m_template = WriteDialogTemplate(EditDialog());
    }
    LPCDLGTEMPLATE Template() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_template.data()); }

    // Elements of DWORD size give the template the DWORD alignment that the dialog calls require.
    // The vector is a member because Template() points into it.
    std::vector<DWORD> m_template;
};

TEST_F(WideDialog, TheProcedureOfAWideDialogGetsWideTextAndWholeCharacters) {
    HWND dialog = CreateDialogIndirectParamW(nullptr, Template(), nullptr, WideDialogProc, 31);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Record().initParam, 31);  // WM_INITDIALOG as it stands
    EXPECT_TRUE(IsWindowUnicode(dialog));

    ASSERT_TRUE(SetWindowTextA(dialog, "caf\xc3\xa9 \xe6\x97\xa5"));
    EXPECT_EQ(Record().wideText, L"caf\u00e9 \u65e5");
    WCHAR caption[16] = {};
    // The text is 6 characters but 3 + 2 + 1 + 3 = 9 bytes in UTF-8, which is why the two lengths
    // differ.
    EXPECT_EQ(GetWindowTextW(dialog, caption, 16), 6);
    EXPECT_STREQ(caption, L"caf\u00e9 \u65e5");
    EXPECT_EQ(GetWindowTextLengthA(dialog), 9);

    // The UTF-8 bytes of an A sender arrive as one character each.
    for (unsigned char byte : std::string("\xc3\xa9\xf0\x9f\x98\x80"
                                          "a")) {
        // The loop variable is unsigned, so bytes from 0x80 up are not sign-extended in WPARAM. C3
        // A9 arrives as E9 and the next four bytes as 1F600; the procedure gets nothing until a
        // sequence is complete.
        SendMessageA(dialog, WM_CHAR, byte, 1);
    }
    SendMessageW(dialog, WM_CHAR, 0x263A, 1);
    EXPECT_EQ(Record().chars, (std::vector<WPARAM>{0xE9, 0x1F600, 'a', 0x263A}));
    DestroyWindow(dialog);
}

TEST_F(WideDialog, TheProcedureOfAnAnsiDialogKeepsTheAnsiForm) {
    HWND dialog = CreateDialogIndirectParamA(nullptr, Template(), nullptr, AnsiDialogProc, 0);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(IsWindowUnicode(dialog));
    ASSERT_TRUE(SetWindowTextW(dialog, L"\u00fcber"));
    EXPECT_EQ(Record().ansiText,
              "\xc3\xbc"
              "ber");
    // In the other direction one character becomes several messages: 0xFC reaches the A procedure
    // as C3 and then BC.
    SendMessageW(dialog, WM_CHAR, 0xFC, 1);
    EXPECT_EQ(Record().chars, (std::vector<WPARAM>{0xC3, 0xBC}));
    DestroyWindow(dialog);
}

TEST_F(WideDialog, DialogItemCallsConvertBothWays) {
    struct Case {
        bool wideDialog;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        HWND dialog = c.wideDialog ? CreateDialogIndirectParamW(nullptr, Template(), nullptr, WideDialogProc, 0)
                                   : CreateDialogIndirectParamA(nullptr, Template(), nullptr, AnsiDialogProc, 0);
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(SetDlgItemTextW(dialog, kEdit, L"\U0001F600\u00e9"));
        WCHAR wide[8] = {};
        EXPECT_EQ(GetDlgItemTextW(dialog, kEdit, wide, 8), 2u) << c.wideDialog;
        EXPECT_STREQ(wide, L"\U0001F600\u00e9");
        char ansi[8] = {};
        // The emoji takes 4 bytes and the accented letter 2, so the A count is 6 where the W count
        // is 2; neither includes the terminator.
        EXPECT_EQ(GetDlgItemTextA(dialog, kEdit, ansi, 8), 6u);
        EXPECT_STREQ(ansi, "\xf0\x9f\x98\x80\xc3\xa9");
        EXPECT_EQ(SendDlgItemMessageW(dialog, kEdit, WM_GETTEXTLENGTH, 0, 0), 2);
        EXPECT_EQ(SendDlgItemMessageA(dialog, kEdit, WM_GETTEXTLENGTH, 0, 0), 6);
        // A buffer of two WCHARs takes one character and the terminator.
        EXPECT_EQ(GetDlgItemTextW(dialog, kEdit, wide, 2), 1u);
        EXPECT_STREQ(wide, L"\U0001F600");
        DestroyWindow(dialog);
    }
}

TEST_F(WideDialog, AModalWideDialogReadsTypedCharactersWhole) {
    HWND owner = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
    Drain();
    int round = 0;
    // The handler runs while the modal loop has nothing to do. It posts the characters on its
    // first useful turn and the closing command on a later one, so the characters are read before
    // the dialog ends.
    SetIdleHandler([&round] {
        HWND active = GetActiveWindow();
        // Idle turns without an active Unicode window are ignored and don't advance the round.
        if (!active || !IsWindowUnicode(active)) return;
        if (round++ == 0) {
            // The bytes of an A poster and a character of a W poster.
            PostMessageA(active, WM_CHAR, 0xC3, 1);
            PostMessageA(active, WM_CHAR, 0xA9, 1);
            PostMessageW(active, WM_CHAR, 0x1F600, 1);
        } else {
            PostMessageW(active, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }
    });
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, Template(), owner, WideDialogProc, 5), 77);
    // The handler refers to the local variable round, so it must be removed before this function
    // returns.
    SetIdleHandler(nullptr);
    EXPECT_EQ(Record().initParam, 5);
    EXPECT_EQ(Record().chars, (std::vector<WPARAM>{0xE9, 0x1F600}));
}

TEST_F(WideDialog, DefDlgProcOfEitherFormConverts) {
    HWND dialog = CreateDialogIndirectParamA(nullptr, Template(), nullptr, AnsiDialogProc, 0);
    ASSERT_TRUE(dialog);
    // The call goes through the dialog procedure first, so the record shows the text already
    // converted to that procedure's form. The length returned by WM_GETTEXT is in the form of the
    // caller: 1 character here, 2 bytes in the second half.
    EXPECT_TRUE(DefDlgProcW(dialog, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"\u00c5")));
    EXPECT_EQ(Record().ansiText, "\xc3\x85");
    WCHAR wide[8] = {};
    EXPECT_EQ(DefDlgProcW(dialog, WM_GETTEXT, 8, reinterpret_cast<LPARAM>(wide)), 1);
    EXPECT_STREQ(wide, L"\u00c5");
    DestroyWindow(dialog);

    dialog = CreateDialogIndirectParamW(nullptr, Template(), nullptr, WideDialogProc, 0);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(DefDlgProcA(dialog, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("\xc3\x85")));
    EXPECT_EQ(Record().wideText, L"\u00c5");
    char ansi[8] = {};
    EXPECT_EQ(DefDlgProcA(dialog, WM_GETTEXT, 8, reinterpret_cast<LPARAM>(ansi)), 2);
    EXPECT_STREQ(ansi, "\xc3\x85");
    DestroyWindow(dialog);
}

}  // namespace
}  // namespace gdisuite::user::testing
