// A window procedure as callers of each form see it. GetWindowLongPtr of
// GWLP_WNDPROC in the form the procedure takes gives the procedure itself; in
// the other form it gives a value that only CallWindowProc and SetWindowLongPtr
// understand, and CallWindowProc then converts the text of the messages.
#pragma once

#include <windows.h>

namespace gdisuite::user {

struct Procedure {
    WNDPROC proc = nullptr;
    bool wide = false;  // takes the W form of messages with text
};

// What GetWindowLongPtr of the caller's form answers for `procedure`.
LONG_PTR ProcedureValue(Procedure procedure, bool callerWide);

// What a value given by a caller of that form stands for: one of the values
// above, or a procedure of the caller's own form.
Procedure ProcedureOfValue(LONG_PTR value, bool callerWide);

// The value a caller of the other form sees for `value` of this one (GWLP_WNDPROC,
// GCLP_WNDPROC and WNDCLASS's lpfnWndProc between the A and W calls).
LONG_PTR ProcedureValueFor(LONG_PTR value, bool valueWide, bool callerWide);

// CallWindowProcA and CallWindowProcW: a message of the caller's form, passed
// to the procedure in its own.
LRESULT CallProcedureValue(LONG_PTR value, bool callerWide, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace gdisuite::user
