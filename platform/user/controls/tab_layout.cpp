/*
 * Computes where the parts of a tab control go, from measurements alone and without touching a
 * window. LayOutTabs takes the widths from TabWidths, splits them into rows, places each row
 * relative to the panel and then lets PlaceLabels centre image and text in the finished tabs.
 * Stretching has to come before placing, and placing before the labels, since each step reads the
 * result of the one before.
 */
#include "user/controls/tab_layout.h"

#include <commctrl.h>

#include <algorithm>

namespace gdisuite::user {
namespace {

bool HasIcon(const TabLayoutInput& in, std::size_t i) {
    return in.icon.cx > 0 && i < in.hasIcon.size() && in.hasIcon[i];
}

// An item's image and text side by side.
int ContentWidth(const TabLayoutInput& in, std::size_t i) {
    return in.textWidths[i] + (HasIcon(in, i) ? in.icon.cx + TabLayout::kIconGap : 0);
}

std::vector<int> TabWidths(const TabLayoutInput& in) {
    std::vector<int> widths;
    // The widest content decides the fixed width when the program set none, so all the texts fit.
    const int fixed = in.itemSize.cx > 0 ? in.itemSize.cx : DefaultFixedWidth(in);
    for (std::size_t i = 0; i < in.textWidths.size(); ++i) {
        widths.push_back((in.style & TCS_FIXEDWIDTH) ? fixed : ContentWidth(in, i) + 2 * in.padding.cx);
    }
    return widths;
}

void PlaceLabels(const TabLayoutInput& in, TabLayout& layout) {
    for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
        const RECT& tab = layout.tabs[i];
        // Image, gap and text are centred as one block. If the content is wider than the tab, it
        // sticks out equally on both sides.
        const int left = (tab.left + tab.right - ContentWidth(in, i)) / 2;
        const int textTop = (tab.top + tab.bottom - in.textHeight) / 2;
        int textLeft = left;
        RECT icon{};
        if (HasIcon(in, i)) {
            const int iconTop = (tab.top + tab.bottom - in.icon.cy) / 2;
            icon = RECT{left, iconTop, left + in.icon.cx, iconTop + in.icon.cy};
            textLeft += in.icon.cx + TabLayout::kIconGap;
        }
        layout.icons.push_back(icon);
        layout.labels.push_back(RECT{textLeft, textTop, textLeft + in.textWidths[i], textTop + in.textHeight});
    }
}

// Fills each row's first and past-the-end item: a new row where the next tab would pass the edge.
std::vector<std::pair<std::size_t, std::size_t>> Rows(const std::vector<int>& widths, int gap, int available,
                                                      bool multiline) {
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    int used = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Widths 50, 50, 50 with 120 available and no gap give the rows 0 to 2 and 2 to 3. A tab
        // wider than the whole row still gets a row of its own, and without `multiline` everything
        // stays in one row.
        const bool fits = rows.empty() || used + gap + widths[i] <= available;
        if (rows.empty() || (multiline && !fits && i > rows.back().first)) {
            rows.emplace_back(i, i);
            used = widths[i];
        } else {
            used += gap + widths[i];
        }
        rows.back().second = i + 1;
    }
    return rows;
}

// Widens the tabs of a row so that the row reaches `available`, the spare pixels spread evenly.
void Stretch(std::vector<int>& widths, std::size_t first, std::size_t last, int gap, int available) {
    int used = 0;
    for (std::size_t i = first; i < last; ++i) {
        used += widths[i] + (i > first ? gap : 0);
    }
    const int count = static_cast<int>(last - first);
    const int spare = available - used;
    if (spare <= 0 || count == 0) {
        return;
    }
    for (std::size_t i = first; i < last; ++i) {
        const int k = static_cast<int>(i - first);
        // The remainder goes to the first tabs, a pixel each: 50, 60, 40 in 160 leaves 10 spare
        // and becomes 54, 63, 43.
        widths[i] += spare / count + (k < spare % count ? 1 : 0);
    }
}

}  // namespace

int TabHeight(const TabLayoutInput& in) {
    return in.itemSize.cy > 0 ? in.itemSize.cy : std::max(in.textHeight, in.icon.cy) + 2 * in.padding.cy;
}

int DefaultFixedWidth(const TabLayoutInput& in) {
    int widest = 0;
    for (std::size_t i = 0; i < in.textWidths.size(); ++i) {
        widest = std::max(widest, ContentWidth(in, i));
    }
    // With no items this is just the padding.
    return widest + 2 * in.padding.cx;
}

