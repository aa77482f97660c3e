/*
 * Builds the list of tick positions strictly inside a range by merging evenly spaced automatic
 * ticks with those set one at a time, sorted and without duplicates. Clearing also suppresses the
 * automatic ticks, until a frequency is set again.
 */
#include "user/controls/track_bar_ticks.h"

#include <algorithm>

namespace gdisuite::user {

std::vector<int> TrackBarTicks::Between(bool automatic, int minimum, int maximum) const {
    std::vector<int> ticks;
    if (automatic && !m_automaticCleared) {
        // Counting in long long keeps p from overflowing near INT_MAX. Minimum 0, maximum 10 and
        // frequency 3 give 3, 6 and 9.
        long long p = static_cast<long long>(minimum) + m_frequency;
        for (int n = 0; p < maximum && n < kMostAutomatic; p += m_frequency, ++n) {
            ticks.push_back(static_cast<int>(p));
        }
    }
    for (int p : m_set) {
        if (p > minimum && p < maximum) {
            ticks.push_back(p);
        }
    }
    std::sort(ticks.begin(), ticks.end());
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    return ticks;
}

bool TrackBarTicks::Set(int position, int minimum, int maximum) {
    if (position < minimum || position > maximum) {
        return false;
    }
    if (std::find(m_set.begin(), m_set.end(), position) == m_set.end()) {
        m_set.push_back(position);
    }
    return true;
}

void TrackBarTicks::Clear() {
    m_set.clear();
    m_automaticCleared = true;
}

void TrackBarTicks::SetFrequency(int frequency) {
    // A step of at least 1 makes the loop in Between advance.
    m_frequency = std::max(1, frequency);
    m_automaticCleared = false;
}

const DWORD* TrackBarTicks::Exported(const std::vector<int>& ticks) {
    m_exported.assign(ticks.begin(), ticks.end());
    return m_exported.empty() ? nullptr : m_exported.data();
}

}  // namespace gdisuite::user
