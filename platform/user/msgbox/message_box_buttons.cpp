/*
 * Turns the bits of a message box type into its row of buttons and answers questions about that
 * row. MessageBoxButtons is the one table: the default index and the cancel result are both worked
 * out from the list it returns, so a changed row carries over to them. Only IsKnownButtonSet looks
 * at the type alone.
 */
#include "user/msgbox/message_box_buttons.h"

#include <algorithm>

namespace gdisuite::user {
namespace {

const MessageBoxButton kOk{IDOK, "OK"};
const MessageBoxButton kCancel{IDCANCEL, "Cancel"};
const MessageBoxButton kAbort{IDABORT, "&Abort"};
const MessageBoxButton kRetry{IDRETRY, "&Retry"};
const MessageBoxButton kIgnore{IDIGNORE, "&Ignore"};
const MessageBoxButton kYes{IDYES, "&Yes"};
const MessageBoxButton kNo{IDNO, "&No"};
const MessageBoxButton kTryAgain{IDTRYAGAIN, "&Try Again"};
const MessageBoxButton kContinue{IDCONTINUE, "&Continue"};

}  // namespace

std::vector<MessageBoxButton> MessageBoxButtons(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {kOk, kCancel};
        case MB_ABORTRETRYIGNORE:
            return {kAbort, kRetry, kIgnore};
        case MB_YESNOCANCEL:
            return {kYes, kNo, kCancel};
        case MB_YESNO:
            return {kYes, kNo};
        case MB_RETRYCANCEL:
            return {kRetry, kCancel};
        case MB_CANCELTRYCONTINUE:
            return {kCancel, kTryAgain, kContinue};
        default:
            return {kOk};
    }
}

bool IsKnownButtonSet(UINT type) {
    // The sets are numbered from 0 without gaps, so one comparison is enough: 6 passes, 7 to 15 do
    // not.
    return (type & MB_TYPEMASK) <= MB_CANCELTRYCONTINUE;
}

int DefaultButtonIndex(UINT type) {
    // MB_DEFBUTTON1 to 4 become 0 to 3. MB_DEFBUTTON4 on an OK/Cancel box asks for 3 and gets 1,
    // the last button.
    int wanted = static_cast<int>((type & MB_DEFMASK) >> 8);
    return std::min(wanted, static_cast<int>(MessageBoxButtons(type).size()) - 1);
}

std::optional<int> CancelResult(UINT type) {
    auto buttons = MessageBoxButtons(type);
    for (const MessageBoxButton& b : buttons) {
        if (b.id == IDCANCEL) {
            return IDCANCEL;
        }
    }
    // A single button leaves only one possible answer, so closing the box gives that one.
    if (buttons.size() == 1) {
        return buttons.front().id;
    }
    return std::nullopt;
}

}  // namespace gdisuite::user
