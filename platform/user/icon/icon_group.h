// RT_GROUP_ICON: the directory of the images an icon resource holds, and
// the choice of the image that fits a wanted size best.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gdisuite::user {

struct GroupIconEntry {
    int width = 0;  // 0 in the directory means 256
    int height = 0;
    int bitCount = 0;
    WORD id = 0;  // the RT_ICON resource
};

std::optional<std::vector<GroupIconEntry>> ParseGroupIcon(std::span<const std::uint8_t> bytes);

// The exact size when there is one (the most colours among those), else the
// nearest size; -1 for an empty directory.
int BestIconEntry(std::span<const GroupIconEntry> entries, int width, int height);

}  // namespace gdisuite::user
