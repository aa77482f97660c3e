// The window manager: windows, messages, painting, input, menus, dialogs, controls.
#pragma once

#include "windef.h"
#include "wingdi.h"

// A window procedure answers through its LRESULT. WNDCLASSA and WNDCLASSW hold this same pointer
// type, so the type does not tell whether a procedure expects narrow or wide text.
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
// Takes the same arguments as WNDPROC but answers differently: nonzero means the message was
// handled, zero leaves it to the dialog manager. A message result proper goes into the
// DWLP_MSGRESULT slot instead.
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
// A timer set with such a callback reports through it rather than through the window procedure.
// The arguments are the window, the message, the timer id and the tick time.
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// Window styles
#define WS_OVERLAPPED 0x00000000L
// WS_OVERLAPPED is zero, so it cannot be found with a bit test. A window counts as overlapped when
// neither this bit nor WS_CHILD is set.
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
// The union of WS_BORDER and WS_DLGFRAME: 0x00800000 | 0x00400000 = 0x00C00000. Test for a caption
// with (style & WS_CAPTION) == WS_CAPTION, because a plain nonzero test also accepts a window that
// just has a border.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
// This bit has the same value as WS_MINIMIZEBOX, and WS_TABSTOP the same as WS_MAXIMIZEBOX.
// Controls read them as group and tab stop, framed top-level windows as caption buttons, so look
// at the kind of window before acting on them.
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
// Comes to 0x00CF0000: caption 0x00C00000, system menu 0x00080000, sizing frame 0x00040000 and the
// two caption buttons 0x00030000.
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
// Comes to 0x80880000. It has WS_BORDER without WS_DLGFRAME, so it holds just half of WS_CAPTION
// and has no title bar until the caller adds the rest.
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD

// Extended styles travel in a separate DWORD, the first argument of CreateWindowExA. Their values
// overlap those of the ordinary styles, so the two sets must not be mixed in one word.
#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_TRANSPARENT 0x00000020L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTEXTHELP 0x00000400L
#define WS_EX_STATICEDGE 0x00020000L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_NOACTIVATE 0x08000000L
#define WS_EX_OVERLAPPEDWINDOW (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)

// Class styles
#define CS_VREDRAW 0x0001
// CS_HREDRAW and CS_VREDRAW ask for a full repaint when the width or height changes. Without them
// a resize invalidates just the newly uncovered part, which is not enough for content laid out
// from the window size.
#define CS_HREDRAW 0x0002
// Without this bit the second press of a double click arrives as another ordinary button-down
// message, so code waiting for the DBLCLK messages gets nothing.
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

// The most negative 32-bit int, -2147483648. It serves as a marker in the position and size
// arguments, as no sensible coordinate has that value.
#define CW_USEDEFAULT ((int)0x80000000)
#define HWND_DESKTOP ((HWND)0)
// Shares the value 0 with HWND_DESKTOP. The argument it is passed in gives the meaning: an
// insert-after position in SetWindowPos, or the screen in calls such as MapWindowPoints.
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
// This and HWND_NOTOPMOST are negative marker values, not windows. They are meant for the
// insert-after argument of SetWindowPos and must not be dereferenced or looked up as handles.
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)

// Messages
#define WM_NULL 0x0000
// Sent while CreateWindowExA is still running, so the procedure runs before the caller has
// received the handle. State that the procedure needs has to come through lpCreateParams, not from
// a variable filled with the returned handle.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
// Paint requests are merged and delivered when the queue has nothing more pressing. The handler
// has to validate the update area, normally through BeginPaint and EndPaint, or the message keeps
// coming back.
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
// Makes GetMessage return 0 and so ends the message loop. It is not delivered to a window
// procedure, so cleanup belongs in the handlers for WM_DESTROY or WM_NCDESTROY.
#define WM_QUIT 0x0012
// A nonzero answer says the background is done. A zero answer leaves it pending, and BeginPaint
// then reports that in fErase.
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_GETMINMAXINFO 0x0024
#define WM_NEXTDLGCTL 0x0028
#define WM_DRAWITEM 0x002B
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_QUERYDRAGICON 0x0037
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_STYLECHANGING 0x007C
#define WM_STYLECHANGED 0x007D
#define WM_NOTIFY 0x004E
#define WM_HELP 0x0053
#define WM_CONTEXTMENU 0x007B
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
// Comes before WM_CREATE and must be answered with nonzero, otherwise creation stops and
// CreateWindowExA returns null. The default procedure answers it correctly, so an override should
// normally pass it on.
#define WM_NCCREATE 0x0081
// The last message a window receives, after WM_DESTROY and after its children are gone. Per-window
// memory is best released here, since messages can still arrive between the two.
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
// The non-client mouse messages run parallel to the client ones at a fixed distance of 0x160:
// 0x00A0 + 0x160 = 0x0200 is WM_MOUSEMOVE, and 0x00A9 + 0x160 = 0x0209 is WM_MBUTTONDBLCLK. Their
// wParam carries a hit-test code rather than key flags.
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_NCMBUTTONDBLCLK 0x00A9
// Lower end of the keyboard range, equal to WM_KEYDOWN. Together with WM_KEYLAST it can be passed
// as the first and last filter of GetMessage or PeekMessage.
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
// The SYS forms carry keys pressed while Alt is held, and F10. Swallowing them instead of calling
// the default procedure disables Alt+F4 and menu access from the keyboard.
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_KEYLAST 0x0109
// Arrives once the controls exist and before the dialog is shown. Answering nonzero lets the
// dialog manager place the initial focus; answer zero after setting the focus by hand.
#define WM_INITDIALOG 0x0110
// Comes from menus, accelerators and controls alike. The low word of wParam is the id, the high
// word the notification code, and lParam the control's window or null. BN_CLICKED is 0, so a
// button click has the same wParam as a menu choice with that id.
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
// The MNC codes go into the high word of the WM_MENUCHAR result, with an item position in the low
// word for MNC_EXECUTE and MNC_SELECT. Selecting position 2 is thus (3 << 16) | 2 = 0x00030002.
#define MNC_IGNORE 0
#define MNC_CLOSE 1
#define MNC_EXECUTE 2
#define MNC_SELECT 3
#define WM_ENTERIDLE 0x0121
// The WM_CTLCOLOR messages fill 0x0132 to 0x0138 without a gap, one for each kind of control. The
// handler sets colours on the device context in wParam and returns a brush, which it must keep
// alive while the control uses it.
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
// Lower end of the mouse range, equal to WM_MOUSEMOVE. The range ends at WM_MOUSELAST, which is
// WM_MOUSEWHEEL here, so a filter over it takes in the wheel too.
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_MOUSELAST 0x020A
#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
// Tells a window that it has lost the mouse capture, also when it gave it up itself with
// ReleaseCapture. Drag state should be reset here so that both ways of ending a drag are covered.
#define WM_CAPTURECHANGED 0x0215
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
// Start of the numbers private to a window class. The meaning depends on the receiving class: a
// dialog already uses WM_USER + 0 and WM_USER + 1 for DM_GETDEFID and DM_SETDEFID. Messages
// private to an application belong at WM_APP and above.
#define WM_USER 0x0400
#define WM_APP 0x8000

// WM_SIZE types, WM_ACTIVATE states, mouse key flags
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2
// The MA codes answer WM_MOUSEACTIVATE. The ANDEAT forms also discard the click, so that the press
// which activates a window does not press something inside it as well.
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4
// The MK flags tell which buttons and modifier keys were down, and several can be set at once, so
// test them with &. Ctrl with the left button gives 0x0001 | 0x0008 = 0x0009.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// WM_SYSCOMMAND codes
#define SC_SIZE 0xF000
// The low four bits of a WM_SYSCOMMAND wParam are used by the system, so mask before comparing:
// 0xF012 & 0xFFF0 = 0xF010, which is SC_MOVE. A direct comparison misses such a value.
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_KEYMENU 0xF100
#define SC_RESTORE 0xF120

