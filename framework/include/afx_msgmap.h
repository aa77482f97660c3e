// Message maps: the tables that connect messages and commands to handlers.
// Each entry calls its handler through a small adapter made for the handler's
// exact signature, so no member-pointer cast is ever needed.
#pragma once

#include <windows.h>

#include "afx_object.h"

// Builds, at compile time, a table per class that pairs messages and command ids with member
// functions. BEGIN_MESSAGE_MAP opens a function holding a static array, the ON_ macros add rows,
// and END_MESSAGE_MAP closes the array and links it to the base class's map. A lookup starts at
// the virtual GetMessageMap, compares rows with the message, code and id, and can go on through
// pfnGetBaseMap. The chosen row's thunk receives the target and a MessageCall, from which it takes
// the handler's arguments.
class CCmdTarget;

#define afx_msg

// Commands and update-UI requests travel as WM_COMMAND entries with these codes.
#define CN_COMMAND 0
// Cannot clash with a real notification code: those are the high word of wParam, at most 0xFFFF,
// while this is 0xFFFFFFFF.
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
// The one entry that stands for every WM_CTLCOLOR... message.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif
// The values follow the order of the platform's WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC messages,
// so a type equals the message minus WM_CTLCOLORMSGBOX: 0x0138 - 0x0132 = 6 for a static control.
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

namespace gdisuite::framework {

// One message on its way to a handler.
struct MessageCall {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // The handler's answer to the message, kept apart from the thunk's BOOL, which tells whether
    // routing should stop.
    LRESULT result = 0;
    UINT nID = 0;            // commands: the command id
    void* pExtra = nullptr;  // update UI: the CCmdUI
};

// Calls the handler of one entry; FALSE when a command handler declined it
// (ON_COMMAND_EX) so that routing goes on.
using MessageThunk = BOOL (*)(CCmdTarget& target, MessageCall& call);

// What kind of handler an entry has; commands and window messages are told apart by it.
enum class HandlerKind : UINT {
    // Marks the closing row. Tables carry no count, so a search must stop here.
    end,
    windowMessage,
    command,       // void ()
    // The id is passed because one handler serves several commands.
    commandRange,  // void (UINT)
    commandEx,     // BOOL (UINT)
    updateUI,      // void (CCmdUI*)
};

}  // namespace gdisuite::framework

// END_MESSAGE_MAP and the ON_ macros fill these fields by position, so changing their order means
// changing each macro that writes a row.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message, or WM_COMMAND for commands and notifications
    UINT nCode;     // control notification or CN_ code
    UINT nID;       // first control or command id (0 for window messages)
    // Rows for a single id repeat it here, so one inclusive test, nID <= id <= nLastID, covers
    // both single ids and ranges.
    UINT nLastID;   // last id of a range
    gdisuite::framework::HandlerKind nSig;
    // Null in the closing row, so nSig has to be checked before calling.
    gdisuite::framework::MessageThunk pfn;
};

