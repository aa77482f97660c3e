/*
 * Lays text out along the pen and draws it, with its underline and strike-out bars, into an ink
 * bitmap. Both ways of making a run place the glyphs, find the bar rows, take the box around cell
 * and ink, and rasterize within it. CachedTextRun draws the whole box and keeps the result in a
 * process-wide table, while MakeTextRun cuts the box to a window and gives the run to its caller.
 */
#include "gdi/text/text_run.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "kernel/strings/ansi_code_page.h"

namespace gdisuite::gdi {
namespace {

// What is kept: runs of up to this many characters whose bitmap stays small;
// the table starts afresh when it is full.
constexpr std::size_t kMaxKeptText = 256;
// The limit is on the area of the run's box, 1048576 pixels: a box 16 rows high may be 65536 wide.
constexpr std::int64_t kMaxKeptPixels = std::int64_t{1} << 20;
constexpr std::size_t kMaxKeptRuns = 1024;

// The rows of the underline and strike-out bars, from the top of the cell.
struct Bars {
    // The first count entries are in use; a strike-out without an underline sits at index 0.
    std::array<std::int64_t, 2> tops{};
    std::size_t count = 0;
};

// With ascent 13, descent 3, thickness 1 and underline position 2, the underline starts at row 13
// + min(2, max(1, 2)) = 15 and the strike-out at 13 - 13 / 3 = 9.
Bars BarsOf(const FontMetrics& m, const LOGFONTA& log) {
    Bars bars;
    const std::int64_t baseline = m.ascent;
    if (log.lfUnderline)
        bars.tops[bars.count++] = baseline + std::min(m.underlinePosition, std::max(1, m.descent - m.lineThickness));
    if (log.lfStrikeOut) bars.tops[bars.count++] = baseline - m.ascent / 3;
    return bars;
}

// The cell and every pixel of ink the run can have.
DeviceRect RunBox(const GlyphLine& line, const FontMetrics& m, const Bars& bars) {
    // Starting from the cell keeps its full height even for empty text; a glyph with a negative
    // left can then push the box left of 0.
    DeviceRect box{0, 0, line.width, m.height};
    for (const PlacedGlyph& placed : line.glyphs) {
        const Glyph& g = *placed.glyph;
        const std::int64_t gx = placed.offset + g.left;
        box = Unite(box, {gx, m.ascent - g.top, gx + g.width, m.ascent - g.top + g.rows});
    }
    for (std::size_t i = 0; i < bars.count; ++i)
        box = Unite(box, {0, bars.tops[i], line.width, bars.tops[i] + m.lineThickness});
    return box;
}

TextRun Rasterize(const GlyphLine& line, const FontMetrics& m, const Bars& bars, const DeviceRect& area) {
    // The width stays that of the full line even when area covers a part of it, since alignment
    // and the moved pen position depend on it.
    TextRun run{line.width, InkBitmap(ToHalfRangeRect(area))};
    for (const PlacedGlyph& placed : line.glyphs) {
        const Glyph& g = *placed.glyph;
        run.ink.addGlyph(g, placed.offset + g.left, m.ascent - g.top);
    }
    for (std::size_t i = 0; i < bars.count; ++i)
        for (int t = 0; t < m.lineThickness; ++t) run.ink.addBar(bars.tops[i] + t, 0, line.width);
    return run;
}

// Kept runs by font, bars and text; looked up without building a key.
struct RunKey {
    const RealizedFont* font = nullptr;
    bool underline = false;
    bool strikeOut = false;
    // Borrowed from the caller, so this form serves for lookup and StoredKey holds its own copy.
    std::string_view text;
    bool operator==(const RunKey&) const = default;
};

struct StoredKey {
    const RealizedFont* font = nullptr;
    bool underline = false;
    bool strikeOut = false;
    std::string text;
    RunKey view() const { return {font, underline, strikeOut, text}; }
};

// Both key forms hash through the RunKey overload, so equal keys get equal hashes. The
// is_transparent marks here and in RunKeyEqual are what let find take a RunKey without building a
// string.
struct RunKeyHash {
    using is_transparent = void;
    std::size_t operator()(const RunKey& k) const {
        std::size_t h = std::hash<std::string_view>{}(k.text);
        h ^= std::hash<const void*>{}(k.font) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return h ^ (std::size_t(k.underline) << 1) ^ (std::size_t(k.strikeOut) << 2);
    }
    std::size_t operator()(const StoredKey& k) const { return (*this)(k.view()); }
};

struct RunKeyEqual {
    using is_transparent = void;
    static RunKey View(const RunKey& k) { return k; }
    static RunKey View(const StoredKey& k) { return k.view(); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return View(a) == View(b);
    }
};

using RunTable = std::unordered_map<StoredKey, std::unique_ptr<TextRun>, RunKeyHash, RunKeyEqual>;

RunTable& KeptRuns() {
    static RunTable table;
    return table;
}

}  // namespace

GlyphLine PlaceGlyphs(RealizedFont& font, std::string_view text, std::span<const std::int64_t> advances) {
    GlyphLine line;
    line.glyphs.reserve(text.size());
    // One glyph per character of the code page; explicit advances come one per byte.
    for (std::size_t i = 0; i < text.size();) {
        const kernel::AnsiChar c = kernel::DecodeAnsiChar(text, i);
        const Glyph& g = font.glyph(c.code);
        // The offset is the width so far, before this glyph's own advance is added.
        line.glyphs.push_back({&g, line.width});
        if (advances.empty()) {
            line.width += g.advance;
        } else {
            // A character of several bytes moves the pen by the sum of its bytes' advances: 9, 0,
            // 0 for three bytes moves it 9.
            for (std::size_t b = i; b < i + c.length && b < advances.size(); ++b) line.width += advances[b];
        }
        i += c.length;
    }
    return line;
}

TextRun MakeTextRun(const GlyphLine& line, const FontMetrics& metrics, const LOGFONTA& log, const DeviceRect& window) {
    const Bars bars = BarsOf(metrics, log);
    return Rasterize(line, metrics, bars, Intersect(RunBox(line, metrics, bars), window));
}

// The result belongs to the table and lasts until a later call clears it, so use it before asking
// for another run.
const TextRun* CachedTextRun(RealizedFont& font, std::string_view text, const LOGFONTA& log) {
    if (text.size() > kMaxKeptText) return nullptr;
    RunTable& table = KeptRuns();
    const RunKey key{&font, log.lfUnderline != 0, log.lfStrikeOut != 0, text};
    if (auto it = table.find(key); it != table.end()) return it->second.get();

    const GlyphLine line = PlaceGlyphs(font, text, {});
    const FontMetrics& m = font.metrics();
    const Bars bars = BarsOf(m, log);
    const DeviceRect box = RunBox(line, m, bars);
    // Tested before Rasterize, so an oversized run costs its layout but no bitmap.
    if ((box.right - box.left) * (box.bottom - box.top) > kMaxKeptPixels) return nullptr;
    if (table.size() >= kMaxKeptRuns) table.clear();
    auto run = std::make_unique<TextRun>(Rasterize(line, m, bars, box));
    return table.emplace(StoredKey{&font, key.underline, key.strikeOut, std::string(text)}, std::move(run))
        .first->second.get();
}

}  // namespace gdisuite::gdi
