// Bitmap objects: creation at each depth, DIB sections whose bits the engine
// and the caller share, GetDIBits/SetDIBits, GetBitmapBits, GetObjectA and
// LoadBitmapA from a resource.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstring>
#include <vector>

#include "dib_images_test.h"
#include "gdi/surface_dc.h"
#include "kernel/resource_module.h"

namespace gdisuite::gdi {
namespace {

using namespace testing;

// Selects a bitmap into a memory DC for one scope. dc must stay declared before previous, whose
// initialiser uses it. The bitmap is not owned: the destructor puts the previous one back before
// deleting the DC, so the caller can delete its bitmap once the scope has closed.
struct MemoryDC {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous;
    explicit MemoryDC(HBITMAP bitmap) : previous(SelectObject(dc, bitmap)) {}
    ~MemoryDC() {
        SelectObject(dc, previous);
        DeleteDC(dc);
    }
};

// Fields not set here stay zero, which makes biCompression BI_RGB and leaves biSizeImage for the
// engine to fill. A negative height asks for top-down rows.
BITMAPINFOHEADER Header(int width, int height, int bitCount) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bitCount);
    return h;
}

TEST(BitmapApi, MonochromeBitmapFromWordAlignedRows) {
    // CreateBitmap takes rows padded to 16 bits, unlike the 32 bits of a DIB: 9 pixels need 2
    // bytes, so the two rows are 4 bytes.
    const BYTE rows[] = {0xC1, 0x80,   // row 0: 11000001 1, padded to 16 bits
                         0x3E, 0x00};  // row 1: 00111110 0
    HBITMAP bitmap = CreateBitmap(9, 2, 1, 1, rows);
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 9);
    EXPECT_EQ(bm.bmHeight, 2);
    EXPECT_EQ(bm.bmWidthBytes, 2);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmPlanes, 1);
    // A plain bitmap does not expose its pixel memory; for a DIB section the same field holds the
    // shared pointer.
    EXPECT_EQ(bm.bmBits, nullptr);
    {
        MemoryDC memory(bitmap);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 9; ++x) {
                // The leftmost pixel is the high bit of its byte. Pixel (8, 0) is bit 7 of
                // rows[1], 0x80, hence 1 and white; pixel (0, 1) is bit 7 of rows[2], 0x3E, hence
                // 0 and black.
                const bool one = (rows[y * 2 + x / 8] >> (7 - x % 8)) & 1;
                EXPECT_EQ(GetPixel(memory.dc, x, y), one ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x << "," << y;
            }
        }
    }
    BYTE back[4] = {};
    EXPECT_EQ(GetBitmapBits(bitmap, sizeof back, back), 4);
    EXPECT_EQ(back[0], 0xC1);
    EXPECT_EQ(back[1], 0x80);
    EXPECT_EQ(back[2], 0x3E);
    EXPECT_EQ(back[3], 0x00);
    DeleteObject(bitmap);
}

TEST(BitmapApi, ColourBitmapsKeepTheirBitsAndDepth) {
    const std::uint32_t pixels[] = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010203};
    HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, pixels);
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmWidthBytes, 12);
    std::uint32_t back[6] = {};
    EXPECT_EQ(GetBitmapBits(bitmap, sizeof back, back), 24);
    EXPECT_EQ(std::memcmp(back, pixels, sizeof back), 0);
    // With no buffer the call reports the bytes needed: 2 rows of 12.
    EXPECT_EQ(GetBitmapBits(bitmap, 0, nullptr), 24);
    DeleteObject(bitmap);
}

