// The transfer loop. Destination pixels map to source pixels by the nearest
// sample of their centre: column i of a destination of width w reads source
// column floor((2i + 1) * sw / 2w), mirrored when the extents' signs differ.
// BLACKONWHITE and WHITEONBLACK combine every source pixel a shrinking
// destination pixel covers with AND and OR. A stretch reads its columns
// through a table made once per clip box and converts each source row once
// for all the destination rows that read it.
#include "gdi/blit/transfer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "gdi/blit/rop3.h"
#include "gdi/row_vector.h"

namespace gdisuite::gdi {
namespace {

struct Axis {
    std::int64_t dstStart = 0;
    std::int64_t dstLength = 0;
    std::int64_t srcStart = 0;
    std::int64_t srcLength = 0;
    bool mirror = false;
    bool combine = false;    // cover whole source spans (AND/OR shrinking)
    std::int64_t limit = 0;  // source pixels exist in [0, limit)

    bool Identity() const { return !mirror && !combine && srcLength == dstLength; }

    // The source span [first, last) that destination coordinate `d` reads; empty when outside the picture.
    std::pair<std::int64_t, std::int64_t> Span(std::int64_t d) const {
        if (Identity()) {
            const std::int64_t s = d - dstStart + srcStart;
            return s >= 0 && s < limit ? std::pair{s, s + 1} : std::pair{s, s};
        }
        using Wide = __int128;
        const Wide i = d - dstStart;
        std::int64_t first, last;
        if (combine) {
            first = static_cast<std::int64_t>(i * srcLength / dstLength);
            last = std::max(first + 1, static_cast<std::int64_t>((i + 1) * srcLength / dstLength));
        } else {
            first = static_cast<std::int64_t>((2 * i + 1) * srcLength / (2 * static_cast<Wide>(dstLength)));
            last = first + 1;
        }
        if (mirror) {
            const std::int64_t f = srcLength - last;
            last = srcLength - first;
            first = f;
        }
        first = std::max<std::int64_t>(first + srcStart, 0);
        last = std::min<std::int64_t>(last + srcStart, limit);
        return {first, std::max(first, last)};
    }
};

// Normalises a signed extent to a positive one, returning whether it flipped.
bool Normalise(std::int64_t& start, std::int64_t& length) {
    if (length >= 0) return false;
    start += length;
    length = -length;
    return true;
}

std::uint32_t Combine(int mode, std::uint32_t a, std::uint32_t b) {
    return mode == BLACKONWHITE ? a & b : a | b;
}

// A snapshot of a source region, for copies within one surface.
class SnapshotSource final : public BlitSource {
public:
    SnapshotSource(const BlitSource& from, RECT area)
        : m_width(from.Width()),
          m_height(from.Height()),
          m_area(area),
          m_pixels(static_cast<std::size_t>(m_width) * (area.bottom - area.top)) {
        for (int y = area.top; y < area.bottom; ++y) {
            std::uint32_t* row = m_pixels.data() + static_cast<std::size_t>(y - area.top) * m_width;
            from.Row(y, 0, {row, static_cast<std::size_t>(m_width)});
        }
    }
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    bool Row(int y, int x0, std::span<std::uint32_t> out) const override {
        std::copy_n(DirectRow(y) + x0, out.size(), out.begin());
        return true;
    }
    const std::uint32_t* DirectRow(int y) const override {
        return m_pixels.data() + static_cast<std::size_t>(y - m_area.top) * m_width;
    }
    std::ptrdiff_t DirectStride() const override { return m_width; }

private:
    int m_width, m_height;
    RECT m_area;
    std::vector<std::uint32_t> m_pixels;
};

// out[i] = row[picks[i]]: a stretched row by its column table.
GDISUITE_ROW_CLONES void PickColumns(const std::uint32_t* row, const std::uint32_t* picks, std::uint32_t* out,
                                     std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[i] = row[picks[i]];
}

// A box reads its pattern rows once when they repeat within this many rows (a hatch: 8).
constexpr int kBoxPatternRows = 64;

class RowPass {
public:
    RowPass(const TransferTarget& target, const TransferSource& source, const Axis& xs, const Axis& ys,
            std::uint8_t rop)
        : m_target(target), m_picture(source.picture), m_xs(xs), m_ys(ys), m_rop(rop), m_mode(source.stretchMode) {}

