// Static controls: "&" prefix processing, SS_NOPREFIX, filled rectangles and texts.
#include <gtest/gtest.h>
#include <windows.h>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// Swaps a COLORREF (0x00BBGGRR) into the surface's 0x00RRGGBB order, so that the two can be
// compared: RGB(255, 0, 0) is 0x000000FF and becomes 0x00FF0000.
std::uint32_t Pixel(COLORREF color) {
    return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

class StaticControlTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
    }

    // Creates a 150 x 30 child at x = 10; the expected positions in the tests are computed from
    // that size. Draining before the return lets the control paint, since the callers read its
    // pixels straight away.
    HWND Static(const char* text, DWORD style, int y) {
        HWND hwnd = CreateWindowExA(0, "Static", text, WS_CHILD | WS_VISIBLE | style, 10, y, 150, 30, m_parent, nullptr,
                                    nullptr, nullptr);
        Drain();
        return hwnd;
    }

    // Columns and rows of the static that hold text-coloured pixels.
    struct Ink {
        // The start values mark "nothing found": -1 lies below any column and 1 << 30 above any,
        // so the first inked pixel replaces them through max and min.
        int right = -1;               // one past the rightmost inked column
        bool belowBaseline = false;   // any ink under the baseline
        int underlineLeft = 1 << 30;  // ink under the baseline: its columns
        int underlineRight = -1;
    };
    // Scans the client area of the control for pixels that match the text colour exactly. Rows
    // greater than baseline also count towards the underline; a baseline beyond the control's
    // height, such as 100, switches that part off.
    Ink InkOf(HWND hwnd, int baseline) {
        const gdi::Surface* surface = TopLevelSurface(m_parent);
        Ink ink;
        RECT client{};
        GetClientRect(hwnd, &client);
        // The pixels are read from the top-level window's surface, so client coordinates have to
        // be shifted by where the child's corner lies on it.
        POINT origin = OnSurface(hwnd, POINT{0, 0});
        std::uint32_t text = Pixel(GetSysColor(COLOR_BTNTEXT));
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                if (surface->pixel(origin.x + x, origin.y + y) != text) {
                    continue;
                }
                ink.right = std::max(ink.right, x + 1);
                if (y > baseline) {
                    ink.belowBaseline = true;
                    ink.underlineLeft = std::min(ink.underlineLeft, x);
                    ink.underlineRight = std::max(ink.underlineRight, x + 1);
                }
            }
        }
        return ink;
    }

    // Measures in the system font, the one a static uses until it is given another, so the widths
    // match what the controls draw. The old font goes back in before the DC is deleted.
    SIZE Extent(const char* text) {
        HDC hdc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        SIZE size{};
        GetTextExtentPoint32A(hdc, text, lstrlenA(text), &size);
        SelectObject(hdc, old);
        DeleteDC(hdc);
        return size;
    }

    int Ascent() { return testing::SystemFontMetrics().tmAscent; }

    HWND m_parent = nullptr;
};

TEST_F(StaticControlTest, PrefixUnderlinesTheAccessKeyAndNoPrefixShowsTheAmpersand) {
    HWND prefixed = Static("&Name", SS_LEFT, 10);
    HWND plain = Static("&Name", SS_LEFT | SS_NOPREFIX, 60);
    // The rows of a cell count from 0, so the last row above the descent is ascent - 1. With an
    // ascent of 13 the baseline is row 12, and ink from row 13 on counts as below it.
    int baseline = Ascent() - 1;
    Ink withPrefix = InkOf(prefixed, baseline);
    Ink withoutPrefix = InkOf(plain, baseline);
    int name = Extent("Name").cx;
    int ampersandName = Extent("&Name").cx;
    // Glyphs may stop short of their advance by a few pixels, never beyond it.
    EXPECT_LE(withPrefix.right, name);
    EXPECT_GT(withPrefix.right, name - 4);
    EXPECT_LE(withoutPrefix.right, ampersandName);
    EXPECT_GT(withoutPrefix.right, ampersandName - 4);
    // The underline stands under the N only; nothing else of "&Name" goes below the baseline.
    EXPECT_TRUE(withPrefix.belowBaseline);
    // Without any underline, underlineLeft would still be 1 << 30 and pass here; the belowBaseline
    // check is what rules that out.
    EXPECT_GE(withPrefix.underlineLeft, 0);
    EXPECT_LE(withPrefix.underlineRight, Extent("N").cx);
    EXPECT_FALSE(withoutPrefix.belowBaseline);
    EXPECT_EQ(SendMessageA(prefixed, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(StaticControlTest, AlignmentPlacesTheText) {
    int width = Extent("Word").cx;
    struct Case {
        DWORD style;
        int left;  // where the text's cell begins
    };
    // The left edges follow from the control's width of 150: a text 40 wide would begin at 0, at
    // (150 - 40) / 2 = 55 and at 150 - 40 = 110.
    for (Case c : {Case{SS_LEFT, 0}, Case{SS_CENTER, (150 - width) / 2}, Case{SS_RIGHT, 150 - width}}) {
        HWND label = Static("Word", c.style, 10);
        const gdi::Surface* surface = TopLevelSurface(m_parent);
        POINT origin = OnSurface(label, POINT{0, 0});
        std::uint32_t text = Pixel(GetSysColor(COLOR_BTNTEXT));
        // If no text were drawn, leftmost would stay at 1 << 30 and fail the upper bound below.
        int leftmost = 1 << 30, rightmost = -1;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 150; ++x) {
                if (surface->pixel(origin.x + x, origin.y + y) == text) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x + 1);
                }
            }
        }
        EXPECT_GE(leftmost, c.left) << c.style;
        // A glyph may begin a little to the right of its cell's edge, so two pixels of slack are
        // allowed on that side.
        EXPECT_LE(leftmost, c.left + 2) << c.style;
        EXPECT_LE(rightmost, c.left + width) << c.style;
        // The next label takes the same place, so this one must be gone before the pixels are read
        // again.
        DestroyWindow(label);
    }
}

