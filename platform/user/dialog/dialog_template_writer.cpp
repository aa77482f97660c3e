/*
 * Serialises a DialogTemplate into the packed layout that ParseDialogTemplate reads.
 * WriteDialogTemplate sends the header and then each item through one TemplateWriter, which
 * appends to a byte buffer and copies it into DWORDs at the end. Field order and padding have to
 * match the parser exactly, since the format carries no field tags.
 */
#include "user/dialog/dialog_template_writer.h"

#include <cstring>
#include <string>

#include "kernel/strings/ansi_code_page.h"

namespace gdisuite::user {
namespace {

class TemplateWriter {
public:
    void word(WORD value) { append(&value, sizeof value); }
    void dword(DWORD value) { append(&value, sizeof value); }
    void byte(BYTE value) { append(&value, sizeof value); }
    // The text is converted to UTF-16 and closed with a zero word, the end that the reader looks
    // for.
    void string(const std::string& text) {
        for (char16_t unit : kernel::AnsiToUtf16(text)) {
            word(unit);
        }
        word(0);
    }
    // The marker word 0xFFFF announces an ordinal, and a single zero word stands for an absent
    // field. An empty string also comes out as one zero word, so it reads back as absent.
    void nameOrOrdinal(const NameOrOrdinal& name) {
        if (const auto* ordinal = std::get_if<WORD>(&name)) {
            word(0xFFFF);
            word(*ordinal);
        } else if (const auto* text = std::get_if<std::string>(&name)) {
            string(*text);
        } else {
            word(0);
        }
    }
    void align() {
        // Pads with zeros by the length written so far, which equals the offset in the finished
        // template: 26 bytes become 28.
        while (m_bytes.size() % sizeof(DWORD) != 0) {
            m_bytes.push_back(std::byte{0});
        }
    }
    void bytes(const std::vector<std::byte>& data) { m_bytes.insert(m_bytes.end(), data.begin(), data.end()); }

    std::vector<DWORD> finish() {
        // Padding the tail makes the byte count a multiple of 4, so the division below loses
        // nothing and the copy fills the vector exactly.
        align();
        std::vector<DWORD> out(m_bytes.size() / sizeof(DWORD));
        std::memcpy(out.data(), m_bytes.data(), m_bytes.size());
        return out;
    }

private:
    void append(const void* data, std::size_t size) {
        const auto* begin = static_cast<const std::byte*>(data);
        m_bytes.insert(m_bytes.end(), begin, begin + size);
    }

    std::vector<std::byte> m_bytes;
};

void WriteHeader(TemplateWriter& out, const DialogTemplate& dialog) {
    if (dialog.extended) {
        // These two words mark the extended form. After them the extended style precedes the
        // style, the reverse of the classic order.
        out.word(1);
        out.word(0xFFFF);
        out.dword(dialog.helpId);
        out.dword(dialog.exStyle);
        out.dword(dialog.style);
    } else {
        out.dword(dialog.style);
        out.dword(dialog.exStyle);
    }
    // The count field is one word, so at most 65535 items can be expressed.
    out.word(static_cast<WORD>(dialog.items.size()));
    for (short value : {dialog.x, dialog.y, dialog.cx, dialog.cy}) {
        out.word(static_cast<WORD>(value));
    }
    out.nameOrOrdinal(dialog.menu);
    out.nameOrOrdinal(dialog.windowClass);
    out.string(dialog.title);
    if ((dialog.style & DS_SETFONT) && dialog.font) {
        out.word(static_cast<WORD>(dialog.font->pointSize));
        // The classic form has no place for weight, italic and charset; they are lost there and
        // read back as the DialogFont defaults.
        if (dialog.extended) {
            out.word(static_cast<WORD>(dialog.font->weight));
            out.byte(dialog.font->italic ? 1 : 0);
            out.byte(static_cast<BYTE>(dialog.font->charset));
        }
        out.string(dialog.font->face);
    }
}

void WriteItem(TemplateWriter& out, const DialogItemTemplate& item, bool extended) {
    // Done before each item rather than after it, because the names and creation data of the
    // previous item can end off a DWORD boundary.
    out.align();
    if (extended) {
        out.dword(item.helpId);
        out.dword(item.exStyle);
        out.dword(item.style);
    } else {
        out.dword(item.style);
        out.dword(item.exStyle);
    }
    for (short value : {item.x, item.y, item.cx, item.cy}) {
        out.word(static_cast<WORD>(value));
    }
    if (extended) {
        out.dword(static_cast<DWORD>(item.id));
    } else {
        // Keeps the low 16 bits: -1 is stored as 0xFFFF and sign-extended back to -1 by the
        // parser.
        out.word(static_cast<WORD>(item.id));
    }
    out.nameOrOrdinal(item.windowClass);
    out.nameOrOrdinal(item.title);
    // Both forms write a plain 0 for no data. Otherwise 6 bytes of data are stored with size 6 in
    // the extended form and 8 in the classic one.
    if (item.creationData.empty()) {
        out.word(0);
        return;
    }
    // The classic form counts its size word in the creation data.
    out.word(static_cast<WORD>(item.creationData.size() + (extended ? 0 : sizeof(WORD))));
    out.bytes(item.creationData);
}

}  // namespace

std::vector<DWORD> WriteDialogTemplate(const DialogTemplate& dialog) {
    TemplateWriter out;
    WriteHeader(out, dialog);
    for (const DialogItemTemplate& item : dialog.items) {
        WriteItem(out, item, dialog.extended);
    }
    return out.finish();
}

}  // namespace gdisuite::user
