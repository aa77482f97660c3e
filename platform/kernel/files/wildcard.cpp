/*
 * Matches a name against a pattern in one scan, letting the latest star take one more character
 * after each mismatch.
 */
#include "kernel/files/wildcard.h"

#include <cctype>

namespace gdisuite::kernel {
namespace {

bool same(char a, char b) {
    // tolower is undefined for negative values, hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*") pattern = "*";
    // Greedy matching with one backtrack point: linear in practice, no recursion.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // For "*ab" and "aab", 'b' fails against the second 'a'; the star then takes the first
            // 'a' and "ab" matches the rest.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace gdisuite::kernel