// Hit-test codes
#define HTERROR (-2)
// Passes the hit test on to a window underneath that belongs to the same thread. It is negative,
// so the result must be treated as signed.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTMENU 5
#define HTSIZE 4
#define HTGROWBOX HTSIZE
// The eight sizing edges and corners fill 10 to 17, so one range test from HTLEFT to HTBOTTOMRIGHT
// recognises a grip. HTBORDER at 18 lies just outside it and marks a frame that cannot be sized.
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTCLOSE 20
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTBORDER 18

// ShowWindow
#define SW_HIDE 0
// The SW values are commands, not bits, and must not be combined. Several names share a number:
// SW_NORMAL is 1 and SW_MAXIMIZE is 3, so a switch may list just one name of such a pair.
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

// SetWindowPos
#define SWP_NOSIZE 0x0001
// Most of these flags switch something off, so passing 0 moves, sizes, reorders and activates the
// window in one call. To apply a changed frame style alone, use SWP_NOSIZE | SWP_NOMOVE |
// SWP_NOZORDER | SWP_FRAMECHANGED = 0x0027.
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400
#define SWP_DRAWFRAME SWP_FRAMECHANGED

// Window longs
#define GWL_WNDPROC (-4)
// Negative indexes name fields the window manager keeps for a window. Indexes from 0 upwards are
// byte offsets into the cbWndExtra area, so the sign keeps the two kinds apart.
#define GWL_HINSTANCE (-6)
#define GWL_HWNDPARENT (-8)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_USERDATA (-21)
#define GWL_ID (-12)
// The GWLP names have the same numbers as the GWL ones; what differs is the function they go with.
// Use the LongPtr calls for procedures, handles and user data, because the 32-bit LONG of
// GetWindowLongA cannot hold a 64-bit pointer.
#define GWLP_WNDPROC GWL_WNDPROC
#define GWLP_HINSTANCE GWL_HINSTANCE
#define GWLP_HWNDPARENT GWL_HWNDPARENT
#define GWLP_USERDATA GWL_USERDATA
#define GWLP_ID GWL_ID
// The DWLP slots are byte offsets at the start of a dialog's extra bytes, 8 bytes apart to hold a
// 64-bit value: result at 0, procedure at 8, user value at 16 to 23. These 24 bytes fit in the 30
// of DLGWINDOWEXTRA.
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC 8
#define DWLP_USER 16
// Class fields follow the same sign rule as window fields, but a change made through them concerns
// the class and therefore its other windows too. Some numbers repeat GWL values, for example -8,
// -12, -16 and -20, so an index has to go to the matching family of functions.
#define GCLP_HBRBACKGROUND (-10)
#define GCLP_HICON (-14)
#define GCL_STYLE (-26)
#define GCLP_MENUNAME (-8)
#define GCLP_HCURSOR (-12)
#define GCLP_HMODULE (-16)
#define GCL_CBWNDEXTRA (-18)
#define GCL_CBCLSEXTRA (-20)
#define GCLP_WNDPROC (-24)
#define GCW_ATOM (-32)
#define GCLP_HICONSM (-34)
// Packs a 16-bit atom into a string pointer so that it can stand for a class name. The WORD cast
// drops higher bits: 0x1C005 becomes 0xC005. The result is a number in pointer form and must not
// be read as text.
#define MAKEINTATOM(i) ((LPTSTR)((ULONG_PTR)((WORD)(i))))

// GetWindow
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GW_ENABLEDPOPUP 6
// The GA values are for GetAncestor and the GW values for GetWindow. The numbers overlap,
// GA_PARENT and GW_HWNDLAST both being 1, so a mix-up compiles and returns the wrong window.
#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3

// Redraw
#define RDW_INVALIDATE 0x0001
// The RDW flags come mostly in opposing pairs, such as INVALIDATE with VALIDATE and ERASE with
// NOERASE. RDW_ERASE and RDW_FRAME take effect together with RDW_INVALIDATE, while RDW_UPDATENOW
// makes the painting happen before the call returns.
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

// PeekMessage
#define PM_NOREMOVE 0x0000
// PM_NOREMOVE is 0, so a PeekMessage loop without this bit sees the same message again and again.
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

// System metrics
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
// The frame metrics have two names each. SM_CXDLGFRAME and SM_CXFIXEDFRAME are the fixed frame,
// SM_CXFRAME and SM_CXSIZEFRAME the sizable one.
#define SM_CXFIXEDFRAME SM_CXDLGFRAME
#define SM_CYFIXEDFRAME SM_CYDLGFRAME
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXSIZEFRAME SM_CXFRAME
#define SM_CYSIZEFRAME SM_CYFRAME
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CYSMCAPTION 51
#define SM_CXMENUCHECK 71
#define SM_CYMENUCHECK 72
// From here on the metrics are not in numeric order. Search the whole group for a number before
// adding an index.
#define SM_CXMAXIMIZED 61
#define SM_CYMAXIMIZED 62
#define SM_CMOUSEBUTTONS 43
#define SM_MOUSEPRESENT 19
#define SM_SWAPBUTTON 23
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXSMSIZE 52
#define SM_CYSMSIZE 53
#define SM_CXMENUSIZE 54
#define SM_CYMENUSIZE 55
#define SM_CXMINIMIZED 57
#define SM_CYMINIMIZED 58
#define SM_CXMAXTRACK 59
#define SM_CYMAXTRACK 60
#define SM_CXDRAG 68
#define SM_CYDRAG 69

// System colours
#define COLOR_SCROLLBAR 0
// These numbers index GetSysColor and GetSysColorBrush. In the hbrBackground of a window class
// they are stored plus one, so COLOR_WINDOW goes in as 6; without the added one COLOR_SCROLLBAR,
// which is 0, would look like no brush.
#define COLOR_BACKGROUND 1
#define COLOR_DESKTOP 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
#define COLOR_HOTLIGHT 26
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#define COLOR_MENUHILIGHT 29
#define COLOR_MENUBAR 30

// Virtual keys
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
// VK_SHIFT, VK_CONTROL and VK_MENU stand for either side of the keyboard, and VK_MENU is the Alt
// key. The codes VK_LSHIFT to VK_RMENU tell left from right.
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
// The function keys are consecutive, so key n is VK_F1 + n - 1: F12 is 0x70 + 11 = 0x7B.
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
// The other numeric keypad digits follow directly: digit 9 is 0x60 + 9 = 0x69, just below
// VK_MULTIPLY. The letter and main digit keys need no names, as their codes are the characters 'A'
// to 'Z' and '0' to '9'.
#define VK_NUMPAD0 0x60
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
// The character on an OEM key depends on the keyboard layout. Handle WM_CHAR where the typed
// character matters, and these codes where the key does.
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE

// Accelerators
#define FVIRTKEY TRUE
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10
// One shortcut of an accelerator table. A padding byte follows fVirt so that key is aligned, which
// makes the structure 6 bytes long. It contains no text, so the A and W table functions share it.
typedef struct tagACCEL {
    BYTE fVirt;
    WORD key;
    // Ends up in the low word of the WM_COMMAND wParam, with 1 in the high word to mark an
    // accelerator.
    WORD cmd;
} ACCEL, *LPACCEL;

