// The clipboard: CF_TEXT and CF_UNICODETEXT over the driver's clipboard text
// (UTF-8), data in global memory blocks. Either format reads what the other
// placed, converted, as the platform synthesizes one text format from another.
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "kernel/strings/ansi_code_page.h"
#include "user/platform_hooks.h"

namespace {

// State that outlasts a single call. The blocks in given and handed are owned here until FreeBlock
// releases them.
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

// Takes the handle by reference so that the caller's field becomes null, and a second call on that
// field frees nothing.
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

bool IsTextFormat(UINT format) {
    return format == CF_TEXT || format == CF_UNICODETEXT;
}

// The text of a block in `format`, up to its terminator or its end.
std::string TextOfBlock(UINT format, const void* bytes, std::size_t size) {
    if (format == CF_TEXT) {
        // The size bound covers a block without a terminator: the five bytes of "hello" with no
        // zero after them give all five, while "hi" and a zero give two.
        return std::string(static_cast<const char*>(bytes), strnlen(static_cast<const char*>(bytes), size));
    }
    const auto* wide = static_cast<const WCHAR*>(bytes);
    // GlobalSize counts bytes and wcsnlen counts WCHARs, hence the division; a partial WCHAR at
    // the end is not read.
    return gdisuite::kernel::WideToAnsi(std::wstring_view(wide, wcsnlen(wide, size / sizeof(WCHAR))));
}

// A new block holding `text` in `format`, terminated.
HGLOBAL BlockOfText(UINT format, const std::string& text) {
    const std::wstring wide = format == CF_UNICODETEXT ? gdisuite::kernel::AnsiToWide(text) : std::wstring();
    // Both sizes include the terminator: "abc" takes 4 bytes as CF_TEXT and 4 WCHARs as
    // CF_UNICODETEXT. The copy below takes that last zero from c_str().
    const std::size_t size = format == CF_TEXT ? text.size() + 1 : (wide.size() + 1) * sizeof(WCHAR);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    void* p = block ? GlobalLock(block) : nullptr;
    if (!p) {
        if (block) GlobalFree(block);
        return nullptr;
    }
    std::memcpy(p, format == CF_TEXT ? static_cast<const void*>(text.c_str()) : wide.c_str(), size);
    GlobalUnlock(block);
    return block;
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
    // A second open fails until CloseClipboard, even for the same window.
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
    // Only the flag changes: the text and both blocks outlive the close, so a handle from
    // GetClipboardData is still valid afterwards.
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
    if (!RequireOpen() || !IsTextFormat(format) || !data) {
        return nullptr;
    }
    const void* bytes = GlobalLock(data);
    if (!bytes) {
        return nullptr;
    }
    // The text is copied out while the block is locked. Later reads use this copy, and the block
    // is kept only to be freed.
    StoreText(TextOfBlock(format, bytes, GlobalSize(data)));
    GlobalUnlock(data);
    ClipboardState& c = Clipboard();
    // Setting the block that is already held must not free it, as the same handle goes back to the
    // caller.
    if (c.given != data) {
        FreeBlock(c.given);
        c.given = data;
    }
    return data;
}

HANDLE WINAPI GetClipboardData(UINT format) {
    if (!RequireOpen() || !IsTextFormat(format)) {
        return nullptr;
    }
    std::string text = CurrentText();
    // Empty text counts as no data, the same rule IsClipboardFormatAvailable applies.
    if (text.empty()) {
        return nullptr;
    }
    ClipboardState& c = Clipboard();
    // Each successful read ends the life of the block handed out before it, so a caller must copy
    // the text before asking again.
    FreeBlock(c.handed);
    c.handed = BlockOfText(format, text);
    return c.handed;
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
    return (IsTextFormat(format) && !CurrentText().empty()) ? TRUE : FALSE;
}