TEST(BitmapApi, OtherDepthsReadAndGiveBackTheirBits) {
    struct Case {
        int bitCount;
        std::vector<BYTE> row;  // one row of 4 pixels, padded to 16 bits
        COLORREF first;         // the colour of pixel 0
    };
    // Each row of 4 pixels fills whole 16-bit words by itself (2, 4, 8 and 12 bytes), so no
    // padding enters the comparison. At 16 bits, the bytes 00 F8 are the little-endian word
    // 0xF800, full red in 5-6-5; at 24 bits the bytes run blue, green, red, so 00 00 FF is red
    // too.
    const Case cases[] = {
        {4, {0x9A, 0xBC}, RGB(255, 0, 0)},  // indexes 9 10 11 12
        {8, {1, 2, 8, 9}, RGB(128, 0, 0)},  // static colours, found nowhere else in the table
        {16, {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF}, RGB(255, 0, 0)},  // 5-6-5
        {24, {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x10, 0x20, 0x30}, RGB(255, 0, 0)},
    };
    for (const Case& c : cases) {
        // The bits go in once and are checked two ways: read back unchanged as bytes, then decoded
        // to a colour through a DC.
        HBITMAP bitmap = CreateBitmap(4, 1, 1, c.bitCount, c.row.data());
        ASSERT_NE(bitmap, nullptr) << c.bitCount;
        BITMAP bm{};
        GetObjectA(bitmap, sizeof bm, &bm);
        EXPECT_EQ(bm.bmBitsPixel, c.bitCount);
        EXPECT_EQ(bm.bmWidthBytes, static_cast<LONG>(c.row.size()));
        std::vector<BYTE> back(c.row.size());
        EXPECT_EQ(GetBitmapBits(bitmap, static_cast<LONG>(back.size()), back.data()), static_cast<LONG>(back.size()));
        EXPECT_EQ(back, c.row) << c.bitCount;
        {
            MemoryDC memory(bitmap);
            EXPECT_EQ(GetPixel(memory.dc, 0, 0), c.first) << c.bitCount;
        }
        DeleteObject(bitmap);
    }
}

