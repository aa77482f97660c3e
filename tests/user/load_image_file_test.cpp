// LoadImage with LR_LOADFROMFILE: .bmp files of common depths read into
// bitmaps with the files' colours, stretched on request, and every broken or
// wrong argument refused with its error.
#include <cstring>
#include <filesystem>
#include <vector>

#include "image_file_test_support.h"

namespace gdisuite::user::testing {
namespace {

// A BITMAPFILEHEADER + BITMAPINFOHEADER, then `table`, `gap` zero bytes, and `bits`.
Bytes BmpFile(int width, int height, int bitCount, const Bytes& table, const Bytes& bits, std::uint32_t gap = 0) {
    Bytes b;
    // The offset counts both headers, the table and the gap. With a 16-byte table and a gap of 6
    // it is 14 + 40 + 16 + 6 = 76. A non-zero gap makes sure a reader goes by this field instead
    // of expecting the bits right after the table.
    const std::uint32_t offBits = 14 + 40 + static_cast<std::uint32_t>(table.size()) + gap;
    // Written low byte first, so the file begins with the letters 'B' and 'M'.
    Put16(b, 0x4D42);
    Put32(b, offBits + static_cast<std::uint32_t>(bits.size()));
    Put32(b, 0);
    Put32(b, offBits);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    // A negative height marks a top-down image. The cast keeps its bit pattern, so -2 is stored as
    // FE FF FF FF and reads back as -2.
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);
    Put16(b, static_cast<std::uint16_t>(bitCount));
    Put32(b, BI_RGB);
    Put32(b, static_cast<std::uint32_t>(bits.size()));
    Put32(b, 2835);
    Put32(b, 2835);
    // Each table entry takes four bytes, so 16 bytes make 4 entries and an empty table gives 0.
    Put32(b, static_cast<std::uint32_t>(table.size() / 4));  // biClrUsed
    Put32(b, 0);
    b.insert(b.end(), table.begin(), table.end());
    b.insert(b.end(), gap, 0);
    b.insert(b.end(), bits.begin(), bits.end());
    return b;
}

// 3 x 2, bottom-up, rows padded to 12 bytes: bottom row red green blue, top row white black grey.
Bytes TwentyFourBit() {
    // The bytes of a pixel are stored blue, green, red, so 0, 0, 255 is red. Three pixels take 9
    // bytes, and three zero bytes fill each row up to a multiple of four.
    const Bytes bits{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0};
    return BmpFile(3, 2, 24, {}, bits);
}

// 2 x 2, top-down, 8 bits with a four-entry table and a gap before the bits.
Bytes EightBitTopDown() {
    const Bytes table{0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0};  // black blue green red
    // Indexes into the table, two per row with two bytes of padding: 3, 2 is red and green on top,
    // 1, 0 is blue and black below.
    const Bytes bits{3, 2, 0, 0, 1, 0, 0, 0};
    return BmpFile(2, -2, 8, table, bits, 6);
}

class LoadImageFile : public ImageFileTest {
protected:
    // Reads the bitmap back through GetPixel, top row first, so that expected colours can be
    // written the same way for every depth and row order. The size is returned through the two
    // references. The bitmap must not be selected into another device context at the time.
    static std::vector<COLORREF> Pixels(HBITMAP bitmap, int& width, int& height) {
        BITMAP info{};
        EXPECT_EQ(GetObjectA(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
        width = info.bmWidth;
        height = info.bmHeight;
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y));
        // The bitmap has to be out of the device context again before the caller can delete it.
        SelectObject(dc, old);
        DeleteDC(dc);
        return pixels;
    }
};

TEST_F(LoadImageFile, FilesOfCommonDepthsGiveTheirColours) {
    // cx and cy are the size asked of LoadImage, where 0 keeps the file's own, while width and
    // height are the size the bitmap must end up with.
    struct Row {
        const char* name;
        Bytes file;
        int cx, cy;
        int width, height;
        std::vector<COLORREF> pixels;  // top row first
    };
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255), white = RGB(255, 255, 255),
                   black = 0, grey = RGB(128, 128, 128);
    // Both row orders have to come out the same way up. Going from 3 x 2 to 6 x 4 doubles each
    // pixel in both directions, so each expected row appears twice. With cx = 4 and cy = 0 only
    // the width of the 2 x 2 file is doubled and its height stays 2.
    const Row rows[] = {
        {"24.bmp", TwentyFourBit(), 0, 0, 3, 2, {white, black, grey, red, green, blue}},
        {"8.bmp", EightBitTopDown(), 0, 0, 2, 2, {red, green, blue, black}},
        {"stretched.bmp", TwentyFourBit(), 6, 4, 6, 4, {white, white, black, black, grey,  grey,  white, white,
                                                        black, black, grey,  grey,  red,   red,   green, green,
                                                        blue,  blue,  red,   red,   green, green, blue,  blue}},
        {"wider.bmp", EightBitTopDown(), 4, 0, 4, 2, {red, red, green, green, blue, blue, black, black}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string path = Write(row.name, row.file);
        auto bitmap =
            static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, row.cx, row.cy, LR_LOADFROMFILE));
        ASSERT_NE(bitmap, nullptr);
        int width = 0, height = 0;
        EXPECT_EQ(Pixels(bitmap, width, height), row.pixels);
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.height);
        DeleteObject(bitmap);
    }
    // The wide form takes the same file by a wide name.
    std::string path = Write("wide.bmp", TwentyFourBit());
    // Each byte becomes one wide character, which is enough for a path in plain ASCII.
    std::wstring wide(path.begin(), path.end());
    auto bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, wide.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    EXPECT_NE(bitmap, nullptr);
    DeleteObject(bitmap);
}

