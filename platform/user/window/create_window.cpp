// CreateWindowExA: the platform's creation order of messages.
#include <windows.h>

#include <algorithm>

#include "user/input/focus.h"
#include "user/window/native_window.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/system_classes.h"
#include "user/window/window_icon.h"
#include "user/window/window_pos.h"
#include "user/window/window_table.h"
#include "user/window/window_tree.h"

namespace gdisuite::user {
namespace {

// Where the next top-level window with a default position goes: cascading from (32, 32) by 24.
POINT NextCascadePosition() {
    // The step outlives each call, so windows keep cascading through the whole process. On a 1024
    // by 768 screen the last offset is 656 (step 26); step 27 gives 680, and 680 + 100 is past
    // 768, so the cascade starts again at 32.
    static int step = 0;
    RECT screen = Desktop().windowRect;
    int offset = 32 + 24 * step;
    if (offset + 100 > screen.right || offset + 100 > screen.bottom) {
        step = 0;
        offset = 32;
    }
    ++step;
    return POINT{offset, offset};
}

struct Placement {
    int x, y, width, height;
};

// Turns CW_USEDEFAULT into real numbers. A default x decides y as well, and a default width
// decides height, so the second value of the pair is ignored then. Child and popup windows get 0
// instead of a cascade place or a screen share.
Placement ResolveDefaults(DWORD style, int x, int y, int width, int height) {
    bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    RECT screen = Desktop().windowRect;
    if (x == CW_USEDEFAULT) {
        if (overlapped) {
            POINT p = NextCascadePosition();
            x = p.x;
            y = p.y;
        } else {
            x = y = 0;
        }
    }
    if (width == CW_USEDEFAULT) {
        if (overlapped) {
            width = screen.right * 3 / 4;
            height = screen.bottom * 3 / 4;
        } else {
            width = height = 0;
        }
    }
    // Bounds every value to 2^24, so that adding position and size for the window rectangle cannot
    // overflow an int. A negative size becomes 0.
    constexpr int kFar = 1 << 24;
    return Placement{std::clamp(x, -kFar, kFar), std::clamp(y, -kFar, kFar), std::clamp(width, 0, kFar),
                     std::clamp(height, 0, kFar)};
}

// Sends the top-level window's WM_GETMINMAXINFO and keeps the size inside its limits.
void ApplyMinMax(Window& w, Placement& p) {
    int frame = FrameThickness(w.style, EffectiveExStyle(w));
    RECT screen = Desktop().windowRect;
    MINMAXINFO info{};
    // The proposed maximized window hangs over the screen by its frame on each side: with a 1024
    // wide screen and a frame of 4 it is 1032 wide and starts at -4.
    info.ptMaxSize = POINT{screen.right + 2 * frame, screen.bottom + 2 * frame};
    info.ptMaxPosition = POINT{-frame, -frame};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    // The window procedure may rewrite the limits or even destroy the window, so w is not touched
    // after this send. Of the answer, only the maximum tracking size is applied.
    SendMessageA(w.handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    p.width = std::min<int>(p.width, info.ptMaxTrackSize.x);
    p.height = std::min<int>(p.height, info.ptMaxTrackSize.y);
}

// Every top-level window stays inside the maximum tracking size: its surface must be allocatable.
void LimitTopLevelSize(Placement& p) {
    // Runs after ApplyMinMax because a handler may have raised the limits there, and it also
    // covers the popups that ApplyMinMax is not called for.
    p.width = std::min(p.width, GetSystemMetrics(SM_CXMAXTRACK));
    p.height = std::min(p.height, GetSystemMetrics(SM_CYMAXTRACK));
}

// Fails creation after WM_NCCREATE or WM_CREATE said no.
HWND Abandon(HWND hwnd) {
    // The window is already linked and counted in its class, so it takes the full destruction path
    // to undo that.
    DestroyWindow(hwnd);
    return nullptr;
}

// Takes the style as the caller asked for it, since the window's own style has lost these bits by
// now. WS_MAXIMIZE wins when both state bits are set.
void ShowAtCreation(HWND hwnd, DWORD style) {
    int cmd = SW_SHOW;
    if (style & WS_MAXIMIZE) {
        cmd = SW_SHOWMAXIMIZED;
    } else if (style & WS_MINIMIZE) {
        cmd = SW_SHOWMINIMIZED;
    }
    ShowWindow(hwnd, cmd);
}

}  // namespace

}  // namespace gdisuite::user

using namespace gdisuite::user;

// Each message sent below can run application code that destroys the window. The handle is
// therefore looked up again before the object is next used, and creation returns null once it is
// gone.
HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    EnsureSystemClasses();
    auto windowClass = FindWindowClass(className);
    if (!windowClass) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    Window* parentWindow = nullptr;
    if (parent && !(parentWindow = FindWindowObject(parent))) {
        return nullptr;
    }
    if ((style & WS_CHILD) && !parentWindow) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    bool child = (style & WS_CHILD) != 0;
    if (!child && !(style & WS_POPUP)) {
        style |= WS_CAPTION | WS_CLIPSIBLINGS;
    }
    // Keeps the visible, maximize and minimize bits for CREATESTRUCTA and for the final show; the
    // window itself starts without them.
    const DWORD requested = style;
    Placement place = ResolveDefaults(style, x, y, width, height);

