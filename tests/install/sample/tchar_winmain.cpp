// A plain Win32 program in C++ with the classic entry point and TCHAR text.
// Its caption shows the command line and the show command it was given. The
// class's maroon brush erases the client area; a teal rectangle covers
// (5, 40) to (30, 75), its outline drawn by a pen of the same colour.
#include <windows.h>
#include <tchar.h>

namespace {

const COLORREF kBackground = RGB(0x80, 0x00, 0x00);
const COLORREF kBlock = RGB(0x00, 0x80, 0x80);
const TCHAR kClassName[] = _T("TcharSample");
const TCHAR kGreeting[] = _T("Hello from WinMain");

void PaintBlock(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HPEN pen = CreatePen(PS_SOLID, 1, kBlock);
    HBRUSH brush = CreateSolidBrush(kBlock);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    Rectangle(dc, 5, 40, 30, 75);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
    RECT text{100, 100, 400, 130};
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, kGreeting, static_cast<int>(_tcslen(kGreeting)), &text, DT_LEFT | DT_SINGLELINE);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK TcharWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT) {
        PaintBlock(hwnd);
        return 0;
    }
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show) {
    TCHAR caption[256];
    wsprintf(caption, _T("Tchar [%s] %d"), cmdLine, show);

    WNDCLASS wc{};
    wc.lpfnWndProc = TcharWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(kBackground);
    wc.lpszClassName = kClassName;
    if (!RegisterClass(&wc)) return 1;
    HWND hwnd = CreateWindow(kClassName, caption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!hwnd) return 1;
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
