/*
 * Decodes compiled Win32 resources into plain structures that tests can compare. ResFile::Load
 * splits a .res file into entries, each with its own copy of its data, and the Parse functions
 * then take the data of one entry. They share a bounds-checked cursor that throws
 * std::runtime_error when a read would pass the end. Since the formats have no field offsets,
 * fields must be read in their stored order, including those whose values are dropped. Menus and
 * version blocks nest, so their parsers call themselves.
 */
#include "res_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace shell_test {

namespace {

// A read position over bytes it does not own: it keeps a reference, so the vector must outlive it.
class Reader {
public:
    Reader(const Bytes& data, std::size_t pos = 0) : m_data(data), m_pos(pos) {}

    std::uint16_t u16() {
        need(2);
        const std::uint16_t v = m_data[m_pos] | (m_data[m_pos + 1] << 8);
        m_pos += 2;
        return v;
    }
    std::uint32_t u32() { return u16() | (static_cast<std::uint32_t>(u16()) << 16); }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }

    // A zero-terminated UTF-16 text, kept as Latin-1 (the shell writes ASCII).
    std::string text() {
        std::string out;
        // Only the low byte of each unit is kept, so U+00E9 becomes 0xE9 and characters above
        // U+00FF are mangled.
        for (std::uint16_t c = u16(); c != 0; c = u16()) out += static_cast<char>(c);
        return out;
    }
    // 0xFFFF and an ordinal, or a text.
    std::pair<unsigned, std::string> nameOrOrdinal() {
        need(2);
        if (m_data[m_pos] == 0xFF && m_data[m_pos + 1] == 0xFF) {
            u16();
            return {u16(), {}};
        }
        return {0, text()};
    }
    // Aligns relative to the start of the data, not to the current entry. This may step past the
    // end, as seek() may; the next read throws, and done() accepts it, so missing padding after
    // the last entry does no harm.
    void align(std::size_t to) {
        while (m_pos % to) ++m_pos;
    }
    std::size_t pos() const { return m_pos; }
    void seek(std::size_t pos) { m_pos = pos; }
    bool done() const { return m_pos >= m_data.size(); }

private:
    void need(std::size_t n) const {
        if (m_pos + n > m_data.size()) throw std::runtime_error("resource data cut short");
    }
    const Bytes& m_data;
    std::size_t m_pos;
};

}  // namespace

ResFile ResFile::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    const Bytes d{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ResFile file;
    Reader r(d);
    while (!r.done()) {
        // The header size counts from here, including the two size fields, so the start must be
        // remembered to find the data.
        const std::size_t start = r.pos();
        const std::uint32_t dataSize = r.u32();
        const std::uint32_t headerSize = r.u32();
        const auto [type, typeName] = r.nameOrOrdinal();
        const auto [id, idName] = r.nameOrOrdinal();
        r.align(4);
        r.u32();  // data version
        r.u16();  // memory flags
        const std::uint16_t language = r.u16();
        const std::size_t dataStart = start + headerSize;
        if (dataStart + dataSize > d.size()) throw std::runtime_error(path.string() + ": entry cut short");
        // A .res file opens with an empty entry of type 0, which is dropped. An entry with a named
        // type also gets type 0 here, but is kept if it has data.
        if (dataSize > 0 || type != 0)
            file.m_resources.push_back({static_cast<std::uint16_t>(type), static_cast<std::uint16_t>(id), language,
                                        Bytes(d.begin() + dataStart, d.begin() + dataStart + dataSize)});
        r.seek(dataStart + dataSize);
        r.align(4);
    }
    return file;
}

// Returns the first match whatever its language. The pointer leads into this ResFile and must not
// outlive it.
const Resource* ResFile::find(std::uint16_t type, std::uint16_t id) const {
    for (const Resource& r : m_resources)
        if (r.type == type && r.id == id) return &r;
    return nullptr;
}

std::map<unsigned, std::string> ResFile::strings() const {
    std::map<unsigned, std::string> out;
    for (const Resource& r : m_resources) {
        // 6 is RT_STRING. Such a resource is a block of 16 counted strings without terminators,
        // and its id gives their numbers: index 3 of block 7 is string (7 - 1) * 16 + 3 = 99.
        // Length 0 marks an unused number, which is left out.
        if (r.type != 6) continue;
        Reader reader(r.data);
        for (unsigned i = 0; i < 16; ++i) {
            const std::uint16_t length = reader.u16();
            std::string text;
            for (std::uint16_t c = 0; c < length; ++c) text += static_cast<char>(reader.u16());
            if (length > 0) out[(r.id - 1u) * 16u + i] = text;
        }
    }
    return out;
}

