/*
 * Turns a font choice and a device size into a FreeType face set to one pixel size, with its
 * metrics and monochrome glyphs. Get looks in a process-wide cache and on a miss opens the file,
 * picks the em size in pixels and hands the face to the constructor, which sets that size and
 * scales the metrics. glyph then renders characters on demand from the same face, so it depends on
 * the size set there.
 */
#include "gdi/text/realized_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace gdisuite::gdi {
namespace {

// FreeType is started on the first call; a failed start is remembered as null, which Get tests
// before it opens a file.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

// Font units to pixels, with halves rounded up: 1000 units at 16 pixels per em of 2048 are 7.81,
// so 8.
int Scaled(long units, int ppem, int unitsPerEm) {
    return static_cast<int>(std::floor(double(units) * ppem / unitsPerEm + 0.5));
}

constexpr int kDefaultCell = 16;

}  // namespace

struct RealizedFont::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

RealizedFont::RealizedFont(std::unique_ptr<Face> face, int ppem, int averageWidth) : m_face(std::move(face)) {
    FT_Face f = m_face->face;
    // An em of 0 would make Scaled divide by zero, hence the fallback.
    int upem = f->units_per_EM ? f->units_per_EM : 2048;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    // The horizontal size that gives the asked average width, or the em.
    int xppem = ppem;
    // Asked width 10 with an average of 1024 units in an em of 2048 gives 10 * 2048 / 1024 = 20
    // pixels per em across.
    if (averageWidth > 0 && os2 && os2->xAvgCharWidth > 0)
        xppem = std::clamp(Scaled(averageWidth, upem, os2->xAvgCharWidth), 1, 4096);
    FT_Set_Pixel_Sizes(f, static_cast<FT_UInt>(xppem), static_cast<FT_UInt>(ppem));
    FontMetrics& m = m_metrics;
    m.ascent = Scaled(f->ascender, ppem, upem);
    // FreeType gives the descender as a negative number below the baseline, so it is negated to a
    // positive pixel count.
    m.descent = Scaled(-f->descender, ppem, upem);
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - ppem);
    m.maxCharWidth = Scaled(f->max_advance_width, xppem, upem);
    m.aveCharWidth = os2 ? Scaled(os2->xAvgCharWidth, xppem, upem) : m.maxCharWidth / 2;
    m.lineThickness = std::max(1, Scaled(f->underline_thickness, ppem, upem));
    m.underlinePosition = std::max(1, Scaled(-f->underline_position, ppem, upem));
}

// Defaulted here because unique_ptr needs the complete Face to delete it, and the header just
// declares that type.
RealizedFont::~RealizedFont() = default;

RealizedFont* RealizedFont::Get(const FontChoice& choice, int deviceHeight, int deviceWidth) {
    // Keyed by the choice rather than the file: text calls find their font without a string.
    static std::map<std::tuple<FontFamily, bool, bool, int, int>, std::unique_ptr<RealizedFont>> cache;
    // Clamped before the key is made, so negative widths share the entry of width 0.
    deviceWidth = std::clamp(deviceWidth, 0, 4096);
    auto key = std::make_tuple(choice.family, choice.bold, choice.italic, deviceHeight, deviceWidth);
    // Text calls in a row mostly ask for the font the last one had.
    static std::optional<decltype(key)> lastKey;
    static RealizedFont* last = nullptr;
    if (lastKey == key) return last;
    if (auto it = cache.find(key); it != cache.end()) {
        lastKey = key;
        return last = it->second.get();
    }
    std::optional<std::string> file = FontFile(choice);
    // A failure is not cached, so the next call for this font tries again.
    if (!file || !Library()) return nullptr;

    auto open = [&]() -> std::unique_ptr<Face> {
        auto face = std::make_unique<Face>();
        if (FT_New_Face(Library(), file->c_str(), 0, &face->face) != 0) return nullptr;
        return face;
    };
    std::unique_ptr<Face> face = open();
    if (!face) return nullptr;
    int ppem;
    if (deviceHeight < 0) {
        ppem = std::min(-deviceHeight, 4096);
    } else {
        // The largest size whose cell fits the asked height.
        int cell = std::min(deviceHeight == 0 ? kDefaultCell : deviceHeight, 4096);
        int upem = face->face->units_per_EM ? face->face->units_per_EM : 2048;
        // For ascender 1854, descender -434, em 2048 and cell 16: sizes 16 and 15 both give 14 + 3
        // = 17 rows, and 14 gives 13 + 3 = 16, which fits.
        ppem = cell;
        while (ppem > 1 && Scaled(face->face->ascender, ppem, upem) + Scaled(-face->face->descender, ppem, upem) > cell)
            --ppem;
    }
    auto font = std::make_unique<RealizedFont>(std::move(face), std::max(ppem, 1), deviceWidth);
    RealizedFont* result = font.get();
    cache.emplace(key, std::move(font));
    return result;
}

const Glyph& RealizedFont::glyph(char32_t code) {
    const bool latin = code < m_latin.size();
    if (latin && m_latin[code]) return *m_latin[code];
    if (auto it = m_glyphs.find(code); it != m_glyphs.end()) return it->second;
    // If loading or rendering fails, this empty glyph is still stored: no ink and advance 0.
    Glyph g;
    FT_Face f = m_face->face;
    FT_UInt index = FT_Get_Char_Index(f, code);
    if (FT_Load_Glyph(f, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0 &&
        (f->glyph->format == FT_GLYPH_FORMAT_BITMAP || FT_Render_Glyph(f->glyph, FT_RENDER_MODE_MONO) == 0)) {
        const FT_Bitmap& bitmap = f->glyph->bitmap;
        g.left = f->glyph->bitmap_left;
        g.top = f->glyph->bitmap_top;
        g.width = static_cast<int>(bitmap.width);
        g.rows = static_cast<int>(bitmap.rows);
        // Advances are in 1/64 pixel; adding 32 rounds to the nearest, so 600 (9.375 pixels)
        // becomes 9.
        g.advance = static_cast<int>((f->glyph->advance.x + 32) >> 6);
        g.bits.assign(static_cast<std::size_t>(g.words()) * g.rows, 0);
        for (int y = 0; y < g.rows; ++y) {
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            std::uint64_t* bits = g.bits.data() + static_cast<std::size_t>(y) * g.words();
            for (int x = 0; x < g.width; ++x) {
                // FreeType's mono rows put the leftmost pixel in the high bit, while Glyph rows
                // start at the low bit. Column 10 is read from bit 5 of byte 1 and stored in bit
                // 10 of word 0.
                bool on = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
                if (on) bits[x >> 6] |= std::uint64_t{1} << (x & 63);
            }
        }
    }
    const Glyph& stored = m_glyphs.emplace(code, std::move(g)).first->second;
    if (latin) m_latin[code] = &stored;
    return stored;
}

}  // namespace gdisuite::gdi
