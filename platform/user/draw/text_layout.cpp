/*
 * Turns a string into the lines to draw for a set of DT_ flags. LayoutText drives the work: it
 * strips prefixes, cuts at hard breaks, wraps if asked, and then may shorten lines that are still
 * too wide. Pieces carry their offset in the stripped text, so the one underline position can be
 * mapped onto the line that holds it. Wrapping and shortening both measure through LineWidth, so
 * tabs count the same in each.
 */
#include "user/draw/text_layout.h"

#include <algorithm>

namespace gdisuite::user {
namespace {

constexpr std::string_view kEllipsis = "...";

// A line of the stripped text with the offset where it started, so the
// underline can follow it.
struct Piece {
    std::string text;
    std::size_t start = 0;
};

std::vector<Piece> SplitHardLines(const std::string& text, bool singleLine) {
    std::vector<Piece> lines;
    if (singleLine) {
        std::string flat;
        for (char c : text) {
            if (c != '\r' && c != '\n') {
                flat += c;
            }
        }
        lines.push_back({flat, 0});
        return lines;
    }
    std::size_t start = 0;
    // The loop runs one step past the end to push the last line too: an empty text gives one empty
    // piece, and "a\n" gives "a" and "".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            lines.push_back({text.substr(start, i - start), start});
            // CR LF is one break: "a\r\nb" gives "a" at 0 and "b" at 3, with no empty line between
            // them.
            if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    return lines;
}

// Greedy wrapping at blanks. A word wider than the line is not cut: it
// stands alone on its line and the clip takes what does not fit.
void WrapLine(const Piece& line, int maxWidth, const TextMeasure& measure, bool expandTabs, std::vector<Piece>& out) {
    const std::string& s = line.text;
    std::size_t i = 0;
    // The loop below yields nothing for an empty string, so a blank line would vanish without
    // this.
    if (s.empty()) {
        out.push_back(line);
        return;
    }
    while (i < s.size()) {
        std::size_t fit = i;
        while (fit < s.size() &&
               LineWidth(std::string_view(s).substr(i, fit + 1 - i), measure, expandTabs) <= maxWidth) {
            ++fit;
        }
        if (fit == s.size()) {
            out.push_back({s.substr(i), line.start + i});
            return;
        }
        std::size_t end = fit;
        // s[fit] is the first character that overflows. Searching from fit itself lets a word end
        // exactly at the edge: at 10 pixels a character and a width of 60, "aa bbb cc" stops at
        // fit 6, a blank, and gives "aa bbb" and "cc".
        std::size_t blank = s.rfind(' ', fit);
        if (blank != std::string::npos && blank > i) {
            end = blank;
        } else {
            // Searching from i + 1 or later puts end past i, so the outer loop advances even when
            // not one character fits.
            std::size_t wordEnd = s.find(' ', std::max(fit, i + 1));
            end = wordEnd == std::string::npos ? s.size() : wordEnd;
        }
        std::size_t trimmed = end;
        while (trimmed > i && s[trimmed - 1] == ' ') {
            --trimmed;
        }
        out.push_back({s.substr(i, trimmed - i), line.start + i});
        i = end;
        while (i < s.size() && s[i] == ' ') {
            ++i;
        }
    }
}

// The longest head of `text` for which head + tail fits.
std::size_t FittingHead(std::string_view text, std::string_view tail, int maxWidth, const TextMeasure& measure,
                        bool expandTabs) {
    // Head and tail are measured together as one string, dropping a character at a time. A result
    // of 0 means no head fits; the tail is kept whole even if it is too wide by itself.
    std::size_t head = text.size();
    while (head > 0) {
        std::string candidate = std::string(text.substr(0, head)) + std::string(tail);
        if (LineWidth(candidate, measure, expandTabs) <= maxWidth) {
            break;
        }
        --head;
    }
    return head;
}

void EndEllipsis(TextLine& line, int maxWidth, const TextMeasure& measure, bool expandTabs) {
    std::size_t head = FittingHead(line.text, kEllipsis, maxWidth, measure, expandTabs);
    line.text = line.text.substr(0, head) + std::string(kEllipsis);
    if (line.underline >= static_cast<int>(head)) {
        line.underline = -1;
    }
}

void PathEllipsis(TextLine& line, int maxWidth, const TextMeasure& measure, bool expandTabs) {
    std::size_t slash = line.text.find_last_of("\\/");
    if (slash == std::string::npos || slash == 0) {
        EndEllipsis(line, maxWidth, measure, expandTabs);
        return;
    }
    // The last component survives with its slash. At 10 pixels a character and a width of 120,
    // "C:\folder\a.txt" has a 9-character tail, which leaves room for a head of 3: "C:\...\a.txt".
    std::string tail = std::string(kEllipsis) + line.text.substr(slash);
    std::size_t head = FittingHead(std::string_view(line.text).substr(0, slash), tail, maxWidth, measure, expandTabs);
    line.text = line.text.substr(0, head) + tail;
    line.underline = line.underline < static_cast<int>(head) ? line.underline : -1;
}

}  // namespace

PrefixedText StripPrefix(std::string_view text) {
    PrefixedText out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out.text += text[i];
            continue;
        }
        if (i + 1 >= text.size()) {
            break;
        }
        ++i;
        if (text[i] != '&') {
            // Taken before the character is appended, so the size is the index it is about to get:
            // "a&&b&c" becomes "a&bc" with underline 3.
            out.underline = static_cast<int>(out.text.size());
        }
        out.text += text[i];
    }
    return out;
}

