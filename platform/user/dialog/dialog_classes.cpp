// The classes of the dialog manager: "#32770" and the standard controls.
#include <windows.h>

#include "user/controls/control_procs.h"
#include "user/window/system_classes.h"

namespace gdisuite::user {
namespace {

// CS_GLOBALCLASS is added to every class here, so that modules other than the registering one can
// create windows of it by name.
void Register(const char* name, WNDPROC proc, UINT style, int extraBytes, LPCSTR cursor) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = extraBytes;
    wc.hCursor = LoadCursorA(nullptr, cursor);
    wc.lpszClassName = name;
    RegisterSystemClass(wc);
}

}  // namespace

// This has to run before the first dialog or control is created, because window creation looks
// these classes up by name.
void RegisterDialogClasses() {
    // DLGWINDOWEXTRA reserves the per-window bytes behind DWLP_MSGRESULT and DWLP_DLGPROC. Without
    // them the dialog code would have nowhere to store its result or procedure.
    Register("#32770", DefDlgProcA, CS_SAVEBITS | CS_DBLCLKS, DLGWINDOWEXTRA, IDC_ARROW);
    Register("Button", ButtonWindowProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, 0, IDC_ARROW);
    Register("Edit", EditWindowProc, CS_DBLCLKS | CS_PARENTDC, 0, IDC_IBEAM);
    Register("Static", StaticWindowProc, CS_PARENTDC, 0, IDC_ARROW);
    Register("ListBox", ListBoxWindowProc, CS_DBLCLKS | CS_PARENTDC, 0, IDC_ARROW);
    Register("ComboBox", ComboBoxWindowProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, 0, IDC_ARROW);
    Register("ComboLBox", ComboListWindowProc, CS_DBLCLKS | CS_SAVEBITS, 0, IDC_ARROW);
    Register("ScrollBar", ScrollBarWindowProc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, 0, IDC_ARROW);
}

}  // namespace gdisuite::user
