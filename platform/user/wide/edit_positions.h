// Positions in the messages of edit controls (and of a combo box's edit)
// between the two forms: a procedure or caller of the W form counts WCHARs
// (one a character), one of the A form the bytes of the UTF-8 text.
#pragma once

#include <windows.h>

#include <optional>

namespace gdisuite::user {

// Calls `proc` with a position message whose positions are in the caller's
// units and gives its answer back in them: `wideCaller` for a W caller and an A
// procedure, false for the other way round. Nothing when `msg` carries no position.
std::optional<LRESULT> CallWithPositionsOfTheOtherForm(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                                       bool wideCaller);

}  // namespace gdisuite::user
