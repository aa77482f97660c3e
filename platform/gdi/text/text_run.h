// A line of text laid out along the pen and rasterized: its advance width
// and its ink, in pixels from the pen's start at the top of the cell (the
// cell itself is 0, 0 .. width, height). Runs of text without explicit
// advances are kept per realized font, so that text drawn again is only
// written out.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "gdi/dc.h"
#include "gdi/text/ink_bitmap.h"
#include "gdi/text/realized_font.h"

namespace gdisuite::gdi {

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    std::int64_t offset = 0;  // pen position from the start
};

struct GlyphLine {
    std::vector<PlacedGlyph> glyphs;
    std::int64_t width = 0;
};

struct TextRun {
    std::int64_t width = 0;
    InkBitmap ink;
};

// Text in the A calls' code page along the pen: by the glyphs' own advances, or by
// `advances` (device pixels, one per byte) when it is not empty.
GlyphLine PlaceGlyphs(RealizedFont& font, std::string_view text, std::span<const std::int64_t> advances);

// The run of a line with the underline and strike-out bars the font asks
// for, rasterized within `window` (run pixels).
TextRun MakeTextRun(const GlyphLine& line, const FontMetrics& metrics, const LOGFONTA& log, const DeviceRect& window);

// The whole run of plain text, made once and kept; nullptr when the run is
// too big to keep (the caller then makes the part it needs).
const TextRun* CachedTextRun(RealizedFont& font, std::string_view text, const LOGFONTA& log);

}  // namespace gdisuite::gdi
