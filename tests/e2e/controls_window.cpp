// A small Win32 program for the end-to-end tests of the standard controls on a
// real display: a track bar at (10, 10) 200 x 30 of the client area, ranged 0
// to 100 at 50, and a drop-down list combo box at (10, 60) 150 wide with five
// colours. It writes one line to standard output for each thing a test checks,
// with points in pixels of its X window (the surface inside the frame):
// "layout TX TY L T R B H" once shown (the thumb's centre, the combo box's
// rectangle, the height of an item), "track N TX TY" at each TB_ENDTRACK (the
// position and the thumb's centre), "combo N" at each CBN_SELCHANGE, "closeup 0"
// at CBN_CLOSEUP, "active 0|1" when the window loses or gains activation.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <initializer_list>

namespace {

constexpr int kTrackId = 10;
constexpr int kComboId = 11;
constexpr int kExitId = 100;

HWND g_track = nullptr;
HWND g_combo = nullptr;

void Report(const char* what, long value) {
    std::printf("%s %ld\n", what, value);
    std::fflush(stdout);
}

// A client point of `hwnd` in pixels of the main window's surface.
POINT OnSurface(HWND hwnd, POINT client) {
    HWND main = GetAncestor(hwnd, GA_ROOT);
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLong(main, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLong(main, GWL_EXSTYLE)));
    RECT window{};
    GetWindowRect(main, &window);
    ClientToScreen(hwnd, &client);
    return POINT{client.x - (window.left - frame.left), client.y - (window.top - frame.top)};
}

POINT ThumbCentre() {
    RECT thumb{};
    SendMessage(g_track, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return OnSurface(g_track, POINT{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2});
}

void ReportLayout() {
    const POINT thumb = ThumbCentre();
    RECT combo{};
    GetClientRect(g_combo, &combo);
    const POINT topLeft = OnSurface(g_combo, POINT{0, 0});
    const POINT bottomRight = OnSurface(g_combo, POINT{combo.right, combo.bottom});
    std::printf("layout %d %d %d %d %d %d %d\n", static_cast<int>(thumb.x), static_cast<int>(thumb.y),
                static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(bottomRight.x),
                static_cast<int>(bottomRight.y), static_cast<int>(SendMessage(g_combo, CB_GETITEMHEIGHT, 0, 0)));
    std::fflush(stdout);
}

void CreateControls(HWND hwnd) {
    HINSTANCE instance = GetModuleHandle(nullptr);
    g_track = CreateWindowEx(0, TRACKBAR_CLASS, TEXT(""), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 200, 30, hwnd,
                             reinterpret_cast<HMENU>(kTrackId), instance, nullptr);
    SendMessage(g_track, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
    SendMessage(g_track, TBM_SETPOS, TRUE, 50);
    HWND combo = g_combo = CreateWindowEx(0, TEXT("ComboBox"), TEXT(""),
                                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 10, 60,
                                          150, 200, hwnd, reinterpret_cast<HMENU>(kComboId), instance, nullptr);
    for (const TCHAR* name : {TEXT("Red"), TEXT("Green"), TEXT("Blue"), TEXT("Black"), TEXT("Yellow")}) {
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, kExitId, TEXT("E&xit"));
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), TEXT("&File"));
    SetMenu(hwnd, bar);
}

LRESULT CALLBACK ControlsWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            CreateControls(hwnd);
            return 0;
        case WM_HSCROLL:
            if (reinterpret_cast<HWND>(lParam) == g_track && LOWORD(wParam) == TB_ENDTRACK) {
                const POINT thumb = ThumbCentre();
                std::printf("track %d %d %d\n", static_cast<int>(SendMessage(g_track, TBM_GETPOS, 0, 0)),
                            static_cast<int>(thumb.x), static_cast<int>(thumb.y));
                std::fflush(stdout);
            }
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kExitId) {
                DestroyWindow(hwnd);
            } else if (LOWORD(wParam) == kComboId && HIWORD(wParam) == CBN_SELCHANGE) {
                Report("combo", static_cast<long>(SendMessage(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0)));
            } else if (LOWORD(wParam) == kComboId && HIWORD(wParam) == CBN_CLOSEUP) {
                Report("closeup", 0);
            }
            return 0;
        case WM_ACTIVATE:
            Report("active", LOWORD(wParam) != WA_INACTIVE ? 1 : 0);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    InitCommonControlsEx(&init);
    WNDCLASS wc{};
    wc.lpfnWndProc = ControlsWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = TEXT("ControlsWindow");
    if (!RegisterClass(&wc)) return 1;
    HWND hwnd = CreateWindow(wc.lpszClassName, TEXT("Controls"), WS_OVERLAPPEDWINDOW, 40, 40, 320, 260, nullptr,
                             nullptr, instance, nullptr);
    if (!hwnd) return 1;
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
    ReportLayout();
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