TEST(BitmapApi, CompatibleBitmapsFollowTheirDC) {
    Surface surface(4, 4);
    // A DC over a surface acts as the screen here and gives its compatible bitmaps 32 bits a
    // pixel.
    HDC screen = CreateSurfaceDC(surface, {0, 0}, nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAP bm{};
    HBITMAP colour = CreateCompatibleBitmap(screen, 5, 6);
    GetObjectA(colour, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmWidth, 5);
    // A fresh memory DC holds the 1 x 1 monochrome bitmap, so its compatible bitmaps are monochrome.
    HBITMAP mono = CreateCompatibleBitmap(memory, 5, 6);
    GetObjectA(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // A zero width is not an error: the result is a 1 x 1 monochrome bitmap, whatever the DC's
    // depth. A negative width, below, gives null.
    HBITMAP empty = CreateCompatibleBitmap(screen, 0, 6);
    GetObjectA(empty, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(CreateCompatibleBitmap(screen, -1, 4), nullptr);
    // 0x10000 x 0x10000 is 2^32 pixels, which wraps to 0 in 32-bit arithmetic, so the size has to
    // be checked in something wider.
    EXPECT_EQ(CreateBitmap(0x10000, 0x10000, 1, 32, nullptr), nullptr);  // refused before any allocation
    DeleteObject(colour);
    DeleteObject(mono);
    DeleteDC(memory);
    DeleteDC(screen);
}

TEST(BitmapApi, TopDown32BitDibSectionSharesItsBitsWithTheEngine) {
    BITMAPINFO info{};
    // The negative height stores the top row first, so pixel (x, y) is pixels[y * 4 + x].
    info.bmiHeader = Header(4, -3, 32);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    ASSERT_NE(bits, nullptr);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    MemoryDC memory(section);
    // Stored pixels are 0x00RRGGBB while a COLORREF holds red in its low byte, so the expected
    // value is built with RGB from AB, CD and EF.
    pixels[1 * 4 + 2] = 0x00ABCDEF;  // (2, 1)
    EXPECT_EQ(GetPixel(memory.dc, 2, 1), RGB(0xAB, 0xCD, 0xEF));
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HGDIOBJ old = SelectObject(memory.dc, brush);
    PatBlt(memory.dc, 0, 2, 4, 1, PATCOPY);
    // The brush is taken out of the DC before it is deleted, as GDI objects should not be deleted
    // while selected.
    SelectObject(memory.dc, old);
    DeleteObject(brush);
    // The fill covered row 2, so indexes 8 to 11 are read through the caller's own pointer. The
    // mask leaves the unused top byte out of the comparison.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixels[2 * 4 + x] & 0xFFFFFF, 0x010203u) << x;
    DIBSECTION ds{};
    // A buffer of DIBSECTION size gets both descriptions. The BITMAP part reports the height as 3,
    // while the header part keeps the -3 that marks the rows as top-down.
    ASSERT_EQ(GetObjectA(section, sizeof ds, &ds), static_cast<int>(sizeof ds));
    EXPECT_EQ(ds.dsBm.bmBits, bits);
    EXPECT_EQ(ds.dsBm.bmWidthBytes, 16);
    EXPECT_EQ(ds.dsBm.bmHeight, 3);
    EXPECT_EQ(ds.dsBmih.biHeight, -3);
    EXPECT_EQ(ds.dsBmih.biBitCount, 32);
    // memory lives to the end of the test, so the section has to be deselected by hand before it
    // is deleted; the destructor then selects the same previous bitmap again.
    SelectObject(memory.dc, memory.previous);
    DeleteObject(section);
}

TEST(BitmapApi, BottomUp24BitDibSectionTakesWritesInAndGivesDrawingBack) {
    BITMAPINFO info{};
    // A positive height means bottom-up rows: the bottom row sits at offset 0 and the top row one
    // stride later.
    info.bmiHeader = Header(3, 2, 24);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bits, nullptr);
    auto* bytes = static_cast<std::uint8_t*>(bits);
    // 3 pixels take 9 bytes, rounded up to a multiple of 4.
    const std::size_t stride = Stride(3, 24);  // 12
    // The top row is stored second; pixel (1, 0) is B, G, R at offset stride + 3.
    bytes[stride + 3] = 0x30;
    bytes[stride + 4] = 0x20;
    bytes[stride + 5] = 0x10;
    Surface surface(3, 2, 0);
    HDC screen = CreateSurfaceDC(surface, {0, 0}, nullptr);
    {
        MemoryDC memory(section);
        // Copying to a second surface shows that bytes written straight into the section reach the
        // engine: 30 20 10 in memory arrives as 0x102030.
        ASSERT_TRUE(BitBlt(screen, 0, 0, 3, 2, memory.dc, 0, 0, SRCCOPY));
        EXPECT_EQ(surface.pixel(1, 0) & 0xFFFFFF, 0x102030u);
        EXPECT_EQ(surface.pixel(0, 1) & 0xFFFFFF, 0u);
        // Drawing into the section shows in its bits: DSTINVERT the bottom row.
        ASSERT_TRUE(PatBlt(memory.dc, 0, 1, 3, 1, DSTINVERT));
    }
    // The inverted bottom row is stored first, and its 9 pixel bytes went from 00 to FF. Bytes 9
    // to 11 are padding and are not checked.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(bytes[i], 0xFF) << i;
    // The top row lay outside the inverted rectangle, so its pixel keeps the value written at the
    // start.
    EXPECT_EQ(bytes[stride + 3], 0x30);
    DIBSECTION ds{};
    GetObjectA(section, sizeof ds, &ds);
    EXPECT_EQ(ds.dsBm.bmWidthBytes, 12);
    EXPECT_EQ(ds.dsBm.bmBitsPixel, 24);
    DeleteDC(screen);
    DeleteObject(section);
}

TEST(BitmapApi, EightBitDibSectionDrawsThroughItsColourTable) {
    const std::vector<std::uint32_t> table = {0x000000, 0x102030, 0x405060, 0x708090, 0xA0B0C0};
    Bytes info = InfoBytes(5, -2, 8, BI_RGB, table, {}, 0, static_cast<DWORD>(table.size()));
    void* bits = nullptr;
    HBITMAP section =
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bits, nullptr);
    auto* indexes = static_cast<std::uint8_t*>(bits);
    const std::size_t stride = Stride(5, 8);  // 8
    // Row 0 uses each table entry once, so pixel x should show colour table[x].
    for (int x = 0; x < 5; ++x) indexes[x] = static_cast<std::uint8_t>(x);
    {
        MemoryDC memory(section);
        for (int x = 0; x < 5; ++x) {
            const std::uint32_t c = table[x];
            EXPECT_EQ(GetPixel(memory.dc, x, 0), RGB(c >> 16, (c >> 8) & 0xFF, c & 0xFF)) << x;
        }
        // A colour near entry 3 drawn into the second row is stored as index 3.
        HBRUSH brush = CreateSolidBrush(RGB(0x71, 0x80, 0x8F));
        HGDIOBJ old = SelectObject(memory.dc, brush);
        PatBlt(memory.dc, 0, 1, 5, 1, PATCOPY);
        SelectObject(memory.dc, old);
        DeleteObject(brush);
    }
    for (int x = 0; x < 5; ++x) {
        // Drawing into the second row must leave the indexes of the first as they were.
        EXPECT_EQ(indexes[x], x) << x;
        EXPECT_EQ(indexes[stride + x], 3) << x;
    }
    DeleteObject(section);
}

TEST(BitmapApi, SetDIBitsAndGetDIBitsRoundTrip) {
    std::vector<std::vector<std::uint32_t>> values = {{0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F},
                                                      {0x111213, 0x141516, 0x171819, 0x1A1B1C, 0x1D1E1F},
                                                      {0x212223, 0x242526, 0x272829, 0x2A2B2C, 0x2D2E2F}};
    // values[0] is the top row of the picture, but the positive height in the header below means
    // the bits have to hold the bottom row first.
    const Bytes bits = PackRows(values, 24, false);
    BITMAPINFO info{};
    info.bmiHeader = Header(5, 3, 24);
    Surface surface(1, 1);
    HDC screen = CreateSurfaceDC(surface, {0, 0}, nullptr);
    // This bitmap has 32 bits a pixel, so the 24-bit values are converted on the way in and again
    // on the way out.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 5, 3);
    EXPECT_EQ(SetDIBits(screen, bitmap, 0, 3, bits.data(), &info, DIB_RGB_COLORS), 3);
    {
        MemoryDC memory(bitmap);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const std::uint32_t v = values[y][x];
                EXPECT_EQ(GetPixel(memory.dc, x, y), RGB(v >> 16, (v >> 8) & 0xFF, v & 0xFF)) << x << "," << y;
            }
        }
    }
    // The filler exposes bytes the call fails to write, row padding included: 5 pixels take 15
    // bytes and each row is padded to 16.
    Bytes back(bits.size(), 0xEE);
    BITMAPINFO query{};
    query.bmiHeader = Header(5, 3, 24);
    EXPECT_EQ(GetDIBits(screen, bitmap, 0, 3, back.data(), &query, DIB_RGB_COLORS), 3);
    EXPECT_EQ(back, bits);
    // The size went in as zero, so the call must have filled it in.
    EXPECT_EQ(query.bmiHeader.biSizeImage, bits.size());

    BITMAPINFO describe{};
    // With biBitCount left at zero and no buffer, the call copies no pixels and describes the
    // bitmap in the header instead.
    describe.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    EXPECT_NE(GetDIBits(screen, bitmap, 0, 3, nullptr, &describe, DIB_RGB_COLORS), 0);
    EXPECT_EQ(describe.bmiHeader.biWidth, 5);
    EXPECT_EQ(describe.bmiHeader.biHeight, 3);
    EXPECT_EQ(describe.bmiHeader.biBitCount, 32);
    DeleteObject(bitmap);
    DeleteDC(screen);
}

