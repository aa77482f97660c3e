// One line of an automation script, parsed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gdisuite::user::automation {

struct ScriptCommand {
    enum class Kind {
        Click,
        DoubleClick,
        Press,
        Release,
        Key,
        Type,
        Menu,
        Command,
        Resize,
        Sleep,
        Screenshot,
        Dump,
        Quit,
    };
    enum class Button { Left, Right };
    enum class Target { Client, Frame, Active };

    Kind kind = Kind::Quit;
    int line = 0;
    Button button = Button::Left;
    int x = 0;  // click coordinates; resize width; command id; sleep milliseconds
    int y = 0;  // click coordinates; resize height
    unsigned vk = 0;
    unsigned modifiers = 0;  // display::Modifier bits
    std::string text;        // type text; menu popup; file name
    std::string item;        // menu item
    Target target = Target::Client;
};

// Parses one script line. Returns nothing for a blank or comment line; throws
// ScriptError with the reason for a line that cannot be parsed.
std::optional<ScriptCommand> ParseScriptLine(const std::string& line, int lineNumber);

struct ScriptError {
    int line = 0;
    std::string reason;
};

// The virtual-key code of a key name of the script ("A", "7", "Tab", "F5" ...), or 0.
unsigned VirtualKeyFromName(const std::string& name);

}  // namespace gdisuite::user::automation
