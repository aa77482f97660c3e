/*
 * Lays a dialog template out as a run of 16-bit words: the constructor writes the header, AddItem
 * appends one control and raises the count in that header, and data hands out the result. Strings
 * become UTF-16 with a closing zero, and 32-bit values go in low word first. Padding words start
 * each item on a DWORD boundary, as the template format requires.
 */
#include "user/msgbox/dialog_template_writer.h"

#include "kernel/strings/ansi_code_page.h"

namespace gdisuite::user {

DialogTemplateWriter::DialogTemplateWriter(DWORD style, const std::string& caption, WORD pointSize,
                                           const std::string& face) {
    U32(style | DS_SETFONT);
    U32(0);  // extended style
    // An index and not a pointer, since m_words may move as it grows.
    m_countAt = m_words.size();
    U16(0);  // item count, filled in as items come
    for (int i = 0; i < 4; ++i) {
        U16(0);  // x, y, cx, cy: laid out in pixels later
    }
    U16(0);  // no menu
    U16(0);  // the dialog class
    Text(caption);
    U16(pointSize);
    Text(face);
}

void DialogTemplateWriter::AddItem(DWORD style, WORD classAtom, WORD id, const std::string& text, RECT units) {
    Align();
    U32(style);
    U32(0);
    U16(static_cast<unsigned>(units.left) & 0xFFFF);
    U16(static_cast<unsigned>(units.top) & 0xFFFF);
    U16(static_cast<unsigned>(units.right - units.left) & 0xFFFF);
    U16(static_cast<unsigned>(units.bottom - units.top) & 0xFFFF);
    U16(id);
    // 0xFFFF says that a class atom follows in place of a class name.
    U16(0xFFFF);
    U16(classAtom);
    Text(text);
    U16(0);  // no creation data
    ++m_words[m_countAt];
}

const DLGTEMPLATE* DialogTemplateWriter::data() {
    Align();
    // Points into m_words, so a later AddItem or the end of the writer makes it invalid.
    return reinterpret_cast<const DLGTEMPLATE*>(m_words.data());
}

void DialogTemplateWriter::U16(unsigned v) {
    m_words.push_back(static_cast<std::uint16_t>(v));
}

void DialogTemplateWriter::U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
}

void DialogTemplateWriter::Text(const std::string& s) {
    for (char16_t c : kernel::AnsiToUtf16(s)) {
        U16(c);
    }
    U16(0);
}

void DialogTemplateWriter::Align() {
    if (m_words.size() % 2) {
        U16(0);
    }
}

}  // namespace gdisuite::user
