// LoadImage of .ico and .cur files and LoadCursorFromFile: the entry that
// fits the size asked for, drawn as mask AND then image XOR (blended by its
// alpha for 32-bit images), a cursor's hot spot, the pointer shape the display
// is given, and every broken file refused with its error.
#include <filesystem>
#include <vector>

#include <png.h>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"
#include "image_file_test_support.h"

namespace gdisuite::user::testing {
namespace {

constexpr std::uint32_t kRed = 0x00FF0000, kWhite = 0x00FFFFFF, kBlue = 0x000000FF, kBlack = 0;

// The 16 x 16, 4-bit image: red left of x = 8, white right of it; from x = 12
// the mask is set, and in the lower half the colour there is black. So the
// right strip inverts the screen above and leaves it below.
std::uint32_t SmallColor(int x, int y) {
    return x < 8 ? kRed : (x >= 12 && y >= 8) ? kBlack : kWhite;
}
bool SmallMasked(int x, int /*y*/) {
    return x >= 12;
}
// The 32 x 32, 32-bit image: blue, its opacity falling from 255 at x = 0 by 8 a column.
unsigned LargeAlpha(int x) {
    return 255 - 8 * static_cast<unsigned>(x);
}

void Header(Bytes& b, int width, int height, int bits, std::uint32_t colors) {
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    Put32(b, static_cast<std::uint32_t>(2 * height));  // both halves
    Put16(b, 1);
    Put16(b, static_cast<std::uint32_t>(bits));
    for (int i = 0; i < 4; ++i) Put32(b, 0);  // compression, size, resolution
    Put32(b, colors);
    Put32(b, 0);
}

// Rows bottom-up, 4-byte aligned; `bit(x, y)` is the AND mask.
template <class Bit>
void AndMask(Bytes& b, int width, int height, Bit bit) {
    const int stride = (width + 31) / 32 * 4;
    for (int y = height - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(stride), 0);
        for (int x = 0; x < width; ++x)
            if (bit(x, y)) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        b.insert(b.end(), row.begin(), row.end());
    }
}

Bytes SmallImage() {
    Bytes b;
    Header(b, 16, 16, 4, 3);
    for (std::uint32_t c : {kBlack, kRed, kWhite}) Put32(b, c);
    auto index = [](int x, int y) { return SmallColor(x, y) == kRed ? 1u : SmallColor(x, y) == kWhite ? 2u : 0u; };
    for (int y = 15; y >= 0; --y)
        for (int x = 0; x < 16; x += 2) b.push_back(static_cast<std::uint8_t>(index(x, y) << 4 | index(x + 1, y)));
    AndMask(b, 16, 16, SmallMasked);
    return b;
}

Bytes LargeImage() {
    Bytes b;
    Header(b, 32, 32, 32, 0);
    for (int y = 31; y >= 0; --y)
        for (int x = 0; x < 32; ++x) Put32(b, LargeAlpha(x) << 24 | kBlue);
    AndMask(b, 32, 32, [](int, int) { return false; });
    return b;
}

struct Entry {
    int width, height;
    std::uint32_t planesOrX, bitsOrY;
    Bytes image;
};

// An ICONDIR (type 1 icon, 2 cursor) with its entries, the images after it in order.
Bytes IconFile(std::uint32_t type, const std::vector<Entry>& entries) {
    Bytes b;
    Put16(b, 0);
    Put16(b, type);
    Put16(b, static_cast<std::uint32_t>(entries.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
    for (const Entry& e : entries) {
        b.push_back(static_cast<std::uint8_t>(e.width));
        b.push_back(static_cast<std::uint8_t>(e.height));
        b.push_back(0);
        b.push_back(0);
        Put16(b, e.planesOrX);
        Put16(b, e.bitsOrY);
        Put32(b, static_cast<std::uint32_t>(e.image.size()));
        Put32(b, offset);
        offset += static_cast<std::uint32_t>(e.image.size());
    }
    for (const Entry& e : entries) b.insert(b.end(), e.image.begin(), e.image.end());
    return b;
}

Bytes TwoSizes() {
    return IconFile(1, {{16, 16, 1, 4, SmallImage()}, {32, 32, 1, 32, LargeImage()}});
}

Bytes Cursor() {
    return IconFile(2, {{16, 16, 5, 7, SmallImage()}});
}

class LoadImageIconFile : public ImageFileTest {
protected:
    // The colour bitmap's pixel, its size and the icon's hot spot, through GetIconInfo.
    struct Info {
        int width = 0, height = 0;
        COLORREF topLeft = 0;
        BOOL isIcon = FALSE;
        DWORD hotX = 0, hotY = 0;
    };
    static Info InfoOf(HICON icon) {
        ICONINFO info{};
        EXPECT_TRUE(GetIconInfo(icon, &info));
        BITMAP bm{};
        GetObjectA(info.hbmColor, sizeof bm, &bm);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, info.hbmColor);
        Info out{bm.bmWidth, bm.bmHeight, GetPixel(dc, 0, 0), info.fIcon, info.xHotspot, info.yHotspot};
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        return out;
    }
};

TEST_F(LoadImageIconFile, TheEntryNearestTheSizeIsTakenAtThatSize) {
    const std::string path = Write("two.ico", TwoSizes());
    struct Row {
        int cx, cy;
        UINT flags;
        int width, height;
        COLORREF topLeft;  // red: the 16 x 16 entry; blue: the 32 x 32 one
    };
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    const Row rows[] = {
        {16, 16, 0, 16, 16, red},
        {32, 32, 0, 32, 32, blue},
        {0, 0, 0, 16, 16, red},
        {0, 0, LR_DEFAULTSIZE, 32, 32, blue},
        {20, 20, 0, 20, 20, red},
        {48, 48, 0, 48, 48, blue},
        {0, 32, 0, 16, 32, blue},  // as near to both: more colours win
        {24, 0, LR_DEFAULTSIZE, 24, 32, blue},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.cx << "x" << row.cy << " flags " << row.flags);
        auto icon = static_cast<HICON>(
            LoadImageA(nullptr, path.c_str(), IMAGE_ICON, row.cx, row.cy, LR_LOADFROMFILE | row.flags));
        ASSERT_NE(icon, nullptr);
        const Info info = InfoOf(icon);
        EXPECT_EQ(info.width, row.width);
        EXPECT_EQ(info.height, row.height);
        EXPECT_EQ(info.topLeft, row.topLeft);
        EXPECT_TRUE(info.isIcon);
        EXPECT_EQ(info.hotX, static_cast<DWORD>(row.width / 2));  // an icon's hot spot is its centre
        EXPECT_TRUE(DestroyIcon(icon));
    }
}

TEST_F(LoadImageIconFile, DrawingAndsTheMaskXorsTheImageAndBlendsByAlpha) {
    const std::string path = Write("two.ico", TwoSizes());
    const std::uint32_t screen = 0x00336699;
    gdi::Surface surface(40, 40, screen);
    HDC dc = gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
    auto small = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE));
    auto large = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
    ASSERT_TRUE(DrawIconEx(dc, 2, 3, small, 0, 0, 0, nullptr, DI_NORMAL));
    // Where the mask is set the screen stays (AND white), then the colour is XORed.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t want = SmallMasked(x, y) ? (screen ^ SmallColor(x, y)) : SmallColor(x, y);
            ASSERT_EQ(surface.pixel(2 + x, 3 + y), want) << x << "," << y;
        }
    }
    EXPECT_EQ(surface.pixel(1, 3), screen);
    EXPECT_EQ(surface.pixel(18, 3), screen);

    gdi::Surface under(32, 32, screen);
    HDC underDc = gdi::CreateSurfaceDC(under, POINT{0, 0}, nullptr);
    ASSERT_TRUE(DrawIcon(underDc, 0, 0, large));
    // Each channel: (image * a + screen * (255 - a)) / 255, rounded.
    auto blend = [](unsigned top, unsigned bottom, unsigned a) { return (top * a + bottom * (255 - a) + 127) / 255; };
    for (int x = 0; x < 32; ++x) {
        const unsigned a = LargeAlpha(x);
        const std::uint32_t want = blend(0x00, 0x33, a) << 16 | blend(0x00, 0x66, a) << 8 | blend(0xFF, 0x99, a);
        EXPECT_EQ(under.pixel(x, 17), want) << x;
    }
    DeleteDC(dc);
    DeleteDC(underDc);
    DestroyIcon(small);
    DestroyIcon(large);
}

