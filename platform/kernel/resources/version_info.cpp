/*
 * Turns a module's version resource into a VersionInfo by walking its tree of length-prefixed
 * nodes. LoadVersionInfo fetches the bytes, and ParseVersionInfo reads the root and its fixed
 * block, then passes each child to the reader for its key. Every level uses the same pair:
 * read_node slices one node into value and children, and for_each_child steps through siblings. A
 * malformed node met on the way returns false through all callbacks, and the whole result is
 * dropped.
 */
#include "kernel/version_info.h"

#include "kernel/resources/byte_reader.h"
#include "kernel/strings/ansi_code_page.h"

namespace gdisuite::kernel {
namespace {

constexpr std::uint32_t kFixedSignature = 0xFEEF04BD;

// One node of the version tree: wLength, wValueLength, wType, key, value, children.
struct Node {
    std::u16string key;
    std::uint16_t value_length = 0;
    std::uint16_t type = 0;  // 1 text, 0 binary
    // Both spans are views into the resource bytes and hold only as long as those do.
    std::span<const std::uint8_t> value;
    std::span<const std::uint8_t> children;
};

std::optional<Node> read_node(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    std::uint16_t length = reader.u16();
    Node node;
    node.value_length = reader.u16();
    node.type = reader.u16();
    node.key = reader.utf16z();
    reader.align4();
    // Besides rejecting cut nodes, this ensures that the offset does not exceed `length`, so the
    // subtraction below cannot wrap.
    if (!reader.ok() || length > bytes.size() || reader.offset() > length) return std::nullopt;
    // Text values count UTF-16 units, binary ones bytes.
    std::size_t value_bytes = node.type == 1 ? std::size_t{node.value_length} * 2 : node.value_length;
    // A value that claims more than the node holds is cut to fit. A text value with count 10 asks
    // for 20 bytes; if 12 are left, it gets 12.
    value_bytes = std::min(value_bytes, length - reader.offset());
    node.value = reader.bytes(value_bytes);
    reader.align4();
    // Padding after the value can carry the offset to or past the end; the node then has no
    // children.
    if (reader.offset() < length) node.children = bytes.subspan(reader.offset(), length - reader.offset());
    return node;
}

// Calls `visit` for each child node; false when one is malformed.
template <typename F>
bool for_each_child(std::span<const std::uint8_t> children, F&& visit) {
    std::size_t offset = 0;
    // Six bytes are the three 16-bit fields that open a node; a shorter rest counts as the end,
    // not as an error.
    while (offset + 6 <= children.size()) {
        auto rest = children.subspan(offset);
        std::size_t length = rest[0] | (rest[1] << 8);
        if (length == 0) break;  // padding at the end of a block
        if (length > rest.size()) return false;
        auto node = read_node(rest.first(length));
        if (!node || !visit(*node)) return false;
        // The length leaves out the padding between siblings: a 30-byte child at offset 0 puts the
        // next at 32. Nested spans start on multiples of four within their parents, so local
        // rounding agrees with the layout of the whole resource.
        offset = (offset + length + 3) & ~std::size_t{3};
    }
    return true;
}

// Stops at a NUL or at the end of the value, so text without a terminator is read too.
std::string text_of(std::span<const std::uint8_t> value) {
    ByteReader reader(value);
    std::u16string text;
    while (reader.remaining() >= 2) {
        char16_t c = reader.u16();
        if (c == 0) break;
        text += c;
    }
    return Utf16ToAnsi(text);
}

// Splits each half from high to low: 0x00020005 and 0x0001000A give 2, 5, 1 and 10.
VersionNumber version_of(std::uint32_t ms, std::uint32_t ls) {
    return {static_cast<std::uint16_t>(ms >> 16), static_cast<std::uint16_t>(ms & 0xFFFF),
            static_cast<std::uint16_t>(ls >> 16), static_cast<std::uint16_t>(ls & 0xFFFF)};
}

bool read_fixed(std::span<const std::uint8_t> value, VersionInfo& info) {
    ByteReader reader(value);
    if (reader.u32() != kFixedSignature) return false;
    reader.u32();  // structure version
    // Declarators are evaluated from left to right, so the high half is read before the low one.
    // Reads passed as function arguments would have no such order.
    std::uint32_t file_ms = reader.u32(), file_ls = reader.u32();
    std::uint32_t product_ms = reader.u32(), product_ls = reader.u32();
    info.file_version = version_of(file_ms, file_ls);
    info.product_version = version_of(product_ms, product_ls);
    info.file_flags_mask = reader.u32();
    info.file_flags = reader.u32();
    info.file_os = reader.u32();
    info.file_type = reader.u32();
    info.file_subtype = reader.u32();
    return reader.ok();
}

bool read_string_file_info(const Node& node, VersionInfo& info) {
    return for_each_child(node.children, [&](const Node& table) {
        // With several string tables, the first non-empty key is kept as the block name, while the
        // strings of all tables go into one list.
        if (info.string_block.empty()) info.string_block = Utf16ToAnsi(table.key);
        return for_each_child(table.children, [&](const Node& entry) {
            info.strings.emplace_back(Utf16ToAnsi(entry.key), text_of(entry.value));
            return true;
        });
    });
}

bool read_var_file_info(const Node& node, VersionInfo& info) {
    return for_each_child(node.children, [&](const Node& var) {
        if (var.key != u"Translation") return true;
        ByteReader reader(var.value);
        // A translation is a pair of 16-bit numbers, language first; an incomplete pair at the end
        // is ignored.
        while (reader.remaining() >= 4) {
            std::uint16_t language = reader.u16();
            info.translations.push_back({language, reader.u16()});
        }
        return true;
    });
}

}  // namespace

std::string VersionNumber::to_string() const {
    return std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(build) + '.' +
           std::to_string(revision);
}

// The comparison is case-sensitive, and when a key occurs in several tables the first one stored
// wins.
std::optional<std::string> VersionInfo::string(const std::string& key) const {
    for (const auto& [name, value] : strings) {
        if (name == key) return value;
    }
    return std::nullopt;
}

std::optional<VersionInfo> ParseVersionInfo(std::span<const std::uint8_t> data) {
    auto root = read_node(data);
    if (!root || root->key != u"VS_VERSION_INFO") return std::nullopt;
    VersionInfo info;
    // A root without a fixed block is accepted and leaves those fields at their initial values; a
    // block that is present must carry the signature and be complete.
    if (!root->value.empty() && !read_fixed(root->value, info)) return std::nullopt;
    bool ok = for_each_child(root->children, [&](const Node& child) {
        if (child.key == u"StringFileInfo") return read_string_file_info(child, info);
        if (child.key == u"VarFileInfo") return read_var_file_info(child, info);
        // Children with other keys are skipped, not treated as errors.
        return true;
    });
    if (!ok) return std::nullopt;
    return info;
}

std::optional<VersionInfo> LoadVersionInfo(HMODULE module) {
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(1), RT_VERSION);
    if (!resource) return std::nullopt;
    auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, resource)));
    if (!data) return std::nullopt;
    return ParseVersionInfo({data, SizeofResource(module, resource)});
}

}  // namespace gdisuite::kernel
