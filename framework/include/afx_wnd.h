// CWnd: the framework's object for a window, joined to its HWND through the
// framework's handle map; every framework window's messages go through
// AfxWndProc -> WindowProc -> OnWndMsg (the message map) -> DefWindowProc.
#pragma once

#include <windows.h>

#include "afx.h"
#include "afx_cmdtarget.h"
#include "afx_dc.h"
#include "afx_menu.h"

#ifndef WM_DROPFILES
#define WM_DROPFILES 0x0233
#endif
#ifndef GDISUITE_HDROP_DEFINED
#define GDISUITE_HDROP_DEFINED
// DECLARE_HANDLE defines a struct behind the handle type, so a second definition in one source
// file would not compile; the guard macro records that it has been made.
DECLARE_HANDLE(HDROP);
#endif

class CFrameWnd;
class CDataExchange;
// Needed ahead of its definition because the scroll handlers of CWnd take a CScrollBar pointer,
// while CScrollBar itself derives from CWnd.
class CScrollBar;
struct CCreateContext;

// Object and window have separate lifetimes. Construction leaves m_hWnd null; a window is joined
// later by creating, attaching or subclassing, and members that act on the window need that step
// first.
class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd() = default;
    ~CWnd() override;  // destroys a window it still owns
    // Two objects holding the same handle would both try to destroy the window, so copying is
    // ruled out.
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Handles
    operator HWND() const { return m_hWnd; }
    // Reads the member without testing this, so the object pointer itself must not be null. The
    // result is null while no window is joined.
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The permanent CWnd of the handle, or a temporary one until the next idle time.
    static CWnd* PASCAL FromHandle(HWND hWnd);
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
    // Pointers from FromHandle may refer to temporary objects, so code that must remember a window
    // for longer should store its HWND.
    static void PASCAL DeleteTempMap();
    BOOL Attach(HWND hWndNew);
    // Needed before the object goes away when the window is to live on, because the destructor
    // destroys a window the object still owns.
    HWND Detach();
    // Routes an existing window's messages through this object (the window keeps its own procedure as default).
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Creation and destruction
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID, CCreateContext* pContext = nullptr);
    // nIDorHMenu follows the Win32 rule: for a child window it is the control ID cast to HMENU,
    // for other windows a real menu handle.
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y, int nWidth,
                  int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    // The RECT holds edges, not a size: {10, 20, 110, 70} stands for a window 100 wide and 50
    // high.
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    // WM_NCDESTROY is sent before this returns. If the class deletes itself in PostNcDestroy, the
    // object is gone by then and the caller must not touch its members.
    virtual BOOL DestroyWindow();
    // Runs before the window exists, so m_hWnd cannot be used here. Changes go into cs by
    // reference, as when CView trades its border style.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called after the last message (WM_NCDESTROY); frames and views delete themselves here.
    virtual void PostNcDestroy();

    // Message processing
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Whether the message was handled and its LRESULT travel separately, since 0 is a valid answer
    // to many messages and could not also mean unhandled.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Hides the Win32 function of the same name inside the class, as several other members do; the
    // global one needs the :: prefix there.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // For WM_COMMAND the low word of wParam is the ID and the high word the notification code;
    // lParam is the control's handle, or null for a menu or accelerator.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The default processing of the message being handled now.
    LRESULT Default();
    // Returns the address of the member, not its value, so the caller can replace the procedure.
    // It is kept per object because windows subclassed at run time may each have had a different
    // one.
    WNDPROC* GetSuperWndProcAddr() { return &m_pfnSuper; }

    // Data exchange with the window's controls (dialogs)
    virtual void DoDataExchange(CDataExchange* pDX);
    // TRUE moves data from the controls into the members and FALSE the other way. Both directions
    // use the one DoDataExchange, which has to work for either.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Styles
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    // The static forms take a bare HWND, so a window can be changed without a CWnd for it.
    static BOOL PASCAL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
    static BOOL PASCAL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);

    // Relations
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    // The nearest frame window among the ancestors, or null.
    CFrameWnd* GetParentFrame() const;
    CWnd* GetTopLevelParent() const;
    CFrameWnd* GetTopLevelFrame() const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetTopWindow() const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    BOOL IsChild(const CWnd* pWnd) const;
    static CWnd* PASCAL GetDesktopWindow();
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);

    // Focus, activation, capture
    static CWnd* PASCAL GetFocus();
    CWnd* SetFocus();
    static CWnd* PASCAL GetActiveWindow();
    CWnd* SetActiveWindow();
    BOOL SetForegroundWindow();
    static CWnd* PASCAL GetCapture();
    CWnd* SetCapture();

    // Menus
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();
    // With bRevert TRUE, Windows restores the standard system menu and returns no handle; only
    // FALSE gives a menu that can be edited.
    CMenu* GetSystemMenu(BOOL bRevert) const;

    // Text, font, icon
    void SetWindowText(LPCSTR lpszString);
    // nMaxCount includes the terminator: a buffer of 10 receives at most 9 characters, and longer
    // text is cut.
    int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    // The window does not take over the font, so the caller must keep the font alive for as long
    // as the window uses it.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;

    // Size and position
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    // The result is in screen coordinates, while GetClientRect answers in the window's own, with
    // left and top at 0. Convert before mixing the two.
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // State
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;

    // Painting
    void UpdateWindow();
    // Only marks the area; WM_PAINT follows once the queue has nothing more urgent. UpdateWindow
    // paints at once, as do the default flags of RedrawWindow.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void ValidateRgn(CRgn* pRgn);
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // Ask before painting begins: BeginPaint validates the area, and afterwards the rectangle is
    // empty.
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr);
    // Drawing stays off until a call with TRUE. Changes made in between may need an Invalidate to
    // show.
    void SetRedraw(BOOL bRedraw = TRUE);
    CDC* GetDC();
    CDC* GetWindowDC();
    // Each GetDC or GetWindowDC needs a matching call on the same window.
    int ReleaseDC(CDC* pDC);

    // Timers
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD));
    // WM_TIMER messages already in the queue are not removed, so OnTimer may still run once after
    // this.
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Dialog items
    CWnd* GetDlgItem(int nID) const;
    // Hands back the raw handle, so no temporary CWnd is needed.
    void GetDlgItem(int nID, HWND* phWnd) const;
    void SetDlgItemText(int nID, LPCSTR lpszString);
    int GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    // 0 is both a valid number and the failure value; pass lpTrans to tell them apart.
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;

    // Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Returns before the message is handled, so lParam must not point to a local variable of the
    // caller.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);

    HWND m_hWnd = nullptr;