TEST(BitmapApi, GetDIBitsAtOneBitWritesItsColourTableAndTopDownRows) {
    const BYTE rows[] = {0xA0, 0x00, 0x50, 0x00};  // 1010 / 0101
    HBITMAP mono = CreateBitmap(4, 2, 1, 1, rows);
    // BITMAPINFO has room for one colour, but a 1-bit DIB has two, and the call writes both. The
    // second entry gives it memory to write to.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } info{};
    info.header = Header(4, -2, 1);
    std::array<BYTE, 8> bits{};
    bits.fill(0xEE);
    EXPECT_EQ(GetDIBits(nullptr, mono, 0, 2, bits.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 2);
    EXPECT_EQ(info.colours[0].rgbRed, 0);
    EXPECT_EQ(info.colours[1].rgbRed, 255);
    EXPECT_EQ(info.colours[1].rgbBlue, 255);
    // Top-down: the first stored row is the top one; rows padded to 32 bits with zeros.
    const std::array<BYTE, 8> want = {0xA0, 0, 0, 0, 0x50, 0, 0, 0};
    EXPECT_EQ(bits, want);
    DeleteObject(mono);
}

TEST(BitmapApi, CreateDIBitmapInitialisesFromTheDib) {
    const std::vector<std::uint32_t> table = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    const std::vector<std::vector<std::uint32_t>> indexes = {{1, 2}, {3, 0}};
    const Bytes info = InfoBytes(2, 2, 8, BI_RGB, table, {}, 0, 4);
    const Bytes bits = PackRows(indexes, 8, false);
    Surface surface(1, 1);
    HDC screen = CreateSurfaceDC(surface, {0, 0}, nullptr);
    const auto* bmi = reinterpret_cast<const BITMAPINFO*>(info.data());
    // CBM_INIT makes the call use the bits; without it the bitmap's contents would not be set.
    // Index 1, for the top-left pixel, is 0xFF0000 and so must read as red.
    HBITMAP bitmap = CreateDIBitmap(screen, &bmi->bmiHeader, CBM_INIT, bits.data(), bmi, DIB_RGB_COLORS);
    ASSERT_NE(bitmap, nullptr);
    {
        MemoryDC memory(bitmap);
        EXPECT_EQ(GetPixel(memory.dc, 0, 0), RGB(255, 0, 0));
        EXPECT_EQ(GetPixel(memory.dc, 1, 0), RGB(0, 255, 0));
        EXPECT_EQ(GetPixel(memory.dc, 0, 1), RGB(0, 0, 255));
        EXPECT_EQ(GetPixel(memory.dc, 1, 1), RGB(0, 0, 0));
    }
    DeleteObject(bitmap);
    DeleteDC(screen);
}

TEST(BitmapApi, StaleBitmapHandlesFail) {
    HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
    DeleteObject(bitmap);
    BITMAP bm{};
    EXPECT_EQ(GetBitmapBits(bitmap, 4, &bm), 0);
    EXPECT_EQ(GetObjectA(bitmap, sizeof bm, &bm), 0);
    BITMAPINFO info{};
    info.bmiHeader = Header(2, 2, 24);
    // Large enough for the request, 2 rows of 6 bytes padded to 8, so the deleted handle is the
    // one thing wrong with the calls.
    std::uint8_t bits[16] = {};
    EXPECT_EQ(SetDIBits(nullptr, bitmap, 0, 2, bits, &info, DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(nullptr, bitmap, 0, 2, bits, &info, DIB_RGB_COLORS), 0);
}

// A .res image with one RT_BITMAP entry, as the resource compiler writes it:
// the empty marker entry, then a 32-byte header with ordinal type and name.
Bytes ResImage(WORD id, const Bytes& data) {
    Bytes res;
    // The first pass writes the marker with all four values zero. The second writes the real
    // entry: its length, type 2 (RT_BITMAP), the id, and language 1033, US English.
    for (const auto& [size, type, name, language] :
         {std::array<std::uint32_t, 4>{0, 0, 0, 0}, {static_cast<std::uint32_t>(data.size()), 2, id, 1033}}) {
        PutU32(res, size);
        PutU32(res, 32);                     // header size
        // A low word of 0xFFFF says that a number follows instead of a string. Type 2 gives
        // 0x0002FFFF, stored as FF FF 02 00.
        PutU32(res, 0xFFFF | type << 16);    // type by ordinal
        PutU32(res, 0xFFFF | name << 16);    // name by ordinal
        PutU32(res, 0);                      // data version
        PutU32(res, 0x30 | language << 16);  // memory flags, language
        PutU32(res, 0);                      // version
        PutU32(res, 0);                      // characteristics
    }
    // The size field already holds the unpadded length, so the zeros added after the data only
    // align the end of the entry to 4 bytes.
    res.insert(res.end(), data.begin(), data.end());
    while (res.size() % 4) res.push_back(0);
    return res;
}

TEST(BitmapApi, LoadBitmapMakesAScreenBitmapFromAPackedDib) {
    // 3 x 2 at 4 bits, bottom-up, the high nibble the left pixel.
    const std::vector<std::uint32_t> table = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                              0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                              0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    const std::vector<std::vector<std::uint32_t>> indexes = {{9, 10, 11}, {12, 15, 0}};
    // A packed DIB is the header, the colour table and the pixel bits in one run, with no file
    // header in front, which is how a bitmap resource is stored.
    Bytes packed = InfoBytes(3, 2, 4, BI_RGB, table);
    const Bytes bits = PackRows(indexes, 4, false);
    packed.insert(packed.end(), bits.begin(), bits.end());
    // Static, so the bytes outlive the test along with the registration, which is not undone.
    static const Bytes res = ResImage(7001, packed);
    kernel::RegisterResourceModule(kernel::ProgramModule(), res);

    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(7001));
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    // The resource has 4 bits a pixel; the loaded bitmap takes the screen's depth.
    EXPECT_EQ(bm.bmBitsPixel, 32);
    {
        MemoryDC memory(bitmap);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const std::uint32_t c = table[indexes[y][x]];
                EXPECT_EQ(GetPixel(memory.dc, x, y), RGB(c >> 16, (c >> 8) & 0xFF, c & 0xFF)) << x << "," << y;
            }
        }
    }
    DeleteObject(bitmap);
    // No resource with this id was put in the image, so the lookup must fail.
    EXPECT_EQ(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(7002)), nullptr);
}

