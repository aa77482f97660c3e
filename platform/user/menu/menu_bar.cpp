// The menu bar as the window manager sees it: its height, its paint, hit
// testing, the tracking loop and the menu keys.
#include "user/menu/menu_bar.h"

#include <string>

#include "user/dialog/mnemonic.h"
#include "user/menu/menu_font.h"
#include "user/menu/menu_keys.h"
#include "user/menu/menu_layout.h"
#include "user/menu/menu_object.h"
#include "user/menu/menu_paint.h"
#include "user/menu/menu_tracker.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

struct FrameBar {
    Window* window = nullptr;
    Menu* menu = nullptr;
    RECT screen{};  // where the bar lies, screen coordinates
};

FrameBar BarOf(HWND frame) {
    FrameBar bar;
    bar.window = PeekWindowObject(frame);
    if (!bar.window || bar.window->IsChild()) {
        return {};
    }
    bar.menu = PeekMenuObject(bar.window->menu);
    if (bar.menu) {
        bar.screen = MenuBarRect(*bar.window);
    }
    return bar;
}

// The window manager asks for the bar's height on every geometry change: the
// last layout is kept and made again only when the width or a text changed.
BarLayout LayoutFor(const Menu& menu, int width) {
    struct Cached {
        int width = -1;
        std::string key;
        BarLayout layout;
    };
    static Cached cached;
    std::string key;
    for (const MenuItem& item : menu.items) {
        key += item.text;
        key += static_cast<char>('0' + ((item.type & (MF_MENUBREAK | MF_MENUBARBREAK)) ? 1 : 0));
        key += '\n';
    }
    if (cached.width != width || cached.key != key) {
        MenuTextContext text;
        cached.layout = LayoutMenuBar(menu, width, GetSystemMetrics(SM_CYMENU), text.measure());
        cached.width = width;
        cached.key = std::move(key);
    }
    return cached.layout;
}

// The frame waiting for an Alt release that selects its bar.
HWND& PendingAlt() {
    static HWND frame = nullptr;
    return frame;
}

void PostChoice(HWND frame, UINT command, bool systemMenu) {
    if (command != 0 && IsWindow(frame)) {
        PostMessageA(frame, systemMenu ? WM_SYSCOMMAND : WM_COMMAND, command, 0);
    }
}

// Alt+Space: the window's system menu at the top-left corner of its surface.
bool TrackSystemMenu(HWND frame) {
    Window* w = PeekWindowObject(frame);
    if (!w || w->IsChild() || !(w->style & WS_SYSMENU) || MenuTracker::Active()) {
        return false;
    }
    HMENU menu = GetSystemMenu(frame, FALSE);
    UINT chosen = 0;
    {
        MenuTracker tracker(frame, nullptr);
        tracker.OpenPopupAt(menu, POINT{0, 0}, TPM_LEFTALIGN);
        tracker.OnKeyForOpen();
        chosen = tracker.Run();
    }
    PostChoice(frame, chosen, true);
    return true;
}

}  // namespace

void ForgetPendingAltKey() {
    PendingAlt() = nullptr;
}

int MenuBarHeight(HWND frame) {
    Window* w = PeekWindowObject(frame);
    if (!w || w->IsChild()) {
        return 0;
    }
    Menu* menu = PeekMenuObject(w->menu);
    if (!menu) {
        return 0;
    }
    RECT surface = SurfaceRect(*w);
    return LayoutFor(*menu, surface.right - surface.left).height;
}

void PaintMenuBar(HWND frame, HDC windowSurfaceDC, const RECT& bar) {
    FrameBar fb = BarOf(frame);
    if (!fb.menu) {
        return;
    }
    BarLayout layout = LayoutFor(*fb.menu, bar.right - bar.left);
    MenuTracker* active = MenuTracker::Active();
    bool tracking = active && active->owner() == frame;
    PaintBar(windowSurfaceDC, *fb.menu, layout, bar, tracking ? active->barHot() : -1,
             tracking ? active->barMode() : BarHighlight::None);
}

int MenuBarHitTest(HWND frame, POINT screen) {
    FrameBar fb = BarOf(frame);
    if (!fb.menu || !PtInRect(&fb.screen, screen)) {
        return -1;
    }
    BarLayout layout = LayoutFor(*fb.menu, fb.screen.right - fb.screen.left);
    return ItemAt(layout.items, POINT{screen.x - fb.screen.left, screen.y - fb.screen.top});
}

void TrackMenuBar(HWND frame, int popupIndex, bool byKeyboard) {
    FrameBar fb = BarOf(frame);
    if (!fb.menu || MenuTracker::Active()) {
        return;
    }
    UINT chosen = 0;
    {
        MenuTracker tracker(frame, fb.window->menu);
        if (popupIndex >= 0) {
            tracker.SelectBarItem(popupIndex, true);
            if (byKeyboard) {
                // Opened from the keyboard: the first item is highlighted at once.
                tracker.OnKeyForOpen();
            }
        } else {
            tracker.SelectBarItem(0, false);
        }
        chosen = tracker.Run();
    }
    PostChoice(frame, chosen, false);
}

BOOL HandleMenuKey(HWND frame, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SYSCHAR && wParam == ' ') {
        PendingAlt() = nullptr;
        return TrackSystemMenu(frame) ? TRUE : FALSE;
    }
    FrameBar fb = BarOf(frame);
    if (!fb.menu) {
        return FALSE;
    }
    switch (msg) {
        case WM_SYSKEYDOWN:
            if (wParam == VK_MENU) {
                if (!(lParam & (LPARAM{1} << 30))) {
                    PendingAlt() = frame;  // first press, not a repeat
                }
                return TRUE;
            }
            PendingAlt() = nullptr;
            if (wParam == VK_F10) {
                TrackMenuBar(frame, -1, true);
                return TRUE;
            }
            return FALSE;
        case WM_SYSKEYUP:
            if (wParam == VK_MENU && PendingAlt() == frame) {
                PendingAlt() = nullptr;
                TrackMenuBar(frame, -1, true);
                return TRUE;
            }
            return FALSE;
        case WM_SYSCHAR: {
            PendingAlt() = nullptr;
            for (std::size_t i = 0; i < fb.menu->items.size(); ++i) {
                if (MatchesMnemonic(fb.menu->items[i].text, static_cast<unsigned>(wParam))) {
                    TrackMenuBar(frame, static_cast<int>(i), true);
                    return TRUE;
                }
            }
            return FALSE;
        }
        default:
            return FALSE;
    }
}

void RegisterMenuClasses() {
    // Popups are drawn on their owner's surface, so no window class is needed for them.
}

}  // namespace gdisuite::user
