// GdiFlush: every drawing call writes the pixels it drew back into a DIB
// section's bits before it returns (bitmap_object.h), so nothing is ever
// left pending.
#include <windows.h>

BOOL WINAPI GdiFlush(void) {
    return TRUE;
}
