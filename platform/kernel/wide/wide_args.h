// The W calls are the A calls with their text converted: WCHAR (UTF-32
// wchar_t) in, the A code page (UTF-8) to the A form, and back out again.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace gdisuite::kernel {

// A text argument of a W call in the A form. Null and MAKEINTRESOURCE values
// (resource ids, atoms) pass through unchanged.
class AnsiArg {
public:
    explicit AnsiArg(LPCWSTR text);
    AnsiArg(const AnsiArg&) = delete;
    AnsiArg& operator=(const AnsiArg&) = delete;
    LPCSTR get() const { return m_pointer; }
    operator LPCSTR() const { return m_pointer; }

private:
    std::string m_text;
    LPCSTR m_pointer = nullptr;
};

// The A form of `count` WCHARs (NUL-terminated when count < 0).
std::string AnsiOf(LPCWSTR text, int count = -1);

// Copies A-form text into `out` of `count` WCHARs, cut to fit with its
// terminator. Returns the WCHARs written without the terminator.
int CopyToWide(std::string_view ansi, LPWSTR out, int count);

// The text an A call of the (size, buffer) kind gives, which answers the size it
// needs when the buffer is too small: `call(size, buffer)` returns that DWORD.
// False when the call failed (0).
template <class Call>
bool AnsiResult(Call call, std::string& out) {
    out.assign(MAX_PATH, '\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        const DWORD length = call(static_cast<DWORD>(out.size()), out.data());
        if (length == 0) return false;
        if (length < out.size()) {
            out.resize(length);
            return true;
        }
        out.assign(static_cast<std::size_t>(length) + 1, '\0');
    }
    return false;
}

// Copies as the path calls do: the WCHARs written without the terminator, or,
// when `size` is too small, the size needed with it (nothing written).
DWORD CopyPathToWide(std::string_view ansi, DWORD size, LPWSTR out);

}  // namespace gdisuite::kernel