    void Box(const RECT& box) {
        if (!m_picture) {
            PatternBox(box);
            return;
        }
        MapColumns(box.left, box.right);
        if (m_validEnd <= m_validBegin) return;
        if (DirectBox(box)) return;
        for (int y = box.top; y < box.bottom; ++y) SourceRow(y);
    }

private:
    void MapColumns(int left, int right) {
        m_left = left;
        m_right = right;
        m_gatheredFor.reset();  // a new box gathers its own columns
        m_columns.clear();
        m_picks.clear();
        m_columnTables = false;
        if (m_xs.Identity()) {  // one offset for every column
            const std::int64_t shift = m_xs.srcStart - m_xs.dstStart;
            m_validBegin = static_cast<int>(std::max<std::int64_t>(left, -shift));
            m_validEnd = static_cast<int>(std::min<std::int64_t>(right, m_xs.limit - shift));
            m_identityShift = shift;
            m_srcMin = m_validBegin + shift;
            m_srcMax = m_validEnd + shift;
            return;  // the column tables wait until a row needs gathering (RLE skips, combined rows)
        }
        m_validBegin = right;
        m_validEnd = left;
        m_columns.reserve(static_cast<std::size_t>(right - left));
        for (int x = left; x < right; ++x) {
            auto span = m_xs.Span(x);
            m_columns.push_back(span);
            if (span.second > span.first) {
                m_validBegin = std::min(m_validBegin, x);
                m_validEnd = x + 1;
            }
        }
        if (m_validEnd <= m_validBegin) return;
        // The mapping is monotonic, so the end columns bound the source span.
        const auto& a = m_columns[m_validBegin - left];
        const auto& b = m_columns[m_validEnd - 1 - left];
        m_srcMin = std::min(a.first, b.first);
        m_srcMax = std::max(a.second, b.second);
        PickTable();
    }

    // Whether P varies within a row for this code.
    bool PatternRows() const { return !m_target.solidPattern && RopUsesPattern(m_rop); }

    // One period of the pattern's rows for a box's row segments of `count`
    // pixels from (x, top) on, into the kernel's row; false when the period
    // is too long to lay out once.
    bool LayOutPattern(int x, int top, RopRow& row) {
        if (m_target.patternRowPeriod <= 0 || m_target.patternRowPeriod > kBoxPatternRows) return false;
        const std::size_t count = row.dst.size();
        row.patternRows = std::min(row.rows, static_cast<std::size_t>(m_target.patternRowPeriod));
        m_pattern.resize(count * row.patternRows);
        for (std::size_t r = 0; r < row.patternRows; ++r)
            m_target.pattern(x, top + static_cast<int>(r), {m_pattern.data() + r * count, count});
        row.pattern = m_pattern.data();
        return true;
    }

    // A box without a source: its rows in one kernel call.
    void PatternBox(const RECT& box) {
        const auto width = static_cast<std::size_t>(box.right - box.left);
        const int stride = m_target.surface->stride();
        RopRow row;
        row.patternColour = m_target.patternColour;
        const bool rowsAdjoin = box.left == 0 && box.right == (stride < 0 ? -stride : stride);
        if (rowsAdjoin && !PatternRows()) {
            // Whole rows of one colour lie end to end: one run covers the box,
            // from its bottom row on a bottom-up surface.
            row.dst = {m_target.surface->row(stride < 0 ? box.bottom - 1 : box.top),
                       width * static_cast<std::size_t>(box.bottom - box.top)};
            ApplyRop3Row(m_rop, row);
            return;
        }
        row.dst = {m_target.surface->row(box.top) + box.left, width};
        row.rows = static_cast<std::size_t>(box.bottom - box.top);
        row.dstStride = stride;
        if (PatternRows() && !LayOutPattern(box.left, box.top, row)) {
            for (int y = box.top; y < box.bottom; ++y) Draw(box.left, y, nullptr, width);
            return;
        }
        ApplyRop3Row(m_rop, row);
    }

