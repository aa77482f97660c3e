/*
 * Parses a text dump line by line into windows with controls and menus with items, then answers
 * lookups by caption, text or id. Load gives each line to a LineReader, whose first word decides
 * the kind of the line. Nesting comes from order alone: a control joins the latest window, an item
 * or separator the latest menu, and one that comes before its parent is an error.
 */
#include "window_dump.h"

#include <fstream>
#include <stdexcept>

namespace programs_test {

namespace {

// Splits a dump line into words; a quoted text (with its escapes) is one word.
class LineReader {
public:
    explicit LineReader(const std::string& line) : m_line(line) {}

    // Skips blanks before testing for the end, so trailing spaces do not produce an empty flag in
    // the loops that read until done.
    bool done() {
        while (m_pos < m_line.size() && m_line[m_pos] == ' ') ++m_pos;
        return m_pos >= m_line.size();
    }

    // Quotes may begin in the middle of a word and are dropped: text="Save As" yields text=Save As
    // as one word. At the end of the line the result is empty.
    std::string word() {
        done();
        std::string out;
        while (m_pos < m_line.size() && m_line[m_pos] != ' ') {
            if (m_line[m_pos] == '"') {
                out += quoted();
            } else {
                out += m_line[m_pos++];
            }
        }
        return out;
    }

private:
    // Expects m_pos on the opening quote and leaves it just past the closing one.
    std::string quoted() {
        std::string out;
        ++m_pos;
        while (m_pos < m_line.size() && m_line[m_pos] != '"') {
            char c = m_line[m_pos++];
            if (c == '\\' && m_pos < m_line.size()) {
                const char e = m_line[m_pos++];
                // \n and \t become a line break and a tab; another escaped character stands for
                // itself, so \" does not end the text.
                c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
            }
            out += c;
        }
        if (m_pos >= m_line.size()) throw std::runtime_error("unterminated text in dump line: " + m_line);
        ++m_pos;
        return out;
    }

    // Only a reference, so the line must outlive the reader and stay unchanged while it is in use.
    const std::string& m_line;
    std::size_t m_pos = 0;
};

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
// After("id=57616", "id=") gives "57616".
std::string After(const std::string& word, const std::string& key) {
    if (word.rfind(key, 0) != 0) throw std::runtime_error("expected " + key + " in dump, got " + word);
    return word.substr(key.size());
}

// The three keyed words must come in this order; whatever follows them is taken as a flag, without
// a check of its name.
DumpControl ReadControl(LineReader& reader) {
    DumpControl control;
    control.id = std::stoi(After(reader.word(), "id="));
    control.className = After(reader.word(), "class=");
    control.text = After(reader.word(), "text=");
    while (!reader.done()) control.flags.insert(reader.word());
    return control;
}

DumpItem ReadItem(LineReader& reader) {
    DumpItem item;
    item.id = std::stoi(After(reader.word(), "id="));
    item.text = After(reader.word(), "text=");
    while (!reader.done()) item.flags.insert(reader.word());
    return item;
}

}  // namespace

WindowDump WindowDump::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("no dump at " + path.string());
    WindowDump dump;
    std::string line;
    while (std::getline(in, line)) {
        LineReader reader(line);
        if (reader.done()) continue;
        const std::string kind = reader.word();
        if (kind == "window") {
            DumpWindow window;
            // The caption is a bare word without a key, unlike the class after it.
            window.caption = reader.word();
            window.className = After(reader.word(), "class=");
            while (!reader.done()) window.flags.insert(reader.word());
            dump.windows.push_back(std::move(window));
        } else if (kind == "control" && !dump.windows.empty()) {
            dump.windows.back().controls.push_back(ReadControl(reader));
        } else if (kind == "menu") {
            dump.menus.push_back({reader.word(), {}});
        } else if (kind == "item" && !dump.menus.empty()) {
            dump.menus.back().items.push_back(ReadItem(reader));
        } else if (kind == "separator" && !dump.menus.empty()) {
            // A separator keeps id 0 and an empty text; only its mark tells it from an item.
            DumpItem separator;
            separator.separator = true;
            dump.menus.back().items.push_back(std::move(separator));
        } else {
            throw std::runtime_error("unexpected dump line: " + line);
        }
    }
    return dump;
}

// Gives the first control whose text matches exactly, or null. The pointer leads into the vector,
// so it holds only while the dump lives and its lists are unchanged.
const DumpControl* DumpWindow::control(const std::string& text) const {
    for (const DumpControl& c : controls)
        if (c.text == text) return &c;
    return nullptr;
}

const DumpWindow* WindowDump::window(const std::string& caption) const {
    for (const DumpWindow& w : windows)
        if (w.caption == caption) return &w;
    return nullptr;
}

const DumpMenu* WindowDump::menu(const std::string& text) const {
    for (const DumpMenu& m : menus)
        if (m.text == text) return &m;
    return nullptr;
}

// Searches the menus in dump order and returns the first match. Separators are passed over, or a
// search for id 0 would find one.
const DumpItem* WindowDump::item(int id) const {
    for (const DumpMenu& m : menus)
        for (const DumpItem& i : m.items)
            if (!i.separator && i.id == id) return &i;
    return nullptr;
}

}  // namespace programs_test