protected:
    // The framework's default handlers: each passes the message to Default().
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // These handlers are not virtual. A derived class declares its own version and must also list
    // it in its message map; without that entry the map keeps calling the one here.
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg void OnCancelMode();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // pt is in screen coordinates, unlike the client coordinates of the button and move handlers.
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // pOldWnd can be null, as can pNewWnd in OnKillFocus, when no window had or gets the focus.
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnInitMenu(CMenu* pMenu);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    // Windows paints the control's background with the returned brush but does not delete it, so a
    // brush made anew on each call would leak.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // Returns an MA_ code, which decides both whether the window is activated and whether the
    // click is discarded.
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(CPoint point);

    WNDPROC m_pfnSuper = nullptr;  // the procedure that does the default processing

    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

// The window procedure of every framework window class.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// Delivers one message to pWnd, catching the framework's exceptions (reported
// with their message box; the message then counts as processed).
LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);
// Registers (once) and returns the name of a framework window class with these
// class styles, cursor, background and icon.
LPCSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                                  HICON hIcon = nullptr);

// Controls, as the framework wraps them.
class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic() = default;
    using CWnd::Create;
    // The using declaration keeps the general Create visible, which this overload would otherwise
    // hide. Controls left at the default ID all share it, so GetDlgItem cannot tell them apart.
    BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
    // Hides the two-argument SetIcon of CWnd: this one sets the picture the control shows, not the
    // icon of a window.
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
};

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton() = default;
    using CWnd::Create;
    BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCheck() const;
    void SetCheck(int nCheck);
    // Combines the check state with highlight and focus bits, so mask the value before comparing
    // it.
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // 0 and -1 select all the text; a start of -1 removes the selection.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    // nEndChar is the position after the last selected character: 2 and 5 mean three characters.
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE);
    // 0 stands for the control's largest limit, not for no text. The limit applies to typing and
    // does not cut text set by the program.
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax) { LimitText(static_cast<int>(nMax)); }
    UINT GetLimitText() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    void SetReadOnly(BOOL bReadOnly = TRUE);
};

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const;
    // LB_ERR (-1) when nothing is selected, so test the result before using it as an index.
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    // Use the returned index: in a sorted list box the item need not land at the end. InsertString
    // puts it where told, without sorting.
    int AddString(LPCSTR lpszItem);
    int InsertString(int nIndex, LPCSTR lpszItem);
    // Later items move down by one, so a loop that deletes several should run from the highest
    // index to the lowest.
    int DeleteString(UINT nIndex);
    void ResetContent();
    // The buffer must hold GetTextLen(nIndex) + 1 characters; no size is passed that could limit
    // the copy.
    int GetText(int nIndex, LPSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    // Matches the beginning of an item, ignoring case, and wraps round at the end; -1 searches
    // from the first item. FindStringExact wants the whole text to match.
    int FindString(int nStartAfter, LPCSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCSTR lpszItem);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
};

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    CScrollBar() = default;
    // The permanent CScrollBar of the handle, or a temporary one until the next idle time; null for null.
    static CScrollBar* PASCAL FromHandle(HWND hWnd);
};
