// Drawing a menu bar and a popup in the classic look: menu colours, the menu
// font, underlined mnemonics, embossed grayed texts, check marks, separators
// and the highlight.
#pragma once

#include <windows.h>

#include <functional>

#include "user/menu/menu_layout.h"
#include "user/menu/menu_object.h"

namespace gdisuite::user {

enum class BarHighlight { None, Selected, Open };

// `bar` is where the bar lies in the DC's coordinates; `hot` the highlighted item or -1.
void PaintBar(HDC hdc, const Menu& menu, const BarLayout& layout, const RECT& bar, int hot, BarHighlight mode);

// The popup's top-left corner at `origin` in the DC's coordinates.
// An owner-drawn item is painted by `ownerDraw` (the item, its rectangle in the
// DC's coordinates, whether it is highlighted).
using OwnerItemPaint = std::function<void(HDC, const MenuItem&, const RECT&, bool hot)>;
void PaintPopup(HDC hdc, const Menu& menu, const PopupLayout& layout, POINT origin, int hot,
                const OwnerItemPaint& ownerDraw = {});

}  // namespace gdisuite::user
