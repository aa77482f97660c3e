/*
 * Draws a line of text into a bitmap of its own and compares screenshots with it pixel by pixel. A
 * font file found through fontconfig is opened with FreeType at a pixel size chosen once, and
 * Render turns UTF-8 text into a TextRaster from it. CheckOpaqueText and FindText both work from
 * that raster: the first tests one known position, the second tries every position where the ink
 * box fits. Both use the raster's coordinates, whose origin is the cell's top-left corner, so ink
 * may have negative positions.
 */
#include "reference_text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace programs_test {

namespace {

// The file fontconfig gives for the sans family in the asked weight, from a
// configuration of this call's own that goes with it.
std::string SansFile(bool bold) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) throw std::runtime_error("fontconfig does not start");
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    // Both substitution steps must come before FcFontMatch: they apply the configuration's rules
    // and fill in the properties the pattern leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status;
    FcPattern* match = FcFontMatch(config, pattern, &status);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    std::string result;
    // The file name belongs to the matched pattern, so it is copied into result before that
    // pattern is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        result = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    FcConfigDestroy(config);
    FcFini();
    if (result.empty()) throw std::runtime_error("no DejaVu Sans face");
    return result;
}

// Converts font units to pixels, rounding to the nearest with halves going up: 1901 units at an em
// of 11 pixels and 2048 units per em are 10.21, so 10.
int Scaled(long units, int ppem, int unitsPerEm) {
    return static_cast<int>(std::floor(double(units) * ppem / unitsPerEm + 0.5));
}

}  // namespace

struct ReferenceFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int ascent = 0;
    int height = 0;

    // `cell` > 0 asks for the largest em whose cell fits it, `em` for that em.
    Face(bool bold, int cell, int em) {
        const std::string file = SansFile(bold);
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0)
            throw std::runtime_error("FreeType cannot open " + file);
        const int upem = face->units_per_EM;
        // FreeType's descender is negative below the baseline, hence the sign change. Ascent and
        // descent are rounded separately, so their sum can differ from the rounded total.
        auto cellOf = [&](int ppem) {
            return Scaled(face->ascender, ppem, upem) + Scaled(-face->descender, ppem, upem);
        };
        int ppem = em;
        // Steps down from an em as large as the cell. With ascender 1901, descender -483 and 2048
        // units per em, a cell of 16 tries 16 (15 + 4 = 19), 15 (14 + 4 = 18) and stops at 14 (13
        // + 3 = 16). The em never goes below 1.
        if (cell > 0)
            for (ppem = cell; ppem > 1 && cellOf(ppem) > cell;) --ppem;
        FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(ppem), static_cast<FT_UInt>(ppem));
        ascent = Scaled(face->ascender, ppem, upem);
        height = cellOf(ppem);
    }
    // The face belongs to the library, so it is released first.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
};

ReferenceFont::ReferenceFont(std::unique_ptr<Face> face) : m_face(std::move(face)) {}
// Defaulted here, where Face is complete, because unique_ptr needs the full type to delete it.
ReferenceFont::~ReferenceFont() = default;

const ReferenceFont& ReferenceFont::System() {
    static const ReferenceFont font(std::make_unique<Face>(true, 16, 0));
    return font;
}

const ReferenceFont& ReferenceFont::Dialog() {
    // A cell of 0 skips the search, so the em of 11 is used as given.
    static const ReferenceFont font(std::make_unique<Face>(false, 0, 11));
    return font;
}

// Moves the cell position into the ink box before the lookup; positions outside the box count as
// no ink.
bool TextRaster::inkAt(int x, int y) const {
    x -= inkLeft;
    y -= inkTop;
    if (x < 0 || y < 0 || x >= inkWidth || y >= inkHeight) return false;
    return ink[static_cast<std::size_t>(y) * inkWidth + x];
}

