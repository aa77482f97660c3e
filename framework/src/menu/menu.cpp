// CMenu over the platform's menus.
#include <afxwin.h>

#include <memory>

#include "state/handle_map.h"

// Wraps platform menus in CMenu objects that own their handle. Create and load calls hand the new
// handle to Attach, which records it in a shared map, and Detach takes it out again before
// DestroyMenu or the destructor frees it. FromHandle and GetSubMenu look a handle up in that map
// and fall back on temporary objects that last until DeleteTempMap. The item calls pass straight
// to the platform.
IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {
gdisuite::framework::HandleMap<HMENU, CMenu>& MenuMap() {
    // A temporary menu must lose its handle before deletion, or its destructor would destroy a
    // menu still in use.
    static gdisuite::framework::HandleMap<HMENU, CMenu> map([](CMenu& menu) { menu.m_hMenu = nullptr; });
    return map;
}
}  // namespace

CMenu::~CMenu() {
    // A menu that now belongs to a window or to a parent menu is destroyed by the platform with
    // its owner, so call Detach on this object before it goes away.
    DestroyMenu();
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
    return MenuMap().FromHandle(hMenu, [](HMENU h) {
        auto menu = std::make_unique<CMenu>();
        menu->m_hMenu = h;
        return menu;
    });
}

void PASCAL CMenu::DeleteTempMap() {
    MenuMap().DeleteTemporary();
}

BOOL CMenu::Attach(HMENU hMenu) {
    // Also covers failed create and load calls, which arrive here as a null handle.
    if (hMenu == nullptr || m_hMenu != nullptr) return FALSE;
    m_hMenu = hMenu;
    MenuMap().SetPermanent(hMenu, this);
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU hMenu = m_hMenu;
    if (hMenu != nullptr) MenuMap().RemoveHandle(hMenu, this);
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::CreateMenu() {
    return Attach(::CreateMenu());
}
BOOL CMenu::CreatePopupMenu() {
    return Attach(::CreatePopupMenu());
}
BOOL CMenu::LoadMenu(LPCSTR lpszResourceName) {
    return Attach(::LoadMenuA(AfxFindResourceHandle(lpszResourceName, RT_MENU), lpszResourceName));
}
BOOL CMenu::LoadMenu(UINT nIDResource) {
    return LoadMenu(MAKEINTRESOURCE(nIDResource));
}
BOOL CMenu::DestroyMenu() {
    if (m_hMenu == nullptr) return FALSE;
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::InsertMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::ModifyMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
    return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
    return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    // The platform returns -1 for an item that does not exist, which arrives here as the largest
    // UINT.
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}
int CMenu::GetMenuItemCount() const {
    return ::GetMenuItemCount(m_hMenu);
}
UINT CMenu::GetMenuItemID(int nPos) const {
    return ::GetMenuItemID(m_hMenu, nPos);
}
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    return ::GetMenuState(m_hMenu, nID, nFlags);
}
int CMenu::GetMenuString(UINT nIDItem, LPSTR lpString, int nMaxCount, UINT nFlags) const {
    return ::GetMenuStringA(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    // Room for 511 characters and the closing null; longer item text is cut.
    char buffer[512] = {};
    int length = GetMenuString(nIDItem, buffer, static_cast<int>(sizeof buffer), nFlags);
    rString = CString(buffer, length > 0 ? length : 0);
    return rString.GetLength();
}
// The caller fills in the structure's size and mask first. The platform takes the by-position flag
// before the structure, so the last two arguments change places.
BOOL CMenu::GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
    return ::GetMenuItemInfoA(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}
BOOL CMenu::SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
    return ::SetMenuItemInfoA(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}
CMenu* CMenu::GetSubMenu(int nPos) const {
    // An item without a submenu gives a null handle and so a null result. Otherwise the object may
    // be a temporary one and should not be kept.
    return FromHandle(::GetSubMenu(m_hMenu, nPos));
}
BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->m_hWnd : nullptr, lpRect);
}
