/*
 * Picks the next control for keyboard movement by walking indexes round a ring. NextTabStop uses
 * the whole list as the ring, while NextInGroup first cuts out the current group with GroupStart
 * and GroupEnd and circles inside it. Both skip hidden or disabled items and fall back to the
 * current index when nothing else qualifies.
 */
#include "user/dialog/dialog_navigation.h"

namespace gdisuite::user {
namespace {

bool Reachable(const NavigationItem& item) {
    return item.visible && item.enabled;
}

int Step(int index, int count, bool previous) {
    // Adding count before the remainder keeps a backward step from 0 non-negative: with 5 items it
    // gives 4.
    return previous ? (index + count - 1) % count : (index + 1) % count;
}

}  // namespace

int NextTabStop(std::span<const NavigationItem> items, int current, bool previous) {
    int count = static_cast<int>(items.size());
    if (count == 0) {
        return -1;
    }
    bool known = current >= 0 && current < count;
    // An unknown current starts one step outside the list: with 5 items, forward starts at 4 and
    // first tries 0, backward starts at 0 and first tries 4.
    int index = known ? current : (previous ? 0 : count - 1);
    for (int tries = 0; tries < count; ++tries) {
        index = Step(index, count, previous);
        if (known && index == current) {
            break;
        }
        const NavigationItem& item = items[static_cast<std::size_t>(index)];
        if ((item.style & WS_TABSTOP) && Reachable(item)) {
            return index;
        }
    }
    return known ? current : -1;
}

int GroupStart(std::span<const NavigationItem> items, int index) {
    while (index > 0 && !(items[static_cast<std::size_t>(index)].style & WS_GROUP)) {
        --index;
    }
    return index;
}

int GroupEnd(std::span<const NavigationItem> items, int index) {
    int count = static_cast<int>(items.size());
    // The end is exclusive, and the scan starts after index so that a WS_GROUP on index itself
    // does not close its own group.
    int end = index + 1;
    while (end < count && !(items[static_cast<std::size_t>(end)].style & WS_GROUP)) {
        ++end;
    }
    return end;
}

int NextInGroup(std::span<const NavigationItem> items, int current, bool previous) {
    int count = static_cast<int>(items.size());
    if (current < 0 || current >= count) {
        return -1;
    }
    int start = GroupStart(items, current);
    int size = GroupEnd(items, current) - start;
    int offset = current - start;
    // Tries the other members once each. For a group at 2 to 4, going forward from 4, the offset
    // goes from 2 to 0 and item 2 is tried first.
    for (int tries = 1; tries < size; ++tries) {
        offset = Step(offset, size, previous);
        if (Reachable(items[static_cast<std::size_t>(start) + static_cast<std::size_t>(offset)])) {
            return start + offset;
        }
    }
    return current;
}

}  // namespace gdisuite::user
