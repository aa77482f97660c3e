// The adapters that message-map entries call: each one unpacks WPARAM and
// LPARAM for one handler signature and calls the handler on the right class.
// Included by afxwin.h after every class the handlers name.
#pragma once

#include "afx_msgmap.h"

namespace gdisuite::framework {

// Declared without a body on purpose: a handler argument that is not a pointer to member matches
// no specialisation and stops the build.
template <class T>
struct MemberOf;
// C is deduced as the class that declares the member, not the one it was named through. For an
// OnSize that a derived class merely inherits from CWnd, the pointer has a CWnd type, so type is
// CWnd.
template <class C, class F>
struct MemberOf<F C::*> {
    using type = C;
};

// The target as the class that declares the handler; the map that holds the
// entry belongs to that class or to one derived from it.
template <auto F>
auto& Self(CCmdTarget& target) {
    // The downcast has no run-time check. It relies on the rule above, so a map entry must not
    // name a handler of a class unrelated to the map's owner.
    return static_cast<typename MemberOf<decltype(F)>::type&>(target);
}

// The macros sign-extend each half, which matters for points left of or above the origin:
// 0xFFFB0010 gives x = 16 and y = -5, where LOWORD and HIWORD would give y = 65531.
inline CPoint PointOf(LPARAM lParam) {
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}
// Overloaded for WPARAM and LPARAM because messages carry window handles in either. The CWnd may
// be a temporary one, so a handler must not keep the pointer.
inline CWnd* WndOf(WPARAM value) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(value));
}
inline CWnd* WndOf(LPARAM value) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(value));
}

template <auto F>
BOOL CommandThunk(CCmdTarget& t, MessageCall&) {
    (Self<F>(t).*F)();
    return TRUE;
}
template <auto F>
BOOL CommandRangeThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(c.nID);
    return TRUE;
}
// The handler's answer becomes the return value, so it can decline the command; CommandThunk and
// CommandRangeThunk return TRUE whatever the handler did.
template <auto F>
BOOL CommandExThunk(CCmdTarget& t, MessageCall& c) {
    return (Self<F>(t).*F)(c.nID) ? TRUE : FALSE;
}
// The cast is unchecked: entries that use this adapter must only be reached with pExtra pointing
// to a CCmdUI.
template <auto F>
BOOL UpdateUIThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(static_cast<CCmdUI*>(c.pExtra));
    return TRUE;
}
template <auto F>
BOOL MessageThunk_(CCmdTarget& t, MessageCall& c) {
    c.result = (Self<F>(t).*F)(c.wParam, c.lParam);
    return TRUE;
}
// c.result is not written here, so the caller's initial value stands as the answer to the message.
template <auto F>
BOOL VoidThunk(CCmdTarget& t, MessageCall&) {
    (Self<F>(t).*F)();
    return TRUE;
}
template <auto F>
BOOL CreateThunk(CCmdTarget& t, MessageCall& c) {
    // The int result goes back to Windows as the answer to WM_CREATE, where -1 makes the window
    // creation fail.
    c.result = (Self<F>(t).*F)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL SizeThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}
template <auto F>
BOOL MoveThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(GET_X_LPARAM(c.lParam), GET_Y_LPARAM(c.lParam));
    return TRUE;
}
template <auto F>
BOOL EraseBkgndThunk(CCmdTarget& t, MessageCall& c) {
    c.result = (Self<F>(t).*F)(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)));
    return TRUE;
}
template <auto F>
BOOL MouseThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(static_cast<UINT>(c.wParam), PointOf(c.lParam));
    return TRUE;
}
template <auto F>
BOOL MouseWheelThunk(CCmdTarget& t, MessageCall& c) {
    // The delta needs the cast to short: one notch towards the user arrives as 0xFF88, which
    // HIWORD reads as 65416 and the cast turns into -120.
    c.result = (Self<F>(t).*F)(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), PointOf(c.lParam));
    return TRUE;
}
template <auto F>
BOOL KeyThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}
template <auto F>
BOOL WndThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(WndOf(c.wParam));
    return TRUE;
}
template <auto F>
BOOL CaptureChangedThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(WndOf(c.lParam));
    return TRUE;
}
template <auto F>
BOOL TimerThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(static_cast<UINT_PTR>(c.wParam));
    return TRUE;
}
template <auto F>
BOOL ActivateThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(LOWORD(c.wParam), WndOf(c.lParam), HIWORD(c.wParam) ? TRUE : FALSE);
    return TRUE;
}
template <auto F>
BOOL EnableThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(static_cast<BOOL>(c.wParam));
    return TRUE;
}
template <auto F>
BOOL InitMenuThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(CMenu::FromHandle(reinterpret_cast<HMENU>(c.wParam)));
    return TRUE;
}
template <auto F>
BOOL InitMenuPopupThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(CMenu::FromHandle(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam),
                    HIWORD(c.lParam) ? TRUE : FALSE);
    return TRUE;
}
template <auto F>
BOOL MinMaxInfoThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(reinterpret_cast<MINMAXINFO*>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL ShowWindowThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
    return TRUE;
}
template <auto F>
BOOL CtlColorThunk(CCmdTarget& t, MessageCall& c) {
    // The WM_CTLCOLOR messages are numbered consecutively from WM_CTLCOLORMSGBOX, so the
    // subtraction yields the matching CTLCOLOR_ code: WM_CTLCOLOREDIT gives 1 and
    // WM_CTLCOLORSTATIC gives 6.
    HBRUSH brush = (Self<F>(t).*F)(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), WndOf(c.lParam),
                                   c.message - WM_CTLCOLORMSGBOX);
    c.result = reinterpret_cast<LRESULT>(brush);
    return TRUE;
}
template <auto F>
BOOL SetCursorThunk(CCmdTarget& t, MessageCall& c) {
    c.result = (Self<F>(t).*F)(WndOf(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}
template <auto F>
BOOL MouseActivateThunk(CCmdTarget& t, MessageCall& c) {
    c.result = (Self<F>(t).*F)(WndOf(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}
// The position has only 16 bits, so 100000 arrives as 34464; longer ranges need GetScrollInfo. The
// handle is null when the window's own scroll bar sent the message, and the handler then gets a
// null pointer.
template <auto F>
BOOL ScrollThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(LOWORD(c.wParam), HIWORD(c.wParam), CScrollBar::FromHandle(reinterpret_cast<HWND>(c.lParam)));
    return TRUE;
}
template <auto F>
BOOL ContextMenuThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(WndOf(c.wParam), PointOf(c.lParam));
    return TRUE;
}
template <auto F>
BOOL DropFilesThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(reinterpret_cast<HDROP>(c.wParam));
    return TRUE;
}
// wParam is passed whole. Windows uses its low four bits internally, so a handler masks with
// 0xFFF0 before it compares with an SC_ value.
template <auto F>
BOOL SysCommandThunk(CCmdTarget& t, MessageCall& c) {
    (Self<F>(t).*F)(static_cast<UINT>(c.wParam), c.lParam);
    return TRUE;
}
template <auto F>
BOOL NcHitTestThunk(CCmdTarget& t, MessageCall& c) {
    c.result = static_cast<LRESULT>((Self<F>(t).*F)(PointOf(c.lParam)));
    return TRUE;
}

}  // namespace gdisuite::framework
