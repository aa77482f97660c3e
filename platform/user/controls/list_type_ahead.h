// What letters typed into a list select: one letter steps to the next item
// that begins with it (round and round when typed again), a quick run of
// letters finds the first item that begins with all of them.
#pragma once

#include <windows.h>

#include <string>

#include "user/controls/list_box_model.h"

namespace gdisuite::user {

class ListTypeAhead {
public:
    // A longer pause than this starts a new search.
    static constexpr DWORD kPauseMs = 1000;

    // The item that typing `letter` at `time` selects in `model`, or -1 when none matches.
    int type(const ListBoxModel& model, char letter, DWORD time);

private:
    bool oneLetterRepeated() const;

    std::string m_typed;
    DWORD m_last = 0;
};

}  // namespace gdisuite::user
