// The dialog item helpers: controls found by id, their texts, numbers and checks.
#include <windows.h>

#include <cstdio>
#include <string>

#include "user/dialog/dialog_state.h"
#include "user/dialog/dialog_units.h"

namespace gdisuite::user {
namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// Leading and trailing blanks, an optional sign when signed, at least one digit,
// and a value that fits.
bool ParseDialogInt(const std::string& text, bool isSigned, UINT& value) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (isSigned && i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned long long magnitude = 0;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - '0');
        // Checked after each digit: the magnitude is at most 4294967295 before the next one, so it
        // reaches at most 42949672959 and cannot wrap 64 bits however long the text is.
        if (magnitude > 0xFFFFFFFFull) {
            return false;
        }
    }
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    // Refuses text without digits, such as "" or "-", and text with something left over: "12a"
    // stops at index 2 of 3.
    if (digits == 0 || i != text.size()) {
        return false;
    }
    if (isSigned) {
        // The negative range reaches one further, so "-2147483648" passes while "2147483648" does
        // not.
        unsigned long long limit = negative ? 2147483648ull : 2147483647ull;
        if (magnitude > limit) {
            return false;
        }
        long long signedValue = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
        // A negative result travels as its bit pattern: "-5" gives 0xFFFFFFFB, which the caller
        // casts back to int.
        value = static_cast<UINT>(static_cast<int>(signedValue));
        return true;
    }
    value = static_cast<UINT>(magnitude);
    return true;
}

}  // namespace
}  // namespace gdisuite::user

// A missing control gives 0, which a caller cannot tell from a control that answers 0.
LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessageA(control, msg, wParam, lParam) : 0;
}

BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    HWND control = GetDlgItem(dialog, id);
    return control ? SetWindowTextA(control, text) : FALSE;
}

UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR text, int count) {
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
        // Leaves an empty string rather than stale text when the control is missing; the count
        // check keeps a zero-length buffer untouched.
        if (text && count > 0) {
            text[0] = '\0';
        }
        return 0;
    }
    int copied = GetWindowTextA(control, text, count);
    return copied > 0 ? static_cast<UINT>(copied) : 0;
}

BOOL WINAPI SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // The longest text, "-2147483648", takes 12 bytes with its NUL.
    char text[16];
    if (isSigned) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    } else {
        std::snprintf(text, sizeof text, "%u", value);
    }
    return SetDlgItemTextA(dialog, id, text);
}

UINT WINAPI GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    // Cleared first so that each early return below reports failure. The flag is what separates a
    // failed call from a control that really holds 0.
    if (translated) {
        *translated = FALSE;
    }
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
        return 0;
    }
    // Starts zeroed, so the parser sees an empty string if no text is copied. Longer text is cut
    // to 63 characters before it is parsed.
    char text[64] = {};
    GetWindowTextA(control, text, sizeof text);
    UINT value = 0;
    if (!gdisuite::user::ParseDialogInt(text, isSigned != FALSE, value)) {
        return 0;
    }
    if (translated) {
        *translated = TRUE;
    }
    return value;
}

BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
        return FALSE;
    }
    SendMessageA(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    return control ? static_cast<UINT>(SendMessageA(control, BM_GETCHECK, 0, 0)) : 0;
}

BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
    gdisuite::user::DialogState* state = gdisuite::user::FindDialog(dialog);
    // Only a window with a DialogState has base units to scale by. A null rect fails with the same
    // error code.
    if (!state || !rect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = gdisuite::user::DialogUnitsToPixels(*rect, state->units);
    return TRUE;
}

LONG WINAPI GetDialogBaseUnits(void) {
    // Measured with the system font on the first call and reused afterwards. These are not the
    // units of a particular dialog, which MapDialogRect takes from its state.
    static const gdisuite::user::DialogBaseUnits units = gdisuite::user::MeasureBaseUnits(nullptr);
    return MAKELONG(units.cx, units.cy);
}
