// Upper and lower case of characters, for the A calls' UTF-8 text and the W
// calls' WCHARs alike: ASCII, Latin-1 and Latin Extended-A, Greek and Cyrillic.
#pragma once

#include <string_view>

namespace gdisuite::kernel {

char32_t UpperOf(char32_t c);
char32_t LowerOf(char32_t c);

// Maps every character of UTF-8 `text` in place where its other case takes as
// many bytes (so always for the letters above); bytes that are not UTF-8 stay.
void MapAnsiCase(char* text, bool upper);

// Compares UTF-8 texts character by character, case folded: <0, 0 or >0.
int CompareAnsiNoCase(std::string_view a, std::string_view b);

}  // namespace gdisuite::kernel