TEST_F(LoadImageIconFile, CursorFilesKeepTheirHotSpotAndReachTheDisplay) {
    const std::string path = Write("pointer.cur", Cursor());
    auto own = static_cast<HCURSOR>(LoadImageA(nullptr, path.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(own, nullptr);
    Info info = InfoOf(own);
    EXPECT_FALSE(info.isIcon);
    EXPECT_EQ(info.width, 16);
    EXPECT_EQ(info.hotX, 5u);
    EXPECT_EQ(info.hotY, 7u);
    // LoadCursorFromFile takes the system's cursor size; the hot spot moves with the picture.
    HCURSOR cursor = LoadCursorFromFileA(path.c_str());
    ASSERT_NE(cursor, nullptr);
    info = InfoOf(cursor);
    EXPECT_EQ(info.width, GetSystemMetrics(SM_CXCURSOR));
    EXPECT_EQ(info.hotX, 10u);
    EXPECT_EQ(info.hotY, 14u);
    const std::wstring wide(path.begin(), path.end());
    HCURSOR viaWide = LoadCursorFromFileW(wide.c_str());
    EXPECT_NE(viaWide, nullptr);
    EXPECT_TRUE(DestroyCursor(viaWide));

    // A window class's cursor is set on WM_SETCURSOR over the client area and shown by the display.
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hCursor = cursor;
    wc.lpszClassName = "UserTestFileCursor";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND hwnd = CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    // The desktop's arrow: nothing set yet, or the system's arrow.
    auto arrowShown = [this] {
        const display::PointerShape* s = m_driver->cursor();
        return !s || s->system == display::SystemPointer::Arrow;
    };
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_TRUE(arrowShown());
    SendMessageA(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    const display::PointerShape* shape = m_driver->cursor();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->width, 32);
    EXPECT_EQ(shape->hot_x, 10);
    EXPECT_EQ(shape->hot_y, 14);
    // Opaque where the mask is clear, transparent where it keeps the screen, black where it would invert it.
    struct Pixel {
        int x, y;
        std::uint32_t argb;
    };
    for (const Pixel& p : {Pixel{0, 0, 0xFF000000u | kRed}, Pixel{20, 0, 0xFF000000u | kWhite},
                           Pixel{30, 2, 0xFF000000u}, Pixel{30, 30, 0u}}) {
        EXPECT_EQ(shape->argb[static_cast<std::size_t>(p.y) * 32 + p.x], p.argb) << p.x << "," << p.y;
    }
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_TRUE(arrowShown());
    DestroyWindow(hwnd);
    UnregisterClassA(wc.lpszClassName, nullptr);
    EXPECT_TRUE(DestroyCursor(cursor));
    EXPECT_TRUE(DestroyCursor(own));
    EXPECT_TRUE(DestroyCursor(LoadCursorA(nullptr, IDC_ARROW)));
}

TEST_F(LoadImageIconFile, FileIconsServeAsWindowAndStaticIcons) {
    const std::string path = Write("two.ico", TwoSizes());
    auto icon =
        static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
    ASSERT_NE(icon, nullptr);
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 120);
    SendMessageA(top, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    const display::HeadlessWindow* shown = m_driver->window(NativeWindowOf(top));
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->icon_width, 32);
    EXPECT_EQ(shown->icon[0], 0xFF000000u | kBlue);  // column 0 is opaque

    HWND image =
        CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_ICON, 10, 10, 0, 0, top, nullptr, nullptr, nullptr);
    ASSERT_NE(image, nullptr);
    SendMessageA(image, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    const gdi::Surface* surface = TopLevelSurface(top);
    POINT origin{};
    ASSERT_TRUE(ClientOriginOnSurface(image, &origin));
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->pixel(origin.x, origin.y + 5), kBlue);
    DestroyWindow(top);
    DestroyIcon(icon);
}

