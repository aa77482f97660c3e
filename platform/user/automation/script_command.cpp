/*
 * Turns one line of script text into a ScriptCommand, or throws ScriptError with the line number
 * and a reason. ParseScriptLine first singles out `type`, whose text must stay raw; other lines
 * are split into words, and the first word selects how the rest are checked and stored. The
 * helpers share no state: each gets the words and the line number, and reports bad input through
 * Fail, so a command that is returned has passed its checks. Verbs, buttons, modifiers and targets
 * must be in lower case, while key names match in any case.
 */
#include "user/automation/script_command.h"

#include <windows.h>

#include <cctype>
#include <charconv>
#include <climits>

#include "display/driver.h"

namespace gdisuite::user::automation {
namespace {

// Being noreturn lets callers such as ParseButton end with a call to it instead of a return value.
[[noreturn]] void Fail(int line, std::string reason) {
    throw ScriptError{line, std::move(reason)};
}

bool EqualsNoCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    // The loop stops at the end of the shorter string, so both must be used up; otherwise "Tab"
    // would match "Table".
    return i == a.size() && b[i] == '\0';
}

// Splits on blanks and tabs; double quotes group words (\" and \\ inside).
// A '#' outside quotes starts a comment.
std::vector<std::string> Tokenize(const std::string& line, int lineNumber) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        // Tested only where a word would begin, so `shot#1.png` stays one word while ` #1` ends
        // the line.
        if (c == '#') {
            break;
        }
        std::string word;
        // A quote opens a group only at the start of a word; inside a bare word it is an ordinary
        // character. The closing quote ends the word even with no blank after it, so `"a"b` gives
        // two words, and `""` gives an empty one.
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // A backslash yields the next character, whatever it is, so a quoted path needs
                // `\\` for each separator: "C:\dir" would become C:dir. As the last character of
                // the line it is kept literally, and the missing quote is then reported.
                if (d == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word += d;
                }
            }
            if (!closed) {
                Fail(lineNumber, "unterminated quoted text");
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

int ParseInt(const std::string& word, int lineNumber, const char* what) {
    int value = 0;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    auto result = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so the end pointer must be checked
    // too: `12px` parses as 12 but leaves `px`. It takes a minus sign but no plus sign or leading
    // blank, and a value too large for int comes back as an error.
    if (word.empty() || result.ec != std::errc() || result.ptr != last) {
        Fail(lineNumber, std::string("expected a whole number for ") + what + ", got '" + word + "'");
    }
    return value;
}

// The counts include the verb itself, so 4 means three arguments.
void ExpectCount(const std::vector<std::string>& words, std::size_t min, std::size_t max, int lineNumber,
                 const char* usage) {
    if (words.size() < min || words.size() > max) {
        Fail(lineNumber, std::string("usage: ") + usage);
    }
}

ScriptCommand::Button ParseButton(const std::string& word, int lineNumber) {
    if (word == "left") {
        return ScriptCommand::Button::Left;
    }
    if (word == "right") {
        return ScriptCommand::Button::Right;
    }
    Fail(lineNumber, "expected left or right, got '" + word + "'");
}

// Leaves `line` at 0, as ParseKey and ParseScreenshot do; ParseScriptLine fills it in afterwards.
ScriptCommand ParseMouse(ScriptCommand::Kind kind, const std::vector<std::string>& words, int lineNumber) {
    ExpectCount(words, 4, 4, lineNumber, (words[0] + " left|right X Y").c_str());
    ScriptCommand command;
    command.kind = kind;
    command.button = ParseButton(words[1], lineNumber);
    command.x = ParseInt(words[2], lineNumber, "X");
    command.y = ParseInt(words[3], lineNumber, "Y");
    return command;
}

ScriptCommand ParseKey(const std::vector<std::string>& words, int lineNumber) {
    ExpectCount(words, 2, 5, lineNumber, "key NAME [ctrl] [shift] [alt]");
    ScriptCommand command;
    command.kind = ScriptCommand::Kind::Key;
    command.vk = VirtualKeyFromName(words[1]);
    if (command.vk == 0) {
        Fail(lineNumber, "unknown key '" + words[1] + "'");
    }
    for (std::size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "ctrl") {
            // Modifiers are combined as bits, so their order does not matter and a repeated one
            // changes nothing.
            command.modifiers |= display::ModCtrl;
        } else if (words[i] == "shift") {
            command.modifiers |= display::ModShift;
        } else if (words[i] == "alt") {
            command.modifiers |= display::ModAlt;
        } else {
            Fail(lineNumber, "unknown modifier '" + words[i] + "' (ctrl, shift or alt)");
        }
    }
    return command;
}

ScriptCommand ParseScreenshot(const std::vector<std::string>& words, int lineNumber) {
    ExpectCount(words, 2, 3, lineNumber, "screenshot FILE [client|frame|active]");
    ScriptCommand command;
    command.kind = ScriptCommand::Kind::Screenshot;
    command.text = words[1];
    // With no third word the target keeps its default from ScriptCommand, the client area.
    if (words.size() == 3) {
        if (words[2] == "client") {
            command.target = ScriptCommand::Target::Client;
        } else if (words[2] == "frame") {
            command.target = ScriptCommand::Target::Frame;
        } else if (words[2] == "active") {
            command.target = ScriptCommand::Target::Active;
        } else {
            Fail(lineNumber, "expected client, frame or active, got '" + words[2] + "'");
        }
    }
    return command;
}

}  // namespace

