// A plain Win32-style program on the installed platform alone: its own main,
// one window class, one window whose client area is a dark green with a pale
// 20 x 15 block at (50, 30).
#include <windows.h>

#include "user/startup.h"

namespace {

// Starts the platform, registers a class, shows one window and pumps messages until WM_QUIT, whose
// code goes through FinishPlatform to become the exit code. Painting happens only in
// SampleWindowProc, which covers the client area first and then lays the block over it.
// StartPlatform must come before the window calls, and its result decides whether they run at all.
constexpr COLORREF kBackground = RGB(0x10, 0x50, 0x30);
constexpr COLORREF kBlock = RGB(0xE0, 0xF0, 0xD0);

// The brush lives for one fill only. FillRect leaves out the right and bottom edges, so {50, 30,
// 70, 45} paints 20 by 15 pixels.
void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

LRESULT CALLBACK SampleWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT client;
            GetClientRect(hwnd, &client);
            Fill(dc, client, kBackground);
            Fill(dc, RECT{50, 30, 70, 45}, kBlock);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int early = gdisuite::user::StartPlatform(argc, argv);
    // Only -1 means carry on; another value is already the exit code.
    if (early != -1) return early;

    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = SampleWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "PlatformSample";
    if (!RegisterClassA(&windowClass)) return 1;

    HWND window = CreateWindowExA(0, "PlatformSample", "Platform Sample", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    // Sends the pending WM_PAINT straight to the window procedure, before the loop starts.
    UpdateWindow(window);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return gdisuite::user::FinishPlatform(static_cast<int>(msg.wParam));
}
