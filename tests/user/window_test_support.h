// What the window manager's tests share: a headless display, a class whose
// procedure records every message, and clean-up between tests.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "display/headless/headless_driver.h"
#include "user/platform_hooks.h"

namespace gdisuite::user::testing {

struct LoggedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

inline std::vector<LoggedMessage>& MessageLog() {
    static std::vector<LoggedMessage> log;
    return log;
}

// Per-message overrides for the recording procedure; return true when handled.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;
inline Handler& MessageHandler() {
    static Handler handler;
    return handler;
}

inline LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MessageLog().push_back(LoggedMessage{hwnd, msg, wParam, lParam});
    LRESULT result = 0;
    if (MessageHandler() && MessageHandler()(hwnd, msg, wParam, lParam, result)) {
        return result;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Registers (once) a recording class with the given style and background.
inline const char* RecordingClass(const char* name, UINT style, HBRUSH background) {
    WNDCLASSA existing;
    if (!GetClassInfoA(nullptr, name, &existing)) {
        WNDCLASSA wc{};
        wc.style = style;
        wc.lpfnWndProc = RecordingProc;
        wc.cbWndExtra = 32;
        wc.hbrBackground = background;
        wc.lpszClassName = name;
        EXPECT_NE(RegisterClassA(&wc), 0);
    }
    return name;
}

// Registers (once) a class of the W form: its windows take W messages.
inline LPCWSTR WideClass(LPCWSTR name, WNDPROC proc) {
    WNDCLASSW existing;
    if (!GetClassInfoW(nullptr, name, &existing)) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = proc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = name;
        EXPECT_NE(RegisterClassW(&wc), 0);
    }
    return name;
}

inline const char* PlainClass() {
    return RecordingClass("UserTestPlain", 0, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
}
inline const char* ViewClass() {
    return RecordingClass("UserTestView", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                          reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
}

// The system font's metrics and the width of a text in it: what a control
// draws with when no WM_SETFONT chose another font.
inline TEXTMETRICA SystemFontMetrics() {
    HDC hdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(hdc, &metrics);
    SelectObject(hdc, old);
    DeleteDC(hdc);
    return metrics;
}

inline int SystemTextWidth(const std::string& text) {
    HDC hdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    SIZE size{};
    GetTextExtentPoint32A(hdc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(hdc, old);
    DeleteDC(hdc);
    return size.cx;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto driver = std::make_unique<display::HeadlessDriver>();
        m_driver = driver.get();
        SetDriver(std::move(driver));
        MessageLog().clear();
        MessageHandler() = nullptr;
    }

    void TearDown() override {
        MessageHandler() = nullptr;
        SetIdleHandler(nullptr);
        std::vector<HWND> tops;
        EnumWindows(
            [](HWND hwnd, LPARAM param) {
                reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&tops));
        for (HWND hwnd : tops) {
            DestroyWindow(hwnd);
        }
        Drain();
        MessageLog().clear();
    }

    // Takes and dispatches every message that is waiting, paints included.
    void Drain() {
        MSG msg;
        for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (msg.message == WM_QUIT) {
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    // As Drain, through the dialog keyboard interface of `dialog` as a modeless dialog's loop does.
    void DrainDialog(HWND dialog) {
        MSG msg;
        for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (msg.message != WM_QUIT && !IsDialogMessageA(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    }

    // The windows that get WM_PAINT now, in order (each painted as it comes).
    std::vector<HWND> PaintsWaiting() {
        std::vector<HWND> order;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
            order.push_back(msg.hwnd);
            DispatchMessageA(&msg);
        }
        return order;
    }

    // The messages of one window, in order, from the log.
    static std::vector<UINT> MessagesOf(HWND hwnd) {
        std::vector<UINT> result;
        for (const LoggedMessage& m : MessageLog()) {
            if (m.hwnd == hwnd) {
                result.push_back(m.message);
            }
        }
        return result;
    }

    static std::vector<UINT> OnlyThese(const std::vector<UINT>& messages, std::initializer_list<UINT> wanted) {
        std::vector<UINT> result;
        for (UINT m : messages) {
            if (std::find(wanted.begin(), wanted.end(), m) != wanted.end()) {
                result.push_back(m);
            }
        }
        return result;
    }

    HWND CreateTopLevel(DWORD style, int width, int height, HMENU menu = nullptr, const char* cls = nullptr,
                        HWND owner = nullptr) {
        return CreateWindowExA(0, cls ? cls : PlainClass(), "Test", style, 100, 50, width, height, owner, menu, nullptr,
                               nullptr);
    }

    HWND CreateChild(HWND parent, DWORD style, DWORD exStyle, RECT r, int id = 1, const char* cls = nullptr) {
        return CreateWindowExA(exStyle, cls ? cls : PlainClass(), "", WS_CHILD | style, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr,
                               nullptr);
    }

    // A mouse event on a top-level window, at surface coordinates.
    void Mouse(HWND top, display::Event::Kind kind, POINT surface,
               display::MouseButton button = display::MouseButton::Left) {
        display::Event e;
        e.kind = kind;
        e.window = NativeWindowOf(top);
        e.x = surface.x;
        e.y = surface.y;
        e.button = button;
        e.time_ms = m_driver->now_ms();
        m_driver->inject(e);
    }

    // A key going down or up on a top-level window.
    void KeyEvent(HWND top, display::Event::Kind kind, unsigned vk) {
        display::Event e;
        e.kind = kind;
        e.window = NativeWindowOf(top);
        e.vk = vk;
        e.time_ms = m_driver->now_ms();
        m_driver->inject(e);
    }

    // A key going down and up on a top-level window.
    void Press(HWND top, unsigned vk) {
        KeyEvent(top, display::Event::Kind::KeyDown, vk);
        KeyEvent(top, display::Event::Kind::KeyUp, vk);
    }

    // A key pressed on `top` as a keyboard does: the modifiers (display::ModShift
    // etc.) go down first and up last; `pump` runs after each event.
    void KeyChord(HWND top, unsigned vk, unsigned modifiers, const std::function<void()>& pump) {
        const std::pair<unsigned, unsigned> modifierKeys[] = {
            {display::ModShift, VK_SHIFT}, {display::ModCtrl, VK_CONTROL}, {display::ModAlt, VK_MENU}};
        auto send = [&](unsigned key, display::Event::Kind kind, unsigned mods) {
            display::Event e;
            e.kind = kind;
            e.window = NativeWindowOf(top);
            e.vk = key;
            e.modifiers = mods;
            m_driver->inject(e);
            pump();
        };
        for (auto [bit, key] : modifierKeys) {
            if (modifiers & bit) send(key, display::Event::Kind::KeyDown, modifiers);
        }
        send(vk, display::Event::Kind::KeyDown, modifiers);
        send(vk, display::Event::Kind::KeyUp, modifiers);
        for (auto [bit, key] : modifierKeys) {
            if (modifiers & bit) send(key, display::Event::Kind::KeyUp, 0);
        }
    }

    // A point of a window's client area as surface coordinates of its top-level window.
    static POINT OnSurface(HWND hwnd, POINT client) {
        POINT origin{};
        EXPECT_TRUE(ClientOriginOnSurface(hwnd, &origin));
        return POINT{origin.x + client.x, origin.y + client.y};
    }

    // A 32-bit bitmap of one colour (0x00RRGGBB); the caller deletes it.
    static HBITMAP SolidBitmap(int width, int height, std::uint32_t pixel) {
        std::vector<std::uint32_t> bits(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pixel);
        return CreateBitmap(width, height, 1, 32, bits.data());
    }

    // The smallest rectangle, in the client coordinates of `hwnd`, holding every pixel of
    // `color` inside `within` (client coordinates too); empty when there is none.
    static RECT InkBox(HWND hwnd, COLORREF color, RECT within) {
        HWND top = GetAncestor(hwnd, GA_ROOT);
        const gdi::Surface* surface = TopLevelSurface(top);
        RECT box{};
        if (!surface) {
            return box;
        }
        std::uint32_t wanted = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
        POINT origin = OnSurface(hwnd, POINT{0, 0});
        bool found = false;
        for (int y = within.top; y < within.bottom; ++y) {
            for (int x = within.left; x < within.right; ++x) {
                if ((surface->pixel(origin.x + x, origin.y + y) & 0xFFFFFFu) != wanted) {
                    continue;
                }
                if (!found) {
                    box = {x, y, x + 1, y + 1};
                    found = true;
                }
                box.left = std::min<LONG>(box.left, x);
                box.right = std::max<LONG>(box.right, x + 1);
                box.top = std::min<LONG>(box.top, y);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
        return box;
    }

    display::HeadlessDriver* m_driver = nullptr;
};

}  // namespace gdisuite::user::testing