TEST_F(StaticControlTest, SetTextRepaintsAndRectanglesFill) {
    HWND label = Static("", SS_LEFT, 10);
    // No row of a 30-pixel control exceeds 100, so only the right edge of the ink matters here; -1
    // means an empty label draws nothing.
    EXPECT_EQ(InkOf(label, 100).right, -1);
    SetWindowTextA(label, "Hi");
    Drain();
    EXPECT_GT(InkOf(label, 100).right, 0);
    char text[8] = {};
    GetWindowTextA(label, text, sizeof text);
    EXPECT_STREQ(text, "Hi");

    struct Case {
        DWORD style;
        int color;
    };
    for (Case c : {Case{SS_BLACKRECT, COLOR_WINDOWFRAME}, Case{SS_GRAYRECT, COLOR_BTNSHADOW},
                   Case{SS_WHITERECT, COLOR_WINDOW}}) {
        HWND rect = Static("", c.style, 60);
        const gdi::Surface* surface = TopLevelSurface(m_parent);
        // The middle of a 150 x 30 control tells a filled rectangle from a frame: it has the fill
        // colour here, but must differ from the frame colour for SS_BLACKFRAME below.
        POINT middle = OnSurface(rect, POINT{75, 15});
        EXPECT_EQ(surface->pixel(middle.x, middle.y), Pixel(GetSysColor(c.color))) << c.style;
        DestroyWindow(rect);
    }
    HWND frame = Static("", SS_BLACKFRAME, 60);
    const gdi::Surface* surface = TopLevelSurface(m_parent);
    POINT corner = OnSurface(frame, POINT{0, 0});
    POINT middle = OnSurface(frame, POINT{75, 15});
    EXPECT_EQ(surface->pixel(corner.x, corner.y), Pixel(GetSysColor(COLOR_WINDOWFRAME)));
    EXPECT_NE(surface->pixel(middle.x, middle.y), Pixel(GetSysColor(COLOR_WINDOWFRAME)));
}

TEST_F(StaticControlTest, IconStaticTakesTheIconsSize) {
    HWND icon = Static("", SS_ICON, 10);
    EXPECT_EQ(SendMessageA(icon, STM_GETICON, 0, 0), 0);
    HICON application = LoadIconA(nullptr, IDI_APPLICATION);
    // The size checks need a real icon, so a system that supplies none skips the rest rather than
    // failing.
    if (!application) {
        GTEST_SKIP() << "no stock icon";
    }
    SendMessageA(icon, STM_SETICON, reinterpret_cast<WPARAM>(application), 0);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0)), application);
    RECT rect{};
    GetClientRect(icon, &rect);
    // The control was created at 150 x 30, so these sizes show that setting the icon resized it.
    EXPECT_EQ(rect.right, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(rect.bottom, GetSystemMetrics(SM_CYICON));
}

// A 3 x 2 bitmap of known colours, shown at the control's corner or centred in it.
TEST_F(StaticControlTest, BitmapStaticShowsItsBitmap) {
    const COLORREF colours[2][3] = {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
                                    {RGB(0, 0, 0), RGB(255, 255, 0), RGB(0, 255, 255)}};
    HDC screen = GetDC(nullptr);
    // The bitmap is made from the screen DC because a new memory DC holds a monochrome bitmap, and
    // one compatible with that would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
    HDC memory = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) SetPixel(memory, x, y, colours[y][x]);
    }
    // A bitmap can be selected into only one DC at a time, so it has to leave this one before the
    // control draws it.
    SelectObject(memory, old);
    DeleteDC(memory);
    // Both list elements need the same type for the loop's braced list to be deduced, which is why
    // 0 is written as unsigned long and the style is cast.
    for (DWORD centre : {0ul, static_cast<unsigned long>(SS_CENTERIMAGE)}) {
        SCOPED_TRACE(centre);
        HWND image = Static("", SS_BITMAP | centre, 10);
        EXPECT_EQ(SendMessageA(image, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
        EXPECT_EQ(reinterpret_cast<HBITMAP>(SendMessageA(image, STM_GETIMAGE, IMAGE_BITMAP, 0)), bitmap);
        UpdateWindow(image);
        Drain();
        RECT client{};
        GetClientRect(image, &client);
        // Integer division rounds the centred corner down: (150 - 3) / 2 = 73 and (30 - 2) / 2 =
        // 14. Without centring the control shrinks to 3 x 2 and the image starts at 0, 0.
        const POINT at = centre ? POINT{(150 - 3) / 2, (30 - 2) / 2} : POINT{0, 0};
        EXPECT_EQ(client.right, centre ? 150 : 3);
        EXPECT_EQ(client.bottom, centre ? 30 : 2);
        const gdi::Surface* surface = TopLevelSurface(m_parent);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                POINT p = OnSurface(image, POINT{at.x + x, at.y + y});
                EXPECT_EQ(surface->pixel(p.x, p.y), Pixel(colours[y][x])) << x << "," << y;
            }
        }
        // The previous bitmap comes back, and the program still owns it.
        EXPECT_EQ(reinterpret_cast<HBITMAP>(SendMessageA(image, STM_SETIMAGE, IMAGE_BITMAP, 0)), bitmap);
        DestroyWindow(image);
    }
    // GetObjectA succeeds only on a live handle, so this shows that destroying both controls did
    // not delete the bitmap.
    BITMAP info{};
    EXPECT_EQ(GetObjectA(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    DeleteObject(bitmap);
}

}  // namespace
}  // namespace gdisuite::user