    Window& w = NewWindowObject();
    HWND hwnd = w.handle;
    w.windowClass = windowClass;
    // Release takes this count back; UnregisterClassA refuses a class while it is above zero.
    ++windowClass->windowCount;
    w.proc = windowClass->info.lpfnWndProc;
    w.wide = windowClass->wide;
    // Starts hidden and in the normal state. ShowWindow sets the state bits at the end, and it
    // sends WM_SHOWWINDOW only to a window that was not visible before.
    w.style = style & ~static_cast<DWORD>(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    w.exStyle = exStyle;
    w.instance = instance;
    w.extra.assign(static_cast<std::size_t>(windowClass->info.cbWndExtra), 0);
    w.bigIcon = windowClass->info.hIcon;
    w.smallIcon = windowClass->info.hIconSm;
    w.defaultPosition = !child && !(style & WS_POPUP) && x == CW_USEDEFAULT;
    if (child) {
        // For a child the menu argument carries the control's id, not a menu handle.
        w.id = reinterpret_cast<UINT_PTR>(menu);
        LinkWindow(*parentWindow, w, false);
    } else {
        w.menu = menu;
        if (parentWindow) {
            Window* ownerRoot = RootOf(*parentWindow);
            w.owner = ownerRoot ? ownerRoot->handle : nullptr;
        }
        LinkWindow(Desktop(), w, true);
    }
    // Needs LinkWindow first, as w.parent is read here. The origin is copied, so it stays usable
    // whatever later handlers do to the parent.
    Window& container = *PeekWindowObject(w.parent);
    POINT origin{container.clientRect.left, container.clientRect.top};
    if (!child && (!(style & WS_POPUP) || (style & WS_THICKFRAME))) {
        ApplyMinMax(w, place);
    }
    if (!child) {
        LimitTopLevelSize(place);
    }
    Window* self = PeekWindowObject(hwnd);
    if (!self) {
        return nullptr;
    }
    // Stored rectangles are in screen coordinates. With a parent client area at (100, 50), a child
    // at (10, 20) sized 80 by 25 gets (110, 70, 190, 95).
    self->windowRect = RECT{origin.x + place.x, origin.y + place.y, origin.x + place.x + place.width,
                            origin.y + place.y + place.height};
    self->clientRect = self->windowRect;
    self->normalRect = self->windowRect;

    CREATESTRUCTA cs{param,      instance,     menu,
                     parent,     place.height, place.width,
                     place.y,    place.x,      static_cast<LONG>(requested),
                     windowName, className,    exStyle};
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        return Abandon(hwnd);
    }
    if (!(self = PeekWindowObject(hwnd))) {
        return nullptr;
    }
    // WM_NCCALCSIZE works in the parent's client coordinates, so the rectangle is moved there and
    // back. Until then the client rectangle equals the window rectangle.
    RECT calc = self->windowRect;
    OffsetRect(&calc, -origin.x, -origin.y);
    SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&calc));
    if (!(self = PeekWindowObject(hwnd))) {
        return nullptr;
    }
    OffsetRect(&calc, origin.x, origin.y);
    // A handler, or a very small window, can leave the edges crossed; the client area is then
    // empty rather than negative.
    calc.right = std::max(calc.right, calc.left);
    calc.bottom = std::max(calc.bottom, calc.top);
    self->clientRect = calc;
    // Comes after the client rectangle is known, because default placement moves all the
    // rectangles together, and before WM_CREATE, so that its handler finds a surface.
    if (IsTopLevel(*self)) {
        AttachNativeWindow(*self);
        ShowWindowIcon(*self);
    }
    // Only -1 refuses here, whereas WM_NCCREATE refuses with 0.
    if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        return Abandon(hwnd);
    }
    if (!PeekWindowObject(hwnd)) {
        return nullptr;
    }
    SendMessageA(hwnd, WM_SIZE, SizeType(hwnd), ClientSizeParam(hwnd));
    SendMessageA(hwnd, WM_MOVE, 0, ClientPosParam(hwnd));
    self = PeekWindowObject(hwnd);
    if (!self) {
        return nullptr;
    }
    // The low word is the event and the high word the id cut to 16 bits: id 1001 gives 0x03E90001.
    if (child && !(exStyle & WS_EX_NOPARENTNOTIFY)) {
        SendMessageA(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, static_cast<WORD>(self->id)),
                     reinterpret_cast<LPARAM>(hwnd));
        if (!PeekWindowObject(hwnd)) {
            return nullptr;
        }
    }
    if (requested & WS_VISIBLE) {
        ShowAtCreation(hwnd, requested);
    }
    return PeekWindowObject(hwnd) ? hwnd : nullptr;
}