struct AFX_MSGMAP {
    // A function rather than a pointer to the base map: each map is a static inside its function,
    // built at the latest on first call, so the chain does not depend on the order in which source
    // files are initialized.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Found by CCmdTarget::OnCmdMsg when asked only whether a handler exists.
struct AFX_CMDHANDLERINFO {
    // Refers to the object that would handle the command; nothing here owns it.
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

// Leaves the access level at protected, so members declared after it need their own access
// specifier. The override requires a base class with a virtual GetMessageMap.
#define DECLARE_MESSAGE_MAP()                            \
protected:                                               \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

// Ends inside an open array initializer, so only ON_ rows may follow until END_MESSAGE_MAP.
// Because the rows sit in a member function, they can name protected and private handlers of the
// class. ThisClass is used by the ON_WM_ macros, and maybe_unused covers maps that have none.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)               \
    const AFX_MSGMAP* theClass::GetMessageMap() const {      \
        return GetThisMessageMap();                          \
    }                                                        \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() { \
        using ThisClass [[maybe_unused]] = theClass;         \
        typedef baseClass TheBaseClass;                      \
        static const AFX_MSGMAP_ENTRY messageEntries_[] = {
// The array and the map are static, so the returned address stays valid and all objects of the
// class share one table. If the base class has no map of its own, TheBaseClass::GetThisMessageMap
// finds the one it inherits.
#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, 0, ::gdisuite::framework::HandlerKind::end, nullptr }                               \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap_ = {&TheBaseClass::GetThisMessageMap, &messageEntries_[0]}; \
    return &messageMap_;                                                                           \
    }

// The handler is a template argument, so each one gets its own thunk, and a signature the thunk
// does not accept fails to compile. Code and ids stay 0, as a window message is matched by its
// number alone. The trailing comma lets rows follow one another without separators. ON_WM_SIZE(),
// for example, yields a WM_SIZE row with SizeThunk<&ThisClass::OnSize>.
#define GDISUITE_MSG_ENTRY(message, thunk, member) \
    {message, 0, 0, 0, ::gdisuite::framework::HandlerKind::windowMessage, &::gdisuite::framework::thunk<member>},

// Commands. Handlers are written as &CClass::OnSomething.
#define ON_COMMAND(id, memberFxn)                 \
    {WM_COMMAND,                                  \
     CN_COMMAND,                                  \
     (UINT)(id),                                  \
     (UINT)(id),                                  \
     ::gdisuite::framework::HandlerKind::command, \
     &::gdisuite::framework::CommandThunk<memberFxn>},
// Both ends belong to the range, and the handler gets the actual id: for ids 100 to 104, command
// 102 arrives as 102, and subtracting 100 gives index 2.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)        \
    {WM_COMMAND,                                       \
     CN_COMMAND,                                       \
     (UINT)(id),                                       \
     (UINT)(idLast),                                   \
     ::gdisuite::framework::HandlerKind::commandRange, \
     &::gdisuite::framework::CommandRangeThunk<memberFxn>},
// The handler returns TRUE to finish the command, or FALSE to let another handler have it.
#define ON_COMMAND_EX(id, memberFxn)                \
    {WM_COMMAND,                                    \
     CN_COMMAND,                                    \
     (UINT)(id),                                    \
     (UINT)(id),                                    \
     ::gdisuite::framework::HandlerKind::commandEx, \
     &::gdisuite::framework::CommandExThunk<memberFxn>},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)  \
    {WM_COMMAND,                                    \
     CN_COMMAND,                                    \
     (UINT)(id),                                    \
     (UINT)(idLast),                                \
     ::gdisuite::framework::HandlerKind::commandEx, \
     &::gdisuite::framework::CommandExThunk<memberFxn>},
// Shares WM_COMMAND and the id with the ON_COMMAND row of the same item; only nCode differs, so a
// search that ignored it could run the command when the menu merely asks for its state.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)        \
    {WM_COMMAND,                                   \
     CN_UPDATE_COMMAND_UI,                         \
     (UINT)(id),                                   \
     (UINT)(id),                                   \
     ::gdisuite::framework::HandlerKind::updateUI, \
     &::gdisuite::framework::UpdateUIThunk<memberFxn>},
// The handler has no id parameter, unlike ON_COMMAND_RANGE, so it must learn from the CCmdUI which
// item is meant.
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND,                                          \
     CN_UPDATE_COMMAND_UI,                                \
     (UINT)(id),                                          \
     (UINT)(idLast),                                      \
     ::gdisuite::framework::HandlerKind::updateUI,        \
     &::gdisuite::framework::UpdateUIThunk<memberFxn>},

// Control notifications (WM_COMMAND with a notification code): void handler().
#define ON_CONTROL(wNotifyCode, id, memberFxn)    \
    {WM_COMMAND,                                  \
     (UINT)(wNotifyCode),                         \
     (UINT)(id),                                  \
     (UINT)(id),                                  \
     ::gdisuite::framework::HandlerKind::command, \
     &::gdisuite::framework::CommandThunk<memberFxn>},
// The handler receives the control's id but not the notification code, so a handler shared between
// codes cannot tell them apart.
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    {WM_COMMAND,                                             \
     (UINT)(wNotifyCode),                                    \
     (UINT)(id),                                             \
     (UINT)(idLast),                                         \
     ::gdisuite::framework::HandlerKind::commandRange,       \
     &::gdisuite::framework::CommandRangeThunk<memberFxn>},
// BN_CLICKED is 0, the same as CN_COMMAND, so this row equals an ON_COMMAND row: a button and a
// menu item with the same id reach the same handler.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
// Buttons send focus notifications only when they have the BS_NOTIFY style.
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
// Sent before the edit control redraws its changed text, whereas EN_CHANGE comes after the redraw.
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
// A list box reports selection changes and double clicks only when it has the LBS_NOTIFY style.
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_ERRSPACE(id, memberFxn) ON_CONTROL(LBN_ERRSPACE, id, memberFxn)

// Any message: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) GDISUITE_MSG_ENTRY(message, MessageThunk_, memberFxn)

// Window messages, with the framework's handler names and signatures.
#define ON_WM_CREATE() GDISUITE_MSG_ENTRY(WM_CREATE, CreateThunk, &ThisClass::OnCreate)
// The ON_WM_ macros take no arguments, so the handler must have exactly the name given here. If
// the class declares none, the name resolves to an inherited handler when there is one.
#define ON_WM_DESTROY() GDISUITE_MSG_ENTRY(WM_DESTROY, VoidThunk, &ThisClass::OnDestroy)
#define ON_WM_NCDESTROY() GDISUITE_MSG_ENTRY(WM_NCDESTROY, VoidThunk, &ThisClass::OnNcDestroy)
// The handler must validate the window, normally through BeginPaint, or the platform keeps sending
// WM_PAINT.
#define ON_WM_PAINT() GDISUITE_MSG_ENTRY(WM_PAINT, VoidThunk, &ThisClass::OnPaint)
#define ON_WM_CLOSE() GDISUITE_MSG_ENTRY(WM_CLOSE, VoidThunk, &ThisClass::OnClose)
#define ON_WM_CANCELMODE() GDISUITE_MSG_ENTRY(WM_CANCELMODE, VoidThunk, &ThisClass::OnCancelMode)
#define ON_WM_SIZE() GDISUITE_MSG_ENTRY(WM_SIZE, SizeThunk, &ThisClass::OnSize)
#define ON_WM_MOVE() GDISUITE_MSG_ENTRY(WM_MOVE, MoveThunk, &ThisClass::OnMove)
#define ON_WM_ERASEBKGND() GDISUITE_MSG_ENTRY(WM_ERASEBKGND, EraseBkgndThunk, &ThisClass::OnEraseBkgnd)
#define ON_WM_LBUTTONDOWN() GDISUITE_MSG_ENTRY(WM_LBUTTONDOWN, MouseThunk, &ThisClass::OnLButtonDown)
#define ON_WM_LBUTTONUP() GDISUITE_MSG_ENTRY(WM_LBUTTONUP, MouseThunk, &ThisClass::OnLButtonUp)
// Arrives only for window classes with CS_DBLCLKS, and in place of the second button-down: down,
// up, double click, up.
#define ON_WM_LBUTTONDBLCLK() GDISUITE_MSG_ENTRY(WM_LBUTTONDBLCLK, MouseThunk, &ThisClass::OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() GDISUITE_MSG_ENTRY(WM_RBUTTONDOWN, MouseThunk, &ThisClass::OnRButtonDown)
#define ON_WM_RBUTTONUP() GDISUITE_MSG_ENTRY(WM_RBUTTONUP, MouseThunk, &ThisClass::OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() GDISUITE_MSG_ENTRY(WM_RBUTTONDBLCLK, MouseThunk, &ThisClass::OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() GDISUITE_MSG_ENTRY(WM_MBUTTONDOWN, MouseThunk, &ThisClass::OnMButtonDown)
#define ON_WM_MBUTTONUP() GDISUITE_MSG_ENTRY(WM_MBUTTONUP, MouseThunk, &ThisClass::OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() GDISUITE_MSG_ENTRY(WM_MBUTTONDBLCLK, MouseThunk, &ThisClass::OnMButtonDblClk)
#define ON_WM_MOUSEMOVE() GDISUITE_MSG_ENTRY(WM_MOUSEMOVE, MouseThunk, &ThisClass::OnMouseMove)
// Needs its own thunk, as the high word of wParam holds the wheel movement and the position is in
// screen coordinates, not client ones.
#define ON_WM_MOUSEWHEEL() GDISUITE_MSG_ENTRY(WM_MOUSEWHEEL, MouseWheelThunk, &ThisClass::OnMouseWheel)
#define ON_WM_KEYDOWN() GDISUITE_MSG_ENTRY(WM_KEYDOWN, KeyThunk, &ThisClass::OnKeyDown)
#define ON_WM_KEYUP() GDISUITE_MSG_ENTRY(WM_KEYUP, KeyThunk, &ThisClass::OnKeyUp)
// Shares the key thunk, but the first value is a character code here and a virtual key code in the
// key-down and key-up messages.
#define ON_WM_CHAR() GDISUITE_MSG_ENTRY(WM_CHAR, KeyThunk, &ThisClass::OnChar)
#define ON_WM_SYSKEYDOWN() GDISUITE_MSG_ENTRY(WM_SYSKEYDOWN, KeyThunk, &ThisClass::OnSysKeyDown)
#define ON_WM_SYSKEYUP() GDISUITE_MSG_ENTRY(WM_SYSKEYUP, KeyThunk, &ThisClass::OnSysKeyUp)
#define ON_WM_SYSCHAR() GDISUITE_MSG_ENTRY(WM_SYSCHAR, KeyThunk, &ThisClass::OnSysChar)
// The message's wParam names the other window, which loses the focus here and gains it in
// WM_KILLFOCUS; it can be null.
#define ON_WM_SETFOCUS() GDISUITE_MSG_ENTRY(WM_SETFOCUS, WndThunk, &ThisClass::OnSetFocus)
#define ON_WM_KILLFOCUS() GDISUITE_MSG_ENTRY(WM_KILLFOCUS, WndThunk, &ThisClass::OnKillFocus)
// The window gaining the capture is in lParam, not in wParam as for the focus messages, hence a
// separate thunk.
#define ON_WM_CAPTURECHANGED() GDISUITE_MSG_ENTRY(WM_CAPTURECHANGED, CaptureChangedThunk, &ThisClass::OnCaptureChanged)
#define ON_WM_TIMER() GDISUITE_MSG_ENTRY(WM_TIMER, TimerThunk, &ThisClass::OnTimer)
#define ON_WM_ACTIVATE() GDISUITE_MSG_ENTRY(WM_ACTIVATE, ActivateThunk, &ThisClass::OnActivate)
#define ON_WM_ENABLE() GDISUITE_MSG_ENTRY(WM_ENABLE, EnableThunk, &ThisClass::OnEnable)
#define ON_WM_INITMENU() GDISUITE_MSG_ENTRY(WM_INITMENU, InitMenuThunk, &ThisClass::OnInitMenu)
#define ON_WM_INITMENUPOPUP() GDISUITE_MSG_ENTRY(WM_INITMENUPOPUP, InitMenuPopupThunk, &ThisClass::OnInitMenuPopup)
#define ON_WM_GETMINMAXINFO() GDISUITE_MSG_ENTRY(WM_GETMINMAXINFO, MinMaxInfoThunk, &ThisClass::OnGetMinMaxInfo)
#define ON_WM_SHOWWINDOW() GDISUITE_MSG_ENTRY(WM_SHOWWINDOW, ShowWindowThunk, &ThisClass::OnShowWindow)
// Registered under the one number WM_CTLCOLOR, so dispatch has to map the separate platform
// messages to it before searching.
#define ON_WM_CTLCOLOR() GDISUITE_MSG_ENTRY(WM_CTLCOLOR, CtlColorThunk, &ThisClass::OnCtlColor)
#define ON_WM_SETCURSOR() GDISUITE_MSG_ENTRY(WM_SETCURSOR, SetCursorThunk, &ThisClass::OnSetCursor)
#define ON_WM_MOUSEACTIVATE() GDISUITE_MSG_ENTRY(WM_MOUSEACTIVATE, MouseActivateThunk, &ThisClass::OnMouseActivate)
#define ON_WM_HSCROLL() GDISUITE_MSG_ENTRY(WM_HSCROLL, ScrollThunk, &ThisClass::OnHScroll)
#define ON_WM_VSCROLL() GDISUITE_MSG_ENTRY(WM_VSCROLL, ScrollThunk, &ThisClass::OnVScroll)
// The position is in screen coordinates, and both are -1 when the menu was called from the
// keyboard.
#define ON_WM_CONTEXTMENU() GDISUITE_MSG_ENTRY(WM_CONTEXTMENU, ContextMenuThunk, &ThisClass::OnContextMenu)
#define ON_WM_DROPFILES() GDISUITE_MSG_ENTRY(WM_DROPFILES, DropFilesThunk, &ThisClass::OnDropFiles)
// The platform uses the low four bits of the command itself, so mask it with 0xFFF0 before
// comparing with an SC_ value.
#define ON_WM_SYSCOMMAND() GDISUITE_MSG_ENTRY(WM_SYSCOMMAND, SysCommandThunk, &ThisClass::OnSysCommand)
// Positions are in screen coordinates; convert them before comparing with the client area.
#define ON_WM_NCHITTEST() GDISUITE_MSG_ENTRY(WM_NCHITTEST, NcHitTestThunk, &ThisClass::OnNcHitTest)
