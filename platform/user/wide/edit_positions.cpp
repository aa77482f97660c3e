/*
 * Lets a caller that counts characters talk to an edit procedure that counts UTF-8 bytes, and the
 * reverse. For a message that carries positions, the control's text is first read through the
 * procedure itself. Position arguments are then converted to the procedure's units, the procedure
 * is called, and positions in its answer are converted back. The text is a snapshot taken for one
 * message, so a Translation must not be kept past a change of the text. Other messages give an
 * empty result and do not reach the procedure.
 */
#include "user/wide/edit_positions.h"

#include <algorithm>
#include <string>

#include "kernel/strings/ansi_code_page.h"

namespace gdisuite::user {
namespace {

// The control's text as UTF-8, asked of a procedure of either form.
std::string TextOf(WNDPROC proc, HWND hwnd, bool wideProc) {
    const LRESULT length = proc(hwnd, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0) return {};
    // Works for either string type: the length and the buffer size are in the procedure's own
    // units, with one more for the terminator. The clamp keeps a negative or oversized answer from
    // giving the string a wrong length.
    const auto read = [&](auto& buffer) {
        buffer.assign(static_cast<std::size_t>(length) + 1, {});
        const LRESULT got = proc(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
        buffer.resize(static_cast<std::size_t>(std::clamp<LRESULT>(got, 0, length)));
    };
    if (wideProc) {
        std::wstring wide;
        read(wide);
        return kernel::WideToAnsi(wide);
    }
    std::string ansi;
    read(ansi);
    return ansi;
}

// Positions of the caller's form to the procedure's and back, over the control's text.
class Translation {
public:
    // The procedure has the opposite form to the caller, hence the negation when its text is read.
    Translation(WNDPROC proc, HWND hwnd, bool wideCaller)
        : m_text(TextOf(proc, hwnd, !wideCaller)), m_toBytes(wideCaller) {}

    LRESULT toProc(LRESULT position) const { return m_toBytes ? byteOf(position) : characterOf(position); }
    LRESULT toCaller(LRESULT position) const { return m_toBytes ? characterOf(position) : byteOf(position); }

    // A position argument: a negative one keeps its meaning of "none" or "the caret's".
    WPARAM argument(WPARAM position) const {
        // The cast to int looks at the low 32 bits, so -1 is recognised whether or not it was
        // widened to 64 bits. The original value is what gets passed on.
        const LRESULT value = static_cast<int>(position);
        return value < 0 ? position : static_cast<WPARAM>(toProc(value));
    }

private:
    // The byte offset of a character index; the text's end past it.
    LRESULT byteOf(LRESULT character) const {
        // In "aéb", where é takes two bytes, character 2 is byte 3: the steps go 0, 1, 3.
        // Character 9 stops at the end, 4.
        std::size_t at = 0;
        for (LRESULT n = 0; n < character && at < m_text.size(); ++n) at += kernel::DecodeAnsiChar(m_text, at).length;
        return static_cast<LRESULT>(at);
    }

    // The characters before a byte offset (one that falls inside a character counts it).
    LRESULT characterOf(LRESULT byte) const {
        // In "aéb" byte 3 gives 2 characters, and byte 2, inside the é, gives 2 as well.
        LRESULT n = 0;
        for (std::size_t at = 0; at < m_text.size() && static_cast<LRESULT>(at) < byte; ++n) {
            at += kernel::DecodeAnsiChar(m_text, at).length;
        }
        return n;
    }

    std::string m_text;
    bool m_toBytes;
};

// EM_GETSEL and CB_GETEDITSEL: both ends into the caller's DWORDs and packed in the answer.
LRESULT Selection(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, const Translation& t) {
    // The procedure writes to locals because its numbers are in its own units and the caller may
    // pass null for either pointer. Its packed answer is dropped and rebuilt from the converted
    // ends.
    DWORD start = 0;
    DWORD end = 0;
    proc(hwnd, msg, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto first = static_cast<DWORD>(t.toCaller(start));
    const auto last = static_cast<DWORD>(t.toCaller(end));
    if (auto* out = reinterpret_cast<DWORD*>(wParam)) *out = first;
    if (auto* out = reinterpret_cast<DWORD*>(lParam)) *out = last;
    // Each end has 16 bits in the packed answer; if either does not fit, the answer is -1, though
    // the full values are already in the caller's DWORDs.
    if (first > 0xFFFF || last > 0xFFFF) return -1;
    return static_cast<LRESULT>(MAKELONG(first, last));
}

// EM_LINELENGTH: the length of the line that holds a position, or with -1 the
// unselected part of the lines the selection touches.
LRESULT LineLength(WNDPROC proc, HWND hwnd, WPARAM wParam, const Translation& t) {
    const auto lineStart = [&](LRESULT at) {
        return proc(hwnd, EM_LINEINDEX, static_cast<WPARAM>(proc(hwnd, EM_LINEFROMCHAR, static_cast<WPARAM>(at), 0)),
                    0);
    };
    const auto lineEnd = [&](LRESULT at) {
        return lineStart(at) + proc(hwnd, EM_LINELENGTH, static_cast<WPARAM>(at), 0);
    };
    if (static_cast<int>(wParam) >= 0) {
        const LRESULT at = t.toProc(static_cast<int>(wParam));
        // Both ends are converted and then subtracted, as a length alone cannot be converted
        // without knowing where it starts. In "é\r\nab" the second line is bytes 4 to 6,
        // characters 3 to 5, so 2; converting the length 2 from the start of the text would give
        // 1.
        return t.toCaller(lineEnd(at)) - t.toCaller(lineStart(at));
    }
    DWORD start = 0;
    DWORD end = 0;
    proc(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The part before the selection on its first line plus the part after it on its last: in
    // "hello" with 1 to 3 selected, (1 - 0) + (5 - 3) = 3.
    return t.toCaller(start) - t.toCaller(lineStart(start)) + t.toCaller(lineEnd(end)) - t.toCaller(end);
}

bool CarriesPosition(UINT msg) {
    switch (msg) {
        case EM_GETSEL:
        case EM_SETSEL:
        case EM_LINEFROMCHAR:
        case EM_LINEINDEX:
        case EM_LINELENGTH:
        case EM_POSFROMCHAR:
        case EM_CHARFROMPOS:
        case CB_GETEDITSEL:
        case CB_SETEDITSEL:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<LRESULT> CallWithPositionsOfTheOtherForm(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                                       bool wideCaller) {
    // Checked before the text is read, so that other messages do not pay for copying it. A message
    // added to the switch below must be listed in CarriesPosition too.
    if (!CarriesPosition(msg)) return std::nullopt;
    const Translation t(proc, hwnd, wideCaller);
    switch (msg) {
        case EM_GETSEL:
        case CB_GETEDITSEL:
            return Selection(proc, hwnd, msg, wParam, lParam, t);
        case EM_SETSEL:
            return proc(hwnd, msg, t.argument(wParam), static_cast<LPARAM>(t.argument(static_cast<WPARAM>(lParam))));
        case CB_SETEDITSEL: {
            // The ends are packed as 16-bit halves. Going through short turns 0xFFFF into -1,
            // which argument() leaves alone, and the masks below pack it as 0xFFFF again.
            const auto start = t.argument(static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))));
            const auto end = t.argument(static_cast<WPARAM>(static_cast<short>(HIWORD(lParam))));
            return proc(hwnd, msg, wParam, MAKELPARAM(start & 0xFFFF, end & 0xFFFF));
        }
        case EM_LINEFROMCHAR:
        case EM_POSFROMCHAR:
            // Only the argument is a position; the answer is a line number or a point and goes
            // back as it is.
            return proc(hwnd, msg, t.argument(wParam), lParam);
        case EM_LINEINDEX: {
            // Here wParam is a line number, so only the answer is converted, and a negative one
            // stays a failure.
            const LRESULT at = proc(hwnd, msg, wParam, lParam);
            return at < 0 ? at : t.toCaller(at);
        }
        case EM_LINELENGTH:
            return LineLength(proc, hwnd, wParam, t);
        case EM_CHARFROMPOS: {
            const LRESULT packed = proc(hwnd, msg, wParam, lParam);
            if (packed < 0) return packed;
            // The low word is the position and the high word the line. Byte positions can outgrow
            // 16 bits: 40000 two-byte characters end at 80000, which is held at 65535 instead of
            // wrapping round.
            const LRESULT at = std::min<LRESULT>(t.toCaller(LOWORD(packed)), 0xFFFF);
            return static_cast<LRESULT>(MAKELONG(at, HIWORD(packed)));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace gdisuite::user
