// DIB sections of every format, either way up, drawn by each primitive: the
// section's memory holds, right after every call and without GdiFlush, the
// pixels a top-down 32-bit section gets from the same call, put into the
// format by these rules:
// - an indexed format takes the colour-table entry nearest to the colour
//   (least squared RGB distance; the first of equally near entries);
// - a channel of fewer than 8 bits keeps the colour's high bits, and reads
//   back with them repeated into its low bits (5 bits v: v << 3 | v >> 2);
// - a pixel the call leaves as it was keeps its bits.
// Each step starts the reference from the colours the section holds, so a
// step checks one call; between steps the test writes bits directly, as a
// program may, and the next call must draw on them.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace gdisuite::gdi {
namespace {

using test::Selected;

constexpr int kWidth = 37;  // odd: rows end inside a byte at 1 and 4 bits
constexpr int kHeight = 23;

struct Format {
    const char* name;
    int bitCount;
    DWORD compression;
    std::array<DWORD, 3> masks;  // red, green, blue (16 and 32 bits)
    std::vector<std::uint32_t> table;
};

std::vector<std::uint32_t> Table(int entries, std::uint32_t (*colour)(int)) {
    std::vector<std::uint32_t> t;
    t.reserve(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) t.push_back(colour(i));
    return t;
}

const std::vector<Format>& Formats() {
    static const std::vector<Format> formats = {
        {"Indexed1", 1, BI_RGB, {}, {0x102030, 0xE0D0C0}},
        {"Indexed4",
         4,
         BI_RGB,
         {},
         Table(16, [](int i) -> std::uint32_t { return (i * 0x11u) << 16 | (255 - i * 0x11u) << 8 | (i % 4) * 85; })},
        {"Indexed8",
         8,
         BI_RGB,
         {},
         Table(
             256,
             [](int i) -> std::uint32_t { return (i >> 5) * 36u << 16 | ((i >> 2) & 7) * 36u << 8 | (i & 3) * 85u; })},
        {"Rgb555", 16, BI_RGB, {0x7C00, 0x03E0, 0x001F}, {}},
        {"Bitfields565", 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, {}},
        {"Rgb24", 24, BI_RGB, {}, {}},
        {"Rgb32", 32, BI_RGB, {0xFF0000, 0x00FF00, 0x0000FF}, {}},
        {"Bitfields32Bgr", 32, BI_BITFIELDS, {0x0000FF, 0x00FF00, 0xFF0000}, {}},
    };
    return formats;
}

int Shift(DWORD mask) {
    return std::countr_zero(mask);
}
int Width(DWORD mask) {
    return std::popcount(mask);
}

// A stored pixel value (an index or the packed channels) and its colour 0x00RRGGBB.
std::uint32_t Encode(const Format& f, std::uint32_t colour) {
    if (f.bitCount <= 8) {
        std::size_t best = 0;
        long bestDistance = -1;
        for (std::size_t i = 0; i < f.table.size(); ++i) {
            long distance = 0;
            for (int s = 0; s <= 16; s += 8) {
                const long d = long((f.table[i] >> s) & 0xFF) - long((colour >> s) & 0xFF);
                distance += d * d;
            }
            if (bestDistance < 0 || distance < bestDistance) best = i, bestDistance = distance;
        }
        return static_cast<std::uint32_t>(best);
    }
    if (f.bitCount == 24) return colour;
    std::uint32_t raw = 0;
    for (int c = 0; c < 3; ++c) {
        const std::uint32_t v = (colour >> (16 - 8 * c)) & 0xFF;
        raw |= (v >> (8 - Width(f.masks[c]))) << Shift(f.masks[c]);
    }
    return raw;
}

std::uint32_t Decode(const Format& f, std::uint32_t raw) {
    if (f.bitCount <= 8) return f.table[raw];
    if (f.bitCount == 24) return raw;
    std::uint32_t colour = 0;
    for (int c = 0; c < 3; ++c) {
        const int bits = Width(f.masks[c]);
        const std::uint32_t v = (raw & f.masks[c]) >> Shift(f.masks[c]);
        std::uint32_t wide = v << (8 - bits);
        for (int filled = bits; filled < 8; filled += bits) wide |= v << (8 - bits) >> filled;
        colour |= (wide & 0xFF) << (16 - 8 * c);
    }
    return colour;
}

// A DIB section in a memory DC, with its bits read and written as the format lays them out.
class Section {
public:
    Section(const Format& f, bool topDown) : m_format(f), m_topDown(topDown) {
        std::vector<std::uint8_t> info(sizeof(BITMAPINFOHEADER) + 3 * sizeof(DWORD) + 256 * sizeof(RGBQUAD));
        BITMAPINFOHEADER h{};
        h.biSize = sizeof h;
        h.biWidth = kWidth;
        h.biHeight = topDown ? -kHeight : kHeight;
        h.biPlanes = 1;
        h.biBitCount = static_cast<WORD>(f.bitCount);
        h.biCompression = f.compression;
        h.biClrUsed = static_cast<DWORD>(f.table.size());
        std::memcpy(info.data(), &h, sizeof h);
        std::size_t at = sizeof h;
        if (f.compression == BI_BITFIELDS) {
            std::memcpy(info.data() + at, f.masks.data(), sizeof f.masks);
            at += sizeof f.masks;
        }
        for (std::uint32_t c : f.table) {
            const RGBQUAD q{static_cast<BYTE>(c), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c >> 16), 0};
            std::memcpy(info.data() + at, &q, sizeof q);
            at += sizeof q;
        }
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, &bits,
                                    nullptr, 0);
        m_bits = static_cast<std::uint8_t*>(bits);
        m_stride = (static_cast<std::size_t>(kWidth) * f.bitCount + 31) / 32 * 4;
        m_dc = CreateCompatibleDC(nullptr);
        m_previous = SelectObject(m_dc, m_bitmap);
    }
    ~Section() {
        SelectObject(m_dc, m_previous);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    bool valid() const { return m_bitmap && m_bits && m_dc; }
    HDC dc() const { return m_dc; }

    std::uint32_t raw(int column, int y) const {
        const auto x = static_cast<std::size_t>(column);
        const std::uint8_t* row = rowAt(y);
        switch (m_format.bitCount) {
            case 1:
            case 4: {
                const std::size_t perByte = 8 / static_cast<std::size_t>(m_format.bitCount);
                const auto shift = static_cast<int>(8 - m_format.bitCount * (1 + x % perByte));
                return (row[x / perByte] >> shift) & ((1u << m_format.bitCount) - 1);
            }
            case 8:
                return row[x];
            case 16:
                return std::uint32_t{row[2 * x]} | std::uint32_t{row[2 * x + 1]} << 8;
            case 24:
                return std::uint32_t{row[3 * x + 2]} << 16 | std::uint32_t{row[3 * x + 1]} << 8 | row[3 * x];
            default: {
                std::uint32_t v;
                std::memcpy(&v, row + 4 * x, sizeof v);
                return v;
            }
        }
    }
    void setRaw(int column, int y, std::uint32_t v) {
        const auto x = static_cast<std::size_t>(column);
        std::uint8_t* row = rowAt(y);
        switch (m_format.bitCount) {
            case 1:
            case 4: {
                const std::size_t perByte = 8 / static_cast<std::size_t>(m_format.bitCount);
                const auto shift = static_cast<int>(8 - m_format.bitCount * (1 + x % perByte));
                const unsigned mask = ((1u << m_format.bitCount) - 1) << shift;
                row[x / perByte] = static_cast<std::uint8_t>((row[x / perByte] & ~mask) | (v << shift));
                return;
            }
            case 8:
                row[x] = static_cast<std::uint8_t>(v);
                return;
            case 16:
                row[2 * x] = static_cast<std::uint8_t>(v);
                row[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
                return;
            case 24:
                row[3 * x] = static_cast<std::uint8_t>(v);
                row[3 * x + 1] = static_cast<std::uint8_t>(v >> 8);
                row[3 * x + 2] = static_cast<std::uint8_t>(v >> 16);
                return;
            default:
                std::memcpy(row + 4 * x, &v, sizeof v);
        }
    }
    std::uint32_t colour(int x, int y) const { return Decode(m_format, raw(x, y)); }
    void setColour(int x, int y, std::uint32_t c) { setRaw(x, y, Encode(m_format, c)); }

private:
    std::uint8_t* rowAt(int y) const {
        return m_bits + m_stride * static_cast<std::size_t>(m_topDown ? y : kHeight - 1 - y);
    }

    const Format& m_format;
    bool m_topDown;
    HBITMAP m_bitmap = nullptr;
    std::uint8_t* m_bits = nullptr;
    std::size_t m_stride = 0;
    HDC m_dc = nullptr;
    HGDIOBJ m_previous = nullptr;
};

// Runs f(x, y) for every pixel of a section, row after row.
template <class F>
void EachPixel(F&& f) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) f(x, y);
    }
}