// Menus
#define MF_INSERT 0x00000000L
// The MF names serve several purposes and some values coincide: 0x80 is MF_CHANGE, MF_HILITE and
// MF_END, 0x100 is MF_APPEND and MF_OWNERDRAW, and 0x1000 is MF_REMOVE and MF_DEFAULT. The call or
// structure field a flag is used in decides which one is meant.
#define MF_CHANGE 0x00000080L
#define MF_APPEND 0x00000100L
#define MF_DELETE 0x00000200L
#define MF_REMOVE 0x00001000L
// Zero, so an item number is taken as a command id unless MF_BYPOSITION is given. Forgetting that
// flag makes position 2 mean the item whose id is 2.
#define MF_BYCOMMAND 0x00000000L
#define MF_BYPOSITION 0x00000400L
#define MF_SEPARATOR 0x00000800L
#define MF_ENABLED 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_DISABLED 0x00000002L
#define MF_UNCHECKED 0x00000000L
#define MF_CHECKED 0x00000008L
#define MF_STRING 0x00000000L
#define MF_BITMAP 0x00000004L
#define MF_OWNERDRAW 0x00000100L
#define MF_POPUP 0x00000010L
#define MF_MENUBARBREAK 0x00000020L
#define MF_MENUBREAK 0x00000040L
#define MF_UNHILITE 0x00000000L
#define MF_HILITE 0x00000080L
#define MF_DEFAULT 0x00001000L
#define MF_SYSMENU 0x00002000L
#define MF_HELP 0x00004000L
#define MF_RIGHTJUSTIFY 0x00004000L
#define MF_END 0x00000080L
#define MFT_STRING MF_STRING
#define MFT_SEPARATOR MF_SEPARATOR
#define MFT_BITMAP MF_BITMAP
// Covers both MF_GRAYED and MF_DISABLED, 1 | 2 = 3, and MFS_DISABLED is the same value. In fState,
// therefore, a disabled item is also a grey one.
#define MFS_GRAYED 0x00000003L
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_ENABLED MF_ENABLED
#define MFS_UNCHECKED MF_UNCHECKED
#define MFS_HILITE MF_HILITE
#define MFS_DEFAULT MF_DEFAULT
#define MFT_MENUBREAK MF_MENUBREAK
#define MFT_MENUBARBREAK MF_MENUBARBREAK
#define MFT_RIGHTJUSTIFY MF_RIGHTJUSTIFY
#define MFT_RADIOCHECK 0x00000200L
// The MIIM bits go into fMask and choose which fields of MENUITEMINFO a call reads or fills. A
// field without its bit is ignored, even if it holds a value.
#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
#define MIIM_DATA 0x00000020
#define MIIM_BITMAP 0x00000080
#define MIIM_TYPE 0x00000010
#define MIIM_STRING 0x00000040
#define MIIM_FTYPE 0x00000100
#define TPM_LEFTALIGN 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
// Makes TrackPopupMenu return the chosen id instead of posting WM_COMMAND. The id comes back in
// the BOOL, with 0 for no choice, so an item with id 0 could not be told from a cancelled menu.
#define TPM_RETURNCMD 0x0100L
#define TPM_LEFTBUTTON 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_NONOTIFY 0x0080L

// Describes one menu item for reading, changing or inserting. Set cbSize and fMask before the
// call; the remaining fields count as far as fMask names them.
typedef struct tagMENUITEMINFOA {
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    // Attaching a submenu makes it part of the parent menu, which destroys it along with itself.
    // Do not destroy it separately while it is attached.
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPSTR dwTypeData;
    // For reading text, the caller puts the buffer size here, including the terminator, and gets
    // the text length back. Reset it before each further read with the same structure, or the
    // previous length becomes the new limit.
    UINT cch;
    HBITMAP hbmpItem;
} MENUITEMINFOA, *LPMENUITEMINFOA;
typedef const MENUITEMINFOA* LPCMENUITEMINFOA;

// Message boxes
#define MB_OK 0x00000000L
// The low digit is a number, not a set of bits: MB_YESNOCANCEL is 3, although 1 and 2 are values
// too. Extract the fields with the masks below. For 0x0124, MB_TYPEMASK gives 4 (yes/no),
// MB_ICONMASK 0x20 (question) and MB_DEFMASK 0x100 (second button).
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_CANCELTRYCONTINUE 0x00000006L
#define MB_ICONHAND 0x00000010L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFMASK 0x00000F00L

// Dialog box command ids
#define IDOK 1
// The dialog manager also sends this id for the Escape key and the close button, even when the
// dialog has no such button. A dialog should handle it in order to be closable in those ways.
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDTRYAGAIN 10
#define IDCONTINUE 11
#define IDCLOSE 8
#define IDHELP 9

// Dialog styles
#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
// Promises that a point size and a font name follow the title in the template. The flag and the
// data must agree, or a reader takes the font data for the first control.
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L
#define DS_SETFOREGROUND 0x200L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_CENTER 0x0800L
#define DS_CONTROL 0x0400L
// These two are WM_USER messages understood by dialogs. DM_GETDEFID answers with DC_HASDEFID in
// the high word and the id in the low word, so an answer of 0 means there is no default button.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

// WM_GETDLGCODE results
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
// Has the same value as DLGC_WANTMESSAGE: a control that claims the message at hand claims it from
// the dialog manager, whichever name it uses. Tab, Enter and Escape then stop working as dialog
// keys for that message.
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

#pragma pack(push, 2)
// Packing to 2 bytes keeps this header at 4 + 4 + 2 + 4 * 2 = 18 bytes. With ordinary alignment it
// would be padded to 20, and the menu, class and title data that follow it in a template would be
// read from the wrong place.
typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    // The number of DLGITEMTEMPLATE records that follow. Their start is aligned to 4 bytes, so
    // step over the variable data and round the offset up, for example from 18 + 6 + 2 = 26 to 28.
    WORD cdit;
    // Position and size are in dialog units, which depend on the dialog's font. MapDialogRect
    // converts such values into pixels.
    short x;
    short y;
    short cx;
    short cy;
} DLGTEMPLATE, *LPDLGTEMPLATE;
typedef const DLGTEMPLATE* LPCDLGTEMPLATE;
// Header of one control, also 18 bytes through the packing. Its class, title and creation data
// follow directly and vary in length, so the records cannot be indexed as an array.
typedef struct {
    DWORD style;
    DWORD dwExtendedStyle;
    short x;
    short y;
    short cx;
    short cy;
    WORD id;
} DLGITEMTEMPLATE;
#pragma pack(pop)

// Static control styles and messages
#define SS_LEFT 0x00000000L
// Values under SS_TYPEMASK are numbered types. Compare (style & SS_TYPEMASK) with one value, since
// SS_ICON, which is 3, contains the bits of both SS_CENTER and SS_RIGHT. The flags from
// SS_NOPREFIX upwards may be combined freely.
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_ICON 0x00000003L
#define SS_BLACKRECT 0x00000004L
#define SS_GRAYRECT 0x00000005L
#define SS_WHITERECT 0x00000006L
#define SS_BLACKFRAME 0x00000007L
#define SS_SIMPLE 0x0000000BL
#define SS_LEFTNOWORDWRAP 0x0000000CL
#define SS_BITMAP 0x0000000EL
#define SS_TYPEMASK 0x0000001FL
#define SS_NOPREFIX 0x00000080L
#define SS_NOTIFY 0x00000100L
#define SS_CENTERIMAGE 0x00000200L
#define SS_SUNKEN 0x00001000L
#define STM_SETICON 0x0170
#define STM_GETICON 0x0171
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173

// Button styles, messages and notifications
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
// Button types are numbers inside BS_TYPEMASK as well, so compare the masked value. The AUTO types
// change their own check state on a click; the others leave that to the parent's BN_CLICKED
// handler.
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_3STATE 0x00000005L
// The extra bytes that a window class for dialogs must reserve in cbWndExtra, as the dialog
// manager keeps its state there. A class with data of its own adds its size to this and stores it
// from this offset on.
#define DLGWINDOWEXTRA 30
#define BS_AUTO3STATE 0x00000006L
#define BS_GROUPBOX 0x00000007L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_OWNERDRAW 0x0000000BL
#define BS_TYPEMASK 0x0000000FL
#define BS_LEFTTEXT 0x00000020L
#define BS_NOTIFY 0x00004000L
// Returns one of the BST check states 0, 1 or 2. BM_GETSTATE returns the same in its low two bits
// with BST_PUSHED and BST_FOCUS added, so mask with 3 before comparing that result.
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BN_CLICKED 0
#define BN_DOUBLECLICKED 5
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008

