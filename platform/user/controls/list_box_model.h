// The items, selection and scroll position of a single-selection list box, free
// of windows so that its rules can be checked directly.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace gdisuite::user {

class ListBoxModel {
public:
    struct Item {
        std::string text;
        LPARAM data = 0;
        int height = 0;  // rows of their own height (LBS_OWNERDRAWVARIABLE); 0 otherwise
    };

    explicit ListBoxModel(bool sorted = false) : m_sorted(sorted) {}

    int count() const { return static_cast<int>(m_items.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const Item& item(int index) const { return m_items[static_cast<std::size_t>(index)]; }
    bool setData(int index, LPARAM data);
    bool setHeight(int index, int height);

    // LB_ADDSTRING: at the end, or in case-insensitive order for LBS_SORT. Returns the index.
    int add(std::string_view text);
    // LB_INSERTSTRING: before `index`, -1 means the end; LB_ERR beyond the end.
    int insert(int index, std::string_view text);
    // LB_DELETESTRING: the count left, or LB_ERR.
    int remove(int index);
    void reset();

    // LB_FINDSTRING / LB_FINDSTRINGEXACT: the first item after `start` (-1: from the
    // top) whose text begins with (or equals) `text`, case-insensitively, wrapping round.
    int find(int start, std::string_view text, bool exact) const;

    int selection() const { return m_selection; }
    // LB_SETCURSEL: -1 (or an index out of range) clears the selection; the item is
    // scrolled into view.
    bool select(int index);

    int topIndex() const { return m_top; }
    bool setTopIndex(int index);
    // Whole rows that the client area shows (at least one).
    int pageSize() const { return m_pageSize; }
    void setPageSize(int rows);
    int maxTopIndex() const;
    void ensureVisible(int index);

    // The item that a navigation key selects (VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT,
    // VK_HOME, VK_END), or -1 for another key or an empty list.
    int keyTarget(unsigned vk) const;

private:
    std::vector<Item> m_items;
    bool m_sorted = false;
    int m_selection = -1;
    int m_top = 0;
    int m_pageSize = 1;
};

// Case-insensitive comparison of UTF-8 texts (kernel/strings/letter_case.h).
int CompareTextNoCase(std::string_view a, std::string_view b);

}  // namespace gdisuite::user
