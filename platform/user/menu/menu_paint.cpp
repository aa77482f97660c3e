/*
 * Draws a bar or a popup from item rectangles computed beforehand, shifting each from bar- or
 * popup-relative to DC coordinates. Both entry points select the menu font through a scope object,
 * fill the background and then draw item by item, so a repaint also removes an old highlight.
 * Items and rectangles are paired by index and the loops stop at the shorter list, so a menu that
 * has grown since its layout was made causes no read past the end.
 */
#include "user/menu/menu_paint.h"

#include "user/draw/brush_fill.h"
#include "user/draw/glyphs.h"
#include "user/menu/menu_font.h"

namespace gdisuite::user {
namespace {

constexpr UINT kLabelFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
// DT_NOPREFIX keeps an ampersand in an accelerator as a plain character, while in a label it
// underlines the mnemonic.
constexpr UINT kAcceleratorFormat = DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX;

// Selects the menu font and transparent text for the lifetime of one paint.
class MenuTextState {
public:
    explicit MenuTextState(HDC hdc) : m_hdc(hdc), m_saved(SaveDC(hdc)), m_font(CreateMenuFont()) {
        SelectObject(hdc, m_font);
        SetBkMode(hdc, TRANSPARENT);
    }
    ~MenuTextState() {
        // Restoring the DC deselects the font, which has to happen before the font is deleted.
        RestoreDC(m_hdc, m_saved);
        DeleteObject(m_font);
    }
    MenuTextState(const MenuTextState&) = delete;
    MenuTextState& operator=(const MenuTextState&) = delete;

private:
    HDC m_hdc;
    int m_saved;
    HFONT m_font;
};

void DrawLabel(HDC hdc, const std::string& text, RECT rect, UINT format, int colorIndex) {
    SetTextColor(hdc, GetSysColor(colorIndex));
    DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

// Grayed texts look embossed unless highlighted: a light copy one pixel down-right, then gray.
void DrawItemText(HDC hdc, const std::string& text, const RECT& rect, UINT format, bool grayed, bool highlighted) {
    if (!grayed) {
        DrawLabel(hdc, text, rect, format, highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
        return;
    }
    if (!highlighted) {
        RECT shifted = rect;
        OffsetRect(&shifted, 1, 1);
        DrawLabel(hdc, text, shifted, format, COLOR_3DHILIGHT);
    }
    // Drawn last so that the gray text covers the light copy where they overlap.
    DrawLabel(hdc, text, rect, format, COLOR_GRAYTEXT);
}

void PaintSeparator(HDC hdc, const RECT& r) {
    // Centres the two-pixel groove: for a row from 20 to 28, y is 20 + 4 - 1 = 23 and the line
    // covers 23 and 24.
    int y = r.top + (r.bottom - r.top) / 2 - 1;
    RECT line{r.left + 1, y, r.right - 1, y + 2};
    DrawEdge(hdc, &line, EDGE_ETCHED, BF_TOP);
}

void PaintPopupItem(HDC hdc, const MenuItem& item, const RECT& r, int acceleratorRight, bool hot) {
    using namespace menu_metrics;
    if (item.IsSeparator()) {
        PaintSeparator(hdc, r);
        return;
    }
    if (hot) {
        FillWithSysColor(hdc, r, COLOR_HIGHLIGHT);
    }
    COLORREF ink = GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : item.IsGrayed() ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
    if (item.IsChecked()) {
        RECT box{r.left, r.top, r.left + kCheckColumn, r.bottom};
        if (item.IsRadio()) {
            DrawBulletGlyph(hdc, box, ink);
        } else {
            DrawCheckGlyph(hdc, box, ink);
        }
    }
    ItemLabel parts = SplitLabel(item.text);
    // Label and accelerator share this rectangle, one aligned left and the other right, so the
    // popup's width has to leave room for both.
    RECT label{r.left + kCheckColumn, r.top, acceleratorRight, r.bottom};
    DrawItemText(hdc, parts.label, label, kLabelFormat, item.IsGrayed(), hot);
    if (!parts.accelerator.empty()) {
        DrawItemText(hdc, parts.accelerator, label, kAcceleratorFormat, item.IsGrayed(), hot);
    }
    if (item.popup) {
        RECT arrow{r.right - kArrowColumn, r.top, r.right, r.bottom};
        DrawArrowGlyph(hdc, arrow, ArrowDirection::Right, ink);
    }
}

}  // namespace

void PaintBar(HDC hdc, const Menu& menu, const BarLayout& layout, const RECT& bar, int hot, BarHighlight mode) {
    MenuTextState state(hdc);
    FillWithSysColor(hdc, bar, COLOR_MENU);
    for (std::size_t i = 0; i < menu.items.size() && i < layout.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        RECT r = layout.items[i];
        OffsetRect(&r, bar.left, bar.top);
        bool isHot = static_cast<int>(i) == hot && mode != BarHighlight::None;
        if (isHot) {
            RECT edge = r;
            DrawEdge(hdc, &edge, mode == BarHighlight::Open ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        }
        RECT text = r;
        if (isHot && mode == BarHighlight::Open) {
            OffsetRect(&text, 1, 1);  // a pressed item's text moves with the sunken edge
        }
        // The hot item passes false for the highlight because the bar marks it with an edge, not a
        // filled background. DT_LEFT is zero, so adding DT_CENTER is enough to centre the text.
        DrawItemText(hdc, SplitLabel(item.text).label, text, kLabelFormat | DT_CENTER, item.IsGrayed(), false);
    }
}

void PaintPopup(HDC hdc, const Menu& menu, const PopupLayout& layout, POINT origin, int hot,
                const OwnerItemPaint& ownerDraw) {
    MenuTextState state(hdc);
    RECT frame{origin.x, origin.y, origin.x + layout.size.cx, origin.y + layout.size.cy};
    DrawEdge(hdc, &frame, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    for (std::size_t i = 0; i < menu.items.size() && i < layout.items.size(); ++i) {
        RECT r = layout.items[i];
        OffsetRect(&r, origin.x, origin.y);
        bool isHot = static_cast<int>(i) == hot;
        // Without a callback an owner-drawn item is painted as a normal one.
        if (menu.items[i].IsOwnerDrawn() && ownerDraw) {
            ownerDraw(hdc, menu.items[i], r, isHot);
        } else {
            // The accelerator edge is relative to the popup and needs the same shift as the
            // rectangle: 150 with an origin at x 40 becomes 190.
            PaintPopupItem(hdc, menu.items[i], r, layout.acceleratorRight + origin.x, isHot);
        }
    }
}

}  // namespace gdisuite::user