const Format& Reference() {
    static const Format f{"Rgb32", 32, BI_RGB, {0xFF0000, 0x00FF00, 0x0000FF}, {}};
    return f;
}

// Colours with some of everything in them, so that a mix mode or an inversion shows.
std::uint32_t PatternColour(int x, int y, int salt) {
    const std::uint32_t h = static_cast<std::uint32_t>(x * 73 + y * 151 + salt * 29) * 0x9E3779B1u;
    return h >> 8;
}

// A 24-bit bottom-up picture of 5 x 4 for StretchDIBits.
struct SmallPicture {
    BITMAPINFO info{};
    std::vector<std::uint8_t> bits;
    SmallPicture() {
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = 5;
        info.bmiHeader.biHeight = 4;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        bits.assign(std::size_t{16} * 4, 0);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 5; ++x) {
                const std::uint32_t c = PatternColour(x, y, 7);
                std::uint8_t* p = bits.data() + std::size_t{16} * y + std::size_t{3} * x;
                p[0] = static_cast<std::uint8_t>(c);
                p[1] = static_cast<std::uint8_t>(c >> 8);
                p[2] = static_cast<std::uint8_t>(c >> 16);
            }
        }
    }
};

// A 32-bit bitmap of 20 x 12 with a pattern, in its own memory DC: a source for blits.
class SourceBitmap {
public:
    SourceBitmap() : m_section(Reference(), true) {
        EachPixel([this](int x, int y) { m_section.setColour(x, y, PatternColour(x, y, 3)); });
    }
    HDC dc() const { return m_section.dc(); }

private:
    Section m_section;
};