namespace {

// The characters of UTF-8 text, as the programs' texts are written; a byte
// that starts no valid sequence stands for itself.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length, and the mask below keeps its payload bits: 0x1F for two
        // bytes, 0x0F for three, 0x07 for four. For C3 A9 that gives 3, then 3 * 64 + 0x29 = 0xE9.
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        char32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
        // A sequence cut off by the end of the text is invalid, which also keeps the loop from
        // reading past the end.
        bool valid = i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(valid ? point : byte);
        // After an invalid sequence only one byte is skipped, so the bytes behind it are decoded
        // afresh.
        i += valid ? length : 1;
    }
    return points;
}

}  // namespace

// Works in two passes: the first collects the glyphs and widens the ink box, the second paints
// them, since the box's left and top edges are known only after the last glyph.
TextRaster ReferenceFont::Render(const std::string& text) const {
    struct Bits {
        int left, top, width, rows;
        std::vector<bool> on;
    };
    FT_Face face = m_face->face;
    std::vector<Bits> glyphs;
    TextRaster raster;
    raster.height = m_face->height;
    // The box starts from the cell's own edges and only grows, so it covers the whole cell and
    // left and top are never positive.
    int left = 0, top = 0, right = 0, bottom = raster.height;
    for (const char32_t c : CodePoints(text)) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            throw std::runtime_error("FreeType cannot render U+" + std::to_string(static_cast<unsigned>(c)) + " of '" +
                                     text + "'");
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        Bits g{raster.width + face->glyph->bitmap_left,
               m_face->ascent - face->glyph->bitmap_top,
               static_cast<int>(bitmap.width),
               static_cast<int>(bitmap.rows),
               {}};
        // The next FT_Load_Char overwrites the glyph slot, so the bits are copied out. A
        // monochrome row packs eight pixels to a byte, leftmost in the highest bit: x = 10 is bit
        // 5 of byte 1. Rows are pitch bytes apart, which can be more than the width needs.
        for (int y = 0; y < g.rows; ++y)
            for (int x = 0; x < g.width; ++x)
                g.on.push_back((bitmap.buffer[y * bitmap.pitch + (x >> 3)] >> (7 - (x & 7))) & 1);
        // A glyph without pixels, such as a space, must not widen the box; it still moves the pen.
        if (g.width > 0 && g.rows > 0) {
            left = std::min(left, g.left);
            top = std::min(top, g.top);
            right = std::max(right, g.left + g.width);
            bottom = std::max(bottom, g.top + g.rows);
        }
        glyphs.push_back(std::move(g));
        // The advance is in 1/64 pixel, and adding 32 rounds it to the nearest pixel: 480 is 7.5
        // and becomes 8.
        raster.width += static_cast<int>((face->glyph->advance.x + 32) >> 6);
    }
    right = std::max(right, raster.width);
    raster.inkLeft = left;
    raster.inkTop = top;
    raster.inkWidth = right - left;
    raster.inkHeight = bottom - top;
    raster.ink.assign(static_cast<std::size_t>(raster.inkWidth) * raster.inkHeight, false);
    for (const Bits& g : glyphs) {
        for (int y = 0; y < g.rows; ++y) {
            for (int x = 0; x < g.width; ++x) {
                if (g.on[static_cast<std::size_t>(y) * g.width + x]) {
                    const int column = g.left + x - left, row = g.top + y - top;
                    // Bits are only ever set, so where two glyphs overlap the ink of both remains.
                    raster.ink[static_cast<std::size_t>(row) * raster.inkWidth + column] = true;
                }
            }
        }
    }
    return raster;
}

