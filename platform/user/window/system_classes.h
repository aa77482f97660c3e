// The built-in classes ("#32770", "Button", "Edit", ...) that the dialog and menu
// parts of USER register on first use.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// Registers a class that every module of the process may use.
void RegisterSystemClass(const WNDCLASSEXA& wc);

// Registers the built-in classes once; CreateWindowEx calls it before it looks a class up.
void EnsureSystemClasses();

// Defined by the dialog manager: "#32770", "Button", "Edit", "Static", "ListBox", "ScrollBar".
void RegisterDialogClasses();
// Defined by the menus: the popup menu class and what message boxes need.
void RegisterMenuClasses();

}  // namespace gdisuite::user