// Edit control styles, messages and notifications
#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
// Allows several lines. The Enter key still goes to the dialog's default button unless
// ES_WANTRETURN is set too.
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L
#define ES_NUMBER 0x2000L
#define EM_GETSEL 0x00B0
// Takes the start in wParam and the end in lParam. 0 and -1 select the whole text, while a start
// of -1 removes the selection.
#define EM_SETSEL 0x00B1
#define EM_GETRECT 0x00B2
#define EM_SETRECT 0x00B3
#define EM_SETRECTNP 0x00B4
#define EM_SCROLL 0x00B5
#define EM_LINESCROLL 0x00B6
#define EM_SCROLLCARET 0x00B7
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_GETLINECOUNT 0x00BA
#define EM_LINEINDEX 0x00BB
#define EM_LINELENGTH 0x00C1
#define EM_REPLACESEL 0x00C2
// The first WORD of the receiving buffer must hold its size before the message is sent. The copied
// line gets no terminator, so the caller has to add one using the returned length.
#define EM_GETLINE 0x00C4
// More static control types, with values inside SS_TYPEMASK. The etched ones start at 0x10, which
// is why that mask is 0x1F and not 0x0F.
#define SS_GRAYFRAME 0x00000008L
#define SS_WHITEFRAME 0x00000009L
#define SS_ETCHEDHORZ 0x00000010L
#define SS_ETCHEDVERT 0x00000011L
#define SS_ETCHEDFRAME 0x00000012L
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_CANUNDO 0x00C6
#define EM_UNDO 0x00C7
#define EM_FMTLINES 0x00C8
#define EM_LINEFROMCHAR 0x00C9
#define EM_SETTABSTOPS 0x00CB
#define EM_GETFIRSTVISIBLELINE 0x00CE
#define EM_SETREADONLY 0x00CF
#define EM_GETLIMITTEXT 0x00D5
#define EM_POSFROMCHAR 0x00D6
#define EM_CHARFROMPOS 0x00D7
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
// Arrives through WM_COMMAND after the text has changed and been drawn; EN_UPDATE comes before the
// drawing. Setting the text from the handler raises it again, so guard against recursion.
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_MAXTEXT 0x0501
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602

// List box styles, messages and notifications
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
// Makes the list box keep the strings itself. An owner-drawn list without it stores just the
// caller's 32- or 64-bit item value in place of text.
#define LBS_HASSTRINGS 0x0040L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_DISABLENOSCROLL 0x1000L
// Mixes list box bits with window style bits: 0x1 | 0x2 | 0x00200000 | 0x00800000 = 0x00A00003. It
// includes sorting, so drop LBS_SORT where the order of insertion matters.
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)
// Returns the index the item received, which in a sorted list need not be the last one. Use that
// index for LB_SETITEMDATA, and check it for LB_ERR and LB_ERRSPACE first.
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_GETTOPINDEX 0x018E
#define LB_FINDSTRING 0x018F
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMRECT 0x0198
#define LB_GETITEMDATA 0x0199
// The third check state, used by the three-state button types, and the remaining value of the low
// two bits beside BST_UNCHECKED and BST_CHECKED.
#define BST_INDETERMINATE 0x0002
#define LB_SETITEMDATA 0x019A
#define LB_GETITEMHEIGHT 0x01A1
#define LB_FINDSTRINGEXACT 0x01A2
#define LB_OKAY 0
// Also the answer of LB_GETCURSEL when nothing is selected. It is negative, so keep the result
// signed before testing it or using it as an index.
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)
#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// DrawText
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
// Vertical centring, like DT_BOTTOM, works together with DT_SINGLELINE. Text that may wrap has to
// be measured with DT_CALCRECT and placed by the caller.
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
// Measures instead of drawing: the rectangle is adjusted to the text and nothing is painted. With
// DT_WORDBREAK its width goes in as the wrapping limit, so fill the rectangle before the call.
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_HIDEPREFIX 0x00100000
#define DT_END_ELLIPSIS 0x00008000
#define DT_PATH_ELLIPSIS 0x00004000