Dialog ParseDialog(const Bytes& data) {
    Reader r(data);
    Dialog d;
    d.style = r.u32();
    r.u32();  // extended style
    const std::uint16_t count = r.u16();
    d.x = r.i16();
    d.y = r.i16();
    d.cx = r.i16();
    d.cy = r.i16();
    r.nameOrOrdinal();  // menu
    r.nameOrOrdinal();  // class
    d.caption = r.text();
    // The font fields exist only with this style bit; reading them without it would consume the
    // first item's bytes.
    if (d.style & 0x40) {  // DS_SETFONT
        d.pointSize = r.u16();
        d.font = r.text();
    }
    for (std::uint16_t i = 0; i < count; ++i) {
        // Each item starts on a 4-byte boundary, while the texts before it can end on any even
        // offset.
        r.align(4);
        DialogItem item;
        item.style = r.u32();
        r.u32();
        item.x = r.i16();
        item.y = r.i16();
        item.cx = r.i16();
        item.cy = r.i16();
        item.id = r.i16();
        item.classAtom = r.nameOrOrdinal().first;
        auto [ordinal, text] = r.nameOrOrdinal();
        item.textOrdinal = ordinal;
        item.text = text;
        const std::uint16_t creationData = r.u16();
        r.seek(r.pos() + creationData);
        d.items.push_back(item);
    }
    return d;
}

namespace {

constexpr unsigned kPopup = 0x10;
constexpr unsigned kEnd = 0x80;

// Reads one level of the menu, up to the entry flagged as its last. A popup stores no id, and its
// own items follow its text directly, so they are read before the next entry of this level.
std::vector<MenuEntry> ParseMenuItems(Reader& r) {
    std::vector<MenuEntry> items;
    for (;;) {
        MenuEntry entry;
        entry.flags = r.u16();
        if (!(entry.flags & kPopup)) entry.id = r.u16();
        entry.text = r.text();
        if (entry.flags & kPopup) entry.items = ParseMenuItems(r);
        // Taken before the bit is cleared, so callers see only the other flags: 0x90, a popup that
        // ends its level, is stored as 0x10.
        const bool last = entry.flags & kEnd;
        entry.flags &= ~kEnd;
        items.push_back(std::move(entry));
        if (last) return items;
    }
}

}  // namespace

std::vector<MenuEntry> ParseMenu(const Bytes& data) {
    Reader r(data);
    r.u16();  // version
    const std::uint16_t headerSize = r.u16();
    r.seek(r.pos() + headerSize);
    return ParseMenuItems(r);
}

std::vector<Accelerator> ParseAccelerators(const Bytes& data) {
    std::vector<Accelerator> out;
    Reader r(data);
    for (;;) {
        Accelerator a;
        a.flags = r.u16();
        a.key = r.u16();
        a.command = r.u16();
        // Padding that fills each entry to 8 bytes.
        r.u16();
        // The table has no count; bit 0x80 marks the last entry and is removed from the result, so
        // 0x89 becomes 0x09.
        const bool last = a.flags & 0x80;
        a.flags &= ~0x80u;
        out.push_back(a);
        if (last) return out;
    }
}

namespace {

// One block of the version tree. The offsets count from the start of the whole resource, not of
// the node.
struct Node {
    std::string key;
    std::size_t valueStart = 0, valueLength = 0, end = 0;
    std::uint16_t type = 0;
    std::vector<Node> children;
};

Node ParseNode(const Bytes& data, std::size_t start) {
    Reader r(data, start);
    Node node;
    const std::uint16_t length = r.u16();
    node.valueLength = r.u16();
    node.type = r.u16();
    node.key = r.text();
    r.align(4);
    node.valueStart = r.pos();
    node.end = start + length;
    // Type 1 means text, whose length counts UTF-16 units: 5 units take 10 bytes. Otherwise the
    // length is already in bytes.
    const std::size_t valueBytes = node.type == 1 ? node.valueLength * 2u : node.valueLength;
    r.seek(node.valueStart + valueBytes);
    r.align(4);
    // What remains up to the node's end is its children. A child's length leaves out the padding
    // after it, hence the alignment before the next one.
    while (r.pos() < node.end) {
        Node child = ParseNode(data, r.pos());
        r.seek(child.end);
        r.align(4);
        node.children.push_back(std::move(child));
    }
    return node;
}

}  // namespace

// The root's value supplies the 13 fixed numbers, and its children the strings and the
// translation. Only the first string table and the first variable are read.
VersionBlock ParseVersion(const Bytes& data) {
    const Node root = ParseNode(data, 0);
    VersionBlock block;
    Reader fixed(data, root.valueStart);
    for (std::uint32_t& v : block.fixed) v = fixed.u32();
    for (const Node& child : root.children) {
        if (child.key == "StringFileInfo" && !child.children.empty()) {
            const Node& table = child.children.front();
            block.stringBlockName = table.key;
            for (const Node& s : table.children) {
                Reader value(data, s.valueStart);
                std::string text;
                for (std::size_t i = 0; i < s.valueLength; ++i) {
                    const std::uint16_t c = value.u16();
                    // Stops at the terminator, which the stored length may include.
                    if (c == 0) break;
                    text += static_cast<char>(c);
                }
                block.strings.emplace_back(s.key, text);
            }
        } else if (child.key == "VarFileInfo" && !child.children.empty()) {
            const Node& var = child.children.front();
            Reader value(data, var.valueStart);
            // The length is in bytes and each number takes two, so a language and code page pair
            // of 4 bytes adds two numbers.
            for (std::size_t i = 0; i < var.valueLength / 2; ++i) block.translation.push_back(value.u16());
        }
    }
    return block;
}

}  // namespace shell_test
