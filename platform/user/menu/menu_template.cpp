/*
 * Reads menu resource bytes into a tree of plain items and turns such a tree into live menus.
 * ParseMenuTemplate picks a reader by the header's version; each reader handles one level and
 * calls itself for a popup, whose children follow it directly in the data. A failed read or too
 * deep nesting fails the whole parse, so no partial tree is returned.
 */
#include "user/menu/menu_template.h"

#include "kernel/resources/byte_reader.h"
#include "kernel/strings/ansi_code_page.h"
#include "user/menu/menu_object.h"

namespace gdisuite::user {
namespace {

constexpr WORD kExtendedPopup = 0x01;
constexpr WORD kExtendedLast = 0x80;
// Bounds the recursion, since the nesting comes from the data; the top level is 0, so 16 levels of
// popups below it are accepted.
constexpr int kMaxDepth = 16;

using Items = std::vector<MenuTemplateItem>;

bool ReadNormalLevel(kernel::ByteReader& in, Items& out, int depth) {
    if (depth > kMaxDepth) {
        return false;
    }
    for (;;) {
        MenuTemplateItem item;
        WORD flags = in.u16();
        item.popup = (flags & MF_POPUP) != 0;
        // A popup entry has no id field here; reading one would swallow the start of its text.
        if (!item.popup) {
            item.id = in.u16();
        }
        item.text = kernel::Utf16ToAnsi(in.utf16z());
        // Also ends the loop when the data runs out before an entry with MF_END.
        if (!in.ok()) {
            return false;
        }
        // One word mixes state, type and structure bits, so each field keeps only its own;
        // MF_POPUP and MF_END are not stored in either.
        item.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT);
        item.type = flags & (MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_RIGHTJUSTIFY);
        // The resource compiler writes a SEPARATOR as an empty item with id 0.
        if (!item.popup && item.id == 0 && item.text.empty()) {
            item.type |= MF_SEPARATOR;
        }
        if (item.popup && !ReadNormalLevel(in, item.children, depth + 1)) {
            return false;
        }
        out.push_back(std::move(item));
        if (flags & MF_END) {
            return true;
        }
    }
}

bool ReadExtendedLevel(kernel::ByteReader& in, Items& out, int depth) {
    if (depth > kMaxDepth) {
        return false;
    }
    for (;;) {
        in.align4();
        MenuTemplateItem item;
        item.type = in.u32();
        item.state = in.u32();
        item.id = in.u32();
        WORD resInfo = in.u16();
        item.text = kernel::Utf16ToAnsi(in.utf16z());
        item.popup = (resInfo & kExtendedPopup) != 0;
        if (!in.ok()) {
            return false;
        }
        if (item.popup) {
            in.align4();
            in.u32();  // help id
            if (!ReadExtendedLevel(in, item.children, depth + 1)) {
                return false;
            }
        }
        out.push_back(std::move(item));
        // Tested after the children are read, because they lie between this entry and the next.
        if (resInfo & kExtendedLast) {
            return true;
        }
    }
}

}  // namespace

std::optional<Items> ParseMenuTemplate(std::span<const std::uint8_t> bytes) {
    kernel::ByteReader in(bytes);
    WORD version = in.u16();
    WORD offset = in.u16();
    Items items;
    if (!in.ok()) {
        return std::nullopt;
    }
    if (version == 0) {
        in.bytes(offset);
        if (!ReadNormalLevel(in, items, 0)) {
            return std::nullopt;
        }
        return items;
    }
    if (version == 1) {
        // The offset counts from behind the two header words, so an offset of 4 starts the items
        // at byte 8.
        kernel::ByteReader body(bytes, 4 + static_cast<std::size_t>(offset));
        if (!ReadExtendedLevel(body, items, 0)) {
            return std::nullopt;
        }
        return items;
    }
    return std::nullopt;
}

HMENU BuildMenu(const Items& items, bool isPopup) {
    HMENU handle = NewMenuObject(isPopup);
    for (const MenuTemplateItem& source : items) {
        MenuItem item;
        item.type = source.type;
        item.state = source.state;
        item.id = source.id;
        item.text = source.text;
        if (source.popup) {
            item.popup = BuildMenu(source.children, true);
        }
        // Building may grow the table, so look the menu up again for each item.
        PeekMenuObject(handle)->items.push_back(std::move(item));
    }
    return handle;
}

}  // namespace gdisuite::user