// DrawEdge
#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
// An edge is one outer and one inner line. Raised is 1 | 4 = 5, sunken 2 | 8 = 0xA, etched 2 | 4 =
// 6 and bump 1 | 8 = 9.
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_ETCHED (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP (BDR_RAISEDOUTER | BDR_SUNKENINNER)
#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
// Shrinks the caller's rectangle by the edge just drawn, which leaves the inner area for the
// content. Without it the rectangle stays as it was.
#define BF_ADJUST 0x2000
#define BF_TOPLEFT (BF_TOP | BF_LEFT)
#define BF_TOPRIGHT (BF_TOP | BF_RIGHT)
#define BF_BOTTOMLEFT (BF_BOTTOM | BF_LEFT)
#define BF_BOTTOMRIGHT (BF_BOTTOM | BF_RIGHT)
#define BF_MIDDLE 0x0800
#define BF_SOFT 0x1000
#define BF_FLAT 0x4000
#define BF_MONO 0x8000

// DrawFrameControl
#define DFC_CAPTION 1
#define DFC_MENU 2
#define DFC_SCROLL 3
#define DFC_BUTTON 4
// The low DFCS values are read according to the DFC type passed with them: 0x0001 is a check mark
// for DFC_MENU and a down arrow for DFC_SCROLL. DFCS_INACTIVE, DFCS_PUSHED and DFCS_CHECKED are
// separate bits added on top.
#define DFCS_MENUCHECK 0x0001
#define DFCS_SCROLLUP 0x0000
#define DFCS_SCROLLDOWN 0x0001
#define DFCS_PUSHED 0x0200
#define DFCS_INACTIVE 0x0100
#define DFCS_CAPTIONCLOSE 0x0000
#define DFCS_MENUARROW 0x0000
#define DFCS_MENUBULLET 0x0002
#define DFCS_SCROLLLEFT 0x0002
#define DFCS_SCROLLRIGHT 0x0003
#define DFCS_BUTTONCHECK 0x0000
#define DFCS_BUTTONRADIO 0x0004
#define DFCS_BUTTONPUSH 0x0010
#define DFCS_CHECKED 0x0400
#define DFCS_FLAT 0x4000
#define DFCS_MONO 0x8000

// Icons and cursors
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK
// Cursor and icon numbers overlap, 32512 being both IDC_ARROW and IDI_APPLICATION. The loading
// function decides which is meant. Pass a null instance for these predefined ones.
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDC_HELP MAKEINTRESOURCE(32651)
#define ICON_SMALL 0
#define ICON_BIG 1
#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#define LR_DEFAULTCOLOR 0x0000
// Makes the name argument of LoadImage a file path instead of a resource name. Further LR bits are
// defined near the end of the header, so check both groups before adding one.
#define LR_LOADFROMFILE 0x0010
#define LR_DEFAULTSIZE 0x0040
#define LR_SHARED 0x8000
// Both halves of an icon, DI_MASK | DI_IMAGE = 3. The mask clears the icon's shape and the image
// is then combined with it, so drawing a single half gives a partial result.
#define DI_NORMAL 0x0003
#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_DEFAULTSIZE 0x0008
// Scroll bars
#define SB_HORZ 0
// SB_HORZ, SB_VERT and SB_CTL say which scroll bar is meant. The codes from SB_LINEUP on say what
// the user did. The numbers overlap, so keep the two sets apart.
#define SB_VERT 1
#define SB_CTL 2
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
// The thumb position for this code and for SB_THUMBTRACK comes in the high word of wParam, so it
// is limited to 16 bits. TRACK repeats during the drag, POSITION comes at its end.
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#define SBM_SETPOS 0x00E0
#define SBM_GETPOS 0x00E1
#define SBM_SETRANGE 0x00E2
#define SBM_GETRANGE 0x00E3
#define SBM_SETRANGEREDRAW 0x00E6
#define WHEEL_DELTA 120
// The cast to short restores the sign that HIWORD loses: a high word of 0xFF88 becomes -120, one
// notch towards the user. Fine wheels send less than WHEEL_DELTA at a time, so add up the amounts
// before dividing by 120.
#define GET_WHEEL_DELTA_WPARAM(w) ((short)HIWORD(w))

// Clipboard formats
#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_UNICODETEXT 13

// GetDCEx
#define DCX_WINDOW 0x00000001L
// The DCX flags select what GetDCEx clips and where its origin lies. DCX_EXCLUDERGN and
// DCX_INTERSECTRGN say how the region argument is used.
#define DCX_CACHE 0x00000002L
#define DCX_NORESETATTRS 0x00000004L
#define DCX_CLIPCHILDREN 0x00000008L
#define DCX_CLIPSIBLINGS 0x00000010L
#define DCX_PARENTCLIP 0x00000020L
#define DCX_EXCLUDERGN 0x00000040L
#define DCX_INTERSECTRGN 0x00000080L
#define DCX_LOCKWINDOWUPDATE 0x00000400L
#define DCX_VALIDATE 0x00200000L

// One queued message, used by both the A and the W loops. GetMessage or PeekMessage fills it, then
// it goes through translation to dispatch.
typedef struct tagMSG {
    // Null for messages posted to a thread. Dispatching finds no window for those, so the loop has
    // to handle them itself.
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    // The cursor in screen coordinates at the time of the message, not when it is handled.
    POINT pt;
} MSG, *PMSG, *LPMSG;

// Filled by BeginPaint and handed back unchanged to EndPaint. It belongs to one paint cycle and is
// not for reuse across messages.
typedef struct tagPAINTSTRUCT {
    HDC hdc;
    // Nonzero when the background has not been erased, which then falls to the paint handler.
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

// Lists the arguments of CreateWindowExA in exactly the reverse order. Height therefore comes
// before width and y before x, which matters when the structure is filled by position rather than
// by name.
typedef struct tagCREATESTRUCTA {
    // The last argument of CreateWindowExA, unchanged. The usual use is to pass an object pointer
    // and store it under GWLP_USERDATA during WM_NCCREATE.
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;

typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    // Extra bytes for each window of the class, reached through non-negative window long indexes.
    // Dialog classes need at least DLGWINDOWEXTRA here.
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA, *LPWNDCLASSA;

// Holds the fields of WNDCLASSA in the same order, with cbSize in front and hIconSm at the end.
// The leading field shifts the offsets, so the two pointer types cannot be exchanged by a cast.
typedef struct tagWNDCLASSEXA {
    // Set this to sizeof(WNDCLASSEXA) before registering; the size identifies the structure.
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXA, *LPWNDCLASSEXA;

// Arrives with WM_GETMINMAXINFO already filled with defaults, so a handler changes just the limits
// it cares about. The message can come before WM_CREATE, when the window's own data may not exist
// yet.
typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *LPMINMAXINFO;

// In WM_WINDOWPOSCHANGING the handler may edit these values to alter the pending move. In
// WM_WINDOWPOSCHANGED they are a report. Look at flags first, as SWP_NOSIZE or SWP_NOMOVE make the
// matching fields meaningless.
typedef struct tagWINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
} WINDOWPOS, *LPWINDOWPOS;

// A WM_STYLECHANGING handler may alter styleNew to correct the style about to be set; by
// WM_STYLECHANGED the change is done.
typedef struct tagSTYLESTRUCT {
    DWORD styleOld;
    DWORD styleNew;
} STYLESTRUCT, *LPSTYLESTRUCT;

typedef struct tagNCCALCSIZE_PARAMS {
    // On entry the proposed window rectangle, the old window rectangle and the old client
    // rectangle. The handler replaces the first with the new client rectangle, and this is how a
    // custom frame reserves its space.
    RECT rgrc[3];
    LPWINDOWPOS lppos;
} NCCALCSIZE_PARAMS, *LPNCCALCSIZE_PARAMS;

// Describes an icon or cursor through its bitmaps. GetIconInfo creates the two bitmaps for the
// caller, who must delete them after use.
typedef struct tagICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    // With a null hbmColor the icon is black and white, and this bitmap has double height with two
    // masks stacked. Halve its height in that case: a mask 64 high belongs to an icon 32 high.
    HBITMAP hbmMask;
    HBITMAP hbmColor;
} ICONINFO, *PICONINFO;

GDISUITE_BEGIN_C

// Classes and windows
ATOM WINAPI RegisterClassA(const WNDCLASSA* wc);
// Returns an atom, or 0 on failure, for instance when the class name is already registered. The
// atom can replace the name through MAKEINTATOM.
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc);
BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE instance);
BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR name, LPWNDCLASSA wc);
BOOL WINAPI GetClassInfoExA(HINSTANCE instance, LPCSTR name, LPWNDCLASSEXA wc);
int WINAPI GetClassNameA(HWND hwnd, LPSTR name, int count);
ULONG_PTR WINAPI GetClassLongPtrA(HWND hwnd, int index);
// Returns the previous value, where 0 can also mean failure. Changing the procedure here affects
// windows created later; existing ones keep theirs.
ULONG_PTR WINAPI SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value);
// For a WS_CHILD window the menu argument carries the control id, cast to HMENU. That id is what
// GetDlgItem looks up and what WM_COMMAND reports.
HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Destroys the children along with the window and has to run on the thread that created it. Use
// EndDialog instead for a modal dialog.
BOOL WINAPI DestroyWindow(HWND hwnd);
BOOL WINAPI IsWindow(HWND hwnd);
BOOL WINAPI IsWindowUnicode(HWND hwnd);
BOOL WINAPI IsWindowVisible(HWND hwnd);
BOOL WINAPI IsWindowEnabled(HWND hwnd);
BOOL WINAPI IsChild(HWND parent, HWND hwnd);
BOOL WINAPI IsIconic(HWND hwnd);
BOOL WINAPI IsZoomed(HWND hwnd);
BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable);
// Returns whether the window was visible before, not whether the call worked.
BOOL WINAPI ShowWindow(HWND hwnd, int cmd);
BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL WINAPI SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);
BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT rect);
// The client rectangle starts at 0,0, so right and bottom are its width and height. GetWindowRect
// gives screen coordinates including the frame.
BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect);
BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);
// Grows a wanted client rectangle to the window rectangle for it. The menu argument has to be
// given since the style does not show it, and a menu that wraps onto more rows is not counted.
BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT point);
BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point);
// A RECT can be converted in one call as two points with a count of 2. This gives the right result
// where two separate conversions would need care with the corners.
int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
// For a popup window this returns the owner, not a parent. GetAncestor with GA_PARENT gives the
// true parent.
HWND WINAPI GetParent(HWND hwnd);
HWND WINAPI SetParent(HWND hwnd, HWND parent);
HWND WINAPI GetAncestor(HWND hwnd, UINT flags);
HWND WINAPI GetWindow(HWND hwnd, UINT cmd);
HWND WINAPI GetTopWindow(HWND hwnd);
HWND WINAPI GetDesktopWindow(void);
HWND WINAPI WindowFromPoint(POINT point);
HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point);
HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName);
// The LPARAM is passed through from the enumeration call untouched. Returning zero from the
// callback stops the enumeration.
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);
BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM param);
BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param);
LONG WINAPI GetWindowLongA(HWND hwnd, int index);
LONG WINAPI SetWindowLongA(HWND hwnd, int index, LONG value);
LONG_PTR WINAPI GetWindowLongPtrA(HWND hwnd, int index);
// Returns the previous value, which subclassing code saves and later passes to CallWindowProc.
// Changed frame styles need a SetWindowPos with SWP_FRAMECHANGED to show.
LONG_PTR WINAPI SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
BOOL WINAPI SetWindowTextA(HWND hwnd, LPCSTR text);
// The count includes the terminator, while GetWindowTextLength leaves it out. Allocate the length
// plus one.
int WINAPI GetWindowTextA(HWND hwnd, LPSTR text, int count);
int WINAPI GetWindowTextLengthA(HWND hwnd);
int WINAPI GetDlgCtrlID(HWND hwnd);
HWND WINAPI GetDlgItem(HWND dialog, int id);
LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Messages
BOOL WINAPI GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last);
BOOL WINAPI PeekMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove);
BOOL WINAPI PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Returns after the receiver has handled the message, so pointers to local data are fine.
// PostMessage returns at once, and such data could be gone by the time of delivery.
LRESULT WINAPI SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostThreadMessageA(DWORD thread, UINT msg, WPARAM wParam, LPARAM lParam);
void WINAPI PostQuitMessage(int exitCode);
// Turns key messages into WM_CHAR messages in the queue. It has to run before dispatch and leaves
// the message itself unchanged.
BOOL WINAPI TranslateMessage(const MSG* msg);
LRESULT WINAPI DispatchMessageA(const MSG* msg);
BOOL WINAPI WaitMessage(void);
DWORD WINAPI GetMessageTime(void);
DWORD WINAPI GetMessagePos(void);
BOOL WINAPI InSendMessage(void);
// With a null window the id argument is not used as given and the returned id is the one to pass
// to KillTimer.
UINT_PTR WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL WINAPI KillTimer(HWND hwnd, UINT_PTR id);

