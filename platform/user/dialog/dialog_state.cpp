/*
 * Stores each dialog's DialogState in a table keyed by window handle; a window without an entry
 * counts as no dialog.
 */
#include "user/dialog/dialog_state.h"

#include "user/controls/control_table.h"

namespace gdisuite::user {

DialogState* FindDialog(HWND hwnd) {
    return TableOf<DialogState>().find(hwnd);
}

DialogState& AddDialog(HWND hwnd) {
    return TableOf<DialogState>().create(hwnd);
}

void RemoveDialog(HWND hwnd) {
    if (DialogState* state = FindDialog(hwnd)) {
        // Only ownedFont is deleted here; font is left alone.
        if (state->ownedFont) {
            DeleteObject(state->ownedFont);
        }
        TableOf<DialogState>().erase(hwnd);
    }
}

}  // namespace gdisuite::user