std::string CheckOpaqueText(const BmpImage& image, int left, int top, const std::string& text,
                            const ReferenceFont& font, std::uint32_t ink, std::uint32_t cell, int trailing) {
    const TextRaster r = font.Render(text);
    const std::string where = "\"" + text + "\" at (" + std::to_string(left) + ", " + std::to_string(top) + ")";
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < image.width() && y < image.height(); };
    int wrong = 0, checked = 0;
    std::string first;
    // With want set the pixel must have the colour, without it the pixel must not. Only the first
    // mismatch is described; the rest are counted.
    auto expect = [&](int x, int y, bool want, std::uint32_t colour) {
        if (!inside(x, y)) return;
        ++checked;
        const std::uint32_t actual = image.at(x, y);
        if (want ? actual == colour : actual != colour) return;
        if (wrong++ == 0)
            first = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Describe(actual) +
                    (want ? ", expected " : ", must not be ") + Describe(colour);
    };
    // Covers the cell and any overhanging ink. Pixels outside the cell that carry no ink are left
    // unchecked, as the text does not paint them.
    for (int y = std::min(0, r.inkTop); y < std::max(r.height, r.inkTop + r.inkHeight); ++y) {
        for (int x = std::min(0, r.inkLeft); x < std::max(r.width, r.inkLeft + r.inkWidth); ++x) {
            const bool inCell = x >= 0 && y >= 0 && x < r.width && y < r.height;
            if (r.inkAt(x, y))
                expect(left + x, top + y, true, ink);
            else if (inCell)
                expect(left + x, top + y, true, cell);
        }
    }
    for (int y = 0; y < r.height; ++y)
        for (int x = r.width; x < r.width + trailing; ++x)
            if (!r.inkAt(x, y)) expect(left + x, top + y, false, ink);
    // Without this, a text entirely outside the picture would pass with nothing compared.
    if (checked == 0) return where + " lies outside the picture";
    if (wrong > 0) return where + ": " + std::to_string(wrong) + " wrong pixels, the first " + first;
    return {};
}

bool TextCellVisible(const BmpImage& image, int left, int top, const std::string& text, const ReferenceFont& font) {
    const TextRaster r = font.Render(text);
    // One shared pixel is enough. A cell 5 wide at left = -5 ends just before column 0 and is not
    // visible.
    return left < image.width() && top < image.height() && left + r.width > 0 && top + r.height > 0;
}

std::vector<TextPlace> FindText(const BmpImage& image, const std::string& text, const ReferenceFont& font,
                                std::uint32_t ink, int margin) {
    const TextRaster r = font.Render(text);
    // No ink of another character right beside the line.
    auto clearBeside = [&](int ox, int oy) {
        for (int y = std::max(0, oy); y < std::min(image.height(), oy + r.height); ++y) {
            for (int x = 1; x <= margin; ++x) {
                // Counts outwards from the cell or the ink, whichever reaches further. For ox =
                // 20, width 30 and no overhang, x = 1 looks at columns 19 and 50.
                const int before = ox + std::min(0, r.inkLeft) - x,
                          after = ox + std::max(r.width, r.inkLeft + r.inkWidth) - 1 + x;
                if (before >= 0 && image.at(before, y) == ink) return false;
                if (after < image.width() && image.at(after, y) == ink) return false;
            }
        }
        return true;
    };
    std::vector<TextPlace> places;
    // The ranges keep the whole ink box inside the picture, so the comparison needs no bounds
    // checks. With inkLeft = -1, ox starts at 1 and the box at column 0.
    for (int oy = -r.inkTop; oy + r.inkTop + r.inkHeight <= image.height(); ++oy) {
        for (int ox = -r.inkLeft; ox + r.inkLeft + r.inkWidth <= image.width(); ++ox) {
            bool match = true;
            for (int y = 0; match && y < r.inkHeight; ++y) {
                for (int x = 0; match && x < r.inkWidth; ++x) {
                    const bool inked = image.at(ox + r.inkLeft + x, oy + r.inkTop + y) == ink;
                    // Both directions count: missing ink and extra ink each rule the place out,
                    // and the first mismatch ends the comparison.
                    match = r.ink[static_cast<std::size_t>(y) * r.inkWidth + x] == inked;
                }
            }
            if (match && clearBeside(ox, oy)) places.push_back({ox, oy});
        }
    }
    return places;
}

}  // namespace programs_test