// Painting
HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT ps);
// Must follow each BeginPaint, with the same structure. The device context from BeginPaint is
// released here and not through ReleaseDC.
BOOL WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC WINAPI GetDC(HWND hwnd);
HDC WINAPI GetWindowDC(HWND hwnd);
HDC WINAPI GetDCEx(HWND hwnd, HRGN clip, DWORD flags);
int WINAPI ReleaseDC(HWND hwnd, HDC hdc);
// A null rectangle stands for the whole client area. The call just records the area; UpdateWindow
// brings the painting forward.
BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL WINAPI InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase);
BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect);
BOOL WINAPI ValidateRgn(HWND hwnd, HRGN rgn);
BOOL WINAPI UpdateWindow(HWND hwnd);
BOOL WINAPI RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags);
BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
int WINAPI GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase);
HWND WINAPI WindowFromDC(HDC hdc);
// Leaves out the right and bottom edges, so rectangles that share an edge fill without
// overlapping. The brush remains the caller's.
int WINAPI FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int WINAPI FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL WINAPI InvertRect(HDC hdc, const RECT* rect);
// Draws by inverting, so a second call with the same rectangle removes the first. Calls must
// therefore be balanced.
BOOL WINAPI DrawFocusRect(HDC hdc, const RECT* rect);
BOOL WINAPI DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags);
BOOL WINAPI DrawFrameControl(HDC hdc, LPRECT rect, UINT type, UINT state);
int WINAPI DrawTextA(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format);
BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON icon);
BOOL WINAPI DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH flicker, UINT flags);
BOOL WINAPI ScrollWindow(HWND hwnd, int dx, int dy, const RECT* rect, const RECT* clip);

// Input
HWND WINAPI SetFocus(HWND hwnd);
HWND WINAPI GetFocus(void);
HWND WINAPI SetActiveWindow(HWND hwnd);
HWND WINAPI GetActiveWindow(void);
BOOL WINAPI SetForegroundWindow(HWND hwnd);
HWND WINAPI GetForegroundWindow(void);
HWND WINAPI SetCapture(HWND hwnd);
BOOL WINAPI ReleaseCapture(void);
HWND WINAPI GetCapture(void);
// Gives the state as of the message being handled, while GetAsyncKeyState asks for the present
// one. The top bit means down, so a negative SHORT is a pressed key; the low bit here is the
// toggle state.
SHORT WINAPI GetKeyState(int key);
SHORT WINAPI GetAsyncKeyState(int key);
BOOL WINAPI GetCursorPos(LPPOINT point);
BOOL WINAPI SetCursorPos(int x, int y);
HCURSOR WINAPI SetCursor(HCURSOR cursor);
HCURSOR WINAPI GetCursor(void);
// Works on a counter, and the cursor shows while that is 0 or more. Two hides need two shows.
int WINAPI ShowCursor(BOOL show);
BOOL WINAPI ClipCursor(const RECT* rect);
BOOL WINAPI GetClipCursor(LPRECT rect);
HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name);
HCURSOR WINAPI LoadCursorFromFileA(LPCSTR name);
BOOL WINAPI DestroyCursor(HCURSOR cursor);
UINT WINAPI GetDoubleClickTime(void);
BOOL WINAPI MessageBeep(UINT type);
BOOL WINAPI CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL WINAPI DestroyCaret(void);
BOOL WINAPI ShowCaret(HWND hwnd);
BOOL WINAPI HideCaret(HWND hwnd);
BOOL WINAPI SetCaretPos(int x, int y);
BOOL WINAPI GetCaretPos(LPPOINT point);
UINT WINAPI GetCaretBlinkTime(void);

// Clipboard
BOOL WINAPI OpenClipboard(HWND owner);
BOOL WINAPI CloseClipboard(void);
BOOL WINAPI EmptyClipboard(void);
// Call it between EmptyClipboard and CloseClipboard. On success the system owns the handle and the
// caller must not free it; on failure it is still the caller's.
HANDLE WINAPI SetClipboardData(UINT format, HANDLE data);
HANDLE WINAPI GetClipboardData(UINT format);
BOOL WINAPI IsClipboardFormatAvailable(UINT format);

// Menus and accelerators
HMENU WINAPI CreateMenu(void);
HMENU WINAPI CreatePopupMenu(void);
BOOL WINAPI DestroyMenu(HMENU menu);
HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR name);
HMENU WINAPI LoadMenuIndirectA(const void* templ);
HMENU WINAPI GetMenu(HWND hwnd);
BOOL WINAPI SetMenu(HWND hwnd, HMENU menu);
BOOL WINAPI DrawMenuBar(HWND hwnd);
HMENU WINAPI GetSubMenu(HMENU menu, int pos);
HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert);
int WINAPI GetMenuItemCount(HMENU menu);
// Returns 0xFFFFFFFF, which is -1 as UINT, for an item that opens a submenu.
UINT WINAPI GetMenuItemID(HMENU menu, int pos);
UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags);
int WINAPI GetMenuStringA(HMENU menu, UINT item, LPSTR text, int count, UINT flags);
BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info);
BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info);
BOOL WINAPI InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info);
// With MF_POPUP the id argument carries the submenu handle instead of a command id, and for this
// reason it is as wide as a pointer.
BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text);
BOOL WINAPI InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR text);
BOOL WINAPI ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR text);
// Detaches a submenu and leaves it usable, so the caller then has to destroy it. DeleteMenu
// destroys it as well.
BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL WINAPI EnableMenuItem(HMENU menu, UINT item, UINT flags);
DWORD WINAPI CheckMenuItem(HMENU menu, UINT item, UINT flags);
BOOL WINAPI CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND hwnd, const RECT* rect);
BOOL WINAPI IsMenu(HMENU menu);
HACCEL WINAPI LoadAcceleratorsA(HINSTANCE instance, LPCSTR name);
HACCEL WINAPI CreateAcceleratorTableA(LPACCEL accel, int count);
BOOL WINAPI DestroyAcceleratorTable(HACCEL accel);
int WINAPI CopyAcceleratorTableA(HACCEL accel, LPACCEL out, int count);
// Call it before TranslateMessage and DispatchMessage, and skip both when it returns nonzero, or
// the shortcut is handled twice.
int WINAPI TranslateAcceleratorA(HWND hwnd, HACCEL accel, LPMSG msg);

// Dialogs
HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templ, HWND owner, DLGPROC proc, LPARAM param);
HWND WINAPI CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATE templ, HWND owner, DLGPROC proc,
                                       LPARAM param);
INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templ, HWND owner, DLGPROC proc, LPARAM param);
INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATE templ, HWND owner, DLGPROC proc,
                                       LPARAM param);
// Records the result that DialogBoxParam returns and marks the dialog to close. The procedure
// still runs to its end after this call.
BOOL WINAPI EndDialog(HWND dialog, INT_PTR result);
BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG msg);
LRESULT WINAPI DefDlgProcA(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR text, int count);
BOOL WINAPI SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// Returns 0 both for the text 0 and for text that is no number; translated tells the two apart.
UINT WINAPI GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check);
UINT WINAPI IsDlgButtonChecked(HWND dialog, int id);
HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect);
LONG WINAPI GetDialogBaseUnits(void);
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Resources of USER
int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);
HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name);
HANDLE WINAPI LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
HICON WINAPI CreateIconFromResourceEx(BYTE* bits, DWORD size, BOOL icon, DWORD version, int cx, int cy, UINT flags);
BOOL WINAPI DestroyIcon(HICON icon);
BOOL WINAPI GetIconInfo(HICON icon, PICONINFO info);
HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name);

// System information
int WINAPI GetSystemMetrics(int index);
DWORD WINAPI GetSysColor(int index);
// The system owns this brush, so it must not be deleted.
HBRUSH WINAPI GetSysColorBrush(int index);

