/*
 * Keeps a list's items, selection and scroll position consistent while any of them changes. Edits
 * shift the selection so that it stays on the same item, and maxTopIndex() bounds the top row by
 * the item count and page size. keyTarget() and find() only compute an index; select() stores one
 * and scrolls to it.
 */
#include "user/controls/list_box_model.h"

#include <algorithm>

#include "kernel/strings/letter_case.h"

namespace gdisuite::user {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && CompareTextNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

int CompareTextNoCase(std::string_view a, std::string_view b) {
    return kernel::CompareAnsiNoCase(a, b);
}

bool ListBoxModel::setData(int index, LPARAM data) {
    if (!valid(index)) {
        return false;
    }
    m_items[static_cast<std::size_t>(index)].data = data;
    return true;
}

bool ListBoxModel::setHeight(int index, int height) {
    if (!valid(index)) {
        return false;
    }
    m_items[static_cast<std::size_t>(index)].height = height;
    return true;
}

int ListBoxModel::add(std::string_view text) {
    if (!m_sorted) {
        return insert(-1, text);
    }
    // The binary search relies on the items already being in this order. An equal text goes after
    // those present: adding "b" to "a", "B", "c" gives index 2.
    auto position = std::upper_bound(
        m_items.begin(), m_items.end(), text,
        [](std::string_view value, const Item& item) { return CompareTextNoCase(value, item.text) < 0; });
    return insert(static_cast<int>(position - m_items.begin()), text);
}

int ListBoxModel::insert(int index, std::string_view text) {
    if (index == -1) {
        index = count();
    }
    if (index < 0 || index > count()) {
        return LB_ERR;
    }
    m_items.insert(m_items.begin() + index, Item{std::string(text), 0});
    // Inserting at or before the selected row pushes that item down by one; a selection of -1
    // stays, as index is at least 0 here.
    if (m_selection >= index) {
        ++m_selection;
    }
    return index;
}

int ListBoxModel::remove(int index) {
    if (!valid(index)) {
        return LB_ERR;
    }
    m_items.erase(m_items.begin() + index);
    if (m_selection == index) {
        m_selection = -1;
    } else if (m_selection > index) {
        --m_selection;
    }
    // Fewer items can lower the last allowed top row: with 10 items, 4 rows and top 6, a removal
    // leaves 9 items and top 5.
    m_top = std::clamp(m_top, 0, maxTopIndex());
    return count();
}

void ListBoxModel::reset() {
    m_items.clear();
    m_selection = -1;
    m_top = 0;
}

int ListBoxModel::find(int start, std::string_view text, bool exact) const {
    int n = count();
    if (n == 0) {
        return LB_ERR;
    }
    // The item at start is checked last: with 5 items and start 3 the order is 4, 0, 1, 2, 3.
    int first = valid(start) ? start + 1 : 0;
    for (int step = 0; step < n; ++step) {
        int index = (first + step) % n;
        const std::string& candidate = item(index).text;
        bool match = exact ? CompareTextNoCase(candidate, text) == 0 : StartsWithNoCase(candidate, text);
        if (match) {
            return index;
        }
    }
    return LB_ERR;
}

bool ListBoxModel::select(int index) {
    if (!valid(index)) {
        m_selection = -1;
        // Clearing with -1 counts as success; another invalid index also clears but returns false.
        return index == -1;
    }
    m_selection = index;
    ensureVisible(index);
    return true;
}

bool ListBoxModel::setTopIndex(int index) {
    if (!valid(index) && !(index == 0 && count() == 0)) {
        return false;
    }
    m_top = std::clamp(index, 0, maxTopIndex());
    return true;
}

void ListBoxModel::setPageSize(int rows) {
    m_pageSize = std::max(1, rows);
    m_top = std::clamp(m_top, 0, maxTopIndex());
}

int ListBoxModel::maxTopIndex() const {
    return std::max(0, count() - m_pageSize);
}

void ListBoxModel::ensureVisible(int index) {
    if (!valid(index)) {
        return;
    }
    if (index < m_top) {
        m_top = index;
    } else if (index >= m_top + m_pageSize) {
        // Makes the item the last whole row: 4 rows and index 5 give top 2, showing 2 to 5.
        m_top = index - m_pageSize + 1;
    }
    m_top = std::clamp(m_top, 0, maxTopIndex());
}

int ListBoxModel::keyTarget(unsigned vk) const {
    int n = count();
    if (n == 0) {
        return -1;
    }
    int current = m_selection;
    int target = -1;
    switch (vk) {
        case VK_UP:
            target = current < 0 ? 0 : current - 1;
            break;
        case VK_DOWN:
            target = current < 0 ? 0 : current + 1;
            break;
        case VK_PRIOR:
            // Page Up goes to the top row first, then a page further.
            target = current < 0 ? 0 : (current != m_top ? m_top : current - (m_pageSize - 1));
            break;
        case VK_NEXT: {
            int bottom = m_top + m_pageSize - 1;
            // Bottom row first, then a page less one row: with top 10 and 5 rows, 12 goes to 14,
            // then 14 to 18. The final clamp covers a bottom past the last item.
            target = current < 0 ? 0 : (current != bottom ? bottom : current + (m_pageSize - 1));
            break;
        }
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = n - 1;
            break;
        default:
            return -1;
    }
    return std::clamp(target, 0, n - 1);
}

}  // namespace gdisuite::user
