/*
 * Holds the text as bytes and keeps anchor and caret as byte offsets between 0 and its length.
 * Typing, pasting and deleting all end in replaceSelection, which maps the case, cuts the insert
 * to the limit and to what m_fits accepts, saves the undo state and moves the caret behind the
 * insert. Deleting without a selection first selects the neighbouring character. The character and
 * word methods only compute positions; the caller moves the caret.
 */
#include "user/controls/edit_buffer.h"

#include <algorithm>

#include "kernel/strings/ansi_code_page.h"
#include "kernel/strings/letter_case.h"

namespace gdisuite::user {
namespace {

enum class CharKind { Blank, Word, Other };

// CR and LF count as Other, like punctuation, so a skip over blanks stops at a line break.
CharKind KindOf(char ch) {
    auto byte = static_cast<unsigned char>(ch);
    if (byte == ' ' || byte == '\t') {
        return CharKind::Blank;
    }
    // Every byte of a UTF-8 letter counts as a word character, so a word is
    // never split inside one.
    bool alnum = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                 byte == '_' || byte >= 0x80;
    return alnum ? CharKind::Word : CharKind::Other;
}

// Drops an incomplete UTF-8 character at the end of `text` (a cut made by bytes).
void DropPartialCharacter(std::string& text) {
    // The last byte that is not a continuation, at most three bytes back.
    std::size_t lead = text.size();
    // Four steps are enough because a UTF-8 sequence has at most four bytes.
    for (int step = 0; step < 4 && lead > 0; ++step) {
        --lead;
        if ((static_cast<unsigned char>(text[lead]) & 0xC0) != 0x80) break;
    }
    const auto byte = lead < text.size() ? static_cast<unsigned char>(text[lead]) : 0;
    // Only C2 to F4 can begin a UTF-8 sequence of several bytes; a text that ends in ASCII is left
    // alone.
    const bool startsSequence = byte >= 0xC2 && byte <= 0xF4;
    if (startsSequence && kernel::DecodeAnsiChar(text, lead).length != text.size() - lead) text.resize(lead);
}

bool IsLineBreakAt(const std::string& text, int position) {
    // The bound comes first, so a lone "\r" as the last byte is no line break and nothing is read
    // past the end.
    const auto at = static_cast<std::size_t>(position);
    return at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n';
}

}  // namespace

std::string EditBuffer::selectedText() const {
    return m_text.substr(static_cast<std::size_t>(selectionStart()),
                         static_cast<std::size_t>(selectionEnd() - selectionStart()));
}

int EditBuffer::clamp(int position) const {
    return std::clamp(position, 0, length());
}

void EditBuffer::applyCase(std::string& text) const {
    if (m_rules.upperCase || m_rules.lowerCase) kernel::MapAnsiCase(text.data(), m_rules.upperCase);
}

int EditBuffer::nextChar(int position) const {
    const int pos = clamp(position);
    if (pos >= length()) return length();
    // In "a\r\nb" the step from 1 goes to 3, never between the two bytes.
    if (m_rules.lineBreaks && IsLineBreakAt(m_text, pos)) return pos + 2;
    return pos + static_cast<int>(kernel::DecodeAnsiChar(m_text, static_cast<std::size_t>(pos)).length);
}

int EditBuffer::previousChar(int position) const {
    const int pos = clamp(position);
    if (m_rules.lineBreaks && pos >= 2 && IsLineBreakAt(m_text, pos - 2)) return pos - 2;
    // The start of a UTF-8 character that ends here, else the byte before.
    for (int start = std::max(0, pos - 4); start < pos; ++start) {
        // A start counts only if its character ends exactly at `pos`. The farthest start is tried
        // first, so a whole sequence wins over a shorter match inside it: for the bytes C3 A9 and
        // position 2, start 0 has length 2 and is taken.
        if (static_cast<int>(kernel::DecodeAnsiChar(m_text, static_cast<std::size_t>(start)).length) == pos - start) {
            return start;
        }
    }
    return std::max(0, pos - 1);
}

// There is one saved state, so each call overwrites the last; it must run before the text changes.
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
    // The caret stays where it is; only the anchor joins it.
    if (start == -1) {
        m_anchor = m_caret;
        return;
    }
    int last = end < 0 ? length() : clamp(end);
    // The ends are not sorted: (5, 2) puts the anchor at 5 and the caret at 2, and selectionStart
    // and selectionEnd order them for readers.
    m_anchor = clamp(start);
    m_caret = last;
}

void EditBuffer::moveCaret(int position, bool extend) {
    m_caret = clamp(position);
    if (!extend) {
        m_anchor = m_caret;
    }
}

