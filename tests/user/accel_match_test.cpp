// The accelerator table of the full File and Edit menus matches exactly the
// keys it names, modifiers included.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <vector>

#include "user/accel/accelerator_match.h"
#include "user/accel/accelerator_table.h"

namespace {

using gdisuite::user::AcceleratorKey;
using gdisuite::user::MatchAccelerator;

// Checks three layers of accelerator handling: matching one key message against a list of entries,
// parsing the binary resource form into such a list, and the Win32 calls that create, copy and
// destroy a table handle. Matching yields the index of an entry, or a negative number, and the
// tests turn that index into a command where it matters. One shared table of thirteen entries
// serves both the matching test and the handle test.
constexpr BYTE V = FVIRTKEY;

// Built on first use and then shared, so an index found by the matcher can be looked up in the
// same list. Several keys carry the same command: Ctrl+Z and Alt+Backspace both give 57643.
const std::vector<ACCEL>& Table128() {
    static const std::vector<ACCEL> table = {
        {V | FCONTROL, 'N', 57600},       {V | FCONTROL, 'O', 57601},     {V | FCONTROL, 'S', 57603},
        {V | FCONTROL, 'Z', 57643},       {V | FCONTROL, 'X', 57635},     {V | FCONTROL, 'C', 57634},
        {V | FCONTROL, 'V', 57637},       {V | FALT, VK_BACK, 57643},     {V | FSHIFT, VK_DELETE, 57635},
        {V | FCONTROL, VK_INSERT, 57634}, {V | FSHIFT, VK_INSERT, 57637}, {V, VK_F6, 57680},
        {V | FSHIFT, VK_F6, 57681},
    };
    return table;
}

struct Case {
    const char* name;
    // The initializers below give the message, the key, and then the Ctrl, Shift and Alt states in
    // that order.
    AcceleratorKey key;
    int command;  // -1: no match
};

TEST(AcceleratorMatch, FileAndEditTable) {
    const Case cases[] = {
        {"Ctrl+N", {WM_KEYDOWN, 'N', true, false, false}, 57600},
        {"Ctrl+S", {WM_KEYDOWN, 'S', true, false, false}, 57603},
        {"Alt+Backspace", {WM_SYSKEYDOWN, VK_BACK, false, false, true}, 57643},
        {"Shift+Delete", {WM_KEYDOWN, VK_DELETE, false, true, false}, 57635},
        {"Ctrl+Insert", {WM_KEYDOWN, VK_INSERT, true, false, false}, 57634},
        {"Shift+Insert", {WM_KEYDOWN, VK_INSERT, false, true, false}, 57637},
        {"F6", {WM_KEYDOWN, VK_F6, false, false, false}, 57680},
        {"Shift+F6", {WM_KEYDOWN, VK_F6, false, true, false}, 57681},
        {"Ctrl+Shift+N", {WM_KEYDOWN, 'N', true, true, false}, -1},
        {"N alone", {WM_KEYDOWN, 'N', false, false, false}, -1},
        {"Ctrl+Alt+N", {WM_SYSKEYDOWN, 'N', true, false, true}, -1},
        {"Backspace alone", {WM_KEYDOWN, VK_BACK, false, false, false}, -1},
        {"Insert alone", {WM_KEYDOWN, VK_INSERT, false, false, false}, -1},
        {"Ctrl+F6", {WM_KEYDOWN, VK_F6, true, false, false}, -1},
        {"character n", {WM_CHAR, 'n', false, false, false}, -1},
        {"key up", {WM_KEYUP, 'N', true, false, false}, -1},
    };
    const auto& table = Table128();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int index = MatchAccelerator(table, c.key);
        // The sign is tested before the cast, since -1 as a size_t would index far outside the
        // table. F6, for example, matches index 11, whose command is 57680.
        EXPECT_EQ(index < 0 ? -1 : table[static_cast<std::size_t>(index)].cmd, c.command);
    }
}

TEST(AcceleratorMatch, CharacterEntries) {
    // Neither entry has FVIRTKEY, so they stand for characters: 'a' matches WM_CHAR but not
    // WM_KEYDOWN, and the FALT entry needs WM_SYSCHAR with Alt down. The results compared below
    // are indexes 0 and 1, not the commands 1 and 2.
    const std::vector<ACCEL> table = {{0, 'a', 1}, {FALT, 'b', 2}};
    EXPECT_EQ(MatchAccelerator(table, {WM_CHAR, 'a', false, false, false}), 0);
    EXPECT_EQ(MatchAccelerator(table, {WM_KEYDOWN, 'a', false, false, false}), -1);
    EXPECT_EQ(MatchAccelerator(table, {WM_SYSCHAR, 'b', false, false, true}), 1);
    EXPECT_EQ(MatchAccelerator(table, {WM_CHAR, 'b', false, false, false}), -1);
}

TEST(AcceleratorTable, ResourceEntriesEndAtTheLastFlag) {
    // fVirt, key, cmd, padding; 0x80 on the last entry; trailing bytes ignored.
    std::vector<std::uint8_t> bytes = {
        FVIRTKEY | FCONTROL,
        0,
        'N',
        0,
        0x00,
        0xE1,
        0,
        0,  //
        FVIRTKEY | 0x80,
        0,
        VK_F6,
        0,
        0x40,
        0xE1,
        0,
        0,  //
        0xFF,
        0xFF,
    };
    auto entries = gdisuite::user::ParseAcceleratorResource(bytes);
    ASSERT_TRUE(entries.has_value());
    // Two entries of 8 bytes each; the two 0xFF bytes after the flagged entry must not start a
    // third.
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].fVirt, FVIRTKEY | FCONTROL);
    EXPECT_EQ((*entries)[0].key, 'N');
    // Commands are stored low byte first: 0x00, 0xE1 is 0xE100, which is 57600.
    EXPECT_EQ((*entries)[0].cmd, 57600);
    // The end flag 0x80 is stripped, so callers see just the key flags.
    EXPECT_EQ((*entries)[1].fVirt, FVIRTKEY);
    EXPECT_EQ((*entries)[1].cmd, 57664);
    // Twelve bytes leave the first entry whole and the second without its command. The parser then
    // returns nothing at all rather than the one good entry.
    bytes.resize(12);  // the last entry cut short
    EXPECT_FALSE(gdisuite::user::ParseAcceleratorResource(bytes).has_value());
}

TEST(AcceleratorTable, CreateCopyDestroy) {
    std::vector<ACCEL> entries = Table128();
    HACCEL accel = CreateAcceleratorTableA(entries.data(), static_cast<int>(entries.size()));
    ASSERT_NE(accel, nullptr);
    // A null destination asks for the number of entries and copies none.
    EXPECT_EQ(CopyAcceleratorTableA(accel, nullptr, 0), 13);
    ACCEL copy[3] = {};
    // The copy stops at the size given, so the third and last one copied is Ctrl+S.
    EXPECT_EQ(CopyAcceleratorTableA(accel, copy, 3), 3);
    EXPECT_EQ(copy[2].cmd, 57603);
    EXPECT_TRUE(DestroyAcceleratorTable(accel));
    // A destroyed handle is recognized as stale: destroying it again fails, and copying from it
    // gives a count of 0.
    EXPECT_FALSE(DestroyAcceleratorTable(accel));
    EXPECT_EQ(CopyAcceleratorTableA(accel, nullptr, 0), 0);
}

}  // namespace
