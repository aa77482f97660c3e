/*
 * Puts narrow text on the clipboard and reads it back, each call opening and closing the clipboard
 * around its own work.
 */
#include "user/controls/clipboard_text.h"

#include <cstring>

namespace gdisuite::user {

bool PutClipboardText(HWND owner, std::string_view text) {
    if (!OpenClipboard(owner)) {
        return false;
    }
    EmptyClipboard();
    bool placed = false;
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
        if (auto* bytes = static_cast<char*>(GlobalLock(block))) {
            std::memcpy(bytes, text.data(), text.size());
            bytes[text.size()] = '\0';
            GlobalUnlock(block);
            placed = SetClipboardData(CF_TEXT, block) != nullptr;
        }
        // A block that SetClipboardData accepted belongs to the system; only a refused one is
        // still ours to free.
        if (!placed) {
            GlobalFree(block);
        }
    }
    CloseClipboard();
    return placed;
}

std::optional<std::string> ClipboardText(HWND owner) {
    if (!OpenClipboard(owner)) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(block))) {
            // Stops at the terminator or at the block's end, whichever comes first, so a block
            // without a terminator is not overrun.
            text = std::string(bytes, strnlen(bytes, GlobalSize(block)));
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace gdisuite::user
