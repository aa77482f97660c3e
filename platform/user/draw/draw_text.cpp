// DrawTextA on top of the layout rules: measures with the DC's font, places
// the lines in the rectangle, draws them with TextOutA and underlines the
// prefix character.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "user/draw/brush_fill.h"
#include "user/draw/text_layout.h"

using namespace gdisuite::user;

namespace {

// The callback keeps the DC handle and measures with whatever font is selected when it runs, so
// the font must stay the same from layout to drawing.
TextMeasure MeasureOf(HDC hdc, const TEXTMETRICA& tm) {
    TextMeasure measure;
    measure.width = [hdc](std::string_view run) {
        if (run.empty()) {
            return 0;
        }
        SIZE size{};
        GetTextExtentPoint32A(hdc, run.data(), static_cast<int>(run.size()), &size);
        return static_cast<int>(size.cx);
    };
    // Stops are eight average characters apart; the minimum of 1 keeps the distance from being
    // zero.
    measure.tabStop = 8 * std::max<int>(tm.tmAveCharWidth, 1);
    return measure;
}

// Tab-separated runs go to their stops; without DT_EXPANDTABS the line is one run.
void DrawLine(HDC hdc, int x, int y, const TextLine& line, const TextMeasure& measure, bool expandTabs) {
    if (!expandTabs) {
        TextOutA(hdc, x, y, line.text.data(), static_cast<int>(line.text.size()));
        return;
    }
    std::string_view s = line.text;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = s.find('\t', start);
        std::string_view run = s.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        // Each run is placed by measuring everything before it from the start of the line, tabs
        // included, so rounding does not add up from run to run. In "a\tb", the "b" goes at the
        // width of "a\t". A trailing tab leaves an empty run and the loop ends.
        int offset = LineWidth(s.substr(0, start), measure, true);
        if (!run.empty()) {
            TextOutA(hdc, x + offset, y, run.data(), static_cast<int>(run.size()));
        }
        if (tab == std::string_view::npos) {
            return;
        }
        start = tab + 1;
    }
}

// Needs `line.underline` to be 0 or more. The character's span is the difference of two prefix
// widths: for index 2, the width of three characters less that of two. The bar is at least one
// pixel wide.
void Underline(HDC hdc, int x, int y, const TextLine& line, const TextMeasure& measure, bool expandTabs,
               const TEXTMETRICA& tm) {
    auto u = static_cast<std::size_t>(line.underline);
    int from = LineWidth(std::string_view(line.text).substr(0, u), measure, expandTabs);
    int to = LineWidth(std::string_view(line.text).substr(0, u + 1), measure, expandTabs);
    HBRUSH brush = CreateSolidBrush(GetTextColor(hdc));
    PatBltWithBrush(hdc, x + from, y + tm.tmAscent + 1, std::max(to - from, 1), 1, brush, PATCOPY);
    DeleteObject(brush);
}

// DT_MODIFYSTRING: the caller's buffer gets the shortened single line. It has
// room for the text and four more characters, the terminating zero included.
void WriteBackShortened(LPCSTR text, std::size_t length, const std::vector<TextLine>& lines, UINT format) {
    if (!(format & DT_MODIFYSTRING) || !(format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) || lines.size() != 1 ||
        !lines[0].shortened) {
        return;
    }
    const std::string& shown = lines[0].text;
    // For a text of 10 characters at most 13 are copied and the zero goes to index 13, the last of
    // the 14 bytes available.
    std::size_t size = std::min(shown.size(), length + 3);
    char* buffer = const_cast<char*>(text);
    std::memcpy(buffer, shown.data(), size);
    buffer[size] = '\0';
}

}  // namespace

int WINAPI DrawTextA(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format) {
    if (!text || !rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    TEXTMETRICA tm{};
    if (!GetTextMetricsA(hdc, &tm)) {
        return 0;
    }
    std::string_view source(text, count < 0 ? std::strlen(text) : static_cast<std::size_t>(count));
    TextMeasure measure = MeasureOf(hdc, tm);
    bool expandTabs = (format & DT_EXPANDTABS) != 0;
    int width = rect->right - rect->left;
    std::vector<TextLine> lines = LayoutText(source, format, width, measure);
    // Must follow LayoutText, because it overwrites the buffer that `source` points into. Drawing
    // then uses the text held in `lines`.
    WriteBackShortened(text, source.size(), lines, format);
    int lineHeight = tm.tmHeight;
    int height = lineHeight * static_cast<int>(lines.size());

    // Only measures: right and bottom are moved to fit the text, left and top stay, and nothing is
    // drawn.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines) {
            widest = std::max(widest, line.width);
        }
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }

    int y = rect->top;
    // Vertical placement applies to single-line text only. One line of 16 in a height of 30 starts
    // 7 down, and the function then returns 7 + 16 = 23.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) {
            y = rect->top + (rect->bottom - rect->top - height) / 2;
        } else if (format & DT_BOTTOM) {
            y = rect->bottom - height;
        }
    }
    int saved = 0;
    if (!(format & DT_NOCLIP)) {
        // IntersectClipRect can only narrow the clip region, so the saved state is what brings the
        // caller's region back.
        saved = SaveDC(hdc);
        IntersectClipRect(hdc, rect->left, rect->top, rect->right, rect->bottom);
    }
    // The positions below are top-left corners. Another alignment would shift the text, and
    // TA_UPDATECP would make TextOutA ignore them.
    UINT oldAlign = SetTextAlign(hdc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    int lineY = y;
    for (const TextLine& line : lines) {
        int x = rect->left;
        if (format & DT_CENTER) {
            x = rect->left + (width - line.width) / 2;
        } else if (format & DT_RIGHT) {
            x = rect->right - line.width;
        }
        DrawLine(hdc, x, lineY, line, measure, expandTabs);
        if (line.underline >= 0 && !(format & DT_HIDEPREFIX)) {
            Underline(hdc, x, lineY, line, measure, expandTabs, tm);
        }
        lineY += lineHeight;
    }
    SetTextAlign(hdc, oldAlign);
    if (saved) {
        RestoreDC(hdc, saved);
    }
    return (y - rect->top) + height;
}