// Tries a single character, then the named keys, then F1 to F12. Zero means no match, also for an
// empty name, and ParseKey turns it into an error.
unsigned VirtualKeyFromName(const std::string& name) {
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) {
            // Windows uses the ASCII codes of the capital letters and digits as their virtual-key
            // codes, so `a` and `A` both give 0x41. A lone `f` is caught here as the letter,
            // before the function-key test.
            return static_cast<unsigned>(std::toupper(c));
        }
        if (std::isdigit(c)) {
            return c;
        }
        return 0;
    }
    struct Named {
        const char* name;
        unsigned vk;
    };
    static constexpr Named kNames[] = {
        {"Tab", VK_TAB},       {"Enter", VK_RETURN},  {"Escape", VK_ESCAPE}, {"Backspace", VK_BACK},
        {"Delete", VK_DELETE}, {"Insert", VK_INSERT}, {"Home", VK_HOME},     {"End", VK_END},
        {"Left", VK_LEFT},     {"Right", VK_RIGHT},   {"Up", VK_UP},         {"Down", VK_DOWN},
        {"Space", VK_SPACE},   {"PageUp", VK_PRIOR},  {"PageDown", VK_NEXT},
    };
    for (const Named& entry : kNames) {
        if (EqualsNoCase(name, entry.name)) {
            return entry.vk;
        }
    }
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        int n = 0;
        auto result = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        // The whole rest must be a number from 1 to 12: `F5` gives VK_F1 + 4, while `F0`, `F13`
        // and `F1x` fall through to 0.
        if (result.ec == std::errc() && result.ptr == name.data() + name.size() && n >= 1 && n <= 12) {
            return VK_F1 + static_cast<unsigned>(n - 1);
        }
    }
    return 0;
}

std::optional<ScriptCommand> ParseScriptLine(const std::string& rawLine, int lineNumber) {
    std::string line = rawLine;
    // A line read from a file with CRLF endings can still carry its carriage return, which would
    // otherwise end up in typed text or in the last word.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    // "type" takes the rest of the line after one blank exactly as it stands.
    std::size_t start = line.find_first_not_of(" \t");
    // The character after the verb must be a blank, a tab or the end of the line, so `typed` is
    // not taken for `type` and ends as an unknown command. This runs before Tokenize so that
    // quotes, backslashes and `#` remain plain text.
    if (start != std::string::npos && line.compare(start, 4, "type") == 0 &&
        (line.size() == start + 4 || line[start + 4] == ' ' || line[start + 4] == '\t')) {
        ScriptCommand command;
        command.kind = ScriptCommand::Kind::Type;
        command.line = lineNumber;
        // Skips the four letters and one separator, so `type  a #1` with two blanks yields " a
        // #1". Trailing blanks stay as well, and a bare `type` gives empty text.
        command.text = line.size() > start + 5 ? line.substr(start + 5) : std::string();
        return command;
    }

    std::vector<std::string> words = Tokenize(line, lineNumber);
    if (words.empty()) {
        return std::nullopt;
    }
    const std::string& verb = words[0];
    ScriptCommand command;
    if (verb == "click") {
        command = ParseMouse(ScriptCommand::Kind::Click, words, lineNumber);
    } else if (verb == "dblclick") {
        command = ParseMouse(ScriptCommand::Kind::DoubleClick, words, lineNumber);
    } else if (verb == "press") {
        command = ParseMouse(ScriptCommand::Kind::Press, words, lineNumber);
    } else if (verb == "release") {
        command = ParseMouse(ScriptCommand::Kind::Release, words, lineNumber);
    } else if (verb == "key") {
        command = ParseKey(words, lineNumber);
    } else if (verb == "menu") {
        ExpectCount(words, 3, 3, lineNumber, "menu POPUP ITEM");
        command.kind = ScriptCommand::Kind::Menu;
        command.text = words[1];
        command.item = words[2];
    } else if (verb == "command") {
        ExpectCount(words, 2, 2, lineNumber, "command ID");
        command.kind = ScriptCommand::Kind::Command;
        command.x = ParseInt(words[1], lineNumber, "ID");
        // A Win32 command id is 16 bits wide, so larger numbers are refused here instead of being
        // cut down later.
        if (command.x < 0 || command.x > 0xFFFF) {
            Fail(lineNumber, "a command id is 0 to 65535");
        }
    } else if (verb == "resize") {
        ExpectCount(words, 3, 3, lineNumber, "resize W H");
        command.kind = ScriptCommand::Kind::Resize;
        command.x = ParseInt(words[1], lineNumber, "W");
        command.y = ParseInt(words[2], lineNumber, "H");
        // Zero is accepted for either side; only negative sizes are refused.
        if (command.x < 0 || command.y < 0) {
            Fail(lineNumber, "a size is not negative");
        }
    } else if (verb == "sleep") {
        ExpectCount(words, 2, 2, lineNumber, "sleep MS");
        command.kind = ScriptCommand::Kind::Sleep;
        command.x = ParseInt(words[1], lineNumber, "MS");
        if (command.x < 0) {
            Fail(lineNumber, "a time is not negative");
        }
    } else if (verb == "screenshot") {
        command = ParseScreenshot(words, lineNumber);
    } else if (verb == "dump") {
        ExpectCount(words, 2, 2, lineNumber, "dump FILE");
        command.kind = ScriptCommand::Kind::Dump;
        command.text = words[1];
    } else if (verb == "quit") {
        ExpectCount(words, 1, 1, lineNumber, "quit");
        command.kind = ScriptCommand::Kind::Quit;
    } else {
        Fail(lineNumber, "unknown command '" + verb + "'");
    }
    // Set last because the branches above that assign a helper's result replace the whole command,
    // including its line number.
    command.line = lineNumber;
    return command;
}

}  // namespace gdisuite::user::automation
