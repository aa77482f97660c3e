// Image lists: images cut from a strip, masks from a colour or a bitmap,
// drawing opaque, over the background colour or through the mask, removal,
// bad handles and sizes; and a tab control showing a list's images.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi/surface.h"
#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// Builds small bitmaps in memory, cuts them into image lists and checks the results by return
// value, last error or pixel. Picture owns a bitmap whose pixels the tests write and read
// directly, and PaintSample draws the same pattern into it for the drawing test and the tab test.
// That pattern is coloured so that magenta can be keyed out as the mask and the red block must
// survive. The drawing test renders into a second Picture through a memory DC, while the tab test
// looks at the window's surface instead. Pixel constants are written 0xRRGGBB, so they go through
// Ref before they reach a call that takes a COLORREF.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// COLORREF keeps red in its low byte, the reverse of the pixel constants, so the outer channels
// swap: 0xFF0000 (red) becomes 0x0000FF. Passing a constant straight to ImageList_AddMasked or
// ImageList_SetBkColor would exchange red and blue, though magenta and green would look right
// either way.
COLORREF Ref(std::uint32_t p) {
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// A 32-bit top-down picture whose pixels the test reads and writes directly.
struct Picture {
    Picture(int width, int height, std::uint32_t fill) : width(width) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height makes the rows run top-down, so at(x, y) can count y from the top edge
        // without flipping it.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* data = nullptr;
        // The section's pixel memory belongs to the bitmap; bits only points into it and becomes
        // invalid once the bitmap is deleted.
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &data, nullptr, 0);
        bits = static_cast<std::uint32_t*>(data);
        std::fill(bits, bits + static_cast<std::ptrdiff_t>(width) * height, fill);
    }
    // DeleteObject fails while the bitmap is selected into a device context, so a test that
    // selects one must put the old object back before the Picture goes out of scope.
    ~Picture() { DeleteObject(bitmap); }
    // Two copies would share one bitmap handle and both delete it, so copying is ruled out.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    // The row stride equals the width because 32-bit pixels need no padding to reach the DWORD
    // boundary that DIB rows require. There is no bounds check; x and y must lie inside the
    // picture.
    std::uint32_t& at(int x, int y) { return bits[y * width + x]; }
    // Fills [x0, x1) x [y0, y1).
    void Fill(int x0, int y0, int x1, int y1, std::uint32_t colour) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) at(x, y) = colour;
    }
    int width;
    HBITMAP bitmap = nullptr;
    std::uint32_t* bits = nullptr;
};

// A 16 x 16 magenta square with a red 4 x 4 block at (6, 6).
void PaintSample(Picture& p, int left) {
    // left selects the cell within a strip: 16 paints the second image, whose red block then
    // covers x 22 to 25.
    p.Fill(left, 0, left + 16, 16, kMagenta);
    p.Fill(left + 6, 6, left + 10, 10, kRed);
}

TEST(ImageList, BadSizesAndHandlesFail) {
    struct Row {
        int cx, cy, initial, grow;
    };
    // Each row spoils one argument and keeps the others valid, so a failure points at that
    // argument. The last two rows cover sizes that are positive but too large.
    for (const Row& row : {Row{0, 16, 1, 1}, Row{16, 0, 1, 1}, Row{-4, 16, 1, 1}, Row{16, 16, -1, 1},
                           Row{16, 16, 1, -1}, Row{100000, 16, 1, 1}, Row{16, 100000, 1, 1}}) {
        // Clearing the last error first keeps a value left by the previous row from satisfying the
        // check.
        SetLastError(0);
        EXPECT_EQ(ImageList_Create(row.cx, row.cy, ILC_COLOR32, row.initial, row.grow), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    // An initial count of 0 is accepted, unlike the negative one above, and gives an empty list.
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32, 0, 4);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(ImageList_Destroy(list));
    SetLastError(0);
    // The handle is kept after the list is destroyed so that the calls below can be tried with a
    // stale value: each has to report failure through its return value.
    EXPECT_FALSE(ImageList_Destroy(list));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    Picture strip(16, 16, kRed);
    EXPECT_EQ(ImageList_Add(list, strip.bitmap, nullptr), -1);
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_FALSE(ImageList_Draw(list, 0, nullptr, 0, 0, ILD_NORMAL));
    EXPECT_EQ(ImageList_Add(nullptr, strip.bitmap, nullptr), -1);
}

TEST(ImageList, AStripGivesAsManyImagesAsFitWhole) {
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4);
    int cx = 0, cy = 0;
    ASSERT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    Picture strip(56, 16, kRed);  // three whole images and a part
    // 56 / 16 is 3 with 8 pixels left over, and the partial image is dropped. The return value is
    // the index of the first image added, hence 0 here and 3 for the next strip.
    EXPECT_EQ(ImageList_Add(list, strip.bitmap, nullptr), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 3);
    // The list was created with room for 4 images, so going from 3 to 6 also makes it grow.
    EXPECT_EQ(ImageList_AddMasked(list, strip.bitmap, Ref(kMagenta)), 3);
    EXPECT_EQ(ImageList_GetImageCount(list), 6);
    // 10 pixels hold no whole 16-pixel image, which is an error and not an addition of zero
    // images.
    Picture narrow(10, 16, kRed);
    SetLastError(0);
    EXPECT_EQ(ImageList_Add(list, narrow.bitmap, nullptr), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ImageList_Add(list, nullptr, nullptr), -1);
    // Removal renumbers what follows. Five images remain with indexes 0 to 4, so index 5 is one
    // past the end and is refused.
    EXPECT_TRUE(ImageList_Remove(list, 1));
    EXPECT_EQ(ImageList_GetImageCount(list), 5);
    EXPECT_FALSE(ImageList_Remove(list, 5));
    EXPECT_TRUE(ImageList_RemoveAll(list));
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    ImageList_Destroy(list);
}

