// LoadImage with LR_LOADFROMFILE: a .bmp file of its own folder, in both
// forms, its pixels, and the files it must refuse.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A 3 x 2 bottom-up 24-bit BMP: the top row red, green, blue; the bottom
// row white, black, grey (rows padded to 12 bytes).
std::vector<std::uint8_t> SmallBmp() {
    std::vector<std::uint8_t> bytes;
    auto word = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const std::uint32_t bits = 2 * 12;
    bytes.push_back('B');
    bytes.push_back('M');
    word(14 + 40 + bits, 4);
    word(0, 4);
    word(14 + 40, 4);
    word(40, 4), word(3, 4), word(2, 4), word(1, 2), word(24, 2), word(0, 4), word(bits, 4);
    word(2835, 4), word(2835, 4), word(0, 4), word(0, 4);
    const std::uint8_t bottom[12] = {0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0x80, 0x80, 0, 0, 0};
    const std::uint8_t top[12] = {0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0};
    bytes.insert(bytes.end(), bottom, bottom + 12);
    bytes.insert(bytes.end(), top, top + 12);
    return bytes;
}

void Little(std::vector<std::uint8_t>& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A 2 x 2 icon file of one 32-bit image: red, green on top, blue, white below.
std::vector<std::uint8_t> SmallIco() {
    std::vector<std::uint8_t> image;
    Little(image, 40, 4), Little(image, 2, 4), Little(image, 4, 4), Little(image, 1, 2), Little(image, 32, 2);
    for (int i = 0; i < 6; ++i) Little(image, 0, 4);
    // The colours as COLORREF values (0xAABBGGRR), the bottom row first: blue,
    // white, then red, green; stored as blue, green, red, alpha bytes.
    for (std::uint32_t pixel : {0xFFFF0000u, 0xFFFFFFFFu, 0xFF0000FFu, 0xFF00FF00u}) {
        Little(image, ((pixel & 0xFF) << 16) | (pixel & 0xFF00FF00) | ((pixel >> 16) & 0xFF), 4);
    }
    for (int row = 0; row < 2; ++row) Little(image, 0, 4);  // the mask: every pixel opaque
    std::vector<std::uint8_t> file;
    Little(file, 0, 2), Little(file, 1, 2), Little(file, 1, 2);
    file.push_back(2), file.push_back(2), file.push_back(0), file.push_back(0);
    Little(file, 1, 2), Little(file, 32, 2), Little(file, static_cast<std::uint32_t>(image.size()), 4);
    Little(file, 6 + 16, 4);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

class LoadImageFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gdisuite-image-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path m_folder;
};

void ExpectPixels(HBITMAP bitmap) {
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    ASSERT_EQ(GetObjectA(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF expected[2][3] = {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
                                     {RGB(255, 255, 255), RGB(0, 0, 0), RGB(128, 128, 128)}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(GetPixel(dc, x, y), expected[y][x]) << x << ", " << y;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST_F(LoadImageFile, ReadsABmpFileInBothForms) {
    const std::string path = Write("small.bmp", SmallBmp());
    ExpectPixels(static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    // The W form takes the name as WCHARs; on the disk it is UTF-8.
    const std::string utf8 = Write("bild \xc3\xbc.bmp", SmallBmp());
    WCHAR wide[1024];
    ASSERT_GT(MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide, 1024), 0);
    ExpectPixels(static_cast<HBITMAP>(LoadImageW(nullptr, wide, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
}

TEST_F(LoadImageFile, ReadsAnIcoFile) {
    const std::string path = Write("small.ico", SmallIco());
    HICON icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 2, 2, LR_LOADFROMFILE));
    ASSERT_NE(icon, nullptr);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 2, 2);
    HGDIOBJ old = SelectObject(dc, canvas);
    ASSERT_TRUE(DrawIconEx(dc, 0, 0, icon, 2, 2, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    DestroyIcon(icon);
}

TEST_F(LoadImageFile, RefusesWhatIsNotAReadableBitmap) {
    std::vector<std::uint8_t> cut = SmallBmp();
    cut.resize(cut.size() - 5);
    std::vector<std::uint8_t> badOffset = SmallBmp();
    badOffset[10] = 0xF0;
    struct Case {
        std::string path;
        UINT type;
        DWORD error;
    };
    const Case cases[] = {
        {(m_folder / "missing.bmp").string(), IMAGE_BITMAP, ERROR_FILE_NOT_FOUND},
        {Write("text.bmp", {'h', 'e', 'l', 'l', 'o'}), IMAGE_BITMAP, ERROR_INVALID_DATA},
        {Write("cut.bmp", cut), IMAGE_BITMAP, ERROR_INVALID_DATA},
        {Write("offset.bmp", badOffset), IMAGE_BITMAP, ERROR_INVALID_DATA},
        {Write("icon.bmp", SmallBmp()), IMAGE_ICON, ERROR_INVALID_DATA},
        {Write("cursor.cur", SmallIco()), IMAGE_CURSOR, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_EQ(LoadImageA(nullptr, c.path.c_str(), c.type, 0, 0, LR_LOADFROMFILE), nullptr) << c.path;
        EXPECT_EQ(GetLastError(), c.error) << c.path;
    }
    EXPECT_EQ(LoadImageA(nullptr, nullptr, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

}  // namespace