    // A copy without stretching from a complete picture in memory, with one
    // pattern colour: the rows the source has, in one kernel call. False when
    // the box needs its rows one by one.
    bool DirectBox(const RECT& box) {
        if (!m_xs.Identity() || !m_ys.Identity() || !m_picture->Complete()) return false;
        const std::ptrdiff_t sourceStride = m_picture->DirectStride();
        if (sourceStride == 0) return false;
        const std::int64_t shift = m_ys.srcStart - m_ys.dstStart;
        const auto top = static_cast<int>(std::max<std::int64_t>(box.top, -shift));
        const auto bottom = static_cast<int>(std::min<std::int64_t>(box.bottom, m_ys.limit - shift));
        if (bottom <= top) return true;  // no source row: nothing is drawn
        const std::uint32_t* source = m_picture->DirectRow(static_cast<int>(top + shift));
        if (!source) return false;
        RopRow row;
        row.dst = {m_target.surface->row(top) + m_validBegin, static_cast<std::size_t>(m_validEnd - m_validBegin)};
        row.source = source + m_validBegin + m_identityShift;
        row.patternColour = m_target.patternColour;
        row.rows = static_cast<std::size_t>(bottom - top);
        row.dstStride = m_target.surface->stride();
        row.sourceStride = sourceStride;
        if (PatternRows() && !LayOutPattern(m_validBegin, top, row)) return false;
        ApplyRop3Row(m_rop, row);
        return true;
    }

    // An identity box's spans and picks, the first time one of its rows is gathered:
    // a plain copy, the usual case, never needs them.
    void IdentityColumnTables() {
        if (m_columnTables || !m_xs.Identity()) return;
        const std::int64_t shift = m_identityShift;
        m_columns.reserve(static_cast<std::size_t>(m_right - m_left));
        for (int x = m_left; x < m_right; ++x) m_columns.push_back({x + shift, x + shift + 1});
        PickTable();
    }

    void PickTable() {
        m_columnTables = true;
        if (m_xs.combine || m_validEnd <= m_validBegin) return;
        m_picks.resize(static_cast<std::size_t>(m_validEnd - m_validBegin));
        for (std::size_t i = 0; i < m_picks.size(); ++i)
            m_picks[i] = static_cast<std::uint32_t>(m_columns[m_validBegin - m_left + i].first - m_srcMin);
    }

    void SourceRow(int y) {
        const auto rows = m_ys.Span(y);
        const auto [first, last] = rows;
        if (last <= first) return;
        const int x0 = m_validBegin;
        const std::size_t count = static_cast<std::size_t>(m_validEnd - m_validBegin);
        const bool single = last - first == 1;

        if (single && m_xs.Identity() && !m_picture->Written(static_cast<int>(first))) {
            const int sy = static_cast<int>(first);
            const std::int64_t sx0 = x0 + m_identityShift;
            if (const std::uint32_t* direct = m_picture->DirectRow(sy)) {
                Draw(x0, y, direct + sx0, count);
                return;
            }
            if (m_rop == 0xCC) {  // decode straight into the destination
                m_picture->Row(sy, static_cast<int>(sx0), {m_target.surface->row(y) + x0, count});
                return;
            }
            m_row.resize(count);
            if (!m_picture->Row(sy, static_cast<int>(sx0), m_row)) return;
            Draw(x0, y, m_row.data(), count);
            return;
        }

        // Destination rows that read the same source rows (a stretch) convert them once.
        if (!m_gatheredFor || *m_gatheredFor != rows) {
            IdentityColumnTables();
            m_gatheredFor = rows;
            m_gatheredAny = Gather(first, last);
        }
        if (!m_gatheredAny) return;
        if (m_mask.empty()) {
            Draw(x0, y, m_gathered.data(), count);
            return;
        }
        for (std::size_t i = 0; i < count;) {  // runs of written pixels
            if (!m_mask[i]) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < count && m_mask[j]) ++j;
            Draw(x0 + static_cast<int>(i), y, m_gathered.data() + i, j - i);
            i = j;
        }
    }

