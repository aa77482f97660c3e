/*
 * Finds the access key in a control's text and compares typed keys with it, ignoring ASCII case.
 */
#include "user/dialog/mnemonic.h"

namespace gdisuite::user {
namespace {

char Upper(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

}  // namespace

char MnemonicOf(std::string_view text) {
    // Stopping one short keeps a final lone "&" from naming anything. "&&A&B" skips the pair and
    // gives B.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') {
            continue;
        }
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return Upper(text[i + 1]);
    }
    return 0;
}

bool MatchesMnemonic(std::string_view text, unsigned key) {
    char mnemonic = MnemonicOf(text);
    return mnemonic != 0 && key < 256 && Upper(static_cast<char>(key)) == mnemonic;
}

}  // namespace gdisuite::user
