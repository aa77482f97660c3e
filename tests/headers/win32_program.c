/* An ordinary Win32 program's use of <windows.h>, compiled as C and as C++
   with UNICODE and without: TCHAR text, the A/W choice, wide C functions. */
#include <windows.h>
#include <tchar.h>

#include <stdio.h>
#include <wchar.h>

/* Registers a window class, shows one window and a message box, creates or opens a registry key,
   then pumps messages until WM_QUIT, whose code is printed and returned. DispatchMessage hands
   window messages to WindowProc, which paints between BeginPaint and EndPaint and ends the loop by
   posting WM_QUIT on destruction. Generic names such as DrawText follow UNICODE, while names
   ending in W or A stay fixed, so either build uses both kinds. */
static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT rect;
            TCHAR text[64];
            GetClientRect(hwnd, &rect);
            lstrcpy(text, TEXT("Hello"));
            if (_tcslen(text) != 5) return 1;
            lstrcat(text, _T(", world"));
            /* The length -1 makes DrawText stop at the terminator, and DT_VCENTER works only
               together with DT_SINGLELINE. */
            DrawText(dc, text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            TextOutW(dc, 0, 0, L"wide", 4);
            TextOutA(dc, 0, 20, "narrow", 6);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR cmdLine, int show) {
    WNDCLASSEX wc;
    HWND hwnd;
    MSG msg;
    WCHAR caption[80];
    PCWSTR name = L"Check";
    LPTSTR cursor = IDC_ARROW;
    LOGFONT font;
    TEXTMETRIC metrics;
    WIN32_FIND_DATA found;
    HKEY key;
    (void)previous;
    (void)font;
    (void)metrics;
    (void)found;
    /* The limit counts wide characters, here 80, not bytes. A command line of "ab" gives the
       caption "Check 2 ab". */
    swprintf(caption, sizeof caption / sizeof caption[0], L"%ls %d %ls", name, (int)wcslen(cmdLine), cmdLine);
    ZeroMemory(&wc, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(NULL, cursor);
    /* A system colour goes in as its index plus one, so that index 0 differs from a null brush. */
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = TEXT("CheckClass");
    if (!RegisterClassEx(&wc)) return 1;
    hwnd = CreateWindowExW(0, L"CheckClass", caption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 320, 200,
                           NULL, NULL, instance, NULL);
    ShowWindow(hwnd, show);
    MessageBox(hwnd, TEXT("Text"), TEXT("Caption"), MB_OK | MB_ICONINFORMATION);
    if (RegCreateKeyEx(HKEY_CURRENT_USER, TEXT("Software\\Check"), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL) ==
        ERROR_SUCCESS)
        RegCloseKey(key);
    while (GetMessage(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    printf("%d\n", (int)msg.wParam);
    return (int)msg.wParam;
}