// A 2 x 1 PNG: opaque green, then red at opacity 64.
Bytes PngImage() {
    const std::uint32_t pixels[2] = {0xFF00FF00u, 0x40FF0000u};  // BGRA bytes in memory
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 1;
    png.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, nullptr));
    Bytes bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, 0, nullptr));
    bytes.resize(size);
    return bytes;
}

TEST_F(LoadImageIconFile, PngEntriesBlendByTheirAlpha) {
    const std::string path = Write("png.ico", IconFile(1, {{2, 1, 1, 32, PngImage()}}));
    auto icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(icon, nullptr);
    gdi::Surface surface(2, 1, 0x000000FF);
    HDC dc = gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
    ASSERT_TRUE(DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(surface.pixel(0, 0), 0x0000FF00u);
    // 255 * 64 / 255 red over blue at 191 / 255.
    EXPECT_EQ(surface.pixel(1, 0), (64u << 16) | 191u);
    DeleteDC(dc);
    DestroyIcon(icon);
}

TEST_F(LoadImageIconFile, BrokenFilesAndWrongArgumentsFailWithTheirError) {
    Bytes cut = TwoSizes();
    cut.resize(4);
    Bytes lyingCount = IconFile(1, {{16, 16, 1, 4, SmallImage()}});
    lyingCount[4] = 5;  // five entries announced, one there
    Bytes pastEnd = IconFile(1, {{16, 16, 1, 4, SmallImage()}});
    pastEnd[14] = 0xFF;  // the image's size reaches past the file
    Bytes wrapping = IconFile(1, {{16, 16, 1, 4, SmallImage()}});
    for (int i = 18; i < 22; ++i) wrapping[static_cast<std::size_t>(i)] = 0xFF;  // offset near 4 GB
    Bytes hugeImage = SmallImage();
    hugeImage[4] = 0xA0;  // biWidth 100000
    hugeImage[5] = 0x86;
    hugeImage[6] = 0x01;
    Bytes shortImage = SmallImage();
    shortImage.resize(shortImage.size() - 10);
    Bytes notPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 1, 2};
    Bytes bitmap = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0};
    std::filesystem::create_directory(folder + "/folder.ico");
    const FailingLoad rows[] = {
        {"empty file", Write("e.ico", {}), IMAGE_ICON, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"directory cut short", Write("c.ico", cut), IMAGE_ICON, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"no entries", Write("z.ico", IconFile(1, {})), IMAGE_ICON, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"unknown type", Write("t.ico", IconFile(3, {{16, 16, 1, 4, SmallImage()}})), IMAGE_ICON, 0, 0, LR_LOADFROMFILE,
         ERROR_INVALID_DATA},
        {"lying entry count", Write("l.ico", lyingCount), IMAGE_ICON, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"entry past the end", Write("p.ico", pastEnd), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"offset wrapping around", Write("w.ico", wrapping), IMAGE_ICON, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"huge width", Write("h.ico", IconFile(1, {{16, 16, 1, 4, hugeImage}})), IMAGE_ICON, 0, 0, LR_LOADFROMFILE,
         ERROR_INVALID_DATA},
        {"image cut short", Write("s.ico", IconFile(1, {{16, 16, 1, 4, shortImage}})), IMAGE_ICON, 0, 0,
         LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"broken PNG entry", Write("n.ico", IconFile(1, {{16, 16, 1, 32, notPng}})), IMAGE_ICON, 0, 0, LR_LOADFROMFILE,
         ERROR_INVALID_DATA},
        {"a bitmap file", Write("b.ico", bitmap), IMAGE_ICON, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_DATA},
        {"missing file", folder + "/none.ico", IMAGE_ICON, 0, 0, LR_LOADFROMFILE, ERROR_FILE_NOT_FOUND},
        {"a folder", folder + "/folder.ico", IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE, 0},
        {"null name", "", IMAGE_ICON, 0, 0, LR_LOADFROMFILE, ERROR_INVALID_PARAMETER},
        {"negative size", Write("g.ico", TwoSizes()), IMAGE_ICON, -16, 16, LR_LOADFROMFILE, ERROR_INVALID_PARAMETER},
        {"absurd size", Write("a.ico", TwoSizes()), IMAGE_ICON, 100000, 100000, LR_LOADFROMFILE,
         ERROR_INVALID_PARAMETER},
    };
    ExpectEachFails(rows);
    SetLastError(0);
    EXPECT_EQ(LoadCursorFromFileA(nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
}  // namespace gdisuite::user::testing