TEST(ImageList, DrawingThroughTheMaskOverTheBackgroundOrOpaque) {
    // block is the colour expected inside the red square and around the colour in the rest of the
    // image; outside the image the target must stay green in every row.
    struct Row {
        const char* what;
        UINT flags;
        bool maskFromBitmap;
        COLORREF background;
        UINT style;
        std::uint32_t block, around;  // drawn over green
    };
    const Row rows[] = {
        {"through the mask", ILC_MASK, false, CLR_NONE, ILD_TRANSPARENT, kRed, kGreen},
        {"normal without a background", ILC_MASK, false, CLR_NONE, ILD_NORMAL, kRed, kGreen},
        {"normal over a background", ILC_MASK, false, Ref(kBlue), ILD_NORMAL, kRed, kBlue},
        {"transparent despite a background", ILC_MASK, false, Ref(kBlue), ILD_TRANSPARENT, kRed, kGreen},
        {"the mask itself", ILC_MASK, false, CLR_NONE, ILD_MASK, kBlack, kWhite},
        {"the image alone", ILC_MASK, false, CLR_NONE, ILD_IMAGE, kRed, kBlack},  // masked pixels went black
        {"a list without masks", ILC_COLOR32, false, CLR_NONE, ILD_TRANSPARENT, kRed, kMagenta},
        {"a mask bitmap", ILC_MASK, true, CLR_NONE, ILD_TRANSPARENT, kRed, kGreen},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HIMAGELIST list = ImageList_Create(16, 16, row.flags, 1, 1);
        Picture image(32, 16, kBlack);
        PaintSample(image, 0);
        PaintSample(image, 16);
        if (row.maskFromBitmap) {
            // In a mask bitmap white marks transparent pixels and black marks drawn ones. The
            // black squares sit where PaintSample put the red ones, the second at 16 + 6 = 22.
            Picture mask(32, 16, kWhite);
            mask.Fill(6, 6, 10, 10, kBlack);
            mask.Fill(22, 6, 26, 10, kBlack);
            ASSERT_EQ(ImageList_Add(list, image.bitmap, mask.bitmap), 0);
        } else {
            ASSERT_EQ(ImageList_AddMasked(list, image.bitmap, Ref(kMagenta)), 0);
        }
        // The call returns the previous background, and a new list starts with CLR_NONE. The cast
        // gives both sides of the comparison the same type.
        EXPECT_EQ(ImageList_SetBkColor(list, row.background), static_cast<COLORREF>(CLR_NONE));
        EXPECT_EQ(ImageList_GetBkColor(list), row.background);
        Picture target(40, 30, kGreen);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, target.bitmap);
        // Drawing image 1 and not image 0 shows that the second cell was cut from the right place
        // in the strip.
        ASSERT_TRUE(ImageList_Draw(list, 1, dc, 10, 5, row.style));
        // The strip gave two images, so index 2 does not exist. The pixel check below runs after
        // this call and would also show anything it drew outside the first image.
        EXPECT_FALSE(ImageList_Draw(list, 2, dc, 10, 5, row.style));
        // target's bitmap has to leave the device context before target is destroyed at the end of
        // this pass.
        SelectObject(dc, old);
        DeleteDC(dc);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                // The image is drawn at (10, 5), so it covers x 10 to 25 and y 5 to 20. The
                // block's offset of 6 puts it at x 16 to 19 and y 11 to 14.
                const bool inImage = x >= 10 && x < 26 && y >= 5 && y < 21;
                const bool inBlock = x >= 16 && x < 20 && y >= 11 && y < 15;
                const std::uint32_t expected = inBlock ? row.block : inImage ? row.around : kGreen;
                // The top byte of a 32-bit pixel carries no colour here and is masked off before
                // comparing.
                ASSERT_EQ(target.at(x, y) & 0xFFFFFF, expected) << x << "," << y;
            }
        }
        ImageList_Destroy(list);
    }
}

