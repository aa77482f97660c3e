// What a line of text must look like on the screen, rasterized here straight
// through fontconfig and FreeType (monochrome, hinted) rather than through the
// platform's text path, and the checks of a screenshot against it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bmp_image.h"

namespace programs_test {

// One line laid out along the pen: the cell is 0, 0 .. width, height from the
// pen's start at the top of the cell; ink may reach outside it (overhangs),
// so it is kept in its own box from (inkLeft, inkTop).
struct TextRaster {
    int width = 0;
    int height = 0;
    int inkLeft = 0;
    int inkTop = 0;
    int inkWidth = 0;
    int inkHeight = 0;
    std::vector<bool> ink;  // inkWidth x inkHeight, top row first

    // Whether the cell pixel (x, y) (cell coordinates) is ink.
    bool inkAt(int x, int y) const;
};

class ReferenceFont {
public:
    // The stock SYSTEM_FONT: the bold sans face at the largest size whose cell
    // (ascent + descent) fits 16 pixels.
    static const ReferenceFont& System();
    // The dialogs' 8-point "MS Sans Serif" at 96 dpi: the regular sans face
    // with an em of 11 pixels.
    static const ReferenceFont& Dialog();

    ~ReferenceFont();
    ReferenceFont(const ReferenceFont&) = delete;
    ReferenceFont& operator=(const ReferenceFont&) = delete;

    TextRaster Render(const std::string& text) const;

private:
    struct Face;
    explicit ReferenceFont(std::unique_ptr<Face> face);
    std::unique_ptr<Face> m_face;
};

// The text drawn opaquely with its cell's top-left corner at (left, top):
// inside the cell exactly `ink` where the glyphs are and `cell` elsewhere;
// ink that hangs outside the cell is `ink` too; and no `ink` pixel in the
// `trailing` columns right of the cell (a longer text would put some there).
// Parts outside the picture are not checked. Returns what is wrong, or "".
std::string CheckOpaqueText(const BmpImage& image, int left, int top, const std::string& text,
                            const ReferenceFont& font = ReferenceFont::System(), std::uint32_t ink = 0x000000,
                            std::uint32_t cell = 0xFFFFFF, int trailing = 12);

// Whether any pixel of the text's cell at (left, top) lies in the picture.
bool TextCellVisible(const BmpImage& image, int left, int top, const std::string& text,
                     const ReferenceFont& font = ReferenceFont::System());

// The places where the text's glyphs stand in the picture, drawn in `ink`
// with no background: every glyph pixel `ink`, every other pixel of the ink
// box not, and no `ink` in the `margin` columns on either side. Returns the
// top-left corners of the cells found.
struct TextPlace {
    int left = 0;
    int top = 0;
    bool operator==(const TextPlace&) const = default;
};
std::vector<TextPlace> FindText(const BmpImage& image, const std::string& text, const ReferenceFont& font,
                                std::uint32_t ink = 0x000000, int margin = 6);

}  // namespace programs_test
