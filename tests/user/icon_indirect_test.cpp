// Icons a program makes from its own bitmaps (CreateIconIndirect), copies of
// icons (CopyIcon), and icons put into image lists (ImageList_AddIcon,
// ImageList_ReplaceIcon), drawn by the mask rule: screen AND mask, then XOR image.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kRed = 0xFF0000;

// A 32-bit top-down DIB section the test reads directly.
class Canvas {
public:
    Canvas(int width, int height, std::uint32_t fill) : m_width(width) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<std::uint32_t*>(bits);
        std::fill(m_bits, m_bits + static_cast<std::ptrdiff_t>(width) * height, fill);
        m_dc = CreateCompatibleDC(nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~Canvas() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC dc() const { return m_dc; }
    std::uint32_t at(int x, int y) const { return m_bits[y * m_width + x] & 0xFFFFFF; }

private:
    int m_width;
    HBITMAP m_bitmap = nullptr;
    std::uint32_t* m_bits = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};

// A 2 x 2 icon: top row opaque red and blue, bottom row see-through with white
// and black images (white inverts the screen, black leaves it).
HICON SampleIcon(BOOL icon, POINT hotSpot = {}) {
    const std::uint32_t color[4] = {kRed, 0x0000FF, 0xFFFFFF, 0x000000};
    const std::uint8_t mask[4] = {0x00, 0x00, 0xC0, 0x00};  // rows padded to 16 bits; set bits show the screen
    ICONINFO info{icon, static_cast<DWORD>(hotSpot.x), static_cast<DWORD>(hotSpot.y), CreateBitmap(2, 2, 1, 1, mask),
                  CreateBitmap(2, 2, 1, 32, color)};
    HICON made = CreateIconIndirect(&info);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return made;
}

TEST(IconIndirect, DrawsByTheMaskRuleAndReportsItsParts) {
    HICON icon = SampleIcon(TRUE);
    ASSERT_NE(icon, nullptr);
    Canvas canvas(2, 2, kGreen);
    ASSERT_TRUE(DrawIconEx(canvas.dc(), 0, 0, icon, 2, 2, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(canvas.at(0, 0), kRed);
    EXPECT_EQ(canvas.at(1, 0), 0x0000FFu);
    EXPECT_EQ(canvas.at(0, 1), kGreen ^ 0xFFFFFFu);  // green AND white, XOR white
    EXPECT_EQ(canvas.at(1, 1), kGreen);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    EXPECT_TRUE(info.fIcon);
    BITMAP bm{};
    GetObjectA(info.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 2);
    EXPECT_EQ(bm.bmHeight, 2);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    EXPECT_TRUE(DestroyIcon(icon));
}

TEST(IconIndirect, ACursorKeepsItsHotSpotAndAMaskOnlyIconHasBothHalves) {
    HCURSOR cursor = SampleIcon(FALSE, {1, 1});
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 1u);
    EXPECT_EQ(info.yHotspot, 1u);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    DestroyCursor(cursor);
    // 2 x 4 monochrome: AND rows {show, hide}, XOR rows {white, white}.
    const std::uint8_t both[8] = {0xC0, 0, 0x00, 0, 0xC0, 0, 0xC0, 0};
    ICONINFO mono{TRUE, 0, 0, CreateBitmap(2, 4, 1, 1, both), nullptr};
    HICON icon = CreateIconIndirect(&mono);
    ASSERT_NE(icon, nullptr);
    Canvas canvas(2, 2, kGreen);
    DrawIconEx(canvas.dc(), 0, 0, icon, 2, 2, 0, nullptr, DI_NORMAL);
    EXPECT_EQ(canvas.at(0, 0), kGreen ^ 0xFFFFFFu);
    EXPECT_EQ(canvas.at(0, 1), 0xFFFFFFu);
    DeleteObject(mono.hbmMask);
    DestroyIcon(icon);
}

TEST(IconIndirect, ACopyOutlivesTheOriginalAndBadInputFails) {
    HICON icon = SampleIcon(TRUE);
    HICON copy = CopyIcon(icon);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, icon);
    EXPECT_TRUE(DestroyIcon(icon));
    Canvas canvas(2, 2, kGreen);
    EXPECT_TRUE(DrawIconEx(canvas.dc(), 0, 0, copy, 2, 2, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(canvas.at(0, 0), kRed);
    EXPECT_TRUE(DestroyIcon(copy));
    EXPECT_EQ(CopyIcon(copy), nullptr);
    SetLastError(0);
    EXPECT_EQ(CreateIconIndirect(nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    ICONINFO noMask{TRUE, 0, 0, nullptr, nullptr};
    EXPECT_EQ(CreateIconIndirect(&noMask), nullptr);
}

TEST(IconIndirect, IconsGoIntoImageListsAtTheListsSize) {
    HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR32 | ILC_MASK, 1, 1);
    HICON icon = SampleIcon(TRUE);
    EXPECT_EQ(ImageList_AddIcon(list, icon), 0);
    EXPECT_EQ(ImageList_AddIcon(list, icon), 1);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    Canvas canvas(4, 4, kGreen);
    ASSERT_TRUE(ImageList_Draw(list, 1, canvas.dc(), 0, 0, ILD_TRANSPARENT));
    // Stretched to 4 x 4: each icon pixel is a 2 x 2 block; the see-through ones keep the screen.
    EXPECT_EQ(canvas.at(1, 1), kRed);
    EXPECT_EQ(canvas.at(3, 0), 0x0000FFu);
    EXPECT_EQ(canvas.at(3, 3), kGreen);
    // Replacing keeps the count; an index not in the list and a dead icon fail.
    EXPECT_EQ(ImageList_ReplaceIcon(list, 0, icon), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    EXPECT_EQ(ImageList_ReplaceIcon(list, 2, icon), -1);
    DestroyIcon(icon);
    EXPECT_EQ(ImageList_AddIcon(list, icon), -1);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    ImageList_Destroy(list);
}

}  // namespace
}  // namespace gdisuite::user
