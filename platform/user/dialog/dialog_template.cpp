/*
 * Parses the packed bytes of a dialog template into a DialogTemplate. ParseDialogTemplate reads
 * the header, tells the classic form from the extended one, then has ReadItem take each control
 * from the same TemplateReader, whose offset moves on with every field. The fields must therefore
 * be read in exactly the order they are stored. A failed read sets a lasting flag and yields
 * zeros, so the parser can run on and test the flag at the end.
 */
#include "user/dialog/dialog_template.h"

#include <cstring>

#include "kernel/strings/ansi_code_page.h"

namespace gdisuite::user {
namespace {

// The same value serves two purposes: before an ordinal in a name field, and as the second word of
// an extended header.
constexpr WORD kOrdinalMarker = 0xFFFF;
constexpr WORD kExtendedSignature = 0xFFFF;

// Little-endian reads over the template bytes; every read checks the bounds and a
// failed read makes the whole template invalid.
class TemplateReader {
public:
    explicit TemplateReader(std::span<const std::byte> bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }
    std::size_t offset() const { return m_offset; }

    WORD word() {
        WORD value = 0;
        copy(&value, sizeof value);
        return value;
    }
    DWORD dword() {
        DWORD value = 0;
        copy(&value, sizeof value);
        return value;
    }
    short shortValue() { return static_cast<short>(word()); }
    BYTE byte() {
        BYTE value = 0;
        copy(&value, sizeof value);
        return value;
    }

    // A NUL-terminated UTF-16 string, converted to the A calls' code page.
    std::string string() {
        std::u16string units;
        for (;;) {
            WORD unit = word();
            // The m_ok test ends the loop when the bytes run out before a NUL.
            if (!m_ok || unit == 0) {
                break;
            }
            units += static_cast<char16_t>(unit);
        }
        return kernel::Utf16ToAnsi(units);
    }

    // The first word decides the kind of field: 0 means absent, 0xFFFF means an ordinal follows,
    // and anything else is already the first character of a string. It is only peeked at, so that
    // string() can read it again. The words FFFF 0080 give the ordinal 0x0080.
    NameOrOrdinal nameOrOrdinal() {
        WORD first = peekWord();
        if (!m_ok) {
            return {};
        }
        if (first == 0) {
            word();
            return {};
        }
        if (first == kOrdinalMarker) {
            word();
            return word();
        }
        return string();
    }

    std::vector<std::byte> bytes(std::size_t count) {
        // The bounds are checked before the vector is made, so an oversized count fails without
        // allocating.
        if (!has(count)) {
            return {};
        }
        std::vector<std::byte> out(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_offset),
                                   m_bytes.begin() + static_cast<std::ptrdiff_t>(m_offset + count));
        m_offset += count;
        return out;
    }

    void alignTo(std::size_t alignment) {
        // Rounds up from the start of the template, not from a memory address: with alignment 4,
        // offset 26 becomes 28 and 28 stays.
        std::size_t aligned = (m_offset + alignment - 1) / alignment * alignment;
        if (aligned > m_bytes.size()) {
            m_ok = false;
            return;
        }
        m_offset = aligned;
    }

private:
    bool has(std::size_t count) {
        // Compares with the bytes left instead of adding count to the offset, which could
        // overflow. The subtraction cannot wrap because m_offset never passes the size.
        if (!m_ok || m_bytes.size() - m_offset < count) {
            m_ok = false;
        }
        return m_ok;
    }
    void copy(void* out, std::size_t count) {
        // A failed read leaves both the offset and the caller's zeroed value as they were.
        if (has(count)) {
            std::memcpy(out, m_bytes.data() + m_offset, count);
            m_offset += count;
        }
    }
    WORD peekWord() {
        std::size_t saved = m_offset;
        WORD value = word();
        m_offset = saved;
        return value;
    }

    std::span<const std::byte> m_bytes;
    std::size_t m_offset = 0;
    bool m_ok = true;
};

DialogItemTemplate ReadItem(TemplateReader& in, bool extended) {
    DialogItemTemplate item;
    // Items start on a DWORD boundary, while the strings and creation data before them can end
    // anywhere.
    in.alignTo(sizeof(DWORD));
    if (extended) {
        item.helpId = in.dword();
        item.exStyle = in.dword();
        item.style = in.dword();
    } else {
        item.style = in.dword();
        item.exStyle = in.dword();
    }
    item.x = in.shortValue();
    item.y = in.shortValue();
    item.cx = in.shortValue();
    item.cy = in.shortValue();
    // The classic id is 16 bits and sign-extended, so 0xFFFF becomes -1, the same value that an
    // extended item stores as 0xFFFFFFFF.
    item.id = extended ? static_cast<int>(in.dword()) : static_cast<short>(in.word());
    item.windowClass = in.nameOrOrdinal();
    item.title = in.nameOrOrdinal();
    WORD extra = in.word();
    if (extended) {
        item.creationData = in.bytes(extra);
    } else if (extra > sizeof(WORD)) {
        // The classic form counts its own size word in the creation data.
        item.creationData = in.bytes(extra - sizeof(WORD));
    }
    return item;
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(std::span<const std::byte> bytes) {
    TemplateReader in(bytes);
    DialogTemplate dialog;
    WORD first = in.word();
    WORD second = in.word();
    // A classic template begins with its style, so these two words are either the extended
    // signature or the two halves of that style.
    dialog.extended = first == 1 && second == kExtendedSignature;
    WORD count = 0;
    if (dialog.extended) {
        dialog.helpId = in.dword();
        dialog.exStyle = in.dword();
        dialog.style = in.dword();
    } else {
        // The low half comes first: the words 0x0000 and 0x80C8 make the style 0x80C80000.
        dialog.style = MAKELONG(first, second);
        dialog.exStyle = in.dword();
    }
    count = in.word();
    dialog.x = in.shortValue();
    dialog.y = in.shortValue();
    dialog.cx = in.shortValue();
    dialog.cy = in.shortValue();
    dialog.menu = in.nameOrOrdinal();
    dialog.windowClass = in.nameOrOrdinal();
    dialog.title = in.string();
    // The font fields are present only with this style bit; without it the items follow the title
    // directly.
    if (dialog.style & DS_SETFONT) {
        DialogFont font;
        font.pointSize = in.word();
        if (dialog.extended) {
            font.weight = in.word();
            font.italic = in.byte() != 0;
            font.charset = in.byte();
        }
        font.face = in.string();
        dialog.font = font;
    }
    // Testing ok() stops at the first failed item instead of adding up to 65535 empty ones for a
    // false count.
    for (WORD i = 0; i < count && in.ok(); ++i) {
        dialog.items.push_back(ReadItem(in, dialog.extended));
    }
    // The one place where failure is reported; a partly read dialog is dropped whole.
    if (!in.ok()) {
        return std::nullopt;
    }
    return dialog;
}

const char* PredefinedClassName(WORD atom) {
    switch (atom) {
        case 0x0080:
            return "Button";
        case 0x0081:
            return "Edit";
        case 0x0082:
            return "Static";
        case 0x0083:
            return "ListBox";
        case 0x0084:
            return "ScrollBar";
        case 0x0085:
            return "ComboBox";
        default:
            return nullptr;
    }
}

}  // namespace gdisuite::user
