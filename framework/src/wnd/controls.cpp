// The control classes: thin members over the controls' messages.
#include <afxwin.h>

#include <memory>

#include "state/handle_map.h"

// Wraps the platform's standard controls: the Create members pass a system class name to
// CWnd::Create, and the others mostly send one message and cast the reply. The const members call
// ::SendMessageA directly because CWnd::SendMessage is not const. The state stays in the control,
// so these members need a live window, and failures come back as the control's own codes, such as
// LB_ERR. CScrollBar differs: its one member finds or makes an object for a handle.
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {
CRect RectOf(const RECT& r) {
    return CRect(r);
}
}  // namespace

BOOL CStatic::Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("STATIC", lpszText, dwStyle, RectOf(rect), pParentWnd, nID);
}
HICON CStatic::SetIcon(HICON hIcon) {
    // The reply is the icon shown before, which the caller may still have to destroy.
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
}
HICON CStatic::GetIcon() const {
    return reinterpret_cast<HICON>(::SendMessageA(m_hWnd, STM_GETICON, 0, 0));
}

BOOL CButton::Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, RectOf(rect), pParentWnd, nID);
}
int CButton::GetCheck() const {
    return static_cast<int>(::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0));
}
void CButton::SetCheck(int nCheck) {
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
}
UINT CButton::GetState() const {
    // Bits, not a plain value: the check state is combined with the pushed and focus flags, so
    // test with masks.
    return static_cast<UINT>(::SendMessageA(m_hWnd, BM_GETSTATE, 0, 0));
}
void CButton::SetState(BOOL bHighlight) {
    // Changes only the pushed look; the check mark stays as it was.
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight));
}
UINT CButton::GetButtonStyle() const {
    // The low word holds the styles private to the button class: 0x50010003 gives 0x0003, and the
    // WS_ flags above are dropped.
    return GetStyle() & 0xFFFF;
}
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
    SendMessage(BM_SETSTYLE, nStyle, static_cast<LPARAM>(bRedraw));
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("EDIT", nullptr, dwStyle, RectOf(rect), pParentWnd, nID);
}
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
    // 0 and -1 select the whole text; a start of -1 removes the selection.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
    // EM_SETSEL does not scroll, so the caret is brought into view separately.
    if (!bNoScroll) SendMessage(EM_SCROLLCARET);
}
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    // Both ends come back through pointers, because the message's packed reply has only 16 bits
    // for each.
    DWORD start = 0, end = 0;
    ::SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}
void CEdit::ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo) {
    // With nothing selected the text is inserted at the caret.
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText));
}
void CEdit::LimitText(int nChars) {
    // Limits what the user can type, not text set by the program; 0 asks for the control's largest
    // limit.
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars));
}
UINT CEdit::GetLimitText() const {
    return static_cast<UINT>(::SendMessageA(m_hWnd, EM_GETLIMITTEXT, 0, 0));
}
BOOL CEdit::GetModify() const {
    return ::SendMessageA(m_hWnd, EM_GETMODIFY, 0, 0) != 0;
}
void CEdit::SetModify(BOOL bModified) {
    SendMessage(EM_SETMODIFY, static_cast<WPARAM>(bModified));
}
void CEdit::SetReadOnly(BOOL bReadOnly) {
    SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly));
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("LISTBOX", nullptr, dwStyle, RectOf(rect), pParentWnd, nID);
}
int CListBox::GetCount() const {
    return static_cast<int>(::SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0));
}
int CListBox::GetCurSel() const {
    // LB_ERR (-1) means nothing is selected.
    return static_cast<int>(::SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0));
}
int CListBox::SetCurSel(int nSelect) {
    // -1 clears the selection, and the reply is then LB_ERR although nothing failed.
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
int CListBox::GetTopIndex() const {
    return static_cast<int>(::SendMessageA(m_hWnd, LB_GETTOPINDEX, 0, 0));
}
int CListBox::SetTopIndex(int nIndex) {
    return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}
int CListBox::AddString(LPCSTR lpszItem) {
    // In a sorted list the item goes to its sorted place, so use the returned index rather than
    // assuming the end.
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::InsertString(int nIndex, LPCSTR lpszItem) {
    // Index -1 appends, and the list is not sorted even if it has the sort style.
    return static_cast<int>(
        SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::DeleteString(UINT nIndex) {
    // Returns how many items remain; items behind the deleted one move down by one index.
    return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex));
}
void CListBox::ResetContent() {
    SendMessage(LB_RESETCONTENT);
}
int CListBox::GetText(int nIndex, LPSTR lpszBuffer) const {
    // The message carries no buffer size: lpszBuffer must hold GetTextLen(nIndex) characters plus
    // the terminator.
    return static_cast<int>(
        ::SendMessageA(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}
void CListBox::GetText(int nIndex, CString& rString) const {
    int length = GetTextLen(nIndex);
    // Covers both an empty item (0) and a bad index (LB_ERR, -1), which must not reach GetBuffer
    // as a length.
    if (length <= 0) {
        rString.Empty();
        return;
    }
    int copied = GetText(nIndex, rString.GetBuffer(length));
    // A failed copy returns -1, which ReleaseBuffer would take as a request to measure the text
    // itself, so it becomes 0.
    rString.ReleaseBuffer(copied > 0 ? copied : 0);
}
int CListBox::GetTextLen(int nIndex) const {
    return static_cast<int>(::SendMessageA(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0));
}
int CListBox::FindString(int nStartAfter, LPCSTR lpszItem) const {
    // Matches by prefix, ignoring case, and wraps round to the top; a start of -1 searches from
    // the first item.
    return static_cast<int>(
        ::SendMessageA(m_hWnd, LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::FindStringExact(int nIndexStart, LPCSTR lpszFind) const {
    return static_cast<int>(::SendMessageA(m_hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart),
                                           reinterpret_cast<LPARAM>(lpszFind)));
}
int CListBox::SelectString(int nStartAfter, LPCSTR lpszItem) {
    return static_cast<int>(
        SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}
DWORD_PTR CListBox::GetItemData(int nIndex) const {
    // A stored value of -1 looks the same as LB_ERR.
    return static_cast<DWORD_PTR>(::SendMessageA(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

CScrollBar* PASCAL CScrollBar::FromHandle(HWND hWnd) {
    // An attached object is used only if it really is a CScrollBar. The temporaries have a map of
    // their own, since those in the window map are plain CWnd objects.
    if (auto* permanent = dynamic_cast<CScrollBar*>(CWnd::FromHandlePermanent(hWnd))) return permanent;
    static gdisuite::framework::HandleMap<HWND, CScrollBar> temporary([](CScrollBar& bar) { bar.m_hWnd = nullptr; });
    // Scroll-bar messages name their bar; temporary ones go with the next temporary clean-up of any kind.
    temporary.DeleteTemporary();
    // A temporary result is for use at once; a later call starts by clearing temporary bars.
    return temporary.FromHandle(hWnd, [](HWND h) {
        auto bar = std::make_unique<CScrollBar>();
        bar->m_hWnd = h;
        return bar;
    });
}
