// What an edit control keeps between messages, and what its styles ask for.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "user/controls/edit_buffer.h"
#include "user/controls/edit_layout.h"
#include "user/controls/edit_lines.h"
#include "user/controls/scroll_bar_geometry.h"

namespace gdisuite::user {

struct EditStyle {
    bool multiLine = false;
    bool wrap = false;         // multi-line without horizontal scrolling
    bool autoHScroll = false;  // ES_AUTOHSCROLL, or WS_HSCROLL on a multi-line control
    bool autoVScroll = false;  // ES_AUTOVSCROLL, or WS_VSCROLL on a multi-line control
    bool vScrollBar = false;
    bool hScrollBar = false;
    bool wantReturn = false;
    bool password = false;                                         // single-line only
    enum class Align { Left, Center, Right } align = Align::Left;  // ES_LEFT, ES_CENTER, ES_RIGHT

    static EditStyle Of(HWND hwnd);
};

struct EditState {
    EditBuffer buffer;
    EditLayout layout;
    EditLines lines;
    TabStops tabs;
    // EM_SETTABSTOPS in dialog units: one value is the distance between stops.
    std::vector<int> tabUnits{32};
    HFONT font = nullptr;
    int cellHeight = 13;
    int scroll = 0;   // pixels of text hidden at the left
    int topLine = 0;  // the first line shown
    // Up and Down keep the caret's x from where the caret last moved across.
    std::optional<int> goalX;
    // The caret stands at the end of a wrapped line rather than at the start of the next.
    bool caretAtLineEnd = false;
    std::optional<RECT> formatRect;  // EM_SETRECT's, in client coordinates
    bool softBreaks = false;         // EM_FMTLINES
    bool focused = false;
    bool mouseSelecting = false;
    ScrollPart pressedPart = ScrollPart::None;
    bool pressedVertical = true;
    int thumbGrab = 0;
};

// The text as the control shows it: stars for a password.
std::string Displayed(HWND hwnd, std::string_view text);

}  // namespace gdisuite::user
