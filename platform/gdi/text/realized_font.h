// A font at one pixel size: FreeType face, metrics and the glyph cache.
// Glyphs are rendered monochrome and hinted (FT_LOAD_TARGET_MONO), which
// gives the crisp look of the platform's raster fonts.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gdi/text/font_catalog.h"

namespace gdisuite::gdi {

struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;  // ascent + descent: the text cell
    int internalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int underlinePosition = 0;  // below the baseline
    int lineThickness = 1;
};

// One glyph: a `width` x `rows` box of coverage bits placed with its
// top-left `left` pixels right of the pen and `top` pixels above the
// baseline. Each row is words() 64-bit words; bit i of word w is column
// 64 w + i.
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<std::uint64_t> bits;

    int words() const { return (width + 63) / 64; }
};

class RealizedFont {
public:
    ~RealizedFont();
    RealizedFont(const RealizedFont&) = delete;
    RealizedFont& operator=(const RealizedFont&) = delete;

    const FontMetrics& metrics() const { return m_metrics; }
    const Glyph& glyph(char32_t code);

    // The realized font for a face at a device height: > 0 asks for the cell
    // height, < 0 for the character height (em), 0 for the default cell of 16.
    // A device width > 0 stretches the glyphs to that average character
    // width. Fonts stay cached for the life of the process; nullptr when the
    // file is missing.
    static RealizedFont* Get(const FontChoice& choice, int deviceHeight, int deviceWidth = 0);

private:
    struct Face;

public:
    RealizedFont(std::unique_ptr<Face> face, int ppem, int averageWidth);  // only Get can make a Face

private:
    std::unique_ptr<Face> m_face;
    FontMetrics m_metrics;
    std::unordered_map<char32_t, Glyph> m_glyphs;  // nodes stay put, so the table below can point into it
    std::array<const Glyph*, 256> m_latin{};
};

}  // namespace gdisuite::gdi
