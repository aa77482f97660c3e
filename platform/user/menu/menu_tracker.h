// One activation of a menu: the bar item selected, the popups open (each
// drawn on the owner's surface over its save-under), the highlight, and the
// modal loop that mouse and keyboard drive until an item is chosen or the
// menu is left.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "user/menu/menu_layout.h"
#include "user/menu/menu_paint.h"
#include "user/menu/save_under.h"
#include "user/window/window_object.h"

namespace gdisuite::user {

class MenuTracker {
public:
    // bar: the owner's menu bar, or null for a lone popup (TrackPopupMenu).
    MenuTracker(HWND owner, HMENU bar);
    ~MenuTracker();
    MenuTracker(const MenuTracker&) = delete;
    MenuTracker& operator=(const MenuTracker&) = delete;

    // The tracker whose loop runs now, or null.
    static MenuTracker* Active();
    HWND owner() const { return m_owner; }
    int barHot() const { return m_barHot; }
    BarHighlight barMode() const;

    // Bar item `index` selected; its popup opened (WM_INITMENUPOPUP first) when it has one and `open` is set.
    void SelectBarItem(int index, bool open);
    // A lone popup with its top-left corner at a surface point.
    void OpenPopupAt(HMENU popup, POINT surfaceOrigin, UINT alignFlags);
    // The highlight of the innermost popup; -1 for none.
    void SetPopupHot(int index);
    int popupCount() const { return static_cast<int>(m_popups.size()); }
    HMENU innermostPopup() const { return m_popups.empty() ? nullptr : m_popups.back().menu; }

    // Closes every popup (pixels back as they were) and clears the bar's highlight.
    void CloseAll();

    // Runs the loop; returns the chosen command id, or 0 when the menu was left.
    UINT Run();
    // Leaves the menu: popups closed, the bar plain again, WM_EXITMENULOOP.
    void End();

    // Highlights the first selectable item of the innermost popup (a popup opened by keyboard).
    void OnKeyForOpen() { MoveInPopup(1); }

    // Chooses the innermost popup's item `index` as Enter would; false when it is disabled.
    bool Choose(int index);
    UINT chosen() const { return m_chosen; }

private:
    struct OpenPopup {
        HMENU menu = nullptr;
        PopupLayout layout;
        POINT origin{};  // surface coordinates
        int hot = -1;
        std::unique_ptr<SaveUnder> saved;
    };

    void SendInitMenuOnce();
    void OpenSubmenu(int itemIndex);
    void ClosePopupsAbove(std::size_t keep);
    void PaintPopupLevel(const OpenPopup& popup);
    void PaintBarNow();
    void NotifySelect(HMENU menu, int index);
    void Finish(UINT command);

    bool HandleMessage(const MSG& msg);
    void OnMouse(UINT message, POINT surfacePoint);
    void OnKey(UINT vk);
    void OnChar(char c);
    void AskOwnerForChar(char c);
    void MoveInPopup(int step);
    void MoveAlongBar(int step);

    POINT ToSurface(const MSG& msg) const;
    gdi::Surface* Surface() const;
    RECT BarRect() const;  // surface coordinates

    HWND m_owner;
    HMENU m_bar;
    BarLayout m_barLayout;
    int m_barHot = -1;
    bool m_initSent = false;
    bool m_entered = false;
    bool m_done = false;
    UINT m_chosen = 0;
    std::vector<OpenPopup> m_popups;
    MenuTracker* m_previous = nullptr;
};

}  // namespace gdisuite::user
