// The dialog procedure's calling convention, and dialogs read from resources.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <vector>

#include "kernel/resource_module.h"
#include "res_image.h"
#include "user/dialog/dialog_template_writer.h"
#include "window_test_support.h"

namespace gdisuite::user {
namespace {

constexpr UINT kAsk = WM_APP + 5;
constexpr WORD kResourceId = 4100;

// Builds two edits and a default button. The style has no WS_VISIBLE bit, so a modeless dialog
// made from it stays hidden until it is shown.
DialogTemplate SmallDialog() {
    DialogTemplate dialog;
    dialog.style = 0x80C800C0;
    dialog.cx = 100;
    dialog.cy = 40;
    dialog.title = "Procedure";
    dialog.font = DialogFont{8, FW_NORMAL, false, DEFAULT_CHARSET, "MS Sans Serif"};
    DialogItemTemplate first;
    // Window classes are given as predefined atoms, 0x81 for an edit and 0x80 for a button.
    first.windowClass = WORD{0x81};
    first.id = 1000;
    first.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
    first.cx = 40;
    first.cy = 14;
    // The second edit is a copy, so it differs from the first only in its id and its vertical
    // position.
    DialogItemTemplate second = first;
    second.id = 1001;
    second.y = 20;
    DialogItemTemplate ok;
    ok.windowClass = WORD{0x80};
    ok.id = IDOK;
    ok.title = std::string("OK");
    ok.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    ok.x = 50;
    ok.cx = 40;
    ok.cy = 14;
    dialog.items = {first, second, ok};
    return dialog;
}

// A callback has no captures, so the brush sits in a function static that both the test and
// ConventionProc can reach. It is null until a test assigns it.
HBRUSH& TheBrush() {
    static HBRUSH brush;
    return brush;
}

// TRUE means the message was handled and FALSE asks for default handling. An ordinary message
// result travels through DWLP_MSGRESULT, while WM_CTLCOLORDLG hands its brush back as the return
// value itself.
INT_PTR CALLBACK ConventionProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG:
            // Choosing the focus itself, the procedure returns FALSE.
            SetFocus(GetDlgItem(dialog, 1001));
            // Keeps the creation parameter where the test can read it back, 99 in the first test.
            SetWindowLongPtrA(dialog, DWLP_USER, lParam);
            return FALSE;
        case kAsk:
            // TRUE alone would not reach the sender as the answer; SendMessageA is expected to
            // return the 4242 stored here.
            SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 4242);
            return TRUE;
        case WM_CTLCOLORDLG:
            return reinterpret_cast<INT_PTR>(TheBrush());
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                // The codes 11 and 12 differ from IDOK and IDCANCEL, so a test can tell that the
                // result came from EndDialog and not from the command id.
                EndDialog(dialog, LOWORD(wParam) == IDOK ? 11 : 12);
            }
            return TRUE;
        default:
            return FALSE;
    }
}

// A .res image holding one RT_DIALOG entry.
std::vector<std::uint8_t> ResImage(WORD id, const std::vector<DWORD>& dialog) {
    // The template is held as DWORDs, so its length is scaled to bytes for the image. The 5 passed
    // below is the RT_DIALOG type.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(dialog.data());
    return testing::ResImage(5, id, {bytes, dialog.size() * sizeof(DWORD)});
}

class DialogProcedureTest : public testing::WindowTest {};

