// The clipboard: CF_TEXT over the driver's clipboard text, data in global memory blocks.
#include <windows.h>

#include <cstring>
#include <string>

#include "user/platform_hooks.h"

namespace {

struct ClipboardState {
    bool open = false;
    HWND owner = nullptr;
    HGLOBAL given = nullptr;   // the block SetClipboardData took over
    HGLOBAL handed = nullptr;  // the block GetClipboardData made
    std::string fallback;      // the text when no driver runs
};

ClipboardState& Clipboard() {
    static ClipboardState state;
    return state;
}

void FreeBlock(HGLOBAL& block) {
    if (block) {
        GlobalFree(block);
        block = nullptr;
    }
}

std::string CurrentText() {
    if (auto* driver = gdisuite::user::CurrentDriver()) {
        return driver->clipboard_text();
    }
    return Clipboard().fallback;
}

void StoreText(const std::string& text) {
    if (auto* driver = gdisuite::user::CurrentDriver()) {
        driver->set_clipboard_text(text);
    } else {
        Clipboard().fallback = text;
    }
}

bool RequireOpen() {
    if (!Clipboard().open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return false;
    }
    return true;
}

}  // namespace

BOOL WINAPI OpenClipboard(HWND owner) {
    ClipboardState& c = Clipboard();
    if (c.open) {
        return FALSE;
    }
    c.open = true;
    c.owner = owner;
    return TRUE;
}

BOOL WINAPI CloseClipboard(void) {
    if (!RequireOpen()) {
        return FALSE;
    }
    Clipboard().open = false;
    return TRUE;
}

BOOL WINAPI EmptyClipboard(void) {
    if (!RequireOpen()) {
        return FALSE;
    }
    ClipboardState& c = Clipboard();
    FreeBlock(c.given);
    FreeBlock(c.handed);
    StoreText("");
    return TRUE;
}

HANDLE WINAPI SetClipboardData(UINT format, HANDLE data) {
    if (!RequireOpen() || format != CF_TEXT || !data) {
        return nullptr;
    }
    const char* text = static_cast<const char*>(GlobalLock(data));
    if (!text) {
        return nullptr;
    }
    std::size_t size = GlobalSize(data);
    StoreText(std::string(text, strnlen(text, size)));
    GlobalUnlock(data);
    ClipboardState& c = Clipboard();
    if (c.given != data) {
        FreeBlock(c.given);
        c.given = data;
    }
    return data;
}

HANDLE WINAPI GetClipboardData(UINT format) {
    if (!RequireOpen() || format != CF_TEXT) {
        return nullptr;
    }
    std::string text = CurrentText();
    if (text.empty()) {
        return nullptr;
    }
    ClipboardState& c = Clipboard();
    FreeBlock(c.handed);
    c.handed = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!c.handed) {
        return nullptr;
    }
    if (char* p = static_cast<char*>(GlobalLock(c.handed))) {
        std::memcpy(p, text.c_str(), text.size() + 1);
        GlobalUnlock(c.handed);
    }
    return c.handed;
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
    return (format == CF_TEXT && !CurrentText().empty()) ? TRUE : FALSE;
}
