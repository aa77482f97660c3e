// Where the items of a menu bar and of a popup lie, from the item texts and
// a text measure (the menu font's widths). Coordinates are relative to the
// bar's or the popup's top-left corner.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "user/draw/text_layout.h"
#include "user/menu/menu_object.h"

namespace gdisuite::user {

namespace menu_metrics {
inline constexpr int kBarItemPadding = 6;   // blank at each side of a bar item's text
inline constexpr int kPopupBorder = 3;      // raised edge and one pixel of face
inline constexpr int kCheckColumn = 17;     // check mark area before an item's text
inline constexpr int kArrowColumn = 17;     // submenu arrow area after the accelerator
inline constexpr int kAcceleratorGap = 12;  // between the longest text and the accelerators
inline constexpr int kSeparatorHeight = 8;
inline constexpr int kTextItemExtra = 4;  // item height is the font's cell plus this
}  // namespace menu_metrics

// "E&xit\tCtrl+X" is the label "E&xit" and the accelerator "Ctrl+X".
struct ItemLabel {
    std::string label;
    std::string accelerator;
};
ItemLabel SplitLabel(const std::string& text);

struct BarLayout {
    std::vector<RECT> items;
    int height = 0;
};
BarLayout LayoutMenuBar(const Menu& menu, int barWidth, int rowHeight, const TextMeasure& measure);

struct PopupLayout {
    SIZE size{};
    std::vector<RECT> items;
    int acceleratorRight = 0;  // right edge of the right-aligned accelerator texts
};
// The size an owner-drawn item asks for (its owner's answer to WM_MEASUREITEM).
using OwnerItemSize = std::function<SIZE(const MenuItem&, int defaultHeight)>;
PopupLayout LayoutPopup(const Menu& menu, int cellHeight, const TextMeasure& measure,
                        const OwnerItemSize& ownerSize = {});

// The index of the item at a point (layout coordinates), or -1.
int ItemAt(const std::vector<RECT>& items, POINT p);

}  // namespace gdisuite::user
