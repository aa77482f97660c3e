// GdiFlush: every drawing call writes its pixels back into a DIB section's
// bits before it returns, so nothing is ever left pending.
#include <windows.h>

BOOL WINAPI GdiFlush(void) {
    return TRUE;
}
