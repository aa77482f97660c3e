// The tick marks of a track bar between its first and last ones (which it
// always has, unless TBS_NOTICKS): one every `frequency` positions with
// TBS_AUTOTICKS, and those the program sets with TBM_SETTIC.
#pragma once

#include <windows.h>

#include <vector>

namespace gdisuite::user {

class TrackBarTicks {
public:
    // Automatic ticks beyond this many would lie closer than a pixel on any screen; the bound
    // keeps a huge range with a small frequency from taking memory without end.
    static constexpr int kMostAutomatic = 1 << 14;

    // The positions strictly between `minimum` and `maximum` that carry a tick, ascending.
    std::vector<int> Between(bool automatic, int minimum, int maximum) const;
    // A tick the program sets: FALSE outside [minimum, maximum].
    bool Set(int position, int minimum, int maximum);
    // Removes the ticks set so far, automatic ones included until the frequency is set again.
    void Clear();
    void SetFrequency(int frequency);
    // The ticks as TBM_GETPTICS hands them out: valid until the next call.
    const DWORD* Exported(const std::vector<int>& ticks);

private:
    int m_frequency = 1;
    bool m_automaticCleared = false;
    std::vector<int> m_set;
    std::vector<DWORD> m_exported;
};

}  // namespace gdisuite::user