TabLayout LayOutTabs(const TabLayoutInput& in) {
    const bool buttons = (in.style & TCS_BUTTONS) != 0;
    const bool bottom = (in.style & TCS_BOTTOM) != 0;
    const bool multiline = (in.style & TCS_MULTILINE) != 0;
    const int gap = buttons ? TabLayout::kButtonGap : 0;
    const int inset = buttons ? 0 : TabLayout::kPanelInset;
    const int available = std::max(0, in.width - 2 * inset);
    const int height = TabHeight(in);
    std::vector<int> widths = TabWidths(in);
    const auto rows = Rows(widths, gap, available, multiline);

    TabLayout layout;
    layout.rows = static_cast<int>(rows.size());
    layout.tabs.resize(widths.size());
    layout.rowOf.resize(widths.size());
    const int pitch = height + gap;
    std::size_t selectedRow = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (in.selected >= 0 && static_cast<std::size_t>(in.selected) >= rows[r].first &&
            static_cast<std::size_t>(in.selected) < rows[r].second) {
            selectedRow = r;
        }
    }
    // The depth of all rows plus the outer margin: two rows of 20 with no gap and an inset of 2
    // take 42.
    const int area = layout.rows == 0 ? 0 : layout.rows * pitch - gap + inset;
    int total = 0;
    for (int w : widths) {
        total += w + gap;
    }
    // A gap is counted after the last tab too, but only rows without buttons scroll and their gap
    // is 0, so the comparison is exact.
    const bool scrolls = !multiline && !buttons && total > available && !widths.empty();
    // Clamped because tabs may have been deleted since the position was stored.
    const int firstVisible = scrolls ? std::clamp(in.firstVisible, 0, static_cast<int>(widths.size()) - 1) : 0;
    int scrolledOut = 0;
    for (int i = 0; i < firstVisible; ++i) {
        scrolledOut += widths[static_cast<std::size_t>(i)] + gap;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto [first, last] = rows[r];
        if (multiline && rows.size() > 1 && !(in.style & (TCS_RAGGEDRIGHT | TCS_FIXEDWIDTH))) {
            Stretch(widths, first, last, gap, available);
        }
        // Tabs keep the selected row beside the panel, the rows after it moving on outwards
        // and those before it wrapping round; buttons keep their order.
        const std::size_t fromPanel = buttons ? rows.size() - 1 - r : (r + rows.size() - selectedRow) % rows.size();
        // With three rows and row 1 selected, row 1 is 0 steps from the panel, row 2 is 1 and row
        // 0 is (0 + 3 - 1) % 3 = 2.
        const int outwards = static_cast<int>(fromPanel) * pitch;
        const int top = bottom ? in.height - area + outwards : area - height - outwards;
        // Tabs scrolled out start left of the client area but keep their rectangles, so indexes
        // still match the items.
        int x = inset - scrolledOut;
        for (std::size_t i = first; i < last; ++i) {
            layout.tabs[i] = RECT{x, top, x + widths[i], top + height};
            layout.rowOf[i] = static_cast<int>(r);
            x += widths[i] + gap;
        }
    }
    PlaceLabels(in, layout);
    if (scrolls) {
        const int top = layout.tabs.front().top;
        layout.arrows = RECT{in.width - 2 * TabLayout::kArrowSize, top, in.width, top + TabLayout::kArrowSize};
        layout.firstVisible = firstVisible;
        // True while the last tab still reaches under the arrows, which is what allows another
        // step right.
        layout.moreRight = layout.tabs.back().right > layout.arrows.left;
    }
    // Buttons have no panel, so the display area starts one gap beyond them and is not inset.
    if (buttons) {
        layout.display =
            bottom ? RECT{0, 0, in.width, in.height - area - gap} : RECT{0, area + gap, in.width, in.height};
        return layout;
    }
    layout.panel = bottom ? RECT{0, 0, in.width, in.height - area} : RECT{0, area, in.width, in.height};
    layout.display = layout.panel;
    // Negative amounts shrink the rectangle on all four sides, leaving room for the panel's edge.
    InflateRect(&layout.display, -TabLayout::kPanelInset, -TabLayout::kPanelInset);
    return layout;
}

}  // namespace gdisuite::user