TEST_F(LoadImageFile, BrokenFilesAndWrongArgumentsFailWithTheirError) {
    // Each broken file starts as a good one and is damaged in one place, so the error can be
    // traced to that damage.
    Bytes notBitmap = TwentyFourBit();
    notBitmap[0] = 'X';
    Bytes headerOnly = TwentyFourBit();
    // 14 bytes are exactly the file header, so the signature is right but no info header follows.
    headerOnly.resize(14);
    Bytes badInfo = TwentyFourBit();
    // Offset 14 is the first byte after the file header, the low byte of biSize. The size drops
    // from 40 to 7, too small for an info header.
    badInfo[14] = 7;  // biSize
    // One row of this width would need 2147483647 * 24 bits, about 51.5 billion, more than 32 bits
    // can hold. The size has to be refused, not wrapped round to something that seems to fit the
    // four bytes of data.
    Bytes huge = BmpFile(0x7FFFFFFF, 0x7FFFFFFF, 24, {}, {0, 0, 0, 0});
    Bytes zeroWide = BmpFile(0, 2, 24, {}, {0, 0, 0, 0});
    std::filesystem::create_directory(folder + "/folder.bmp");
    // Write runs while the table is being built, so the files are all in place before the first
    // load. The rows from "negative width" on use an intact file, so there the argument alone
    // causes the failure. The folder row gives 0 as its error, which accepts whichever non-zero
    // error the load leaves.
    const FailingLoad rows[] = {
        {"not BM", Write("x.bmp", notBitmap), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"file header only", Write("h.bmp", headerOnly), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"empty file", Write("e.bmp", {}), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"broken info header", Write("i.bmp", badInfo), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"absurd size", Write("s.bmp", huge), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"no width", Write("z.bmp", zeroWide), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"missing file", folder + "/none.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE, ERROR_FILE_NOT_FOUND},
        {"a folder", folder + "/folder.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE, 0},
        {"null name", "", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_PARAMETER},
        {"negative width", Write("n.bmp", TwentyFourBit()), IMAGE_BITMAP, -4, 0, LR_LOADFROMFILE,
         ERROR_INVALID_PARAMETER},
        {"unknown flag", Write("f.bmp", TwentyFourBit()), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | 0x4,
         ERROR_INVALID_FLAGS},
        {"bitmap read as an icon", Write("c.bmp", TwentyFourBit()), IMAGE_ICON, 0, 0, LR_LOADFROMFILE,
         ERROR_INVALID_DATA},
        {"unknown type", Write("t.bmp", TwentyFourBit()), 7, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_PARAMETER},
    };
    ExpectEachFails(rows);
}

}  // namespace
}  // namespace gdisuite::user::testing

