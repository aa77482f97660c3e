/*
 * Registers the built-in window classes once per process, skipping names already taken.
 */
#include "user/window/system_classes.h"

#include "user/window/window_class.h"

namespace gdisuite::user {

void RegisterSystemClass(const WNDCLASSEXA& wc) {
    if (!FindWindowClass(wc.lpszClassName)) {
        AddWindowClass(wc, true);
    }
}

void EnsureSystemClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the calls, so a nested EnsureSystemClasses returns at once.
    registered = true;
    RegisterDialogClasses();
    RegisterMenuClasses();
}

}  // namespace gdisuite::user
