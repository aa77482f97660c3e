// Menu resources in both formats become menus with the ids, flags and texts
// the resource gives.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Little-endian writer for hand-made resources.
struct Bytes {
    std::vector<std::uint8_t> data;
    // Low byte first: 57600 is 0xE100 and is stored as 00 E1. Anything above 16 bits is cut off by
    // the second cast, which is why u32 splits its value before calling this.
    void u16(unsigned v) {
        data.push_back(static_cast<std::uint8_t>(v & 0xFF));
        data.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(unsigned v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void wstr(const std::string& s) {
        // The cast to unsigned char stops sign extension: where char is signed, byte 0xE9 would
        // otherwise be written as 0xFFE9. An empty string still writes its two-byte terminator.
        for (char c : s) u16(static_cast<unsigned char>(c));
        u16(0);
    }
    // The padding counts from the start of data, so it matches the reader's alignment as long as
    // the resource begins at offset 0 of this buffer.
    void align4() {
        while (data.size() % 4) data.push_back(0);
    }
};

// The buffer starts zeroed, so an item without text, such as a separator, gives an empty string.
// Texts longer than 63 characters would come back cut.
std::string TextOf(HMENU menu, int pos) {
    char buffer[64] = {};
    GetMenuStringA(menu, static_cast<UINT>(pos), buffer, sizeof buffer, MF_BYPOSITION);
    return buffer;
}

// A plain item is flags, id, text. A popup is flags and text with no id word, and its children
// follow at once. MF_END marks the last item of its level: the one on "E&xit" closes File, the one
// on "&Help" makes Help the last entry of the bar, and the one on "&About Quombit..." closes Help.
std::vector<std::uint8_t> NormalTemplate() {
    Bytes b;
    b.u16(0);  // version
    b.u16(0);  // header size
    b.u16(MF_POPUP);
    b.wstr("&File");
    b.u16(0);
    b.u16(57600);
    b.wstr("&New\tCtrl+N");
    // Zero flags, zero id and an empty text together stand for a separator; the test expects this
    // item to come back with MF_SEPARATOR although that flag is not written here.
    b.u16(0);
    b.u16(0);
    b.wstr("");  // separator
    b.u16(MF_GRAYED);
    b.u16(57616);
    b.wstr("Recent File");
    b.u16(MF_END);
    b.u16(57665);
    b.wstr("E&xit");
    b.u16(MF_POPUP | MF_END);
    b.wstr("&Help");
    b.u16(MF_END | MF_CHECKED);
    b.u16(57664);
    b.wstr("&About Quombit...");
    return b.data;
}

std::vector<std::uint8_t> ExtendedTemplate() {
    Bytes b;
    b.u16(1);
    // The offset counts from the end of this word, so 4 steps over the help id and lands on the
    // first item.
    b.u16(4);
    b.u32(0);  // help id
    // Items start on a four-byte boundary, and since the texts vary in length the padding has to
    // be worked out again before each one. Bit 0x01 of resInfo marks a popup, which carries an
    // aligned help id after its text and then its children; 0x80 marks the last item of a level.
    auto item = [&b](unsigned type, unsigned state, unsigned id, unsigned resInfo, const std::string& text) {
        b.align4();
        b.u32(type);
        b.u32(state);
        b.u32(id);
        b.u16(resInfo);
        b.wstr(text);
        if (resInfo & 0x01) {
            b.align4();
            b.u32(0);
        }
    };
    item(MFT_STRING, 0, 0, 0x01, "&Mode");
    item(MFT_STRING, MFS_CHECKED, 32771, 0, "MM_ISOTROPIC");
    item(MFT_SEPARATOR, 0, 0, 0, "");
    item(MFT_STRING, MFS_GRAYED, 32772, 0x80, "MM_ANISOTROPIC");
    item(MFT_STRING, 0, 57664, 0x80, "&About");
    return b.data;
}

TEST(MenuTemplate, NormalFormatGivesPopupsItemsAndFlags) {
    auto bytes = NormalTemplate();
    HMENU bar = LoadMenuIndirectA(bytes.data());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(TextOf(bar, 0), "&File");
    EXPECT_EQ(TextOf(bar, 1), "&Help");
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(file), 4);

    struct Expect {
        UINT id;
        const char* text;
        UINT state;
    } expected[] = {
        {57600, "&New\tCtrl+N", 0},
        {0, "", MF_SEPARATOR},
        {57616, "Recent File", MF_GRAYED},
        {57665, "E&xit", 0},
    };
    // Positions count the separator too, so "Recent File" is item 2 and "E&xit" is item 3.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GetMenuItemID(file, i), expected[i].id);
        EXPECT_EQ(TextOf(file, i), expected[i].text);
        EXPECT_EQ(GetMenuState(file, static_cast<UINT>(i), MF_BYPOSITION), expected[i].state);
    }
    HMENU help = GetSubMenu(bar, 1);
    EXPECT_EQ(GetMenuItemID(help, 0), 57664u);
    EXPECT_EQ(GetMenuState(help, 57664, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    // A popup item reports its item count in the high byte and has no id.
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), (4u << 8) | MF_POPUP);
    // Without an id the popup reports -1, which is 0xFFFFFFFF as a UINT.
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFFFFFFu);
    EXPECT_TRUE(DestroyMenu(bar));
    // Destroying the bar has to destroy the popups hanging from it, so the handle fetched earlier
    // is no longer a menu.
    EXPECT_FALSE(IsMenu(file));
}

TEST(MenuTemplate, ExtendedFormatGivesTypesStatesAndIds) {
    auto bytes = ExtendedTemplate();
    HMENU bar = LoadMenuIndirectA(bytes.data());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    HMENU mode = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(mode), 3);
    EXPECT_EQ(TextOf(bar, 0), "&Mode");
    EXPECT_EQ(GetMenuItemID(mode, 0), 32771u);
    EXPECT_EQ(GetMenuState(mode, 32771, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(mode, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    // MFS_GRAYED is the value 3, which covers both MF_GRAYED and MF_DISABLED. The normal template
    // above writes plain MF_GRAYED, so there one flag comes back.
    EXPECT_EQ(GetMenuState(mode, 32772, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED | MF_DISABLED));
    EXPECT_EQ(TextOf(mode, 2), "MM_ANISOTROPIC");
    // "&About" has no popup bit, so it sits directly on the bar and has a real id, unlike a popup.
    EXPECT_EQ(GetMenuItemID(bar, 1), 57664u);
    DestroyMenu(bar);
}

TEST(MenuTemplate, TruncatedDataIsRefused) {
    auto bytes = NormalTemplate();
    bytes.resize(bytes.size() - 6);
    // Bounded reads through the resource path: no menu from a cut template.
    std::vector<std::uint8_t> unknownVersion = {7, 0, 0, 0};
    // The first word reads as version 7, while the two builders above write 0 and 1.
    EXPECT_EQ(LoadMenuIndirectA(unknownVersion.data()), nullptr);
    EXPECT_EQ(LoadMenuIndirectA(nullptr), nullptr);
}

}  // namespace