// Loading one resource again hands out a bitmap of its own each time, made
// from the resource's pixels whatever was done to the bitmaps before it.
TEST(BitmapApi, EachLoadOfOneResourceIsABitmapOfItsOwn) {
    const std::vector<std::uint32_t> table = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    const std::vector<std::vector<std::uint32_t>> indexes = {{1, 2}, {3, 0}};
    Bytes packed = InfoBytes(2, 2, 8, BI_RGB, table, {}, 0, static_cast<DWORD>(table.size()));
    const Bytes bits = PackRows(indexes, 8, false);
    packed.insert(packed.end(), bits.begin(), bits.end());
    // An id other than the 7001 used above keeps the two apart, as both are registered for the
    // program's module.
    static const Bytes res = ResImage(7003, packed);
    kernel::RegisterResourceModule(kernel::ProgramModule(), res);
    auto load = [] { return LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(7003)); };
    // Closes its DC before returning, so the bitmap is free to be drawn on or deleted between
    // checks.
    auto expectResourcePixels = [&](HBITMAP bitmap, const char* which) {
        MemoryDC memory(bitmap);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) {
                const std::uint32_t c = table[indexes[y][x]];
                EXPECT_EQ(GetPixel(memory.dc, x, y), RGB(c >> 16, (c >> 8) & 0xFF, c & 0xFF))
                    << which << " " << x << "," << y;
            }
        }
    };

    HBITMAP first = load();
    HBITMAP second = load();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    {
        MemoryDC memory(first);  // drawn on: the others keep the resource's pixels
        // The resource has red, green, blue and black pixels but no white one, so white leaking
        // into another bitmap would show at every pixel.
        EXPECT_TRUE(PatBlt(memory.dc, 0, 0, 2, 2, WHITENESS));
        EXPECT_EQ(GetPixel(memory.dc, 0, 0), RGB(255, 255, 255));
    }
    expectResourcePixels(second, "second");
    // Loaded after the first was painted over: this catches a loader that keeps one set of pixels
    // and hands it out again.
    HBITMAP third = load();
    ASSERT_NE(third, nullptr);
    expectResourcePixels(third, "third after drawing on the first");

    // Deleting its siblings must not free anything the second bitmap still uses.
    EXPECT_TRUE(DeleteObject(first));
    EXPECT_TRUE(DeleteObject(third));
    BITMAP bm{};
    EXPECT_EQ(GetObjectA(second, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 2);
    expectResourcePixels(second, "second after deleting the others");
    EXPECT_TRUE(DeleteObject(second));
    // With every earlier bitmap gone, the load has to work from the resource alone.
    HBITMAP fourth = load();
    ASSERT_NE(fourth, nullptr);
    expectResourcePixels(fourth, "fourth after deleting all");
    DeleteObject(fourth);
}

}  // namespace
}  // namespace gdisuite::gdi
