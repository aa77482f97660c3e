/* A plain Win32 program in C with the wide entry point: W calls, L"..."
   literals, wchar_t buffers and swprintf. Its caption shows the command line
   and the show command it was given; its client area is navy with a gold
   40 x 20 block at (30, 10). */
#include <windows.h>

#include <wchar.h>

static const COLORREF kBackground = RGB(0x00, 0x00, 0x80);
static const COLORREF kBlock = RGB(0xFF, 0xC0, 0x00);

static void Fill(HDC dc, const RECT* rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, rect, brush);
    DeleteObject(brush);
}

static LRESULT CALLBACK WideWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT client;
            RECT block = {30, 10, 70, 30};
            GetClientRect(hwnd, &client);
            Fill(dc, &client, kBackground);
            Fill(dc, &block, kBlock);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
            TextOutW(dc, 30, 60, L"caf\u00e9 \u00fc", (int)wcslen(L"caf\u00e9 \u00fc"));
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR cmdLine, int show) {
    WNDCLASSEXW wc;
    WCHAR caption[256];
    HWND hwnd;
    MSG msg;
    (void)previous;
    swprintf(caption, sizeof caption / sizeof caption[0], L"Wide caf\u00e9 [%ls] %d", cmdLine, show);

    ZeroMemory(&wc, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WideWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    wc.lpszClassName = L"WideSample";
    if (!RegisterClassExW(&wc)) return 1;
    hwnd = CreateWindowExW(0, L"WideSample", caption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, NULL, NULL, instance, NULL);
    if (!hwnd) return 1;
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
    while (GetMessageW(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return (int)msg.wParam;
}