std::string EditBuffer::cutInsert(std::string_view insert, std::size_t count) const {
    std::string cut(insert.substr(0, count));
    // An uncut insert returns untouched. Typing depends on this, since the first byte of a UTF-8
    // letter arrives alone and would otherwise look like a split character.
    if (cut.size() == insert.size()) return cut;
    DropPartialCharacter(cut);
    // Reading insert[cut.size()] is within bounds because `cut` is shorter than `insert` here.
    if (m_rules.lineBreaks && !cut.empty() && cut.back() == '\r' && insert[cut.size()] == '\n') cut.pop_back();
    return cut;
}

EditResult EditBuffer::replaceSelection(std::string_view text, bool undoable) {
    std::string whole(text);
    applyCase(whole);
    int start = selectionStart();
    int removed = selectionEnd() - start;
    // The selection's bytes become free: with limit 10, length 9 and 2 bytes selected, room is 10
    // - (9 - 2) = 3. It would be negative when the limit was set below the present length, hence
    // the 0.
    int room = std::max(0, m_limit - (length() - removed));
    bool truncated = static_cast<int>(whole.size()) > room;
    std::string insert = cutInsert(whole, std::min(whole.size(), static_cast<std::size_t>(room)));

    auto withInsert = [&](const std::string& part) {
        std::string candidate = m_text;
        candidate.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(removed), part);
        return candidate;
    };
    std::string candidate = withInsert(insert);
    // A pure removal never asks m_fits, so text can be deleted even from a control that is too
    // full.
    if (m_fits && !insert.empty() && !m_fits(candidate)) {
        // Only what fits goes in (the width without horizontal scrolling, the
        // lines without vertical scrolling): the longest fitting start of the insert.
        std::size_t fitting = 0;
        std::size_t failing = insert.size();
        // `failing` is a length known not to fit, `fitting` one that does or 0, and the gap halves
        // until they are neighbours. With 8 bytes of which 5 fit, the middles are 4 (fits), 6
        // (fails) and 5 (fits), which leaves 5. This relies on a longer start never fitting where
        // a shorter one fails.
        while (failing - fitting > 1) {
            const std::size_t middle = fitting + (failing - fitting) / 2;
            (m_fits(withInsert(cutInsert(insert, middle))) ? fitting : failing) = middle;
        }
        insert = cutInsert(insert, fitting);
        candidate = withInsert(insert);
        truncated = true;
    }
    // Leaving before remember() keeps the earlier undo state and the modified flag when nothing
    // would change.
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
    const EditResult result = replaceSelection(std::string_view(&ch, 1));
    // A UTF-8 letter comes one byte a message: its case changes once it is whole.
    const int start = previousChar(m_caret);
    // A one-byte character had its case mapped in replaceSelection already. The letter is written
    // back at its own byte length, so the caret stays valid, and no second undo state is saved.
    if (result != EditResult::Unchanged && m_caret - start > 1) {
        std::string letter = m_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(m_caret - start));
        applyCase(letter);
        m_text.replace(static_cast<std::size_t>(start), letter.size(), letter);
    }
    return result;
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
        if ((direction < 0 && m_caret == 0) || (direction > 0 && m_caret >= length())) {
            return EditResult::Unchanged;
        }
        // Selecting the neighbour lets replaceSelection do the removal. The undo state is saved
        // with this selection, so undoing a Backspace in "ab" brings "b" back selected.
        m_anchor = direction < 0 ? previousChar(m_caret) : nextChar(m_caret);
    }
    return replaceSelection({});
}

bool EditBuffer::undo() {
    if (!m_canUndo || m_rules.readOnly) {
        return false;
    }
    // Swapping instead of copying makes a second undo restore the change.
    std::swap(m_text, m_undoText);
    std::swap(m_anchor, m_undoAnchor);
    std::swap(m_caret, m_undoCaret);
    m_modified = true;
    return true;
}

int EditBuffer::wordStart(int position) const {
    int pos = clamp(position);
    // Past the last character there is nothing to classify, so the one before it is used: position
    // 3 in "foo" gives 0.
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
    // In "foo  bar" position 1 runs to 3 over the word and then to 5 over the blanks. Starting on
    // a blank, only the run of blanks is passed.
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
    // Blanks before the position go first, so in "ab  cd" position 4 falls back to 2 and then to
    // 0, the start of "ab".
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
    // From 0 in "ab  cd" this passes "ab" and then the blanks, ending at 4. From a blank the first
    // loop takes the blanks and the second finds none left.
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