struct Primitive {
    const char* name;
    std::function<void(HDC)> draw;
};

// A clip region of `outer` less `hole` while it lives.
class ClipWithHole {
public:
    ClipWithHole(HDC dc, RECT outer, RECT hole) : m_dc(dc) {
        HRGN region = CreateRectRgnIndirect(&outer);
        HRGN inner = CreateRectRgnIndirect(&hole);
        CombineRgn(region, region, inner, RGN_DIFF);
        SelectClipRgn(dc, region);
        DeleteObject(region);
        DeleteObject(inner);
    }
    ~ClipWithHole() { SelectClipRgn(m_dc, nullptr); }
    ClipWithHole(const ClipWithHole&) = delete;
    ClipWithHole& operator=(const ClipWithHole&) = delete;

private:
    HDC m_dc;
};

// Lines through `points` with a pen, in mix mode `rop2`; dash gaps stay transparent.
Primitive PenLine(const char* name, int style, int width, COLORREF colour, int rop2, const std::vector<POINT>& points) {
    return {name, [=](HDC dc) {
                Selected pen(dc, CreatePen(style, width, colour));
                SetROP2(dc, rop2);
                SetBkMode(dc, TRANSPARENT);
                MoveToEx(dc, points[0].x, points[0].y, nullptr);
                for (std::size_t i = 1; i < points.size(); ++i) LineTo(dc, points[i].x, points[i].y);
            }};
}

