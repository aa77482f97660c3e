#include "user/wide/message_text.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "kernel/strings/ansi_code_page.h"
#include "kernel/wide/wide_args.h"
#include "user/wide/edit_positions.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

using kernel::AnsiToWide;
using kernel::WideToAnsi;

enum class TextRole { None, In, Out, Length, Create, Char };

// Where the text of a message lies. WM_GETTEXT gives its buffer's size in
// wParam; LB_GETTEXT's (CB_GETLBTEXT's) buffer is as long as LB_GETTEXTLEN (CB_GETLBTEXTLEN) says; EM_GETLINE's
// first WORD holds its size.
TextRole RoleOf(UINT msg) {
    switch (msg) {
        case WM_SETTEXT:
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT:
        case LB_SELECTSTRING:
        case EM_REPLACESEL:
        case CB_ADDSTRING:
        case CB_INSERTSTRING:
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
        case CB_SELECTSTRING:
            return TextRole::In;
        case WM_GETTEXT:
        case LB_GETTEXT:
        case CB_GETLBTEXT:
        case EM_GETLINE:
            return TextRole::Out;
        case WM_GETTEXTLENGTH:
        case LB_GETTEXTLEN:
        case CB_GETLBTEXTLEN:
            return TextRole::Length;
        case WM_CREATE:
        case WM_NCCREATE:
            return TextRole::Create;
        case WM_CHAR:
        case WM_SYSCHAR:
            return TextRole::Char;
        default:
            return TextRole::None;
    }
}

// How many characters a text-out buffer holds, in the caller's units.
std::size_t BufferUnits(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_GETTEXT) return static_cast<std::size_t>(wParam);
    if (msg == EM_GETLINE) {
        WORD size = 0;
        std::memcpy(&size, reinterpret_cast<const void*>(lParam), sizeof(size));
        return size;
    }
    return static_cast<std::size_t>(-1);  // LB_GETTEXT: the caller made room for the whole text
}

// The whole text a window procedure gives for `msg` (WM_GETTEXT, LB_GETTEXT,
// EM_GETLINE), in its own form: Char is char for an A procedure, WCHAR for a W one.
template <class Char>
std::basic_string<Char> TextFrom(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam) {
    std::size_t length = 0;
    if (msg == WM_GETTEXT) {
        length = static_cast<std::size_t>(std::max<LRESULT>(0, proc(hwnd, WM_GETTEXTLENGTH, 0, 0)));
    } else if (msg == LB_GETTEXT || msg == CB_GETLBTEXT) {
        const LRESULT n = proc(hwnd, msg == LB_GETTEXT ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, wParam, 0);
        if (n < 0) return {};
        length = static_cast<std::size_t>(n);
    } else {
        length = 4096;
    }
    std::basic_string<Char> buffer(length + 2, Char{});
    if (msg == EM_GETLINE) {
        const WORD size = static_cast<WORD>(buffer.size() - 1);
        std::memcpy(buffer.data(), &size, sizeof(size));
    }
    const LRESULT got =
        proc(hwnd, msg, msg == WM_GETTEXT ? buffer.size() : wParam, reinterpret_cast<LPARAM>(buffer.data()));
    if (got <= 0) return {};
    buffer.resize(std::min(static_cast<std::size_t>(got), buffer.size()));
    return buffer;
}

// The text-out message a length message measures.
UINT TextMessageOf(UINT lengthMsg) {
    switch (lengthMsg) {
        case WM_GETTEXTLENGTH:
            return WM_GETTEXT;
        case CB_GETLBTEXTLEN:
            return CB_GETLBTEXT;
        default:
            return LB_GETTEXT;
    }
}

// A list or combo box item that is not there: its length message answers the
// error itself.
bool NoSuchItem(WNDPROC proc, HWND hwnd, UINT lengthMsg, WPARAM index) {
    return lengthMsg != WM_GETTEXTLENGTH && proc(hwnd, lengthMsg, index, 0) < 0;
}

// Copies `text` into the caller's buffer of `room` units (-1: as long as the
// text), terminated unless the message is EM_GETLINE; the units written.
template <class Char>
LRESULT Deliver(const std::basic_string<Char>& text, UINT msg, std::size_t room, LPARAM lParam) {
    if (room == 0) return 0;
    std::size_t length = text.size();
    if (room != static_cast<std::size_t>(-1) && length >= room) {
        length = room - 1;
        // UTF-8 is cut between characters, never inside one.
        if constexpr (sizeof(Char) == 1) {
            while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
        }
    }
    auto* out = reinterpret_cast<Char*>(lParam);
    std::copy_n(text.data(), length, out);
    if (msg != EM_GETLINE) out[length] = Char{};
    return static_cast<LRESULT>(length);
}

template <class From, class To>
void CopyCreateStruct(const From& in, To& out) {
    out.lpCreateParams = in.lpCreateParams;
    out.hInstance = in.hInstance;
    out.hMenu = in.hMenu;
    out.hwndParent = in.hwndParent;
    out.cy = in.cy;
    out.cx = in.cx;
    out.y = in.y;
    out.x = in.x;
    out.style = in.style;
    out.dwExStyle = in.dwExStyle;
}

