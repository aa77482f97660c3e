// An in-memory DLGTEMPLATE (with DS_SETFONT) and its items, for dialogs the
// platform builds itself.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gdisuite::user {

class DialogTemplateWriter {
public:
    DialogTemplateWriter(DWORD style, const std::string& caption, WORD pointSize, const std::string& face);

    // classAtom: 0x0080 button, 0x0082 static. Positions are in dialog units.
    void AddItem(DWORD style, WORD classAtom, WORD id, const std::string& text, RECT units = {});

    // The finished template, DWORD-aligned.
    const DLGTEMPLATE* data();

private:
    void U16(unsigned v);
    void U32(std::uint32_t v);
    void Text(const std::string& s);
    void Align();

    std::vector<std::uint16_t> m_words;  // the template is a run of 16-bit words
    std::size_t m_countAt = 0;
};

}  // namespace gdisuite::user