const std::vector<Primitive>& Primitives() {
    static const std::vector<Primitive> primitives = {
        {"PatBltCopy",
         [](HDC dc) {
             Selected brush(dc, CreateSolidBrush(RGB(200, 40, 90)));
             PatBlt(dc, 3, 2, 20, 9, PATCOPY);
         }},
        {"PatBltInvert", [](HDC dc) { PatBlt(dc, 5, 4, 25, 12, DSTINVERT); }},
        {"PatBltXorThroughClipWithHole",
         [](HDC dc) {
             const ClipWithHole clip(dc, {2, 2, 33, 20}, {9, 6, 20, 13});
             Selected brush(dc, CreateSolidBrush(RGB(0x55, 0xAA, 0x0F)));
             PatBlt(dc, 0, 0, kWidth, kHeight, PATINVERT);
         }},
        {"HatchOpaque",
         [](HDC dc) {
             SetBkColor(dc, RGB(10, 200, 30));
             HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(250, 250, 0));
             HRGN area = CreateEllipticRgn(1, 3, 31, 21);
             FillRgn(dc, area, brush);
             DeleteObject(area);
             DeleteObject(brush);
         }},
        {"HatchTransparent",
         [](HDC dc) {
             SetBkMode(dc, TRANSPARENT);
             Selected brush(dc, CreateHatchBrush(HS_CROSS, RGB(0, 0, 250)));
             Rectangle(dc, 4, 1, 36, 22);
         }},
        {"Ellipse",
         [](HDC dc) {
             Selected pen(dc, CreatePen(PS_SOLID, 1, RGB(20, 220, 120)));
             Selected brush(dc, CreateSolidBrush(RGB(140, 10, 240)));
             Ellipse(dc, 2, 1, 30, 20);
         }},
        PenLine("Polyline", PS_SOLID, 1, RGB(255, 128, 0), R2_COPYPEN, {{1, 1}, {35, 20}, {10, 22}, {0, 5}}),
        PenLine("LineXor", PS_SOLID, 1, RGB(0x3C, 0xC3, 0x99), R2_XORPEN, {{0, 22}, {36, 0}}),
        PenLine("DashedLine", PS_DASH, 1, RGB(0, 0, 0), R2_COPYPEN, {{0, 11}, {37, 12}}),
        {"DottedOpaqueLineThroughClipWithHole",
         [](HDC dc) {
             const ClipWithHole clip(dc, {1, 1, 35, 22}, {12, 4, 20, 15});
             Selected pen(dc, CreatePen(PS_DOT, 1, RGB(0xF0, 0x30, 0x0C)));
             SetBkColor(dc, RGB(0x12, 0x9C, 0x48));
             SetROP2(dc, R2_NOTXORPEN);
             MoveToEx(dc, 0, 3, nullptr);
             LineTo(dc, 37, 19);
             SetROP2(dc, R2_COPYPEN);
             LineTo(dc, 2, 21);
         }},
        PenLine("WideLine", PS_SOLID, 7, RGB(30, 60, 250), R2_COPYPEN, {{4, 4}, {30, 18}}),
        PenLine("WideLineMerge", PS_SOLID, 5, RGB(0x80, 0x08, 0xF0), R2_MERGEPEN, {{33, 2}, {6, 20}}),
        {"TextOpaque",
         [](HDC dc) {
             SetTextColor(dc, RGB(250, 250, 250));
             SetBkColor(dc, RGB(0, 40, 120));
             TextOutA(dc, 2, 3, "Ag#", 3);
         }},
        {"TextTransparent",
         [](HDC dc) {
             SetTextColor(dc, RGB(255, 0, 0));
             SetBkMode(dc, TRANSPARENT);
             TextOutA(dc, 1, 4, "Wq", 2);
         }},
        {"BitBltCopy",
         [](HDC dc) {
             SourceBitmap source;
             BitBlt(dc, 4, 3, 20, 12, source.dc(), 1, 2, SRCCOPY);
         }},
        {"BitBltSourceInvert",
         [](HDC dc) {
             SourceBitmap source;
             BitBlt(dc, 9, 5, 30, 20, source.dc(), 0, 0, SRCINVERT);
         }},
        {"BitBltPastTheSourceEdge",
         [](HDC dc) {
             SourceBitmap source;  // columns past 36 and rows past 22 have no pixels: those stay
             BitBlt(dc, 10, 5, 30, 20, source.dc(), 20, 10, SRCCOPY);
         }},
        {"BitBltWithinTheSection", [](HDC dc) { BitBlt(dc, 6, 5, 20, 12, dc, 2, 1, SRCCOPY); }},
        {"StretchBltMirrored",
         [](HDC dc) {
             SourceBitmap source;
             StretchBlt(dc, 30, 2, -25, 18, source.dc(), 3, 3, 10, 6, SRCCOPY);
         }},
        {"StretchDIBits",
         [](HDC dc) {
             const SmallPicture picture;
             StretchDIBits(dc, 3, 2, 23, 17, 0, 0, 5, 4, picture.bits.data(), &picture.info, DIB_RGB_COLORS, SRCCOPY);
         }},
        {"StretchDIBitsAnd",
         [](HDC dc) {
             const SmallPicture picture;
             StretchDIBits(dc, 0, 0, kWidth, kHeight, 1, 1, 3, 2, picture.bits.data(), &picture.info, DIB_RGB_COLORS,
                           SRCAND);
         }},
        {"SetPixel",
         [](HDC dc) {
             for (int i = 0; i < 9; ++i) SetPixel(dc, 4 * i, 2 * i + 1, RGB(25 * i, 255 - 20 * i, 128));
         }},
    };
    return primitives;
}

