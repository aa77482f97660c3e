/*
 * Turns traced calls into indented lines of text. A static initialiser parses GDISUITE_TRACE into
 * g_tracedFamilies, which Traced tests. For a traced call, a Call object takes its nesting depth
 * from g_depth; its done() builds the line through the Put overloads, and Write sends it to the
 * stream that Output chose. Since done() uses the depth kept in the object, inner calls that have
 * come and gone do not shift the line.
 */
#include "trace/trace_log.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string_view>

#include "kernel/strings/ansi_code_page.h"
#include "user/automation/window_dump.h"

namespace gdisuite::trace {

// Zero is a constant initial value, in place before any dynamic initialiser runs, so g_started
// below cannot be overwritten by it.
unsigned g_tracedFamilies = 0;

namespace {

// How many Call objects are alive; the next one takes this as its depth.
int g_depth = 0;

// Where the lines go: standard error, or the file GDISUITE_TRACE_FILE names.
std::FILE* Output() {
    // Chosen once, at the first line written; later changes to the environment have no effect.
    // Mode "w" empties a trace left from an earlier run.
    static std::FILE* const out = [] {
        const char* path = std::getenv("GDISUITE_TRACE_FILE");
        if (!path || !*path) return stderr;
        std::FILE* file = std::fopen(path, "w");
        if (!file) {
            std::fprintf(stderr, "GDISUITE_TRACE_FILE: cannot write %s: %s; tracing to standard error\n", path,
                         std::strerror(errno));
            return stderr;
        }
        // Line buffering hands finished lines to the system at once, so they survive a crash.
        // setvbuf has to come before the first write.
        std::setvbuf(file, nullptr, _IOLBF, 0);
        return file;
    }();
    return out;
}

void PutQuoted(std::string& out, const std::string& text) {
    out += '"' + user::automation::EscapeDumpText(text) + '"';
}

// A text argument: NULL, a resource id or atom, or the text itself.
template <class Char, class Convert>
void PutText(std::string& out, const Char* text, Convert convert) {
    // Null must be tested first, because IS_INTRESOURCE holds for it too and it would print as
    // "#0". Values below 0x10000 are printed as numbers and never dereferenced:
    // MAKEINTRESOURCE(101) gives "#101".
    if (!text) {
        out += "NULL";
    } else if (IS_INTRESOURCE(text)) {
        out += '#' + std::to_string(reinterpret_cast<std::uintptr_t>(text));
    } else {
        PutQuoted(out, convert(text));
    }
}

// The families named in the environment, read before main runs.
[[maybe_unused]] const bool g_started = [] {
    if (const char* value = std::getenv("GDISUITE_TRACE")) g_tracedFamilies = ParseFamilies(value);
    return true;
}();

}  // namespace

unsigned ParseFamilies(const char* value) {
    struct Name {
        std::string_view name;
        unsigned families;
    };
    constexpr Name kNames[] = {{"kernel", static_cast<unsigned>(Family::Kernel)},
                               {"gdi", static_cast<unsigned>(Family::Gdi)},
                               {"user", static_cast<unsigned>(Family::User)},
                               {"registry", static_cast<unsigned>(Family::Registry)},
                               {"all", 0xF}};
    // The bits add up: "gdi,user" gives 2 | 4 = 6, and "all" is the four bits together.
    unsigned families = 0;
    std::string_view rest = value;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        // Without a comma the word is the whole rest. Words are compared exactly, so in "gdi,
        // user" the second one is " user" and is reported as unknown.
        const std::string_view word = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (word.empty()) continue;
        bool known = false;
        for (const Name& n : kNames) {
            if (n.name == word) {
                families |= n.families;
                known = true;
            }
        }
        if (!known) {
            // A string_view has no terminator of its own, so the length is passed along.
            std::fprintf(stderr, "GDISUITE_TRACE: no family '%.*s' (kernel, gdi, user, registry, all)\n",
                         static_cast<int>(word.size()), word.data());
        }
    }
    return families;
}

void Put(std::string&, NoResult) {}

void Put(std::string& out, const char* text) {
    PutText(out, text, [](const char* t) { return std::string(t); });
}

void Put(std::string& out, const wchar_t* text) {
    // The prefix belongs to real text, not to NULL or a "#101".
    if (text && !IS_INTRESOURCE(text)) out += 'L';
    PutText(out, text, [](const wchar_t* t) { return kernel::WideToAnsi(t); });
}

void Put(std::string& out, const RECT* rect) {
    if (!rect) {
        out += "NULL";
        return;
    }
    out += '{' + std::to_string(rect->left) + ", " + std::to_string(rect->top) + ", " + std::to_string(rect->right) +
           ", " + std::to_string(rect->bottom) + '}';
}

void Put(std::string& out, const void* pointer) {
    if (!pointer) {
        out += "NULL";
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    out += text;
}

void Put(std::string& out, POINT point) {
    out += '(' + std::to_string(point.x) + ", " + std::to_string(point.y) + ')';
}

void Put(std::string& out, SIZE size) {
    out += '(' + std::to_string(size.cx) + " x " + std::to_string(size.cy) + ')';
}

void Put(std::string& out, double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    out += text;
}

void Put(std::string& out, std::int64_t value) {
    out += std::to_string(value);
}

void Put(std::string& out, std::uint64_t value) {
    // Flags, colours and raster operations read better in hex once they are large.
    if (value < 0x10000) {
        out += std::to_string(value);
        return;
    }
    // 65535 still prints in decimal; 65536 prints as 0x10000.
    char text[32];
    std::snprintf(text, sizeof text, "0x%" PRIX64, value);
    out += text;
}

// The outermost call gets depth 0, a call made inside it depth 1 and so two spaces.
Call::Call() : m_depth(g_depth++) {}

Call::~Call() {
    --g_depth;
}

void Call::Write(std::string& line) {
    // The line break joins the text first, so the line goes out in a single fputs.
    line += '\n';
    std::fputs(line.c_str(), Output());
}

}  // namespace gdisuite::trace
