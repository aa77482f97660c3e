// The "&" prefix of control texts: "&X" names the access key X, "&&" is a plain "&".
#pragma once

#include <string_view>

namespace gdisuite::user {

// The access key of a text, upper-cased, or 0 when it has none.
char MnemonicOf(std::string_view text);

// Whether a key (a character or a virtual-key letter) is that access key.
bool MatchesMnemonic(std::string_view text, unsigned key);

}  // namespace gdisuite::user
