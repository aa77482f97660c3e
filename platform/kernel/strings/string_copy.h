// The copies behind lstrcpy and lstrcat in both forms. They move rather than
// copy: a program may pass overlapping strings, the same buffer even, which
// strcpy and strcat leave undefined.
#pragma once

#include <cstring>
#include <string_view>

namespace gdisuite::kernel {

template <typename Char>
Char* CopyString(Char* dest, const Char* src) {
    const std::size_t length = std::basic_string_view<Char>(src).size();
    std::memmove(dest, src, (length + 1) * sizeof(Char));
    return dest;
}

template <typename Char>
Char* AppendString(Char* dest, const Char* src) {
    const std::size_t length = std::basic_string_view<Char>(src).size();
    Char* end = dest + std::basic_string_view<Char>(dest).size();
    std::memmove(end, src, length * sizeof(Char));
    end[length] = Char{};
    return dest;
}

}  // namespace gdisuite::kernel