TEST_F(DialogProcedureTest, ResultsComeFromMsgResultOrDirectlyForColours) {
    TheBrush() = CreateSolidBrush(RGB(0, 128, 0));
    // Templates must start on a DWORD boundary, which a vector of DWORD provides.
    std::vector<DWORD> bytes = WriteDialogTemplate(SmallDialog());
    HWND dialog = CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()), nullptr,
                                             ConventionProc, 99);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetWindowLongPtrA(dialog, DWLP_USER), 99);
    EXPECT_EQ(SendMessageA(dialog, kAsk, 0, 0), 4242);
    // The focus and pixel checks below need the dialog on screen and its pending messages
    // processed.
    ShowWindow(dialog, SW_SHOW);
    Drain();
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 1001);  // the procedure's choice stands
    // The background is erased with the brush WM_CTLCOLORDLG returned.
    const gdi::Surface* surface = TopLevelSurface(dialog);
    POINT corner{};
    ASSERT_TRUE(ClientOriginOnSurface(dialog, &corner));
    RECT client{};
    GetClientRect(dialog, &client);
    // The sample lies two pixels in from the bottom right client corner, clear of the three
    // controls. Green 128 is 0x80 in the middle byte, hence 0x00008000.
    EXPECT_EQ(surface->pixel(corner.x + client.right - 2, corner.y + client.bottom - 2), 0x00008000u);
    DestroyWindow(dialog);
    // The brush goes only after the dialog that paints with it has been destroyed.
    DeleteObject(TheBrush());
}

TEST_F(DialogProcedureTest, TheDialogDeletesOnlyTheFontItMade) {
    std::vector<DWORD> bytes = WriteDialogTemplate(SmallDialog());
    HWND dialog =
        CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()), nullptr, ConventionProc, 0);
    ASSERT_NE(dialog, nullptr);
    // This font was created from the template's font entry, and the edit is expected to share the
    // same handle.
    auto made = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog, 1000, WM_GETFONT, 0, 0)), made);
    HFONT mine = CreateFontA(-20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    // Replacing the font must neither pass ownership of the new one to the dialog nor make it
    // forget the one it created.
    SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(mine), FALSE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)), mine);
    DestroyWindow(dialog);
    // GetObjectType gives 0 for a handle that no longer names an object, so the two checks show
    // which font outlived the dialog.
    EXPECT_EQ(GetObjectType(mine), static_cast<DWORD>(OBJ_FONT));
    EXPECT_EQ(GetObjectType(made), 0u);
    DeleteObject(mine);
}

TEST_F(DialogProcedureTest, DialogBoxParamReadsTheResource) {
    // Static storage keeps the image bytes valid after the test body returns.
    static const std::vector<std::uint8_t> res = ResImage(kResourceId, WriteDialogTemplate(SmallDialog()));
    kernel::RegisterResourceModule(kernel::ProgramModule(), res);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND owner = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 300);
    Drain();
    // DialogBoxParamA does not return until the dialog ends, so the OK click has to come from
    // inside its message loop. The handler is therefore installed before the call; it posts IDOK
    // to the active window, and ConventionProc turns that into 11.
    SetIdleHandler([] {
        if (HWND active = GetActiveWindow()) {
            PostMessageA(active, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }
    });
    EXPECT_EQ(DialogBoxParamA(instance, MAKEINTRESOURCEA(kResourceId), owner, ConventionProc, 0), 11);
    // Removed before the modeless dialog is made, so that no further OK clicks are posted.
    SetIdleHandler(nullptr);
    HWND modeless = CreateDialogParamA(instance, MAKEINTRESOURCEA(kResourceId), owner, ConventionProc, 0);
    ASSERT_NE(modeless, nullptr);
    char title[32] = {};
    GetWindowTextA(modeless, title, sizeof title);
    EXPECT_STREQ(title, "Procedure");
    EXPECT_EQ(GetWindow(modeless, GW_OWNER), owner);
    DestroyWindow(modeless);
    // Id 4101 has no entry in the image: the modeless call reports this as null, the modal one as
    // -1.
    EXPECT_EQ(CreateDialogParamA(instance, MAKEINTRESOURCEA(kResourceId + 1), owner, ConventionProc, 0), nullptr);
    EXPECT_EQ(DialogBoxParamA(instance, MAKEINTRESOURCEA(kResourceId + 1), owner, ConventionProc, 0), -1);
}

}  // namespace
}  // namespace gdisuite::user
