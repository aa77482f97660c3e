// LoadImage with LR_LOADFROMFILE: .bmp files of common depths read into
// bitmaps with the files' colours, stretched on request, and every broken or
// wrong argument refused with its error.
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, static_cast<std::uint16_t>(v));
    Put16(b, static_cast<std::uint16_t>(v >> 16));
}

// A BITMAPFILEHEADER + BITMAPINFOHEADER, then `table`, `gap` zero bytes, and `bits`.
Bytes BmpFile(int width, int height, int bitCount, const Bytes& table, const Bytes& bits, std::uint32_t gap = 0) {
    Bytes b;
    const std::uint32_t offBits = 14 + 40 + static_cast<std::uint32_t>(table.size()) + gap;
    Put16(b, 0x4D42);
    Put32(b, offBits + static_cast<std::uint32_t>(bits.size()));
    Put32(b, 0);
    Put32(b, offBits);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);
    Put16(b, static_cast<std::uint16_t>(bitCount));
    Put32(b, BI_RGB);
    Put32(b, static_cast<std::uint32_t>(bits.size()));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, static_cast<std::uint32_t>(table.size() / 4));  // biClrUsed
    Put32(b, 0);
    b.insert(b.end(), table.begin(), table.end());
    b.insert(b.end(), gap, 0);
    b.insert(b.end(), bits.begin(), bits.end());
    return b;
}

// 3 x 2, bottom-up, rows padded to 12 bytes: bottom row red green blue, top row white black grey.
Bytes TwentyFourBit() {
    const Bytes bits{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0};
    return BmpFile(3, 2, 24, {}, bits);
}

// 2 x 2, top-down, 8 bits with a four-entry table and a gap before the bits.
Bytes EightBitTopDown() {
    const Bytes table{0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0};  // black blue green red
    const Bytes bits{3, 2, 0, 0, 1, 0, 0, 0};
    return BmpFile(2, -2, 8, table, bits, 6);
}

class LoadImageFile : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        folder = (std::filesystem::temp_directory_path() / "gdisuite-loadimage-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        WindowTest::TearDown();
    }
    std::string Write(const char* name, const Bytes& bytes) {
        std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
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
        SelectObject(dc, old);
        DeleteDC(dc);
        return pixels;
    }
    std::string folder;
};

TEST_F(LoadImageFile, FilesOfCommonDepthsGiveTheirColours) {
    struct Row {
        const char* name;
        Bytes file;
        int cx, cy;
        int width, height;
        std::vector<COLORREF> pixels;  // top row first
    };
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255), white = RGB(255, 255, 255),
                   black = 0, grey = RGB(128, 128, 128);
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
    std::wstring wide(path.begin(), path.end());
    auto bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, wide.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    EXPECT_NE(bitmap, nullptr);
    DeleteObject(bitmap);
}

TEST_F(LoadImageFile, BrokenFilesAndWrongArgumentsFailWithTheirError) {
    Bytes notBitmap = TwentyFourBit();
    notBitmap[0] = 'X';
    Bytes headerOnly = TwentyFourBit();
    headerOnly.resize(14);
    Bytes badInfo = TwentyFourBit();
    badInfo[14] = 7;  // biSize
    Bytes huge = BmpFile(0x7FFFFFFF, 0x7FFFFFFF, 24, {}, {0, 0, 0, 0});
    Bytes zeroWide = BmpFile(0, 2, 24, {}, {0, 0, 0, 0});
    std::filesystem::create_directory(folder + "/folder.bmp");
    struct Row {
        const char* what;
        std::string path;  // empty: a null name
        UINT type;
        int cx, cy;
        UINT flags;
        DWORD error;
    };
    const Row rows[] = {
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
        {"icon file", Write("c.bmp", TwentyFourBit()), IMAGE_ICON, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_PARAMETER},
        {"unknown type", Write("t.bmp", TwentyFourBit()), 7, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_PARAMETER},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetLastError(0);
        EXPECT_EQ(
            LoadImageA(nullptr, row.path.empty() ? nullptr : row.path.c_str(), row.type, row.cx, row.cy, row.flags),
            nullptr);
        if (row.error) {
            EXPECT_EQ(GetLastError(), row.error);
        } else {
            EXPECT_NE(GetLastError(), 0u);
        }
    }
}

}  // namespace
}  // namespace gdisuite::user::testing