// Rectangles
BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL WINAPI SetRectEmpty(LPRECT rect);
BOOL WINAPI CopyRect(LPRECT dest, const RECT* src);
// Moves each side outwards, so the width grows by twice dx: left 10 and right 20 with dx 2 become
// 8 and 22. Negative amounts shrink it.
BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy);
BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy);
BOOL WINAPI IsRectEmpty(const RECT* rect);
BOOL WINAPI EqualRect(const RECT* a, const RECT* b);
// Left and top belong to the rectangle, right and bottom do not: in 0,0,10,10 the point 9,9 is
// inside and 10,9 is outside.
BOOL WINAPI PtInRect(const RECT* rect, POINT point);
BOOL WINAPI IntersectRect(LPRECT dest, const RECT* a, const RECT* b);
BOOL WINAPI UnionRect(LPRECT dest, const RECT* a, const RECT* b);
// Cuts just where the remainder is still a rectangle, that is where b spans a in one direction
// completely. Otherwise dest receives a unchanged.
BOOL WINAPI SubtractRect(LPRECT dest, const RECT* a, const RECT* b);

// Strings
int WINAPIV wsprintfA(LPSTR buffer, LPCSTR format, ...);
int WINAPI wvsprintfA(LPSTR buffer, LPCSTR format, va_list args);
// Stays in place at the terminator, so a loop has to test for the end itself. In double-byte code
// pages it steps over both bytes, which adding 1 would not.
LPSTR WINAPI CharNextA(LPCSTR text);
LPSTR WINAPI CharUpperA(LPSTR text);
LPSTR WINAPI CharLowerA(LPSTR text);

// The generic names that follow are macros without scope, so a method or variable called
// GetMessage or LoadImage in code after this header is renamed too. CreateWindowA, DialogBoxA and
// the like are macros as well, filling in a zero argument, and so have no address to take.
GDISUITE_END_C

#define RegisterClass GDISUITE_AW(RegisterClass)
#define RegisterClassEx GDISUITE_AW(RegisterClassEx)
#define UnregisterClass GDISUITE_AW(UnregisterClass)
#define GetClassInfo GDISUITE_AW(GetClassInfo)
#define GetClassInfoEx GDISUITE_AW(GetClassInfoEx)
#define GetClassName GDISUITE_AW(GetClassName)
#define GetClassLongPtr GDISUITE_AW(GetClassLongPtr)
#define SetClassLongPtr GDISUITE_AW(SetClassLongPtr)
#define CreateWindowEx GDISUITE_AW(CreateWindowEx)
#define CreateWindowA(cls, name, style, x, y, w, h, parent, menu, inst, param) \
    CreateWindowExA(0L, cls, name, style, x, y, w, h, parent, menu, inst, param)
#define CreateWindowW(cls, name, style, x, y, w, h, parent, menu, inst, param) \
    CreateWindowExW(0L, cls, name, style, x, y, w, h, parent, menu, inst, param)
#define CreateWindow GDISUITE_AW(CreateWindow)
#define FindWindow GDISUITE_AW(FindWindow)
#define GetWindowLong GDISUITE_AW(GetWindowLong)
#define SetWindowLong GDISUITE_AW(SetWindowLong)
#define GetWindowLongPtr GDISUITE_AW(GetWindowLongPtr)
#define SetWindowLongPtr GDISUITE_AW(SetWindowLongPtr)
#define SetWindowText GDISUITE_AW(SetWindowText)
#define GetWindowText GDISUITE_AW(GetWindowText)
#define GetWindowTextLength GDISUITE_AW(GetWindowTextLength)
#define DefWindowProc GDISUITE_AW(DefWindowProc)
#define CallWindowProc GDISUITE_AW(CallWindowProc)
#define GetMessage GDISUITE_AW(GetMessage)
#define PeekMessage GDISUITE_AW(PeekMessage)
#define PostMessage GDISUITE_AW(PostMessage)
#define SendMessage GDISUITE_AW(SendMessage)
#define PostThreadMessage GDISUITE_AW(PostThreadMessage)
#define DispatchMessage GDISUITE_AW(DispatchMessage)
#define DrawText GDISUITE_AW(DrawText)
#define LoadCursor GDISUITE_AW(LoadCursor)
#define LoadCursorFromFile GDISUITE_AW(LoadCursorFromFile)
#define LoadMenu GDISUITE_AW(LoadMenu)
#define LoadMenuIndirect GDISUITE_AW(LoadMenuIndirect)
#define GetMenuString GDISUITE_AW(GetMenuString)
#define GetMenuItemInfo GDISUITE_AW(GetMenuItemInfo)
#define SetMenuItemInfo GDISUITE_AW(SetMenuItemInfo)
#define InsertMenuItem GDISUITE_AW(InsertMenuItem)
#define AppendMenu GDISUITE_AW(AppendMenu)
#define InsertMenu GDISUITE_AW(InsertMenu)
#define ModifyMenu GDISUITE_AW(ModifyMenu)
#define LoadAccelerators GDISUITE_AW(LoadAccelerators)
#define CreateAcceleratorTable GDISUITE_AW(CreateAcceleratorTable)
#define CopyAcceleratorTable GDISUITE_AW(CopyAcceleratorTable)
#define TranslateAccelerator GDISUITE_AW(TranslateAccelerator)
#define CreateDialogParam GDISUITE_AW(CreateDialogParam)
#define CreateDialogIndirectParam GDISUITE_AW(CreateDialogIndirectParam)
#define DialogBoxParam GDISUITE_AW(DialogBoxParam)
#define DialogBoxIndirectParam GDISUITE_AW(DialogBoxIndirectParam)
#define DialogBoxA(inst, templ, owner, proc) DialogBoxParamA(inst, templ, owner, proc, 0L)
#define DialogBoxW(inst, templ, owner, proc) DialogBoxParamW(inst, templ, owner, proc, 0L)
#define DialogBox GDISUITE_AW(DialogBox)
#define DialogBoxIndirectA(inst, templ, owner, proc) DialogBoxIndirectParamA(inst, templ, owner, proc, 0L)
#define DialogBoxIndirectW(inst, templ, owner, proc) DialogBoxIndirectParamW(inst, templ, owner, proc, 0L)
#define DialogBoxIndirect GDISUITE_AW(DialogBoxIndirect)
#define CreateDialogA(inst, templ, owner, proc) CreateDialogParamA(inst, templ, owner, proc, 0L)
#define CreateDialogW(inst, templ, owner, proc) CreateDialogParamW(inst, templ, owner, proc, 0L)
#define CreateDialog GDISUITE_AW(CreateDialog)
#define CreateDialogIndirectA(inst, templ, owner, proc) CreateDialogIndirectParamA(inst, templ, owner, proc, 0L)
#define CreateDialogIndirectW(inst, templ, owner, proc) CreateDialogIndirectParamW(inst, templ, owner, proc, 0L)
#define CreateDialogIndirect GDISUITE_AW(CreateDialogIndirect)
#define IsDialogMessage GDISUITE_AW(IsDialogMessage)
#define DefDlgProc GDISUITE_AW(DefDlgProc)
#define SendDlgItemMessage GDISUITE_AW(SendDlgItemMessage)
#define SetDlgItemText GDISUITE_AW(SetDlgItemText)
#define GetDlgItemText GDISUITE_AW(GetDlgItemText)
#define MessageBox GDISUITE_AW(MessageBox)
#define LoadString GDISUITE_AW(LoadString)
#define LoadIcon GDISUITE_AW(LoadIcon)
#define LoadImage GDISUITE_AW(LoadImage)
#define LoadBitmap GDISUITE_AW(LoadBitmap)
#define wsprintf GDISUITE_AW(wsprintf)
#define wvsprintf GDISUITE_AW(wvsprintf)
#define CharNext GDISUITE_AW(CharNext)
#define CharUpper GDISUITE_AW(CharUpper)
#define CharLower GDISUITE_AW(CharLower)

