// CCmdTarget: message-map lookup and command dispatch.
#include <afxwin.h>

using gdisuite::framework::HandlerKind;
using gdisuite::framework::MessageCall;

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
    // This map ends every lookup: it has no base-map function, and its only entry is the end
    // marker at which FindEntry leaves the inner loop.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, HandlerKind::end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

namespace {

bool IsCommandKind(HandlerKind kind) {
    return kind == HandlerKind::command || kind == HandlerKind::commandRange || kind == HandlerKind::commandEx ||
           kind == HandlerKind::updateUI;
}

// Visits the entries from the most derived class's map up to CCmdTarget's; stops at the first match.
template <class Match>
const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, Match&& match) {
    // Derived maps come first, so an entry in a derived class hides a base class entry for the
    // same message. A null pfnGetBaseMap ends the chain.
    for (; map != nullptr; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != HandlerKind::end; ++entry) {
            if (match(*entry)) return entry;
        }
    }
    return nullptr;
}

}  // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage) const {
    return FindEntry(GetMessageMap(), [nMessage](const AFX_MSGMAP_ENTRY& e) {
        return e.nSig == HandlerKind::windowMessage && e.nMessage == nMessage;
    });
}

// Finds the handler for one command id and code. With pHandlerInfo set the handler is only
// reported, not run, which is how CCmdUI::DoUpdate asks whether a command has one.
BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The codes in the map are unsigned. The cast restores a code that DoUpdate passed as a
    // negative int.
    const UINT code = static_cast<UINT>(nCode);
    const AFX_MSGMAP_ENTRY* entry = FindEntry(GetMessageMap(), [&](const AFX_MSGMAP_ENTRY& e) {
        // Both ends of the id range belong to it: an entry for 100 to 104 matches 104 but not 105.
        return IsCommandKind(e.nSig) && e.nMessage == WM_COMMAND && e.nCode == code && nID >= e.nID && nID <= e.nLastID;
    });
    if (entry == nullptr) return FALSE;
    if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    MessageCall call;
    call.message = WM_COMMAND;
    call.nID = nID;
    call.pExtra = pExtra;
    if (entry->nSig == HandlerKind::updateUI) {
        // For an update entry pExtra must point to a CCmdUI; it is used without a null test.
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        // The flag is cleared first, so afterwards it tells whether this handler set it. If it
        // did, the result is FALSE and the caller can try another target, for which the flag is
        // cleared again.
        pCmdUI->m_bContinueRouting = FALSE;
        entry->pfn(*this, call);
        BOOL handled = !pCmdUI->m_bContinueRouting;
        pCmdUI->m_bContinueRouting = FALSE;
        return handled;
    }
    return entry->pfn(*this, call);
}

// No nesting count is kept: after two calls of BeginWaitCursor, one EndWaitCursor already brings
// back the arrow.
void CCmdTarget::BeginWaitCursor() {
    ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
}
void CCmdTarget::EndWaitCursor() {
    ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
}
void CCmdTarget::RestoreWaitCursor() {
    BeginWaitCursor();
}
