/*
 * Runs the modal loop in which a menu bar or a free popup takes over mouse and keyboard until a
 * command is chosen or the menu is dismissed. Run fetches messages, and HandleMessage turns them
 * into selection moves, opened popups or a call to Finish, which ends the loop. Open popups form a
 * stack, outermost first, drawn straight onto the root window's surface with the covered pixels
 * saved for each. Popup origins, the bar rectangle and mouse points all use surface coordinates,
 * so they can be compared directly.
 */
#include "user/menu/menu_tracker.h"

#include <algorithm>

#include "gdi/surface_dc.h"
#include "user/dialog/mnemonic.h"
#include "user/menu/menu_font.h"
#include "user/menu/menu_object.h"
#include "user/menu/menu_owner_draw.h"
#include "user/paint/surface_presenter.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// The tracker now in charge. Each tracker remembers the one it displaced and puts it back when
// destroyed, so nested trackers must be destroyed in reverse order of creation.
MenuTracker*& ActiveSlot() {
    static MenuTracker* active = nullptr;
    return active;
}

Window* RootWindow(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    return w ? RootOf(*w) : nullptr;
}

POINT SurfaceOrigin(const Window& root) {
    RECT surface = SurfaceRect(root);
    return POINT{surface.left, surface.top};
}

bool IsMouseMessage(UINT m) {
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

// WM_KEYDOWN up to WM_SYSDEADCHAR.
bool IsKeyMessage(UINT m) {
    return m >= WM_KEYDOWN && m <= 0x0107;
}

// A surface DC for the tracker's own drawing; the changed pixels are presented by the loop.
class SurfacePainter {
public:
    SurfacePainter(Window& root, gdi::Surface& surface)
        : m_root(root), m_dc(gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr)) {}
    ~SurfacePainter() {
        if (m_dc) {
            DeleteDC(m_dc);
        }
    }
    SurfacePainter(const SurfacePainter&) = delete;
    SurfacePainter& operator=(const SurfacePainter&) = delete;
    HDC dc() const { return m_dc; }
    void Changed(const RECT& r) { MarkSurfaceDirty(m_root, r); }

private:
    Window& m_root;
    HDC m_dc;
};

// Moves a popup so it lies inside the surface (its top-left corner stays on it).
POINT FitInside(POINT origin, SIZE size, const gdi::Surface* surface) {
    if (!surface) {
        return origin;
    }
    // The outer max wins, so a popup wider than the surface starts at 0 and runs off the far side.
    // On a surface 640 wide, a popup 200 wide asked for at 500 moves to 440.
    origin.x = std::max<LONG>(0, std::min<LONG>(origin.x, surface->width() - size.cx));
    origin.y = std::max<LONG>(0, std::min<LONG>(origin.y, surface->height() - size.cy));
    return origin;
}

// Grayed items can be highlighted too; it is Choose that refuses them.
bool Selectable(const MenuItem& item) {
    return !item.IsSeparator();
}

}  // namespace

MenuTracker::MenuTracker(HWND owner, HMENU bar) : m_owner(owner), m_bar(bar), m_previous(ActiveSlot()) {
    ActiveSlot() = this;
    if (Menu* menu = PeekMenuObject(bar)) {
        RECT r = BarRect();
        MenuTextContext text;
        m_barLayout = LayoutMenuBar(*menu, r.right - r.left, GetSystemMetrics(SM_CYMENU), text.measure());
    }
}

MenuTracker::~MenuTracker() {
    // Runs while this tracker is still the active one, as it restores pixels and sends the closing
    // messages.
    End();
    ActiveSlot() = m_previous;
}

MenuTracker* MenuTracker::Active() {
    return ActiveSlot();
}

BarHighlight MenuTracker::barMode() const {
    if (m_barHot < 0) {
        return BarHighlight::None;
    }
    return m_popups.empty() ? BarHighlight::Selected : BarHighlight::Open;
}

gdi::Surface* MenuTracker::Surface() const {
    Window* root = RootWindow(m_owner);
    return root ? root->surface.get() : nullptr;
}

