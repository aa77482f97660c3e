// InitCommonControlsEx: registers the common control classes a program asks
// for. Of them the platform has the track bar (ICC_BAR_CLASSES) and the tab
// control (ICC_TAB_CLASSES); a class it lacks is not registered, so creating
// one fails with ERROR_CANNOT_FIND_WND_CLASS.
#include <commctrl.h>

#include "user/controls/control_procs.h"
#include "user/window/system_classes.h"

namespace gdisuite::user {
namespace {

constexpr DWORD kKnownClasses = 0xFFFF;  // ICC_LISTVIEW_CLASSES .. ICC_LINK_CLASS

void Register(const char* name, WNDPROC proc) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterSystemClass(wc);
}

}  // namespace
}  // namespace gdisuite::user

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    if (!init || init->dwSize != sizeof(INITCOMMONCONTROLSEX) || (init->dwICC & ~gdisuite::user::kKnownClasses)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (init->dwICC & ICC_BAR_CLASSES) {
        gdisuite::user::Register(TRACKBAR_CLASSA, gdisuite::user::TrackBarWindowProc);
    }
    if (init->dwICC & ICC_TAB_CLASSES) {
        gdisuite::user::Register(WC_TABCONTROLA, gdisuite::user::TabControlWindowProc);
    }
    return TRUE;
}

void WINAPI InitCommonControls(void) {
    const INITCOMMONCONTROLSEX all{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&all);
}