namespace gdisuite::user::testing {
namespace {

// 3 x 2 files of each depth, bottom-up; their bits and tables as written.
struct DepthFile {
    int bitCount;
    Bytes table;
    Bytes bits;
};

// Gives bits that can be compared byte for byte after loading, so padding and unused bits are
// zero. A depth without a case of its own gets the 32-bit file.
DepthFile FileOfDepth(int bitCount) {
    const Bytes twoColours{0, 0, 0, 0, 255, 255, 255, 0};
    const Bytes fourColours{0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0};
    switch (bitCount) {
        case 1:
            // Three pixels use the top three bits of a row's first byte: 0xA0 is 101 and 0x40 is
            // 010. The other three bytes pad the row to four.
            return {1, twoColours, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}};
        case 4:
            // Two pixels share a byte, the left one in the high half, so 0x12, 0x30 holds the
            // indexes 1, 2, 3 and the low half of the second byte is unused.
            return {4, fourColours, {0x12, 0x30, 0, 0, 0x01, 0x20, 0, 0}};
        case 8:
            return {8, fourColours, {3, 2, 1, 0, 0, 1, 2, 0}};
        case 24:
            return {24, {}, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0}};
        default:
            // Three pixels of four bytes fill a 12-byte row without padding. The colour bytes all
            // differ, so a swapped channel, pixel or row would show.
            return {32, {}, {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0, 13, 14, 15, 0, 16, 17, 18, 0}};
    }
}

// GetDIBColorTable reads from the section selected into the device context and returns the number
// of entries it copied. Cutting the vector to that number gives the real table size, which is zero
// for sections without a table, such as those of 24 and 32 bits.
std::vector<RGBQUAD> TableOf(HBITMAP bitmap) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    std::vector<RGBQUAD> table(256);
    table.resize(GetDIBColorTable(dc, 0, 256, table.data()));
    SelectObject(dc, old);
    DeleteDC(dc);
    return table;
}