RECT MenuTracker::BarRect() const {
    Window* root = RootWindow(m_owner);
    if (!root) {
        return RECT{};
    }
    RECT bar = MenuBarRect(*root);
    POINT origin = SurfaceOrigin(*root);
    OffsetRect(&bar, -origin.x, -origin.y);
    return bar;
}

POINT MenuTracker::ToSurface(const MSG& msg) const {
    POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    // Client mouse messages carry client coordinates; the nonclient ones are in screen coordinates
    // already.
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
        ClientToScreen(msg.hwnd, &p);
    }
    Window* root = RootWindow(m_owner);
    if (root) {
        POINT origin = SurfaceOrigin(*root);
        p.x -= origin.x;
        p.y -= origin.y;
    }
    return p;
}

void MenuTracker::SendInitMenuOnce() {
    if (m_initSent) {
        return;
    }
    // Set before sending, so a handler that leads back here sends nothing twice. m_entered records
    // that the owner is still owed a WM_EXITMENULOOP, which End sends.
    m_initSent = true;
    m_entered = true;
    SendMessageA(m_owner, WM_ENTERMENULOOP, m_bar ? FALSE : TRUE, 0);
    HMENU menu = m_bar ? m_bar : innermostPopup();
    SendMessageA(m_owner, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
}

void MenuTracker::NotifySelect(HMENU menu, int index) {
    Menu* m = PeekMenuObject(menu);
    if (!m || index < 0 || static_cast<std::size_t>(index) >= m->items.size()) {
        // The flags 0xFFFF with a null menu are how WM_MENUSELECT says that the menu has closed.
        SendMessageA(m_owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        return;
    }
    const MenuItem& item = m->items[static_cast<std::size_t>(index)];
    UINT flags = (item.state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)) | MF_HILITE | (item.popup ? MF_POPUP : 0);
    // A popup item is reported by position and a command by id: at index 2, a popup sends 2 and a
    // command with id 40 sends 40.
    UINT idOrIndex = item.popup ? static_cast<UINT>(index) : item.id;
    SendMessageA(m_owner, WM_MENUSELECT, MAKEWPARAM(idOrIndex, flags), reinterpret_cast<LPARAM>(menu));
}

void MenuTracker::PaintBarNow() {
    Window* root = RootWindow(m_owner);
    gdi::Surface* surface = Surface();
    Menu* bar = PeekMenuObject(m_bar);
    if (!root || !surface || !bar) {
        return;
    }
    RECT r = BarRect();
    SurfacePainter painter(*root, *surface);
    PaintBar(painter.dc(), *bar, m_barLayout, r, m_barHot, barMode());
    painter.Changed(r);
}

void MenuTracker::PaintPopupLevel(const OpenPopup& popup) {
    Window* root = RootWindow(m_owner);
    gdi::Surface* surface = Surface();
    Menu* menu = PeekMenuObject(popup.menu);
    if (!root || !surface || !menu) {
        return;
    }
    SurfacePainter painter(*root, *surface);
    HMENU handle = popup.menu;
    HWND owner = m_owner;
    PaintPopup(painter.dc(), *menu, popup.layout, popup.origin, popup.hot,
               [owner, handle](HDC hdc, const MenuItem& item, const RECT& r, bool hot) {
                   DrawMenuItemByOwner(owner, handle, hdc, item, r, hot);
               });
    painter.Changed(RECT{popup.origin.x, popup.origin.y, popup.origin.x + popup.layout.size.cx,
                         popup.origin.y + popup.layout.size.cy});
}

void MenuTracker::OpenPopupAt(HMENU handle, POINT origin, UINT alignFlags) {
    SendInitMenuOnce();
    // The position of the item that opens this popup: the hot bar item for the first popup,
    // otherwise the hot item of the innermost one. A free popup reports 0.
    int index = 0;
    if (!m_popups.empty() || m_barHot >= 0) {
        index = m_popups.empty() ? m_barHot : m_popups.back().hot;
    }
    Menu* target = PeekMenuObject(handle);
    BOOL systemMenu = target && target->systemMenuOf ? TRUE : FALSE;
    SendMessageA(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(handle), MAKELPARAM(index, systemMenu));
    // Looked up again because the owner may have changed or destroyed the menu while handling
    // WM_INITMENUPOPUP. The layout also waits until here so that it sees the items the owner just
    // filled in.
    Menu* menu = PeekMenuObject(handle);
    if (!menu) {
        return;
    }
    OpenPopup popup;
    popup.menu = handle;
    MenuTextContext text;
    HWND owner = m_owner;
    popup.layout =
        LayoutPopup(*menu, text.cellHeight(), text.measure(), [owner](const MenuItem& item, int defaultHeight) {
            return MeasureMenuItemByOwner(owner, item, defaultHeight);
        });
    // The flags say which point of the popup lies at origin: with TPM_RIGHTALIGN, x 300 and a
    // width of 120, the left edge becomes 180. Left and top alignment are zero and need no shift.
    if (alignFlags & TPM_RIGHTALIGN) {
        origin.x -= popup.layout.size.cx;
    } else if (alignFlags & TPM_CENTERALIGN) {
        origin.x -= popup.layout.size.cx / 2;
    }
    if (alignFlags & TPM_BOTTOMALIGN) {
        origin.y -= popup.layout.size.cy;
    } else if (alignFlags & TPM_VCENTERALIGN) {
        origin.y -= popup.layout.size.cy / 2;
    }
    gdi::Surface* surface = Surface();
    popup.origin = FitInside(origin, popup.layout.size, surface);
    if (surface) {
        // Saved at the final, fitted position and before painting; otherwise closing would put
        // back the wrong area or the popup's own pixels.
        RECT area{popup.origin.x, popup.origin.y, popup.origin.x + popup.layout.size.cx,
                  popup.origin.y + popup.layout.size.cy};
        popup.saved = std::make_unique<SaveUnder>(*surface, area);
    }
    m_popups.push_back(std::move(popup));
    PaintPopupLevel(m_popups.back());
}

void MenuTracker::SelectBarItem(int index, bool open) {
    Menu* bar = PeekMenuObject(m_bar);
    if (!bar || index < 0 || static_cast<std::size_t>(index) >= bar->items.size()) {
        return;
    }
    // Empties the stack first, so that OpenPopupAt reports the new bar item as the popup's index
    // and not an item of the old popup.
    ClosePopupsAbove(0);
    SendInitMenuOnce();
    m_barHot = index;
    NotifySelect(m_bar, index);
    const MenuItem& item = bar->items[static_cast<std::size_t>(index)];
    HMENU popup = item.popup;
    if (open && popup) {
        // The popup hangs from the item's lower left corner: a bar at (4, 24) and an item with
        // left 30 and bottom 18 give (34, 42).
        RECT r = m_barLayout.items[static_cast<std::size_t>(index)];
        RECT barRect = BarRect();
        OpenPopupAt(popup, POINT{barRect.left + r.left, barRect.top + r.bottom}, TPM_LEFTALIGN);
    }
    // Painted after the popup is open, because barMode() shows the item pressed only when the
    // stack has an entry.
    PaintBarNow();
}

void MenuTracker::OpenSubmenu(int itemIndex) {
    if (m_popups.empty()) {
        return;
    }
    OpenPopup& parent = m_popups.back();
    Menu* menu = PeekMenuObject(parent.menu);
    if (!menu || itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= menu->items.size()) {
        return;
    }
    HMENU sub = menu->items[static_cast<std::size_t>(itemIndex)].popup;
    if (!sub || menu->items[static_cast<std::size_t>(itemIndex)].IsDisabled()) {
        return;
    }
    const RECT& r = parent.layout.items[static_cast<std::size_t>(itemIndex)];
    // The submenu overlaps its parent by the border and is raised by the same amount, to line up
    // with the item that opens it. A parent at x 50 and 120 wide, with a border of 3, gives 167.
    // The point is a copy, since the push in OpenPopupAt can move the stack's entries and leave
    // parent dangling.
    POINT origin{parent.origin.x + parent.layout.size.cx - menu_metrics::kPopupBorder,
                 parent.origin.y + r.top - menu_metrics::kPopupBorder};
    OpenPopupAt(sub, origin, TPM_LEFTALIGN);
}

void MenuTracker::ClosePopupsAbove(std::size_t keep) {
    // Innermost first, so each restore puts back what lay beneath exactly.
    while (m_popups.size() > keep) {
        if (m_popups.back().saved) {
            m_popups.back().saved->Restore();
            if (Window* root = RootWindow(m_owner)) {
                MarkSurfaceDirty(*root, m_popups.back().saved->area());
            }
        }
        m_popups.pop_back();
    }
}

void MenuTracker::CloseAll() {
    ClosePopupsAbove(0);
    // A second call finds nothing open and no hot item, so it does nothing; End relies on this
    // when it runs from both Run and the destructor.
    if (m_barHot >= 0) {
        m_barHot = -1;
        PaintBarNow();
    }
}

void MenuTracker::SetPopupHot(int index) {
    if (m_popups.empty()) {
        return;
    }
    OpenPopup& popup = m_popups.back();
    // Keeps repeated mouse moves over one item from notifying the owner and repainting each time.
    if (popup.hot == index) {
        return;
    }
    popup.hot = index;
    NotifySelect(popup.menu, index);
    PaintPopupLevel(popup);
}

// True means the item was accepted: a command has ended the loop, or a popup item went to
// OpenSubmenu. On false, OnKey and OnChar go on to open the bar item's popup instead.
bool MenuTracker::Choose(int index) {
    if (m_popups.empty()) {
        Menu* bar = PeekMenuObject(m_bar);
        if (!bar || index < 0 || static_cast<std::size_t>(index) >= bar->items.size()) {
            return false;
        }
        const MenuItem& item = bar->items[static_cast<std::size_t>(index)];
        if (item.popup || item.IsDisabled()) {
            return false;
        }
        Finish(item.id);
        return true;
    }
    Menu* menu = PeekMenuObject(m_popups.back().menu);
    if (!menu || index < 0 || static_cast<std::size_t>(index) >= menu->items.size()) {
        return false;
    }
    const MenuItem& item = menu->items[static_cast<std::size_t>(index)];
    if (item.IsSeparator() || item.IsDisabled()) {
        return false;
    }
    if (item.popup) {
        SetPopupHot(index);
        OpenSubmenu(index);
        return true;
    }
    Finish(item.id);
    return true;
}

// Only records the outcome; the popups stay open until Run sees m_done and calls End. Dismissing
// the menu passes 0 as the command.
void MenuTracker::Finish(UINT command) {
    m_chosen = command;
    m_done = true;
}

void MenuTracker::MoveInPopup(int step) {
    OpenPopup& popup = m_popups.back();
    Menu* menu = PeekMenuObject(popup.menu);
    if (!menu || menu->items.empty()) {
        return;
    }
    int count = static_cast<int>(menu->items.size());
    int index = popup.hot;
    for (int tries = 0; tries < count; ++tries) {
        // With no highlight, a step down starts at the first item and a step up at the last.
        // Adding count keeps the sum from going negative: from 0 with step -1 and 5 items, (0 - 1
        // + 5) % 5 = 4. After count tries the search gives up, so a menu of separators keeps its
        // highlight unchanged.
        index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
        if (Selectable(menu->items[static_cast<std::size_t>(index)])) {
            SetPopupHot(index);
            return;
        }
    }
}

void MenuTracker::MoveAlongBar(int step) {
    int count = static_cast<int>(m_barLayout.items.size());
    if (count == 0) {
        return;
    }
    // Read before SelectBarItem closes the popups, so that moving from an open menu asks for the
    // neighbour's popup too, while otherwise just the highlight moves.
    bool wasOpen = !m_popups.empty();
    int index = m_barHot < 0 ? 0 : (m_barHot + step + count) % count;
    SelectBarItem(index, wasOpen);
    if (wasOpen) {
        MoveInPopup(1);
    }
}

void MenuTracker::OnKey(UINT vk) {
    switch (vk) {
        case VK_ESCAPE:
            // Escape goes back one level at a time. With a bar, closing the last popup leaves the
            // bar item selected and another Escape ends tracking; a free popup has no bar to
            // return to, so its outermost level ends at once.
            if (m_popups.size() > 1 || (!m_popups.empty() && m_bar)) {
                ClosePopupsAbove(m_popups.size() - 1);
                if (m_popups.empty()) {
                    PaintBarNow();
                }
            } else {
                Finish(0);
            }
            return;
        case VK_MENU:
        case VK_F10:
            Finish(0);
            return;
        case VK_LEFT:
            if (m_popups.size() > 1) {
                ClosePopupsAbove(m_popups.size() - 1);
            } else if (m_bar) {
                MoveAlongBar(-1);
            }
            return;
        case VK_RIGHT: {
            if (!m_popups.empty()) {
                Menu* menu = PeekMenuObject(m_popups.back().menu);
                int hot = m_popups.back().hot;
                // Right enters the highlighted item's submenu if it has one; otherwise it moves to
                // the next bar item, even from a nested popup.
                if (menu && hot >= 0 && menu->items[static_cast<std::size_t>(hot)].popup) {
                    OpenSubmenu(hot);
                    MoveInPopup(1);
                    return;
                }
            }
            if (m_bar) {
                MoveAlongBar(1);
            }
            return;
        }
        case VK_UP:
        case VK_DOWN:
            if (m_popups.empty()) {
                SelectBarItem(m_barHot < 0 ? 0 : m_barHot, true);
                MoveInPopup(1);
            } else {
                MoveInPopup(vk == VK_DOWN ? 1 : -1);
            }
            return;
        case VK_RETURN:
            if (m_popups.empty()) {
                if (!Choose(m_barHot)) {
                    SelectBarItem(m_barHot < 0 ? 0 : m_barHot, true);
                    MoveInPopup(1);
                }
            } else {
                Choose(m_popups.back().hot);
            }
            return;
        default:
            return;
    }
}

void MenuTracker::OnChar(char c) {
    if (!m_popups.empty()) {
        Menu* menu = PeekMenuObject(m_popups.back().menu);
        if (!menu) {
            return;
        }
        for (std::size_t i = 0; i < menu->items.size(); ++i) {
            // The first match wins even if several items share the letter. A grayed match is
            // highlighted, but Choose then refuses it.
            if (Selectable(menu->items[i]) && MatchesMnemonic(menu->items[i].text, static_cast<unsigned char>(c))) {
                SetPopupHot(static_cast<int>(i));
                Choose(static_cast<int>(i));
                return;
            }
        }
        AskOwnerForChar(c);
        return;
    }
    Menu* bar = PeekMenuObject(m_bar);
    if (!bar) {
        return;
    }
    for (std::size_t i = 0; i < bar->items.size(); ++i) {
        if (MatchesMnemonic(bar->items[i].text, static_cast<unsigned char>(c))) {
            if (!Choose(static_cast<int>(i))) {
                SelectBarItem(static_cast<int>(i), true);
                MoveInPopup(1);
            }
            return;
        }
    }
}

// No item has the letter: the owner may name one (WM_MENUCHAR).
void MenuTracker::AskOwnerForChar(char c) {
    HMENU popup = m_popups.back().menu;
    Menu* menu = PeekMenuObject(popup);
    UINT flags = MF_POPUP | (menu && menu->systemMenuOf ? MF_SYSMENU : 0);
    LRESULT answer = SendMessageA(m_owner, WM_MENUCHAR, MAKEWPARAM(static_cast<unsigned char>(c), flags),
                                  reinterpret_cast<LPARAM>(popup));
    int index = LOWORD(answer);
    // The owner's handler may have changed or destroyed the popup, so it is fetched again before
    // the index is checked. The index counts for MNC_EXECUTE and MNC_SELECT, which are 2 and 3, so
    // one comparison covers both.
    menu = PeekMenuObject(popup);
    if (!menu || (HIWORD(answer) >= MNC_EXECUTE && static_cast<std::size_t>(index) >= menu->items.size())) {
        return;
    }
    switch (HIWORD(answer)) {
        case MNC_CLOSE:
            Finish(0);
            break;
        case MNC_EXECUTE:
            SetPopupHot(index);
            Choose(index);
            break;
        case MNC_SELECT:
            SetPopupHot(index);
            break;
        default:
            break;
    }
}

void MenuTracker::OnMouse(UINT message, POINT p) {
    bool down = message == WM_LBUTTONDOWN || message == WM_NCLBUTTONDOWN || message == WM_RBUTTONDOWN ||
                message == WM_NCRBUTTONDOWN;
    bool up =
        message == WM_LBUTTONUP || message == WM_NCLBUTTONUP || message == WM_RBUTTONUP || message == WM_NCRBUTTONUP;
    // The innermost popup under the point wins.
    for (std::size_t level = m_popups.size(); level-- > 0;) {
        OpenPopup& popup = m_popups[level];
        POINT local{p.x - popup.origin.x, p.y - popup.origin.y};
        RECT bounds{0, 0, popup.layout.size.cx, popup.layout.size.cy};
        if (!PtInRect(&bounds, local)) {
            continue;
        }
        // Closes submenus of the popup under the pointer, which also makes it the last stack
        // entry, the one SetPopupHot, OpenSubmenu and Choose work on.
        ClosePopupsAbove(level + 1);
        int index = ItemAt(popup.layout.items, local);
        Menu* menu = PeekMenuObject(popup.menu);
        if (!menu || index < 0) {
            return;
        }
        SetPopupHot(index);
        const MenuItem& item = menu->items[static_cast<std::size_t>(index)];
        // Moving or pressing opens a submenu, while a command waits for the release, so the user
        // can press on the bar, drag down and let go on an item.
        if (item.popup && (down || message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE)) {
            OpenSubmenu(index);
        } else if (up && !item.popup) {
            Choose(index);
        }
        return;
    }
    RECT bar = BarRect();
    POINT local{p.x - bar.left, p.y - bar.top};
    int barIndex = m_bar ? ItemAt(m_barLayout.items, local) : -1;
    if (barIndex >= 0) {
        if (down && barIndex == m_barHot && !m_popups.empty()) {
            Finish(0);  // a second click on the open item closes the menu
        } else if (down || (barIndex != m_barHot && !m_popups.empty())) {
            // Reached by a press, or by sliding to another bar item while a popup is open; with
            // none open, moving over the bar changes nothing.
            SelectBarItem(barIndex, true);
        } else if (up && m_popups.empty() && barIndex == m_barHot) {
            Choose(barIndex);  // a command item right on the bar
        }
        return;
    }
    // A press outside the bar and the popups dismisses the menu; a release there does not.
    if (down) {
        Finish(0);
    }
}

// False hands the message back to Run for normal dispatch, so painting and timers go on during
// tracking. Mouse and key messages are consumed even when they have no effect, which keeps them
// from the windows beneath.
bool MenuTracker::HandleMessage(const MSG& msg) {
    if (msg.message == WM_CANCELMODE) {
        Finish(0);
        return true;
    }
    if (IsMouseMessage(msg.message)) {
        OnMouse(msg.message, ToSurface(msg));
        return true;
    }
    if (!IsKeyMessage(msg.message)) {
        return false;
    }
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
        OnKey(static_cast<UINT>(msg.wParam));
        // Letters become characters for the mnemonics.
        TranslateMessage(&msg);
    } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
        OnChar(static_cast<char>(msg.wParam));
    }
    return true;
}

UINT MenuTracker::Run() {
    SendInitMenuOnce();
    HWND previousCapture = SetCapture(m_owner);
    MSG msg{};
    while (!m_done) {
        if (!IsWindow(m_owner)) {
            break;
        }
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            // WM_QUIT has just been taken off the queue; posting it again lets the outer message
            // loop end as well.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!HandleMessage(msg)) {
            DispatchMessageA(&msg);
        }
    }
    // Capture is released only if the owner still has it; a window that took it during tracking
    // keeps it.
    if (IsWindow(m_owner) && GetCapture() == m_owner) {
        ReleaseCapture();
        if (previousCapture && IsWindow(previousCapture)) {
            SetCapture(previousCapture);
        }
    }
    End();
    return m_chosen;
}

void MenuTracker::End() {
    CloseAll();
    if (m_entered && IsWindow(m_owner)) {
        // Cleared before sending, so the closing messages go out once although End can run twice.
        m_entered = false;
        SendMessageA(m_owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        SendMessageA(m_owner, WM_EXITMENULOOP, m_bar ? FALSE : TRUE, 0);
    }
}

}  // namespace gdisuite::user
