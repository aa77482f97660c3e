/*
 * Writes registry data as REGEDIT4 text and reads such text back. FormatRegedit4 goes through the
 * keys and gives each value a quoted, dword or hex form that keeps its type and bytes.
 * ParseRegedit4 first joins continued hex lines, then takes one line at a time: a bracketed line
 * creates a key and makes it current, and a value line goes into that key. Value names are
 * percent-encoded before they are quoted, and undone in the reverse order. One malformed line
 * makes the whole parse return nothing.
 */
#include "registry/regedit4_format.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace gdisuite::registry {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";

bool plain(unsigned char c) {
    return c >= 0x20 && c < 0x7F;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void append_hex_byte(std::string& out, unsigned char c) {
    constexpr char kDigits[] = "0123456789abcdef";
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
}

void append_name(std::string& out, std::string_view name) {
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        // '%' is encoded as well, or a name that holds "%41" would read back as "A". Encoding the
        // unprintable bytes keeps a line break in a name from splitting its line.
        if (!plain(c) || c == '%') {
            out += '%';
            append_hex_byte(out, c);
        } else {
            out += ch;
        }
    }
}

std::string encode_name(std::string_view name) {
    std::string out;
    append_name(out, name);
    return out;
}

std::optional<std::string> decode_name(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: "a%4" is refused, "a%41" gives "aA".
        if (i + 2 >= text.size()) return std::nullopt;
        int high = hex_digit(text[i + 1]), low = hex_digit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

void append_quoted(std::string& out, std::string_view text) {
    out += '"';
    std::size_t run = 0;  // start of the plain run not yet appended
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"' && text[i] != '\\') continue;
        out.append(text, run, i - run);
        out += '\\';
        // The escaped character itself starts the next run, so it is appended after its backslash.
        run = i;
    }
    out.append(text, run);
    out += '"';
}

// A REG_SZ that reads back exactly from "...": printable ASCII and one terminator.
bool quotable_string(const Value& value) {
    // Without a terminator the value goes out as hex, since parse_data adds one to quoted text and
    // the bytes would change.
    if (value.type != REG_SZ || value.data.empty() || value.data.back() != 0) return false;
    for (std::size_t i = 0; i + 1 < value.data.size(); ++i) {
        // A zero inside the text fails here too and sends the value to hex.
        if (!plain(value.data[i])) return false;
    }
    return true;
}

void append_data(std::string& out, const Value& value) {
    if (quotable_string(value)) {
        append_quoted(out, {reinterpret_cast<const char*>(value.data.data()), value.data.size() - 1});
        return;
    }
    // A REG_DWORD of another size falls through to hex, which keeps its exact bytes. The lowest
    // byte comes first: 10 00 00 00 gives dword:00000010.
    if (value.type == REG_DWORD && value.data.size() == 4) {
        char text[16];
        std::uint32_t dword =
            value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) | (std::uint32_t{value.data[3]} << 24);
        std::snprintf(text, sizeof text, "dword:%08x", dword);
        out += text;
        return;
    }
    // Room enough: a 32-bit type gives at most "hex(ffffffff):", 14 characters.
    char kind[24];
    std::snprintf(kind, sizeof kind, "hex(%x):", value.type);  // the type number in hex, as regedit writes it
    out += value.type == REG_BINARY ? "hex:" : kind;
    for (std::size_t i = 0; i < value.data.size(); ++i) {
        if (i) out += ',';
        append_hex_byte(out, value.data[i]);
    }
}

// Reads "..." at text[pos]; pos ends after the closing quote.
std::optional<std::string> read_quoted(std::string_view text, std::size_t& pos) {
    if (pos >= text.size() || text[pos] != '"') return std::nullopt;
    std::string out;
    for (++pos; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c == '"') {
            ++pos;
            return out;
        }
        // The character after a backslash is taken as it is, so "\n" is the letter n, not a line
        // break.
        if (c == '\\') {
            if (++pos >= text.size()) return std::nullopt;
            c = text[pos];
        }
        out += c;
    }
    return std::nullopt;
}

