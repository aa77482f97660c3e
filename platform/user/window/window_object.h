// What the window manager keeps for one window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/driver.h"
#include "gdi/surface.h"
#include "user/window/window_class.h"

namespace gdisuite::user {

enum class ShowState { Normal, Minimized, Maximized };

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC proc = nullptr;
    bool wide = false;             // proc takes the W form of messages with text
    std::string pendingCharBytes;  // the first UTF-8 bytes of a character sent to a W proc in the A form
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    HINSTANCE instance = nullptr;
    HWND parent = nullptr;  // the desktop for top-level windows
    HWND owner = nullptr;
    std::vector<HWND> children;  // z-order, topmost first
    UINT_PTR id = 0;             // control id of a child
    HMENU menu = nullptr;        // menu bar of a top-level window
    RECT windowRect{};           // screen coordinates
    RECT clientRect{};           // screen coordinates
    RECT normalRect{};           // window rect to restore from minimized or maximized
    ShowState showState = ShowState::Normal;
    bool defaultPosition = false;  // created at CW_USEDEFAULT: the desktop may place it
    LONG_PTR userData = 0;
    std::vector<BYTE> extra;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;

    // Painting state; the update region is in client coordinates (null when empty).
    HRGN update = nullptr;
    bool erasePending = false;
    bool frameInvalid = false;
    bool internalPaint = false;

    bool destroying = false;
    bool captionInverted = false;  // FlashWindow turned the caption's active look over

    // A top-level window's native window and its pixels.
    display::NativeWindowId native = 0;
    std::unique_ptr<gdi::Surface> surface;
    RECT dirty{};  // surface pixels changed since the last present

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool IsVisible() const { return (style & WS_VISIBLE) != 0; }
    bool IsEnabled() const { return (style & WS_DISABLED) == 0; }
};

}  // namespace gdisuite::user