class TabImageTest : public testing::WindowTest {};

TEST_F(TabImageTest, TabsShowTheirImagesBesideTheirText) {
    const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
    // This registers the tab control's window class, so it has to come before the control is
    // created.
    ASSERT_TRUE(InitCommonControlsEx(&init));
    HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
    HWND tabs = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 10, 10, 300, 200, parent, nullptr,
                                nullptr, nullptr);
    const char* names[] = {"One", "Two"};
    for (int i = 0; i < 2; ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT | TCIF_IMAGE;
        item.pszText = const_cast<LPSTR>(names[i]);
        // The image indexes are stored before the control has a list, which lets the same tabs be
        // measured first without images.
        item.iImage = i;
        SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    // The width of the second tab with text alone is the baseline for both later measurements:
    // wider with the list, equal again once it is destroyed.
    RECT plain{};
    SendMessageA(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&plain));
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2);
    Picture strip(32, 16, kBlack);
    PaintSample(strip, 0);
    PaintSample(strip, 16);
    ASSERT_EQ(ImageList_AddMasked(list, strip.bitmap, Ref(kMagenta)), 0);
    // The message returns the list that was set before, which is null the first time.
    EXPECT_EQ(SendMessageA(tabs, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list)), 0);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETIMAGELIST, 0, 0), reinterpret_cast<LRESULT>(list));
    Drain();
    RECT two{};
    SendMessageA(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&two));
    // Text and font have not changed since the baseline, so the difference comes from the image
    // alone: 16 pixels plus a gap of 3, 19 in total.
    EXPECT_EQ(two.right - two.left, plain.right - plain.left + 16 + 3);  // the image and a gap
    EXPECT_GE(two.bottom - two.top, 16 + 2 * 3);
    // The image sits at the left of the centred content, its middle at the tab's middle.
    const int imageLeft = two.left + 6;
    // Centres the 16-pixel image vertically. For a tab from 2 to 24 this gives (26 - 16) / 2 = 5,
    // so the image would cover 5 to 20.
    const int imageTop = (two.top + two.bottom - 16) / 2;
    // The point is the image's centre. flags starts at 0, so TCHT_ONITEMICON must have been
    // written by the control.
    TCHITTESTINFO info{POINT{imageLeft + 8, imageTop + 8}, 0};
    EXPECT_EQ(SendMessageA(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), 1);
    EXPECT_EQ(info.flags, static_cast<UINT>(TCHT_ONITEMICON));
    // Offset 7 falls inside the red block, which spans 6 to 9. The image's own corner was magenta
    // and became transparent, so the tab's face colour must show there.
    const POINT block = OnSurface(tabs, POINT{imageLeft + 7, imageTop + 7});
    const POINT corner = OnSurface(tabs, POINT{imageLeft, imageTop});
    const gdi::Surface* surface = TopLevelSurface(parent);
    EXPECT_EQ(surface->pixel(block.x, block.y), kRed);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    // The surface stores 0xRRGGBB, so the system colour's channels are put into that order before
    // comparing.
    EXPECT_EQ(surface->pixel(corner.x, corner.y),
              (static_cast<std::uint32_t>(GetRValue(face)) << 16) | (GetGValue(face) << 8) | GetBValue(face));
    // Removing an image: the tab that showed it shows none, the later one moves down.
    SendMessageA(tabs, TCM_REMOVEIMAGE, 0, 0);
    TCITEMA item{};
    item.mask = TCIF_IMAGE;
    SendMessageA(tabs, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.iImage, -1);
    SendMessageA(tabs, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.iImage, 0);
    // The list stays the program's: destroying it leaves the control drawing text alone.
    ImageList_Destroy(list);
    // The repaint makes the control meet the destroyed list, and the second tab must be back to
    // its baseline width afterwards.
    InvalidateRect(tabs, nullptr, TRUE);
    Drain();
    SendMessageA(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&two));
    EXPECT_EQ(two.right - two.left, plain.right - plain.left);
}

}  // namespace
}  // namespace gdisuite::user
