// The state of the program as text: top-level windows, their controls and
// the main frame's menu (see the automation contract).
#pragma once

#include <windows.h>

#include <string>

namespace gdisuite::user::automation {

// Escapes `text` for a dump line: \" \\ \t \n.
std::string EscapeDumpText(const std::string& text);

// Every visible top-level window with its child controls, one line each.
std::string DumpWindows();

}  // namespace gdisuite::user::automation
