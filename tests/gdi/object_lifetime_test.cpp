// Handles: stale and wrong-kind handles fail, selected and stock objects
// survive DeleteObject, nothing leaks.
#include <windows.h>

#include <gtest/gtest.h>

#include "canvas.h"

namespace gdisuite::gdi::test {
namespace {

TEST(ObjectLifetimeTest, StaleHandlesFailWithoutACrash) {
    // Counts are taken relative to this one, as objects may already be alive when the test starts.
    int start = LiveObjectCount();
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    HRGN rgn = CreateRectRgn(0, 0, 5, 5);
    HDC dc = CreateCompatibleDC(nullptr);
    // The pen, the region and the DC count one each; the bitmap a new memory DC starts with adds
    // nothing.
    EXPECT_EQ(LiveObjectCount(), start + 3);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(rgn));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(LiveObjectCount(), start);

    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), 0u);
    // For a live pen a null buffer asks for the size needed; a dead handle must give 0 instead.
    EXPECT_EQ(GetObjectA(pen, 0, nullptr), 0);
    // ERROR is the region functions' failure code, 0, not a last-error value.
    EXPECT_EQ(CombineRgn(rgn, rgn, rgn, RGN_OR), ERROR);
    EXPECT_FALSE(PtInRegion(rgn, 1, 1));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), nullptr);
    EXPECT_FALSE(LineTo(dc, 5, 5));
    // The real mix modes start at 1, so 0 can't be mistaken for a previous mode.
    EXPECT_EQ(SetROP2(dc, R2_XORPEN), 0);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // A slot reused by a new object does not revive the old handle.
    HBRUSH brush = CreateSolidBrush(0);
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    DeleteObject(brush);
    // Made-up values and handles of the wrong kind.
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(0xDEADBEEF))), 0u);
    // This value needs more than 32 bits, so it also covers a lookup that must not ignore the
    // upper half of a handle.
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(0x123456789ABCull))), 0u);
    // A live handle of the wrong kind: the brush exists, but it must not pass for a DC.
    EXPECT_FALSE(FillRgn(reinterpret_cast<HDC>(GetStockObject(WHITE_BRUSH)), nullptr, nullptr));
    EXPECT_EQ(LiveObjectCount(), start);
}

TEST(ObjectLifetimeTest, AHandleStaysDeadWhileItsSlotIsReused) {
    HBRUSH first = CreateSolidBrush(RGB(1, 1, 1));
    DeleteObject(first);
    // Each round frees its brush, so the same slot can be handed out again and again; in a
    // thousand rounds the first value must neither come back nor turn valid.
    for (int i = 0; i < 1000; ++i) {
        HBRUSH next = CreateSolidBrush(RGB(2, 2, 2));
        ASSERT_NE(next, first);
        ASSERT_EQ(GetObjectType(first), 0u);
        DeleteObject(next);
    }
}

TEST(ObjectLifetimeTest, SelectedObjectsCannotBeDeleted) {
    int start = LiveObjectCount();
    {
        // The canvas lives in an inner block so that its own objects are gone before the final
        // count.
        Canvas canvas(10, 10);
        HPEN pen = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
        HGDIOBJ old = SelectObject(canvas.dc(), pen);
        // SelectObject returns the object it replaces, which in a fresh DC is the stock black pen.
        EXPECT_EQ(old, GetStockObject(BLACK_PEN));
        EXPECT_FALSE(DeleteObject(pen));
        EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
        EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen);
        // Kept by a saved state too.
        SaveDC(canvas.dc());
        // The pen is now held by the saved state alone, as the DC itself is back on the black pen,
        // and that is enough to refuse the deletion.
        SelectObject(canvas.dc(), old);
        EXPECT_FALSE(DeleteObject(pen));
        // -1 names the most recently saved state, which brings the pen back into the DC.
        EXPECT_TRUE(RestoreDC(canvas.dc(), -1));
        EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen);
        // The pen has to leave the DC first; with no saved state left either, the deletion then
        // succeeds.
        SelectObject(canvas.dc(), old);
        EXPECT_TRUE(DeleteObject(pen));
    }
    EXPECT_EQ(LiveObjectCount(), start);
}