    // The covered source columns of the source rows [first, last), one value
    // a destination column, into m_gathered; which of them exist into m_mask
    // (empty when all do). False when no row's data exists.
    bool Gather(std::int64_t first, std::int64_t last) {
        const std::size_t span = static_cast<std::size_t>(m_srcMax - m_srcMin);
        m_row.resize(span);
        bool any = false;
        for (std::int64_t sy = first; sy < last; ++sy) {
            m_scratch.resize(span);
            if (!m_picture->Row(static_cast<int>(sy), static_cast<int>(m_srcMin), m_scratch)) continue;
            if (!any)
                m_row.swap(m_scratch);
            else
                for (std::size_t i = 0; i < span; ++i) m_row[i] = Combine(m_mode, m_row[i], m_scratch[i]);
            any = true;
        }
        if (!any) return false;
        const std::size_t count = static_cast<std::size_t>(m_validEnd - m_validBegin);
        const auto* columns = m_columns.data() + (m_validBegin - m_left);
        m_gathered.resize(count);
        if (m_picks.empty()) {
            for (std::size_t i = 0; i < count; ++i) {
                const auto [a, b] = columns[i];
                std::uint32_t v = m_row[a - m_srcMin];
                for (std::int64_t c = a + 1; c < b; ++c) v = Combine(m_mode, v, m_row[c - m_srcMin]);
                m_gathered[i] = v;
            }
        } else {
            PickColumns(m_row.data(), m_picks.data(), m_gathered.data(), count);
        }
        m_mask.clear();
        if (const std::uint8_t* written = last - first == 1 ? m_picture->Written(static_cast<int>(first)) : nullptr) {
            m_mask.resize(count);
            for (std::size_t i = 0; i < count; ++i) m_mask[i] = written[columns[i].first];
        }
        return true;
    }

    // Combines the destination run of `count` pixels from (x, y) with its source (or none) and pattern.
    void Draw(int x, int y, const std::uint32_t* source, std::size_t count) {
        RopRow row;
        row.dst = {m_target.surface->row(y) + x, count};
        row.source = source;
        row.patternColour = m_target.patternColour;
        if (PatternRows()) {
            if (m_rop == 0xF0) {  // PATCOPY: the pattern row is the result
                m_target.pattern(x, y, row.dst);
                return;
            }
            m_pattern.resize(count);
            m_target.pattern(x, y, m_pattern);
            row.pattern = m_pattern.data();
        }
        ApplyRop3Row(m_rop, row);
    }

    const TransferTarget& m_target;
    const BlitSource* m_picture;
    const Axis& m_xs;
    const Axis& m_ys;
    std::uint8_t m_rop;
    int m_mode;
    std::vector<std::pair<std::int64_t, std::int64_t>> m_columns;
    // Without AND/OR combining every destination column reads one source
    // column: its offset from m_srcMin, for the valid columns.
    std::vector<std::uint32_t> m_picks;
    // The source rows whose columns m_gathered holds, and whether any existed.
    std::optional<std::pair<std::int64_t, std::int64_t>> m_gatheredFor;
    bool m_gatheredAny = false;
    bool m_columnTables = false;  // m_columns and m_picks hold the current box's columns
    int m_left = 0, m_right = 0, m_validBegin = 0, m_validEnd = 0;
    std::int64_t m_srcMin = 0, m_srcMax = 0;
    std::int64_t m_identityShift = 0;
    std::vector<std::uint32_t> m_row, m_scratch, m_gathered, m_pattern;
    std::vector<std::uint8_t> m_mask;
};

}  // namespace