// Blanks may surround the digit pairs and commas, and a comma at the end is accepted. Empty text
// gives zero bytes, which is a valid value.
std::optional<std::vector<std::uint8_t>> read_hex_bytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::size_t pos = 0;
    auto skip_blanks = [&] {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    };
    skip_blanks();
    while (pos < text.size()) {
        if (pos + 1 >= text.size()) return std::nullopt;
        int high = hex_digit(text[pos]), low = hex_digit(text[pos + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
        pos += 2;
        skip_blanks();
        if (pos < text.size()) {
            if (text[pos] != ',') return std::nullopt;
            ++pos;
            skip_blanks();
        }
    }
    return bytes;
}

std::optional<Value> parse_data(std::string name, std::string_view text) {
    Value value{std::move(name), REG_SZ, {}};
    if (!text.empty() && text.front() == '"') {
        std::size_t pos = 0;
        auto string = read_quoted(text, pos);
        // Text after the closing quote makes the line malformed.
        if (!string || pos != text.size()) return std::nullopt;
        value.data.assign(string->begin(), string->end());
        value.data.push_back(0);
        return value;
    }
    if (text.starts_with("dword:")) {
        std::string digits(text.substr(6));
        // Takes the full eight digits that append_data writes; shorter numbers are refused.
        if (digits.size() != 8) return std::nullopt;
        char* end = nullptr;
        unsigned long dword = std::strtoul(digits.c_str(), &end, 16);
        if (*end != '\0') return std::nullopt;
        value.type = REG_DWORD;
        for (int i = 0; i < 4; ++i) value.data.push_back(static_cast<std::uint8_t>(dword >> (8 * i)));
        return value;
    }
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view kind = text.substr(0, colon);
    if (kind == "hex") {
        value.type = REG_BINARY;
    } else if (kind.starts_with("hex(") && kind.ends_with(")") && kind.size() > 5) {
        // The size test left at least one character between the brackets: "hex(7)" has size 6, so
        // this takes one character from index 4, "7".
        std::string number(kind.substr(4, kind.size() - 5));
        char* end = nullptr;
        value.type = static_cast<std::uint32_t>(std::strtoul(number.c_str(), &end, 16));
        if (*end != '\0') return std::nullopt;
    } else {
        return std::nullopt;
    }
    auto bytes = read_hex_bytes(text.substr(colon + 1));
    if (!bytes) return std::nullopt;
    value.data = std::move(*bytes);
    return value;
}

// Whether a value line holds hex data, the only kind that may go on over lines.
bool hex_value_line(std::string_view line) {
    std::size_t pos = 0;
    if (line.starts_with("@")) {
        pos = 1;
    } else if (!read_quoted(line, pos)) {
        return false;
    }
    // Matches both "=hex:" and "=hex(7):". read_quoted served only to move pos past the name.
    return line.substr(pos).starts_with("=hex");
}

// Splits into logical lines: hex data ending in '\' continues on the next line.
std::vector<std::string> logical_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Indentation is dropped only when a line continues another.
        if (!current.empty()) {
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        }
        current += line;
        start = end + 1;
        if (!current.empty() && current.back() == '\\' && hex_value_line(current)) {
            current.pop_back();
            continue;
        }
        lines.push_back(std::move(current));
        // A moved-from string has no defined content, so it is cleared before reuse.
        current.clear();
    }
    // The text ended on a continuation; what was gathered still counts as a line.
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

}  // namespace

std::string FormatRegedit4(const RegistryData& data) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [folded, key] : data.keys()) {
        out += "\n[";
        append_name(out, key.path);
        out += "]\n";
        for (const Value& value : key.values) {
            if (value.name.empty()) {
                out += '@';
            } else {
                append_quoted(out, encode_name(value.name));
            }
            out += '=';
            append_data(out, value);
            out += '\n';
        }
    }
    return out;
}

std::optional<RegistryData> ParseRegedit4(std::string_view text) {
    RegistryData data;
    std::vector<std::string> lines = logical_lines(text);
    if (lines.empty() || lines[0] != kHeader) return std::nullopt;
    Key* current = nullptr;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // Also refuses a lone "[", which keeps line.size() - 2 from wrapping below zero.
            if (line.back() != ']') return std::nullopt;
            auto path = decode_name(line.substr(1, line.size() - 2));
            if (!path || path->empty() || path->front() == '\\' || path->back() == '\\' ||
                path->find("\\\\") != std::string::npos) {
                return std::nullopt;
            }
            data.create(*path);
            // Looked up again at each key line, so the pointer is not kept across a create().
            current = data.find(*path);
            continue;
        }
        // A value needs a key line before it.
        if (!current) return std::nullopt;
        std::string name;
        std::size_t pos = 0;
        if (line.front() == '@') {
            // '@' leaves name empty, the form FormatRegedit4 uses for a value without a name.
            pos = 1;
        } else {
            auto quoted = read_quoted(line, pos);
            auto decoded = quoted ? decode_name(*quoted) : std::nullopt;
            if (!decoded) return std::nullopt;
            name = std::move(*decoded);
        }
        if (pos >= line.size() || line[pos] != '=') return std::nullopt;
        auto value = parse_data(std::move(name), line.substr(pos + 1));
        if (!value) return std::nullopt;
        SetValue(*current, std::move(*value));
    }
    return data;
}

}  // namespace gdisuite::registry
