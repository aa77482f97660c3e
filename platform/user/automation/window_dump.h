// The state of the program as text: top-level windows, their controls and
// the main frame's menu (see the automation contract).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace gdisuite::user::automation {

// Escapes `text` for a dump line: \" \\ \t \n.
std::string EscapeDumpText(const std::string& text);

// The top-level windows, topmost first.
std::vector<HWND> TopLevelWindows();

// Every visible top-level window with its child controls, one line each.
std::string DumpWindows();

}  // namespace gdisuite::user::automation