namespace {

// Both axes of a transfer with positive extents; nothing when it draws nothing.
struct Axes {
    Axis xs, ys;
    BlitRect dst;
};

std::optional<Axes> MakeAxes(BlitRect dst, const BlitRect* source, int width, int height, int stretchMode) {
    Axes a;
    a.xs.mirror = Normalise(dst.x, dst.width);
    a.ys.mirror = Normalise(dst.y, dst.height);
    if (dst.width == 0 || dst.height == 0) return std::nullopt;
    a.xs.dstStart = dst.x, a.xs.dstLength = dst.width;
    a.ys.dstStart = dst.y, a.ys.dstLength = dst.height;
    a.dst = dst;
    if (!source) return a;
    BlitRect s = *source;
    a.xs.mirror ^= Normalise(s.x, s.width);
    a.ys.mirror ^= Normalise(s.y, s.height);
    if (s.width == 0 || s.height == 0) return std::nullopt;
    a.xs.srcStart = s.x, a.xs.srcLength = s.width, a.xs.limit = width;
    a.ys.srcStart = s.y, a.ys.srcLength = s.height, a.ys.limit = height;
    const bool andOr = stretchMode == BLACKONWHITE || stretchMode == WHITEONBLACK;
    a.xs.combine = andOr && s.width > dst.width;
    a.ys.combine = andOr && s.height > dst.height;
    return a;
}

// The destination rows inside both the rectangle and the clip.
std::pair<std::int64_t, std::int64_t> VisibleRows(const TransferTarget& target, const BlitRect& dst) {
    std::int64_t top = dst.y + dst.height, bottom = dst.y;
    for (const RECT& c : target.clip) {
        top = std::min<std::int64_t>(top, std::max<std::int64_t>(c.top, dst.y));
        bottom = std::max<std::int64_t>(bottom, std::min<std::int64_t>(c.bottom, dst.y + dst.height));
    }
    return {top, bottom};
}

}  // namespace

std::pair<std::int64_t, std::int64_t> SourceRowsRead(const TransferTarget& target, BlitRect dst, BlitRect source,
                                                     int width, int height, int stretchMode) {
    const auto axes = MakeAxes(dst, &source, width, height, stretchMode);
    if (!axes) return {0, 0};
    const auto [top, bottom] = VisibleRows(target, axes->dst);
    if (bottom <= top) return {0, 0};
    // The mapping is monotonic: the end rows bound what is read.
    const auto a = axes->ys.Span(top), b = axes->ys.Span(bottom - 1);
    const std::int64_t first = std::min(a.first, b.first), last = std::max(a.second, b.second);
    return last > first ? std::pair{first, last} : std::pair<std::int64_t, std::int64_t>{0, 0};
}

void Transfer(const TransferTarget& target, BlitRect dst, const TransferSource& source, std::uint8_t rop) {
    if (!target.surface) return;
    const bool readsSource = RopUsesSource(rop) && source.picture;
    const auto axes =
        readsSource ? MakeAxes(dst, &source.rect, source.picture->Width(), source.picture->Height(), source.stretchMode)
                    : MakeAxes(dst, nullptr, 0, 0, source.stretchMode);
    if (!axes) return;
    const Axis& xs = axes->xs;
    const Axis& ys = axes->ys;
    dst = axes->dst;

    TransferSource from = source;
    std::optional<SnapshotSource> snapshot;
    if (readsSource) {
        if (source.picture->Memory() == target.surface) {
            // A copy within one surface reads a snapshot of what it covers, so
            // no pixel is read after it was overwritten, whatever the direction.
            // Whole rows, so that the snapshot's rows are addressed like the surface's.
            const std::int64_t top = ys.srcStart, bottom = ys.srcStart + ys.srcLength;
            RECT area{0, static_cast<LONG>(std::clamp<std::int64_t>(top, 0, ys.limit)), static_cast<LONG>(xs.limit),
                      static_cast<LONG>(std::clamp<std::int64_t>(bottom, 0, ys.limit))};
            if (area.right <= area.left || area.bottom <= area.top) return;
            snapshot.emplace(*source.picture, area);
            from.picture = &*snapshot;
        }
    } else {
        from.picture = nullptr;
    }

    RowPass pass(target, from, xs, ys, rop);
    for (const RECT& c : target.clip) {
        RECT box{static_cast<LONG>(std::max<std::int64_t>(c.left, dst.x)),
                 static_cast<LONG>(std::max<std::int64_t>(c.top, dst.y)),
                 static_cast<LONG>(std::min<std::int64_t>(c.right, dst.x + dst.width)),
                 static_cast<LONG>(std::min<std::int64_t>(c.bottom, dst.y + dst.height))};
        if (box.right <= box.left || box.bottom <= box.top) continue;
        pass.Box(box);
    }
}

}  // namespace gdisuite::gdi
