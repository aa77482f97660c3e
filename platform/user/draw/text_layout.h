// How DrawText lays out a text: the "&" prefix, hard line breaks, word
// wrapping, expanded tabs and ellipses, measured through a callback so the
// rules do not depend on a font.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gdisuite::user {

struct TextMeasure {
    std::function<int(std::string_view)> width;  // pixels of a run without tabs
    int tabStop = 0;                             // pixels between tab stops (DT_EXPANDTABS)
};

// A text with its "&" marks taken out: "&&" stands for "&", "&x" underlines
// x (the last such mark wins), a lone trailing "&" is dropped.
struct PrefixedText {
    std::string text;
    int underline = -1;  // index into text, or -1
};
PrefixedText StripPrefix(std::string_view text);

struct TextLine {
    std::string text;
    int underline = -1;  // index into text, or -1
    int width = 0;
    bool shortened = false;  // an ellipsis took the place of part of the text
};

// Width of a line, tabs moving to the next stop when expandTabs is set.
int LineWidth(std::string_view line, const TextMeasure& measure, bool expandTabs);

// The lines that DrawText shows for `format` in a rectangle maxWidth wide.
std::vector<TextLine> LayoutText(std::string_view text, UINT format, int maxWidth, const TextMeasure& measure);

}  // namespace gdisuite::user