using Case = std::tuple<std::size_t, bool, std::size_t>;  // format, top-down, primitive

class DibSectionDrawing : public testing::TestWithParam<Case> {
protected:
    const Format& format() const { return Formats()[std::get<0>(GetParam())]; }
    bool topDown() const { return std::get<1>(GetParam()); }
    const Primitive& primitive() const { return Primitives()[std::get<2>(GetParam())]; }

    // One call on both sections, the reference starting from what the section shows.
    void Step(Section& section, Section& reference, const char* step) {
        SCOPED_TRACE(step);
        std::vector<std::uint32_t> before;
        EachPixel([&](int x, int y) {
            before.push_back(section.raw(x, y));
            reference.setColour(x, y, section.colour(x, y));
        });
        primitive().draw(section.dc());
        primitive().draw(reference.dc());
        int wrong = 0;
        std::size_t i = 0;
        EachPixel([&](int x, int y) {
            const std::uint32_t drawn = reference.colour(x, y);
            const std::uint32_t old = before[i++];
            const std::uint32_t expected = drawn == Decode(format(), old) ? old : Encode(format(), drawn);
            const std::uint32_t actual = section.raw(x, y);
            if (actual != expected && ++wrong <= 3)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): bits " << std::hex << actual << ", expected "
                              << expected << " for colour " << drawn;
        });
        EXPECT_EQ(wrong, 0);
    }
};

