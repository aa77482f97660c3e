/*
 * Finds the first table entry that fits a keyboard message, so the order of entries decides
 * between duplicates.
 */
#include "user/accel/accelerator_match.h"

namespace gdisuite::user {
namespace {

bool MatchesVirtual(const ACCEL& entry, const AcceleratorKey& key) {
    if (key.message != WM_KEYDOWN && key.message != WM_SYSKEYDOWN) {
        return false;
    }
    if (entry.key != key.key) {
        return false;
    }
    // Modifiers must agree both ways: an entry with FCONTROL alone does not match Ctrl+Shift.
    return ((entry.fVirt & FCONTROL) != 0) == key.ctrl && ((entry.fVirt & FSHIFT) != 0) == key.shift &&
           ((entry.fVirt & FALT) != 0) == key.alt;
}

bool MatchesCharacter(const ACCEL& entry, const AcceleratorKey& key) {
    if (key.message != WM_CHAR && key.message != WM_SYSCHAR) {
        return false;
    }
    // Just the low byte of the message's key counts, so 0x141 compares as 0x41. Ctrl and Shift are
    // not looked at.
    return entry.key == (key.key & 0xFF) && ((entry.fVirt & FALT) != 0) == key.alt;
}

}  // namespace

int MatchAccelerator(std::span<const ACCEL> table, const AcceleratorKey& key) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ACCEL& entry = table[i];
        bool match = (entry.fVirt & FVIRTKEY) ? MatchesVirtual(entry, key) : MatchesCharacter(entry, key);
        if (match) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace gdisuite::user
