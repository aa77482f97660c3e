#include "user/controls/tab_painter.h"

#include <commctrl.h>

namespace gdisuite::user {
namespace {

// The image and text of tab `i`, moved by `shift` (a pressed button's), and its focus.
void PaintLabel(HDC hdc, const TabLook& look, std::size_t i, RECT box, int shift) {
    const TabItem& item = look.items[i];
    const bool highlighted = (item.state & TCIS_HIGHLIGHTED) != 0;
    if (highlighted) {
        RECT inner = box;
        InflateRect(&inner, -2, -2);
        FillRect(hdc, &inner, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    const RECT& icon = look.layout.icons[i];
    if (!IsRectEmpty(&icon)) {
        ImageList_Draw(look.images, item.image, hdc, icon.left + shift, icon.top + shift, ILD_TRANSPARENT);
    }
    const int colour = !look.enabled ? COLOR_GRAYTEXT : highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT;
    SetTextColor(hdc, GetSysColor(colour));
    RECT text = look.layout.labels[i];
    OffsetRect(&text, shift, shift);
    DrawTextA(hdc, item.text.c_str(), -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
    if (static_cast<int>(i) == look.focus && look.focused) {
        InflateRect(&box, -3, -3);
        DrawFocusRect(hdc, &box);
    }
}

void PaintTab(HDC hdc, const TabLook& look, std::size_t i) {
    const bool bottom = (look.style & TCS_BOTTOM) != 0;
    RECT tab = look.layout.tabs[i];
    if (tab.right <= TabLayout::kPanelInset) {
        return;  // scrolled out at the left
    }
    if (static_cast<int>(i) == look.selected) {
        // The selected tab stands out by the panel's border and opens onto the panel.
        InflateRect(&tab, TabLayout::kPanelInset, TabLayout::kPanelInset);
    }
    FillRect(hdc, &tab, GetSysColorBrush(COLOR_3DFACE));
    DrawEdge(hdc, &tab, EDGE_RAISED, BF_LEFT | BF_RIGHT | (bottom ? BF_BOTTOM : BF_TOP));
    PaintLabel(hdc, look, i, tab, 0);
}

void PaintButton(HDC hdc, const TabLook& look, std::size_t i) {
    RECT button = look.layout.tabs[i];
    const bool pressed = static_cast<int>(i) == look.selected || (look.items[i].state & TCIS_BUTTONPRESSED);
    FillRect(hdc, &button, GetSysColorBrush(COLOR_3DFACE));
    if (pressed) {
        DrawEdge(hdc, &button, EDGE_SUNKEN, BF_RECT);
    } else if (look.style & TCS_FLATBUTTONS) {
        // Flat buttons are told apart by an etched line after each.
        RECT separator{button.right + TabLayout::kButtonGap / 2, button.top,
                       button.right + TabLayout::kButtonGap / 2 + 2, button.bottom};
        DrawEdge(hdc, &separator, EDGE_ETCHED, BF_LEFT);
    } else {
        DrawEdge(hdc, &button, EDGE_RAISED, BF_RECT);
    }
    PaintLabel(hdc, look, i, button, pressed ? 1 : 0);
}

// A scrolling row's arrows over the tabs that pass behind them, greyed where there is no more.
void PaintArrows(HDC hdc, const TabLayout& layout, HBRUSH background) {
    if (IsRectEmpty(&layout.arrows)) {
        return;
    }
    const RECT strip{layout.arrows.left, 0, layout.arrows.right, layout.panel.top};
    FillRect(hdc, &strip, background);
    RECT left = layout.arrows;
    left.right = left.left + TabLayout::kArrowSize;
    RECT right = layout.arrows;
    right.left = left.right;
    DrawFrameControl(hdc, &left, DFC_SCROLL, DFCS_SCROLLLEFT | (layout.firstVisible == 0 ? DFCS_INACTIVE : 0));
    DrawFrameControl(hdc, &right, DFC_SCROLL, DFCS_SCROLLRIGHT | (layout.moreRight ? 0 : DFCS_INACTIVE));
}

}  // namespace

void PaintTabs(HDC hdc, const RECT& client, HBRUSH background, const TabLook& look) {
    FillRect(hdc, &client, background);
    const bool buttons = (look.style & TCS_BUTTONS) != 0;
    if (!buttons) {
        RECT panel = look.layout.panel;
        FillRect(hdc, &panel, GetSysColorBrush(COLOR_3DFACE));
        DrawEdge(hdc, &panel, EDGE_RAISED, BF_RECT);
    }
    HGDIOBJ oldFont = SelectObject(hdc, look.font);
    SetBkMode(hdc, TRANSPARENT);
    for (std::size_t i = 0; i < look.items.size(); ++i) {
        if (buttons) {
            PaintButton(hdc, look, i);
        } else if (static_cast<int>(i) != look.selected) {
            PaintTab(hdc, look, i);
        }
    }
    // The selected tab last: it overlaps its neighbours and the panel's border.
    if (!buttons && look.selected >= 0 && look.selected < static_cast<int>(look.items.size())) {
        PaintTab(hdc, look, static_cast<std::size_t>(look.selected));
    }
    SelectObject(hdc, oldFont);
    PaintArrows(hdc, look.layout, background);
}

}  // namespace gdisuite::user
