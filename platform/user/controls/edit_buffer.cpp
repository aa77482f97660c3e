#include "user/controls/edit_buffer.h"

#include <algorithm>

namespace gdisuite::user {
namespace {

enum class CharKind { Blank, Word, Other };

CharKind KindOf(char ch) {
    auto byte = static_cast<unsigned char>(ch);
    if (byte == ' ' || byte == '\t') {
        return CharKind::Blank;
    }
    bool alnum = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                 byte == '_' || byte >= 0xC0;
    return alnum ? CharKind::Word : CharKind::Other;
}

char ToUpper(char ch) {
    auto byte = static_cast<unsigned char>(ch);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        return static_cast<char>(byte - 0x20);
    }
    return ch;
}

char ToLower(char ch) {
    auto byte = static_cast<unsigned char>(ch);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<char>(byte + 0x20);
    }
    return ch;
}

}  // namespace

std::string EditBuffer::selectedText() const {
    return m_text.substr(static_cast<std::size_t>(selectionStart()),
                         static_cast<std::size_t>(selectionEnd() - selectionStart()));
}

int EditBuffer::clamp(int position) const {
    return std::clamp(position, 0, length());
}

char EditBuffer::applyCase(char ch) const {
    if (m_rules.upperCase) {
        return ToUpper(ch);
    }
    if (m_rules.lowerCase) {
        return ToLower(ch);
    }
    return ch;
}

void EditBuffer::remember() {
    m_undoText = m_text;
    m_undoAnchor = m_anchor;
    m_undoCaret = m_caret;
    m_canUndo = true;
}

EditResult EditBuffer::setText(std::string_view text) {
    bool truncated = static_cast<int>(text.size()) > m_limit;
    m_text.assign(text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(m_limit))));
    m_anchor = m_caret = 0;
    m_canUndo = false;
    m_modified = false;
    return truncated ? EditResult::Truncated : EditResult::Changed;
}

void EditBuffer::setSelection(int start, int end) {
    if (start == -1) {
        m_anchor = m_caret;
        return;
    }
    int last = end < 0 ? length() : clamp(end);
    m_anchor = clamp(start);
    m_caret = last;
}

void EditBuffer::moveCaret(int position, bool extend) {
    m_caret = clamp(position);
    if (!extend) {
        m_anchor = m_caret;
    }
}

EditResult EditBuffer::replaceSelection(std::string_view text, bool undoable) {
    std::string insert;
    insert.reserve(text.size());
    for (char ch : text) {
        insert += applyCase(ch);
    }
    int start = selectionStart();
    int removed = selectionEnd() - start;
    int room = std::max(0, m_limit - (length() - removed));
    bool truncated = static_cast<int>(insert.size()) > room;
    insert.resize(std::min<std::size_t>(insert.size(), static_cast<std::size_t>(room)));

    std::string candidate = m_text;
    candidate.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(removed), insert);
    if (m_fits) {
        // Without horizontal scrolling only what fits the width goes in.
        while (!insert.empty() && !m_fits(candidate)) {
            insert.pop_back();
            candidate.erase(static_cast<std::size_t>(start) + insert.size(), 1);
            truncated = true;
        }
    }
    if (insert.empty() && removed == 0) {
        return truncated ? EditResult::Truncated : EditResult::Unchanged;
    }
    if (undoable) {
        remember();
    }
    m_text = std::move(candidate);
    m_anchor = m_caret = start + static_cast<int>(insert.size());
    m_modified = true;
    return truncated ? EditResult::Truncated : EditResult::Changed;
}

EditResult EditBuffer::typeChar(char ch) {
    if (m_rules.readOnly) {
        return EditResult::Unchanged;
    }
    if (m_rules.numbersOnly && !(ch >= '0' && ch <= '9')) {
        return EditResult::Unchanged;
    }
    return replaceSelection(std::string_view(&ch, 1));
}

EditResult EditBuffer::clearSelection() {
    if (m_rules.readOnly || !hasSelection()) {
        return EditResult::Unchanged;
    }
    return replaceSelection({});
}

EditResult EditBuffer::deleteAdjacent(int direction) {
    if (m_rules.readOnly) {
        return EditResult::Unchanged;
    }
    if (!hasSelection()) {
        int next = m_caret + direction;
        if (next < 0 || next > length()) {
            return EditResult::Unchanged;
        }
        m_anchor = next;
    }
    return replaceSelection({});
}

bool EditBuffer::undo() {
    if (!m_canUndo || m_rules.readOnly) {
        return false;
    }
    std::swap(m_text, m_undoText);
    std::swap(m_anchor, m_undoAnchor);
    std::swap(m_caret, m_undoCaret);
    m_modified = true;
    return true;
}

int EditBuffer::wordStart(int position) const {
    int pos = clamp(position);
    if (pos == length() && pos > 0) {
        --pos;
    }
    if (pos >= length()) {
        return pos;
    }
    CharKind kind = KindOf(m_text[static_cast<std::size_t>(pos)]);
    while (pos > 0 && KindOf(m_text[static_cast<std::size_t>(pos - 1)]) == kind) {
        --pos;
    }
    return pos;
}

int EditBuffer::wordEnd(int position) const {
    int pos = clamp(position);
    if (pos >= length()) {
        return length();
    }
    CharKind kind = KindOf(m_text[static_cast<std::size_t>(pos)]);
    while (pos < length() && KindOf(m_text[static_cast<std::size_t>(pos)]) == kind) {
        ++pos;
    }
    // A word takes the blanks after it, as a double-click selects them too.
    while (kind != CharKind::Blank && pos < length() &&
           KindOf(m_text[static_cast<std::size_t>(pos)]) == CharKind::Blank) {
        ++pos;
    }
    return pos;
}

int EditBuffer::previousWord(int position) const {
    int pos = clamp(position);
    while (pos > 0 && KindOf(m_text[static_cast<std::size_t>(pos - 1)]) == CharKind::Blank) {
        --pos;
    }
    if (pos == 0) {
        return 0;
    }
    CharKind kind = KindOf(m_text[static_cast<std::size_t>(pos - 1)]);
    while (pos > 0 && KindOf(m_text[static_cast<std::size_t>(pos - 1)]) == kind) {
        --pos;
    }
    return pos;
}

int EditBuffer::nextWord(int position) const {
    int pos = clamp(position);
    if (pos >= length()) {
        return length();
    }
    CharKind kind = KindOf(m_text[static_cast<std::size_t>(pos)]);
    while (pos < length() && KindOf(m_text[static_cast<std::size_t>(pos)]) == kind) {
        ++pos;
    }
    while (pos < length() && KindOf(m_text[static_cast<std::size_t>(pos)]) == CharKind::Blank) {
        ++pos;
    }
    return pos;
}

}  // namespace gdisuite::user
