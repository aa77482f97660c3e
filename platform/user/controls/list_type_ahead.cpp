/*
 * Collects typed letters and turns them into a ListBoxModel::find() call whose start depends on
 * whether they are all the same letter.
 */
#include "user/controls/list_type_ahead.h"

#include <algorithm>
#include <string_view>

namespace gdisuite::user {

bool ListTypeAhead::oneLetterRepeated() const {
    // Needs at least one typed letter; type() appends before calling this.
    const std::string_view first(m_typed.data(), 1);
    return std::all_of(m_typed.begin(), m_typed.end(),
                       [&](const char& c) { return CompareTextNoCase(std::string_view(&c, 1), first) == 0; });
}

int ListTypeAhead::type(const ListBoxModel& model, char letter, DWORD time) {
    // Unsigned subtraction keeps the elapsed time right when the DWORD time wraps past zero.
    if (time - m_last > kPauseMs) {
        m_typed.clear();
    }
    m_last = time;
    m_typed += letter;
    const int current = model.selection();
    if (oneLetterRepeated()) {
        return model.find(current, std::string_view(m_typed.data(), 1), false);
    }
    // The current item stays while it still begins with what was typed.
    return model.find(model.valid(current) ? current - 1 : -1, m_typed, false);
}

}  // namespace gdisuite::user
