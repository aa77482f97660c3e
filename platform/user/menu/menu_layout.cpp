/*
 * Computes where the items of a menu bar or popup lie, as rectangles relative to the menu's own
 * top-left corner. Text widths come from a measure the caller supplies, so nothing here draws or
 * needs a window. The bar is filled row by row and then has its right-justified items moved; a
 * popup is measured in full first, since its rows share one width. The rectangles keep the order
 * of the menu's items, so an index found by ItemAt is also an item index.
 */
#include "user/menu/menu_layout.h"

#include <algorithm>

namespace gdisuite::user {

using namespace menu_metrics;

// Splits at the first tab; further tabs stay in the accelerator part. Without a tab that part is
// empty.
ItemLabel SplitLabel(const std::string& text) {
    std::size_t tab = text.find('\t');
    if (tab == std::string::npos) {
        return {text, {}};
    }
    return {text.substr(0, tab), text.substr(tab + 1)};
}

namespace {

int LabelWidth(const std::string& text, const TextMeasure& measure) {
    return measure.width(StripPrefix(text).text);
}

// From an MF_RIGHTJUSTIFY item to the end of its row, items move to the bar's right edge.
void PushRightJustified(const Menu& menu, int barWidth, BarLayout& layout) {
    std::size_t i = 0;
    while (i < layout.items.size()) {
        std::size_t rowEnd = i;
        // Items with the same top form one row, so each wrapped row is justified on its own.
        while (rowEnd < layout.items.size() && layout.items[rowEnd].top == layout.items[i].top) {
            ++rowEnd;
        }
        for (std::size_t j = i; j < rowEnd; ++j) {
            if (menu.items[j].type & MF_RIGHTJUSTIFY) {
                // The row's last right edge decides the shift: in a bar of 200, a row ending at
                // 150 moves by 50. A row wider than the bar would give a negative shift, so it
                // stays in place.
                int shift = std::max(0, barWidth - static_cast<int>(layout.items[rowEnd - 1].right));
                for (std::size_t k = j; k < rowEnd; ++k) {
                    OffsetRect(&layout.items[k], shift, 0);
                }
                // The first such item already carries the rest of the row with it; a second shift
                // would push items past the edge.
                break;
            }
        }
        i = rowEnd;
    }
}

}  // namespace

BarLayout LayoutMenuBar(const Menu& menu, int barWidth, int rowHeight, const TextMeasure& measure) {
    BarLayout layout;
    int x = 0;
    int y = 0;
    for (const MenuItem& item : menu.items) {
        int width = LabelWidth(SplitLabel(item.text).label, measure) + 2 * kBarItemPadding;
        bool breakHere = (item.type & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0;
        // The x > 0 test keeps an item wider than the bar on the row it starts, instead of leaving
        // an empty row above it. With a bar of 100 and rows of 19, two items of width 60 take two
        // rows and the height is 38.
        if (x > 0 && (breakHere || x + width > barWidth)) {
            x = 0;
            y += rowHeight;
        }
        layout.items.push_back(RECT{x, y, x + width, y + rowHeight});
        x += width;
    }
    // An empty menu still takes up one row.
    layout.height = menu.items.empty() ? rowHeight : y + rowHeight;
    // Has to follow the loop, because the shift depends on where each finished row ends.
    PushRightJustified(menu, barWidth, layout);
    return layout;
}

PopupLayout LayoutPopup(const Menu& menu, int cellHeight, const TextMeasure& measure, const OwnerItemSize& ownerSize) {
    PopupLayout layout;
    int widestLabel = 0;
    int widestAccelerator = 0;
    const int textHeight = cellHeight + kTextItemExtra;
    // An owner-drawn item's size is its owner's, asked once per layout.
    std::vector<SIZE> ownerSizes(menu.items.size(), SIZE{0, textHeight});
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (item.IsOwnerDrawn() && ownerSize) {
            // Without an ownerSize callback an owner-drawn item keeps the preset text height and
            // adds nothing to the width.
            ownerSizes[i] = ownerSize(item, textHeight);
            widestLabel = std::max(widestLabel, static_cast<int>(ownerSizes[i].cx));
        }
        if (item.IsSeparator() || item.IsOwnerDrawn()) {
            continue;
        }
        ItemLabel parts = SplitLabel(item.text);
        widestLabel = std::max(widestLabel, LabelWidth(parts.label, measure));
        widestAccelerator = std::max(widestAccelerator, measure.width(parts.accelerator));
    }
    // Labels and accelerators form two columns, each as wide as its widest entry, even when those
    // belong to different items. The gap is added only if some item has an accelerator.
    int inner =
        kCheckColumn + widestLabel + (widestAccelerator > 0 ? kAcceleratorGap + widestAccelerator : 0) + kArrowColumn;
    int y = kPopupBorder;
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        int height = item.IsSeparator() ? kSeparatorHeight : textHeight;
        // Placed after the separator test, so the owner's height wins for an item that is both.
        if (item.IsOwnerDrawn()) {
            height = static_cast<int>(ownerSizes[i].cy);
        }
        layout.items.push_back(RECT{kPopupBorder, y, kPopupBorder + inner, y + height});
        y += height;
    }
    // y already includes the top border, so just the bottom one is added.
    layout.size = SIZE{inner + 2 * kPopupBorder, y + kPopupBorder};
    layout.acceleratorRight = kPopupBorder + inner - kArrowColumn;
    return layout;
}

// PtInRect leaves out the right and bottom edges, so a point on the line between two neighbours
// belongs to the later one. The point must be relative to the menu's origin. Separators are hit
// like other items, so callers have to sort them out.
int ItemAt(const std::vector<RECT>& items, POINT p) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (PtInRect(&items[i], p)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace gdisuite::user
