/* A wide-character Win32 program in C as a tutorial writes it: its title from
   a string resource (LoadStringW with a size of 0), an edit control subclassed
   with SetWindowLongPtrW and CallWindowProcW that counts the characters typed
   into it, and a modal dialog of DialogBoxParamW whose procedure reads its edit
   with GetDlgItemTextW. A menu made at run time with AppendMenuW holds Ask and
   Exit. The caption shows "TITLE|COUNT|ANSWER". */
#include <windows.h>

#include <wchar.h>

#define IDS_TITLE 1
#define IDD_NAME 100
#define IDC_NAME 101
#define IDM_ASK 200
#define IDM_EXIT 201

static WNDPROC g_editProc;
static int g_typed;
static WCHAR g_answer[64];
static LPCWSTR g_title;
static int g_titleLength;

static void ShowState(HWND hwnd) {
    WCHAR caption[160];
    swprintf(caption, sizeof caption / sizeof caption[0], L"%.*ls|%d|%ls", g_titleLength, g_title, g_typed, g_answer);
    SetWindowTextW(hwnd, caption);
}

static LRESULT CALLBACK CountingEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CHAR) {
        ++g_typed;
        ShowState(GetParent(hwnd));
    }
    return CallWindowProcW(g_editProc, hwnd, msg, wParam, lParam);
}

static INT_PTR CALLBACK NameDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (msg) {
        case WM_INITDIALOG:
            SetDlgItemTextW(dialog, IDC_NAME, L"");
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                GetDlgItemTextW(dialog, IDC_NAME, g_answer, (int)(sizeof g_answer / sizeof g_answer[0]));
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

static LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    static HWND edit;
    switch (msg) {
        case WM_CREATE:
            edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 200,
                                   24, hwnd, (HMENU)(INT_PTR)IDC_NAME, ((LPCREATESTRUCTW)lParam)->hInstance, NULL);
            g_editProc = (WNDPROC)SetWindowLongPtrW(edit, GWLP_WNDPROC, (LONG_PTR)CountingEditProc);
            return edit ? 0 : -1;
        case WM_SETFOCUS:
            SetFocus(edit);
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDM_ASK &&
                DialogBoxParamW(GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDD_NAME), hwnd, NameDialogProc, 0) == IDOK) {
                ShowState(hwnd);
            }
            if (LOWORD(wParam) == IDM_EXIT) DestroyWindow(hwnd);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR cmdLine, int show) {
    WNDCLASSW wc;
    HWND hwnd;
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    MSG msg;
    (void)previous;
    (void)cmdLine;
    /* A size of 0: the buffer takes a read-only pointer to the string itself. */
    g_titleLength = LoadStringW(instance, IDS_TITLE, (LPWSTR)&g_title, 0);
    if (g_titleLength <= 0) return 1;

    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = MainWindowProc;
    wc.hInstance = instance;
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"WideDialogSample";
    if (!RegisterClassW(&wc)) return 1;
    AppendMenuW(file, MF_STRING, IDM_ASK, L"&Ask\u2026");
    AppendMenuW(file, MF_SEPARATOR, 0, NULL);
    AppendMenuW(file, MF_STRING, IDM_EXIT, L"E&xit");
    AppendMenuW(bar, MF_POPUP, (UINT_PTR)file, L"&File");
    hwnd = CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 200, NULL,
                           bar, instance, NULL);
    if (!hwnd || !IsWindowUnicode(hwnd)) return 1;
    ShowState(hwnd);
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
    while (GetMessageW(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return (int)msg.wParam;
}
