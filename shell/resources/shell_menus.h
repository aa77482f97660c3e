// The shell's menu popups, for the programs' menu 128:
//   short menus: SHELL_SHORT_FILE_POPUP [own popup] SHELL_HELP_POPUP
//   full menus:  SHELL_FULL_FILE_POPUP SHELL_EDIT_POPUP SHELL_HELP_POPUP
// Command ids are the framework's: 57600 New, 57601 Open, 57603 Save,
// 57604 Save As, 57616 first recent file, 57634 Copy, 57635 Cut, 57637 Paste,
// 57643 Undo, 57664 About, 57665 Exit.
#pragma once

// Resource-script text, not C++: kept as the resource compiler reads it.
// clang-format off

#define SHELL_SHORT_FILE_POPUP \
    POPUP "&File"              \
    BEGIN                      \
        MENUITEM "E&xit", 57665 \
    END

#define SHELL_FULL_FILE_POPUP                      \
    POPUP "&File"                                  \
    BEGIN                                          \
        MENUITEM "&New\tCtrl+N", 57600             \
        MENUITEM "&Open...\tCtrl+O", 57601         \
        MENUITEM "&Save\tCtrl+S", 57603            \
        MENUITEM "Save &As...", 57604              \
        MENUITEM SEPARATOR                         \
        MENUITEM "Recent File", 57616, GRAYED      \
        MENUITEM SEPARATOR                         \
        MENUITEM "E&xit", 57665                    \
    END

#define SHELL_EDIT_POPUP                  \
    POPUP "&Edit"                         \
    BEGIN                                 \
        MENUITEM "&Undo\tCtrl+Z", 57643   \
        MENUITEM SEPARATOR                \
        MENUITEM "Cu&t\tCtrl+X", 57635    \
        MENUITEM "&Copy\tCtrl+C", 57634   \
        MENUITEM "&Paste\tCtrl+V", 57637  \
    END

#define SHELL_HELP_POPUP                          \
    POPUP "&Help"                                 \
    BEGIN                                         \
        MENUITEM PROGRAM_ABOUT_MENU_ITEM, 57664   \
    END
// clang-format on