int LineWidth(std::string_view line, const TextMeasure& measure, bool expandTabs) {
    if (!expandTabs || measure.tabStop <= 0) {
        return measure.width(line);
    }
    int x = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        x += measure.width(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) {
            return x;
        }
        // A tab moves on even from an exact stop: with stops every 40 pixels, x = 30 goes to 40
        // and x = 40 goes to 80.
        x = (x / measure.tabStop + 1) * measure.tabStop;
        start = tab + 1;
    }
}

std::vector<TextLine> LayoutText(std::string_view text, UINT format, int maxWidth, const TextMeasure& measure) {
    PrefixedText stripped;
    if (format & DT_NOPREFIX) {
        stripped.text = std::string(text);
    } else {
        stripped = StripPrefix(text);
    }
    bool singleLine = (format & DT_SINGLELINE) != 0;
    bool expandTabs = (format & DT_EXPANDTABS) != 0;
    std::vector<Piece> pieces = SplitHardLines(stripped.text, singleLine);
    if ((format & DT_WORDBREAK) && !singleLine) {
        std::vector<Piece> wrapped;
        for (const Piece& p : pieces) {
            WrapLine(p, std::max(maxWidth, 0), measure, expandTabs, wrapped);
        }
        pieces = std::move(wrapped);
    }
    std::vector<TextLine> lines;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        TextLine line{p.text, -1, 0};
        // Rebases the underline to this piece: position 3 of "ab cd" is 0 in a piece that starts
        // at 3. A position outside the piece leaves the line at -1.
        int u = stripped.underline - static_cast<int>(p.start);
        if (stripped.underline >= 0 && u >= 0 && u < static_cast<int>(p.text.size())) {
            line.underline = u;
        }
        if (LineWidth(line.text, measure, expandTabs) > maxWidth) {
            // An end ellipsis marks only the end of the text; a word ellipsis
            // marks every line whose words do not fit.
            bool last = i + 1 == pieces.size();
            line.shortened = true;
            if (format & DT_PATH_ELLIPSIS) {
                PathEllipsis(line, maxWidth, measure, expandTabs);
            } else if ((format & DT_WORD_ELLIPSIS) || ((format & DT_END_ELLIPSIS) && last)) {
                EndEllipsis(line, maxWidth, measure, expandTabs);
            } else {
                line.shortened = false;
            }
        }
        line.width = LineWidth(line.text, measure, expandTabs);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace gdisuite::user