// Wide forms of the structures, and the names UNICODE picks.
typedef struct tagMENUITEMINFOW {
    // The fields follow the order of MENUITEMINFOA and just the text pointer differs in type. Both
    // structures thus have the same size, and cbSize cannot show which of them was passed. Keep
    // the two in step when changing either.
    UINT cbSize;
    UINT fMask;
    UINT fType;
    UINT fState;
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPWSTR dwTypeData;
    UINT cch;
    HBITMAP hbmpItem;
} MENUITEMINFOW, *LPMENUITEMINFOW;
typedef const MENUITEMINFOW* LPCMENUITEMINFOW;
typedef struct tagCREATESTRUCTW {
    // As in CREATESTRUCTA, the order is the reverse of the creation call. Only the two string
    // pointers are of another type.
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTW, *LPCREATESTRUCTW;
typedef struct tagWNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
} WNDCLASSW, *LPWNDCLASSW;
typedef struct tagWNDCLASSEXW {
    // Here too the size equals that of the A form, so the function called is what says how the two
    // names are read.
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXW, *LPWNDCLASSEXW;
#ifdef UNICODE
// These aliases have to agree with the function names chosen by GDISUITE_AW. UNICODE must
// therefore be set the same way before the header is included, or a wide structure meets a narrow
// function.
typedef MENUITEMINFOW MENUITEMINFO;
typedef LPMENUITEMINFOW LPMENUITEMINFO;
typedef LPCMENUITEMINFOW LPCMENUITEMINFO;
typedef CREATESTRUCTW CREATESTRUCT;
typedef LPCREATESTRUCTW LPCREATESTRUCT;
typedef WNDCLASSW WNDCLASS;
typedef LPWNDCLASSW LPWNDCLASS;
typedef WNDCLASSEXW WNDCLASSEX;
typedef LPWNDCLASSEXW LPWNDCLASSEX;
#else
typedef MENUITEMINFOA MENUITEMINFO;
typedef LPMENUITEMINFOA LPMENUITEMINFO;
typedef LPCMENUITEMINFOA LPCMENUITEMINFO;
typedef CREATESTRUCTA CREATESTRUCT;
typedef LPCREATESTRUCTA LPCREATESTRUCT;
typedef WNDCLASSA WNDCLASS;
typedef LPWNDCLASSA LPWNDCLASS;
typedef WNDCLASSEXA WNDCLASSEX;
typedef LPWNDCLASSEXA LPWNDCLASSEX;
#endif

// Wide forms: UTF-32 wchar_t text, converted to the code page of the A forms.
GDISUITE_BEGIN_C
ATOM WINAPI RegisterClassW(const WNDCLASSW* wc);
ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* wc);
BOOL WINAPI UnregisterClassW(LPCWSTR name, HINSTANCE instance);
BOOL WINAPI GetClassInfoW(HINSTANCE instance, LPCWSTR name, LPWNDCLASSW wc);
BOOL WINAPI GetClassInfoExW(HINSTANCE instance, LPCWSTR name, LPWNDCLASSEXW wc);
// The count of the wide forms is in characters, not bytes. At four bytes for a UTF-32 character,
// an array of 64 has a count of 64 and a sizeof of 256.
int WINAPI GetClassNameW(HWND hwnd, LPWSTR name, int count);
ULONG_PTR WINAPI GetClassLongPtrW(HWND hwnd, int index);
ULONG_PTR WINAPI SetClassLongPtrW(HWND hwnd, int index, LONG_PTR value);
HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
HWND WINAPI FindWindowW(LPCWSTR className, LPCWSTR windowName);
// Deals in numbers rather than text, but has a W form so that the generic name resolves under
// UNICODE.
LONG WINAPI GetWindowLongW(HWND hwnd, int index);
LONG WINAPI SetWindowLongW(HWND hwnd, int index, LONG value);
LONG_PTR WINAPI GetWindowLongPtrW(HWND hwnd, int index);
LONG_PTR WINAPI SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value);
BOOL WINAPI SetWindowTextW(HWND hwnd, LPCWSTR text);
int WINAPI GetWindowTextW(HWND hwnd, LPWSTR text, int count);
int WINAPI GetWindowTextLengthW(HWND hwnd);
LRESULT WINAPI DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI GetMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last);
BOOL WINAPI PeekMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove);
BOOL WINAPI PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostThreadMessageW(DWORD thread, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI DispatchMessageW(const MSG* msg);
int WINAPI DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format);
HCURSOR WINAPI LoadCursorW(HINSTANCE instance, LPCWSTR name);
HCURSOR WINAPI LoadCursorFromFileW(LPCWSTR name);
HMENU WINAPI LoadMenuW(HINSTANCE instance, LPCWSTR name);
HMENU WINAPI LoadMenuIndirectW(const void* templ);
int WINAPI GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int count, UINT flags);
BOOL WINAPI GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOW info);
BOOL WINAPI SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info);
BOOL WINAPI InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info);
BOOL WINAPI AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text);
BOOL WINAPI InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCWSTR text);
BOOL WINAPI ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCWSTR text);
HACCEL WINAPI LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name);
// ACCEL holds no strings, so this and the two functions below take the same structure as their A
// forms.
HACCEL WINAPI CreateAcceleratorTableW(LPACCEL accel, int count);
int WINAPI CopyAcceleratorTableW(HACCEL accel, LPACCEL out, int count);
int WINAPI TranslateAcceleratorW(HWND hwnd, HACCEL accel, LPMSG msg);
HWND WINAPI CreateDialogParamW(HINSTANCE instance, LPCWSTR templ, HWND owner, DLGPROC proc, LPARAM param);
// The template type has no A or W form either; just the named variant above takes a wide string.
HWND WINAPI CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATE templ, HWND owner, DLGPROC proc,
                                       LPARAM param);
INT_PTR WINAPI DialogBoxParamW(HINSTANCE instance, LPCWSTR templ, HWND owner, DLGPROC proc, LPARAM param);
INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATE templ, HWND owner, DLGPROC proc,
                                       LPARAM param);
BOOL WINAPI IsDialogMessageW(HWND dialog, LPMSG msg);
LRESULT WINAPI DefDlgProcW(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI SendDlgItemMessageW(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT WINAPI GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int count);
int WINAPI MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
int WINAPI LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size);
HICON WINAPI LoadIconW(HINSTANCE instance, LPCWSTR name);
HANDLE WINAPI LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
HBITMAP WINAPI LoadBitmapW(HINSTANCE instance, LPCWSTR name);
// The format is wide here, and so is a plain %s argument. %S takes text of the other width.
int WINAPIV wsprintfW(LPWSTR buffer, LPCWSTR format, ...);
int WINAPI wvsprintfW(LPWSTR buffer, LPCWSTR format, va_list args);
LPWSTR WINAPI CharNextW(LPCWSTR text);
LPWSTR WINAPI CharUpperW(LPWSTR text);
LPWSTR WINAPI CharLowerW(LPWSTR text);
GDISUITE_END_C

// Radio items in menus, flashing a window, the message box of Cancel, Try Again and Continue,
// images loaded from files
#define LR_MONOCHROME 0x0001
#define LR_LOADTRANSPARENT 0x0020
#define LR_VGACOLOR 0x0080
#define LR_LOADMAP3DCOLORS 0x1000
#define LR_CREATEDIBSECTION 0x2000

// Combo box styles, messages and notifications
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_OEMCONVERT 0x0080L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CBS_NOINTEGRALHEIGHT 0x0400L
#define CBS_DISABLENOSCROLL 0x0800L
#define CBS_UPPERCASE 0x2000L
#define CBS_LOWERCASE 0x4000L
#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_DIR 0x0145
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_SETITEMHEIGHT 0x0153
#define CB_GETITEMHEIGHT 0x0154
#define CB_SETEXTENDEDUI 0x0155
#define CB_GETEXTENDEDUI 0x0156
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// The header of every WM_NOTIFY notification
typedef struct tagNMHDR {
    // NMHDR stands first in the larger notification structures, so the lParam of WM_NOTIFY can be
    // read as this type. Check code, and the sender, before casting to a larger one.
    HWND hwndFrom;
    UINT_PTR idFrom;
    // Unsigned, although the common controls use negative codes. Compare it with a constant of
    // type UINT to avoid a signed mismatch.
    UINT code;
} NMHDR, *LPNMHDR;

// FlashWindow changes the caption look once per call, so repeated flashing needs a timer. Its
// result tells whether the window was active before the call, not whether it succeeded.
GDISUITE_BEGIN_C
BOOL WINAPI FlashWindow(HWND hwnd, BOOL invert);
GDISUITE_END_C