TEST(ObjectLifetimeTest, StockObjectsSurviveDeletion) {
    for (int i : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN,
                  NULL_PEN, OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                  DEFAULT_PALETTE, SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT, DC_BRUSH, DC_PEN}) {
        HGDIOBJ obj = GetStockObject(i);
        ASSERT_NE(obj, nullptr) << i;
        DWORD type = GetObjectType(obj);
        // Deleting a stock object reports success but does nothing, so the type read before must
        // still be there after.
        EXPECT_TRUE(DeleteObject(obj));
        EXPECT_EQ(GetObjectType(obj), type);
        EXPECT_NE(type, 0u);
    }
    // 9 is a gap in the stock numbers, between NULL_PEN, 8, and OEM_FIXED_FONT, 10.
    EXPECT_EQ(GetStockObject(9), nullptr);
    LOGBRUSH lb{};
    // On success GetObjectA returns the number of bytes it wrote.
    ASSERT_EQ(GetObjectA(GetStockObject(LTGRAY_BRUSH), sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(192, 192, 192));
    LOGPEN lp{};
    GetObjectA(GetStockObject(NULL_PEN), sizeof lp, &lp);
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_NULL));
}

TEST(ObjectLifetimeTest, DefaultStateAndSaveRestore) {
    Canvas canvas(10, 10);
    HDC dc = canvas.dc();
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_LEFT | TA_TOP));
    EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_DC));

    // SaveDC returns the new depth of the stack, which is the number RestoreDC takes.
    EXPECT_EQ(SaveDC(dc), 1);
    SetROP2(dc, R2_XORPEN);
    SetMapMode(dc, MM_LOMETRIC);
    EXPECT_EQ(SaveDC(dc), 2);
    SetBkMode(dc, TRANSPARENT);
    // Restoring state 1 passes over state 2 and drops both. State 1 was saved before any change,
    // so the mix mode, the mapping mode and the background mode all return to their defaults.
    EXPECT_TRUE(RestoreDC(dc, 1));
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_FALSE(RestoreDC(dc, 1)) << "state 1 was used up";
    // Mix modes run from 1 to 16 and mapping modes from 1 to 8, so 0, 17 and 9 lie just outside;
    // the setters answer 0.
    EXPECT_EQ(SetROP2(dc, 0), 0);
    EXPECT_EQ(SetROP2(dc, 17), 0);
    EXPECT_EQ(SetMapMode(dc, 9), 0);
}

TEST(ObjectLifetimeTest, DeviceCapsOfTheScreen) {
    SetScreenSize(1024, 768);
    HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1024);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 768);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
    // NUMCOLORS is -1 for devices with more than 8 bits per pixel.
    EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_BITBLT);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(CreateDCA("PRINTER", nullptr, nullptr, nullptr), nullptr);
}

TEST(ObjectLifetimeTest, MemoryDCDrawsOnTheSelectedBitmap) {
    int start = LiveObjectCount();
    HDC mem = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetObjectType(mem), static_cast<DWORD>(OBJ_MEMDC));
    // A new memory DC holds a 1 x 1 monochrome bitmap; its handle is kept so it can be put back
    // before the larger one is deleted.
    HGDIOBJ first = GetCurrentObject(mem, OBJ_BITMAP);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(first, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);

    HBITMAP bitmap = CreateBitmap(20, 10, 1, 32, nullptr);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(SelectObject(mem, bitmap), first);
    HDC other = CreateCompatibleDC(nullptr);
    // The refused selection returns null, and mem must still draw on the bitmap afterwards.
    EXPECT_EQ(SelectObject(other, bitmap), nullptr) << "a bitmap lives in one DC at a time";
    ASSERT_NE(SurfaceOfDC(mem), nullptr);
    EXPECT_EQ(SurfaceOfDC(mem)->width(), 20);
    SetPixel(mem, 3, 4, RGB(255, 0, 0));
    EXPECT_EQ(SurfaceOfDC(mem)->pixel(3, 4), kRed);
    // Like a pen, a bitmap can't be deleted while selected, so the first one is selected again
    // before the second try.
    EXPECT_FALSE(DeleteObject(bitmap));
    SelectObject(mem, first);
    EXPECT_TRUE(DeleteObject(bitmap));
    DeleteDC(other);
    DeleteDC(mem);
    EXPECT_EQ(LiveObjectCount(), start);
}

TEST(ObjectLifetimeTest, SelectingARegionSetsTheClip) {
    Canvas canvas(20, 20);
    HRGN rgn = CreateRectRgn(0, 0, 5, 5);
    // For a region SelectObject returns the kind of clip, not the previous object, hence the cast
    // to a number.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(SelectObject(canvas.dc(), rgn)), SIMPLEREGION);
    EXPECT_TRUE(DeleteObject(rgn)) << "the DC keeps a copy";
    // The region covers 0..4 each way, so (6, 6) stays clipped even though the region object is
    // gone.
    EXPECT_FALSE(PtVisible(canvas.dc(), 6, 6));
}

}  // namespace
}  // namespace gdisuite::gdi::test
