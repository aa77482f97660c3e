/*
 * Converts text between the W calls' WCHARs and the A code page. AnsiArg holds a converted
 * argument for the length of a call, AnsiOf returns a string, and the two copy functions bring A
 * results back to a caller's buffer. These two differ on a short buffer: CopyToWide cuts the text,
 * while CopyPathToWide writes nothing and answers the size needed.
 */
#include "kernel/wide/wide_args.h"

#include <algorithm>
#include <cwchar>

#include "kernel/strings/ansi_code_page.h"

namespace gdisuite::kernel {

AnsiArg::AnsiArg(LPCWSTR text) {
    if (text == nullptr || IS_INTRESOURCE(text)) {
        m_pointer = reinterpret_cast<LPCSTR>(text);
        return;
    }
    m_text = WideToAnsi(text);
    // Points into m_text, so it is good only as long as this object; a copied object would point
    // at the other's text.
    m_pointer = m_text.c_str();
}

std::string AnsiOf(LPCWSTR text, int count) {
    if (text == nullptr) return {};
    const std::size_t length = count < 0 ? std::wcslen(text) : static_cast<std::size_t>(count);
    return WideToAnsi(std::wstring_view(text, length));
}

int CopyToWide(std::string_view ansi, LPWSTR out, int count) {
    if (out == nullptr || count <= 0) return 0;
    const std::wstring wide = AnsiToWide(ansi);
    const std::size_t length = std::min(wide.size(), static_cast<std::size_t>(count) - 1);
    std::copy_n(wide.data(), length, out);
    out[length] = L'\0';
    return static_cast<int>(length);
}

DWORD CopyPathToWide(std::string_view ansi, DWORD size, LPWSTR out) {
    const std::wstring wide = AnsiToWide(ansi);
    // A path of 4 WCHARs needs size 5; with size 4 this returns 5.
    if (out == nullptr || wide.size() >= size) return static_cast<DWORD>(wide.size() + 1);
    std::copy(wide.begin(), wide.end(), out);
    out[wide.size()] = L'\0';
    return static_cast<DWORD>(wide.size());
}

}  // namespace gdisuite::kernel