TEST_F(LoadImageFile, DibSectionsKeepTheFilesFormatBitsAndTable) {
    for (int bitCount : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bitCount);
        const DepthFile file = FileOfDepth(bitCount);
        // The gap of 8 bytes lies between table and bits, so the bit comparison below also fails
        // if the offset in the header is ignored.
        const std::string path = Write("depth.bmp", BmpFile(3, 2, bitCount, file.table, file.bits, 8));
        auto bitmap = static_cast<HBITMAP>(
            LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        ASSERT_NE(bitmap, nullptr);
        DIBSECTION section{};
        // GetObject fills a whole DIBSECTION only for a section. For other bitmaps it stops after
        // the BITMAP part, which is how the second load below is told apart.
        ASSERT_EQ(GetObjectA(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
        EXPECT_EQ(section.dsBm.bmBitsPixel, bitCount);
        EXPECT_EQ(section.dsBmih.biBitCount, bitCount);
        EXPECT_EQ(section.dsBm.bmWidth, 3);
        // A positive height means the rows are still bottom-up as in the file, and that is why the
        // memory can be compared with the file's bits directly.
        EXPECT_EQ(section.dsBmih.biHeight, 2);
        ASSERT_NE(section.dsBm.bmBits, nullptr);
        const auto* bits = static_cast<const std::uint8_t*>(section.dsBm.bmBits);
        EXPECT_EQ(Bytes(bits, bits + file.bits.size()), file.bits);
        const std::vector<RGBQUAD> table = TableOf(bitmap);
        const auto* entries = reinterpret_cast<const std::uint8_t*>(table.data());
        // An RGBQUAD has the four bytes of a file's table entry in the same order, so the two
        // tables compare as plain bytes. For 24 and 32 bits both sides are empty.
        EXPECT_EQ(Bytes(entries, entries + table.size() * sizeof(RGBQUAD)), file.table);
        DeleteObject(bitmap);

        // Without the flag: a bitmap compatible with the screen.
        bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
        EXPECT_EQ(GetObjectA(bitmap, sizeof section, &section), static_cast<int>(sizeof(BITMAP)));
        // The depth of the file no longer matters here: even the 1-bit file becomes a 32-bit
        // bitmap.
        EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
        DeleteObject(bitmap);
    }
    // Stretched, a section stays of its depth and table.
    const std::string path = Write("eight.bmp", EightBitTopDown());
    auto bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 4, 4, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    DIBSECTION section{};
    ASSERT_EQ(GetObjectA(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
    EXPECT_EQ(section.dsBm.bmBitsPixel, 8);
    // The requested height of 4 is positive, but the file is top-down and the section keeps that
    // direction, so its height is -4.
    EXPECT_EQ(section.dsBmih.biHeight, -4);
    EXPECT_EQ(TableOf(bitmap).size(), 4u);
    int width = 0, height = 0;
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255);
    // Each pixel of the 2 x 2 file becomes a 2 x 2 block. The colours are still exact table
    // entries, with none mixed in between.
    EXPECT_EQ(Pixels(bitmap, width, height), (std::vector<COLORREF>{red, red, green, green, red, red, green, green,
                                                                    blue, blue, 0, 0, blue, blue, 0, 0}));
    DeleteObject(bitmap);
}

TEST_F(LoadImageFile, ColourFlagsChangeTheTableOrTheDepth) {
    const COLORREF white = RGB(255, 255, 255), black = 0, green = RGB(0, 255, 0), blue = RGB(0, 0, 255);
    const std::string eight = Write("eight.bmp", EightBitTopDown());  // top row red green, bottom row blue black
    const std::string deep = Write("deep.bmp", TwentyFourBit());      // white black grey / red green blue
    struct Row {
        const char* what;
        // A reference to one of the two strings above, which must outlive the table of rows.
        const std::string& path;
        UINT flags;
        int bitsPixel;
        std::vector<COLORREF> pixels;
    };
    // In the 8-bit file the top-left pixel is red and uses entry 3. No other pixel uses that
    // entry, so only the first expected colour changes. For LR_MONOCHROME, red differs from black
    // in one channel and from white in two, so it turns black, as do green and blue. Grey 128 is
    // 127 away from white and 128 from black, so it turns white.
    const Row rows[] = {
        // The top-left pixel's entry becomes the window colour, or the face colour with LR_LOADMAP3DCOLORS.
        {"transparent", eight, LR_LOADTRANSPARENT, 32, {GetSysColor(COLOR_WINDOW), green, blue, black}},
        {"transparent 3D",
         eight,
         LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS,
         32,
         {GetSysColor(COLOR_3DFACE), green, blue, black}},
        {"transparent section",
         eight,
         LR_LOADTRANSPARENT | LR_CREATEDIBSECTION,
         8,
         {GetSysColor(COLOR_WINDOW), green, blue, black}},
        // Without a table there is nothing to change.
        {"no table", deep, LR_LOADTRANSPARENT, 32, {white, black, RGB(128, 128, 128), RGB(255, 0, 0), green, blue}},
        // Each colour the nearer of black and white (grey 128 counts as white).
        {"monochrome", deep, LR_MONOCHROME, 1, {white, black, white, black, black, black}},
        {"monochrome section",
         deep,
         LR_MONOCHROME | LR_CREATEDIBSECTION,
         1,
         {white, black, white, black, black, black}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto bitmap = static_cast<HBITMAP>(
            LoadImageA(nullptr, row.path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | row.flags));
        ASSERT_NE(bitmap, nullptr);
        BITMAP info{};
        GetObjectA(bitmap, sizeof info, &info);
        // The depth tells the results apart where the pixels are equal: the same colours are
        // expected from a 32-bit bitmap and from a section that kept its 8 bits.
        EXPECT_EQ(info.bmBitsPixel, row.bitsPixel);
        int width = 0, height = 0;
        EXPECT_EQ(Pixels(bitmap, width, height), row.pixels);
        DeleteObject(bitmap);
    }
    // The 3D greys of a table: 128 becomes the shadow colour, 223 the light one.
    const Bytes greys{128, 128, 128, 0, 223, 223, 223, 0};
    // Two pixels in one row, one for each table entry. Without LR_LOADTRANSPARENT the top-left
    // pixel plays no special part, and the entries are replaced according to their own colour.
    const std::string path = Write("greys.bmp", BmpFile(2, 1, 8, greys, {0, 1, 0, 0}));
    auto bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_LOADMAP3DCOLORS));
    int width = 0, height = 0;
    // The expected values come from GetSysColor, so the test does not depend on which system
    // colours are set.
    EXPECT_EQ(Pixels(bitmap, width, height),
              (std::vector<COLORREF>{GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DLIGHT)}));
    DeleteObject(bitmap);
}

}  // namespace
}  // namespace gdisuite::user::testing