// A character of the A form comes as its UTF-8 bytes, one message each; the W
// procedure gets one message when the last byte arrives. A byte that starts no
// well-formed sequence, or one whose sequence breaks off, is its Windows-1252
// character.
LRESULT CallWithWholeCharacters(WNDPROC proc, HWND hwnd, UINT msg, unsigned char byte, LPARAM lParam) {
    Window* w = FindWindowObject(hwnd);
    std::string alone;
    std::string& pending = w ? w->pendingCharBytes : alone;
    LRESULT result = 0;
    auto deliverAll = [&] {
        const std::string bytes = std::exchange(pending, std::string());
        for (std::size_t at = 0; at < bytes.size();) {
            const kernel::AnsiChar ch = kernel::DecodeAnsiChar(bytes, at);
            result = proc(hwnd, msg, ch.code, lParam);
            at += ch.length;
        }
    };
    if (!pending.empty() && (byte & 0xC0) != 0x80) deliverAll();
    pending += static_cast<char>(byte);
    if (pending.size() >= kernel::Utf8SequenceLength(static_cast<unsigned char>(pending[0]))) deliverAll();
    return result;
}

}  // namespace

LRESULT CallWithWideText(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    if (const auto answer = CallWithPositionsOfTheOtherForm(proc, hwnd, msg, wParam, lParam, false)) return *answer;
    switch (RoleOf(msg)) {
        case TextRole::In: {
            if (!lParam) break;
            const std::wstring wide = AnsiToWide(reinterpret_cast<LPCSTR>(lParam));
            return proc(hwnd, msg, wParam, reinterpret_cast<LPARAM>(wide.c_str()));
        }
        case TextRole::Out: {
            if (!lParam) break;
            // The W procedure gives WCHARs; the A caller gets them as UTF-8.
            const std::string ansi = WideToAnsi(TextFrom<WCHAR>(proc, hwnd, msg, wParam));
            return Deliver(ansi, msg, BufferUnits(msg, wParam, lParam), lParam);
        }
        case TextRole::Length: {
            // Bytes of UTF-8, not WCHARs: measure the text itself.
            if (NoSuchItem(proc, hwnd, msg, wParam)) break;
            return static_cast<LRESULT>(WideToAnsi(TextFrom<WCHAR>(proc, hwnd, TextMessageOf(msg), wParam)).size());
        }
        case TextRole::Create: {
            const auto* in = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            if (!in) break;
            CREATESTRUCTW out{};
            CopyCreateStruct(*in, out);
            const std::wstring name = in->lpszName ? AnsiToWide(in->lpszName) : std::wstring();
            const std::wstring cls =
                in->lpszClass && !IS_INTRESOURCE(in->lpszClass) ? AnsiToWide(in->lpszClass) : std::wstring();
            out.lpszName = in->lpszName ? name.c_str() : nullptr;
            out.lpszClass = IS_INTRESOURCE(in->lpszClass) ? reinterpret_cast<LPCWSTR>(in->lpszClass) : cls.c_str();
            return proc(hwnd, msg, wParam, reinterpret_cast<LPARAM>(&out));
        }
        case TextRole::Char:
            if (wParam > 0xFF) break;  // not a byte: a character already
            return CallWithWholeCharacters(proc, hwnd, msg, static_cast<unsigned char>(wParam), lParam);
        case TextRole::None:
            break;
    }
    return proc(hwnd, msg, wParam, lParam);
}

LRESULT CallWithAnsiText(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    if (const auto answer = CallWithPositionsOfTheOtherForm(proc, hwnd, msg, wParam, lParam, true)) return *answer;
    switch (RoleOf(msg)) {
        case TextRole::In: {
            if (!lParam) break;
            const std::string ansi = WideToAnsi(reinterpret_cast<LPCWSTR>(lParam));
            return proc(hwnd, msg, wParam, reinterpret_cast<LPARAM>(ansi.c_str()));
        }
        case TextRole::Out: {
            if (!lParam) break;
            const std::wstring wide = AnsiToWide(TextFrom<char>(proc, hwnd, msg, wParam));
            return Deliver(wide, msg, BufferUnits(msg, wParam, lParam), lParam);
        }
        case TextRole::Length: {
            // WCHARs, not bytes: count them in the text itself.
            if (NoSuchItem(proc, hwnd, msg, wParam)) break;
            return static_cast<LRESULT>(AnsiToWide(TextFrom<char>(proc, hwnd, TextMessageOf(msg), wParam)).size());
        }
        case TextRole::Create: {
            const auto* in = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            if (!in) break;
            CREATESTRUCTA out{};
            CopyCreateStruct(*in, out);
            const std::string name = in->lpszName ? WideToAnsi(in->lpszName) : std::string();
            const std::string cls =
                in->lpszClass && !IS_INTRESOURCE(in->lpszClass) ? WideToAnsi(in->lpszClass) : std::string();
            out.lpszName = in->lpszName ? name.c_str() : nullptr;
            out.lpszClass = IS_INTRESOURCE(in->lpszClass) ? reinterpret_cast<LPCSTR>(in->lpszClass) : cls.c_str();
            return proc(hwnd, msg, wParam, reinterpret_cast<LPARAM>(&out));
        }
        case TextRole::Char: {
            // A character beyond ASCII reaches an A procedure as its UTF-8 bytes, one message each.
            std::string bytes;
            kernel::AppendUtf8(bytes, static_cast<char32_t>(wParam));
            LRESULT result = 0;
            for (char byte : bytes) result = proc(hwnd, msg, static_cast<unsigned char>(byte), lParam);
            return result;
        }
        case TextRole::None:
            break;
    }
    return proc(hwnd, msg, wParam, lParam);
}

bool IsWideWindow(HWND hwnd) {
    const Window* w = FindWindowObject(hwnd);
    return w && w->wide;
}

void SetWideWindow(HWND hwnd, bool wide) {
    if (Window* w = FindWindowObject(hwnd)) w->wide = wide;
}

}  // namespace gdisuite::user
