// CCmdTarget (message maps and command routing) and CCmdUI (update UI).
#pragma once

#include <windows.h>

#include "afx.h"
#include "afx_msgmap.h"

class CMenu;
class CWnd;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Looks for a WM_COMMAND entry for nID and nCode (CN_COMMAND, CN_UPDATE_COMMAND_UI
    // with pExtra a CCmdUI*, or a control notification) in this object's map, from the
    // most derived class up. With pHandlerInfo it only reports whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The entry for a window message in this object's map, or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage) const;

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);
    // Lets the next target in the route update the item as well.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Runs the update handler for m_nID through pTarget's route; with
    // bDisableIfNoHndler an item that nothing updates and nothing handles is disabled.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;            // position of the item in m_pMenu
    CMenu* m_pMenu = nullptr;     // the popup being updated, or null
    CMenu* m_pSubMenu = nullptr;  // the item's own popup, when it has one
    CWnd* m_pOther = nullptr;     // a control being updated instead of a menu item
    CMenu* m_pParentMenu = nullptr;
    BOOL m_bEnableChanged = FALSE;  // a handler called Enable
    BOOL m_bContinueRouting = FALSE;
    UINT m_nIndexMax = 0;  // number of items in m_pMenu
};
