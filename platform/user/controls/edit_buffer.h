// The text, selection and one-level undo of a single-line edit control, free of
// windows and painting so that its editing rules can be checked directly.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gdisuite::user {

// What the control lets into its text (ES_NUMBER, ES_UPPERCASE, ES_LOWERCASE, ES_READONLY).
struct EditRules {
    bool numbersOnly = false;
    bool upperCase = false;
    bool lowerCase = false;
    bool readOnly = false;
    // A multi-line text: "\r\n" is one step of the caret and is never cut in two.
    bool lineBreaks = false;
};

enum class EditResult {
    Unchanged,  // nothing to do (or refused: read-only, not a digit)
    Changed,
    Truncated,  // changed or not, but the limit or the width cut the text: EN_MAXTEXT
};

class EditBuffer {
public:
    static constexpr int kDefaultLimit = 30000;

    // Decides whether a whole candidate text may stand in the control (the width
    // check of a control without horizontal scrolling).
    using FitsFunction = std::function<bool(std::string_view)>;

    const std::string& text() const { return m_text; }
    int length() const { return static_cast<int>(m_text.size()); }
    int caret() const { return m_caret; }
    int anchor() const { return m_anchor; }
    int selectionStart() const { return m_anchor < m_caret ? m_anchor : m_caret; }
    int selectionEnd() const { return m_anchor < m_caret ? m_caret : m_anchor; }
    bool hasSelection() const { return m_anchor != m_caret; }
    std::string selectedText() const;

    EditRules& rules() { return m_rules; }
    const EditRules& rules() const { return m_rules; }
    void setFits(FitsFunction fits) { m_fits = std::move(fits); }

    int limit() const { return m_limit; }
    // 0 restores the default limit; a shorter limit does not cut the present text.
    void setLimit(int limit) { m_limit = limit > 0 ? limit : kDefaultLimit; }

    bool modified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    bool canUndo() const { return m_canUndo; }

    // WM_SETTEXT: the whole text, caret at the start, no undo, not modified; the
    // limit cuts it.
    EditResult setText(std::string_view text);

    // EM_SETSEL: a start of -1 removes the selection, an end of -1 (or beyond)
    // means the end; the caret stands at `end`.
    void setSelection(int start, int end);
    void selectAll() { setSelection(0, -1); }
    // Moves the caret; with `extend` the anchor stays, so the selection grows or shrinks.
    void moveCaret(int position, bool extend);

    // EM_REPLACESEL and paste: inserts over the selection, cut to the limit.
    EditResult replaceSelection(std::string_view text, bool undoable = true);
    // A typed character (WM_CHAR) with the control's rules applied.
    EditResult typeChar(char ch);
    EditResult deleteBackward() { return deleteAdjacent(-1); }
    EditResult deleteForward() { return deleteAdjacent(+1); }
    // Removes the selection (WM_CLEAR, cut).
    EditResult clearSelection();
    // EM_UNDO: swaps the text with the one before the last change.
    bool undo();

    // The caret positions one character (a whole UTF-8 sequence) after and before.
    int nextChar(int position) const;
    int previousChar(int position) const;

    // Word boundaries for double-click and Ctrl+Left/Right: a word is a run of
    // letters and digits, or of other non-blank characters.
    int wordStart(int position) const;
    int wordEnd(int position) const;
    int previousWord(int position) const;
    int nextWord(int position) const;

private:
    int clamp(int position) const;
    // The first `count` bytes of `insert`, less a character or line break the cut split.
    std::string cutInsert(std::string_view insert, std::size_t count) const;
    void applyCase(std::string& text) const;
    void remember();
    // Backspace (-1) and Delete (+1): the selection, else the character on that side.
    EditResult deleteAdjacent(int direction);

    std::string m_text;
    int m_anchor = 0;
    int m_caret = 0;
    int m_limit = kDefaultLimit;
    bool m_modified = false;
    EditRules m_rules;
    FitsFunction m_fits;

    bool m_canUndo = false;
    std::string m_undoText;
    int m_undoAnchor = 0;
    int m_undoCaret = 0;
};

}  // namespace gdisuite::user