TEST_P(DibSectionDrawing, BitsHoldWhatTheTopDown32BitSectionGets) {
    Section section(format(), topDown());
    Section reference(Reference(), true);
    ASSERT_TRUE(section.valid());
    ASSERT_TRUE(reference.valid());
    EachPixel([&](int x, int y) { section.setColour(x, y, PatternColour(x, y, 0)); });
    Step(section, reference, "first call");
    // The program writes a band of the bits directly; the next call draws on them.
    EachPixel([&](int x, int y) {
        if (y >= 5 && y < 15) section.setColour(x, y, PatternColour(x, y, 1));
    });
    Step(section, reference, "after writing the bits directly");
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const auto [f, topDown, p] = info.param;
    return std::string(Formats()[f].name) + (topDown ? "TopDown" : "BottomUp") + "_" + Primitives()[p].name;
}

INSTANTIATE_TEST_SUITE_P(FormatsAndPrimitives, DibSectionDrawing,
                         testing::Combine(testing::Range<std::size_t>(0, Formats().size()), testing::Bool(),
                                          testing::Range<std::size_t>(0, Primitives().size())),
                         CaseName);

// Read as a source, by BitBlt and GetPixel, a section of any format gives the colours its bits hold.
class DibSectionReading : public testing::TestWithParam<std::tuple<std::size_t, bool>> {};

TEST_P(DibSectionReading, GivesTheColoursOfItsBits) {
    const Format& f = Formats()[std::get<0>(GetParam())];
    Section section(f, std::get<1>(GetParam()));
    Section target(Reference(), true);
    ASSERT_TRUE(section.valid());
    EachPixel([&](int x, int y) { section.setColour(x, y, PatternColour(x, y, 5)); });
    ASSERT_TRUE(BitBlt(target.dc(), 0, 0, kWidth, kHeight, section.dc(), 0, 0, SRCCOPY));
    EachPixel([&](int x, int y) {
        const std::uint32_t c = section.colour(x, y);
        EXPECT_EQ(target.colour(x, y), c) << x << "," << y;
        EXPECT_EQ(GetPixel(section.dc(), x, y), RGB(c >> 16, (c >> 8) & 0xFF, c & 0xFF)) << x << "," << y;
    });
}

std::string ReadingName(const testing::TestParamInfo<std::tuple<std::size_t, bool>>& info) {
    return std::string(Formats()[std::get<0>(info.param)].name) + (std::get<1>(info.param) ? "TopDown" : "BottomUp");
}

INSTANTIATE_TEST_SUITE_P(Formats, DibSectionReading,
                         testing::Combine(testing::Range<std::size_t>(0, Formats().size()), testing::Bool()),
                         ReadingName);

// Pixels a call leaves alone keep their bits, also where decoding and
// encoding them again would change them: an entry that repeats an earlier
// entry's colour, a bit outside the channel masks.
TEST(DibSectionBits, PixelsLeftAloneKeepTheirBits) {
    struct Case {
        Format format;
        std::uint32_t raw;  // every pixel before the call
    };
    const Case cases[] = {
        {{"RepeatedEntry", 8, BI_RGB, {}, {0x123456, 0x123456, 0xFFFFFF, 0x0000FF}}, 1},
        {{"TopBitOf555", 16, BI_RGB, {0x7C00, 0x03E0, 0x001F}, {}}, 0x8000 | 0x1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format.name);
        Section section(c.format, false);
        ASSERT_TRUE(section.valid());
        EachPixel([&](int x, int y) { section.setRaw(x, y, c.raw); });
        // A transparent hatch takes its area in and leaves the gaps between its lines.
        SetBkMode(section.dc(), TRANSPARENT);
        HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 0, 255));
        HRGN area = CreateRectRgn(0, 0, kWidth, kHeight);
        FillRgn(section.dc(), area, hatch);
        DeleteObject(area);
        DeleteObject(hatch);
        // Horizontal lines at row 3 and vertical lines at column 4 of every 8 x 8 cell.
        const std::uint32_t blue = Encode(c.format, 0x0000FF);
        EachPixel([&](int x, int y) {
            EXPECT_EQ(section.raw(x, y), y % 8 == 3 || x % 8 == 4 ? blue : c.raw) << x << "," << y;
        });
    }
}

}  // namespace
}  // namespace gdisuite::gdi
