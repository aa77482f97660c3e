// Static images and shortened labels: where SS_BITMAP puts its image and which
// size the control takes per style, and the SS_*ELLIPSIS styles keeping a label
// on one line inside the control.
#include <gtest/gtest.h>
#include <windows.h>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

class StaticImageTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
        // The value carries red in the high byte (0x00RRGGBB), whereas kRed is a COLORREF with red
        // in the low byte; both stand for the same colour.
        m_bitmap = SolidBitmap(10, 8, 0x00FF0000u);
    }
    void TearDown() override {
        // A static control only borrows the image handle, so the fixture has to free the bitmap
        // itself.
        WindowTest::TearDown();
        DeleteObject(m_bitmap);
    }

    HWND Static(const char* text, DWORD style) {
        HWND hwnd = CreateWindowExA(0, "Static", text, WS_CHILD | WS_VISIBLE | style, 10, 10, 150, 30, m_parent,
                                    nullptr, nullptr, nullptr);
        Drain();
        return hwnd;
    }

    HWND m_parent = nullptr;
    HBITMAP m_bitmap = nullptr;
};

TEST_F(StaticImageTest, BitmapPlacementAndSizePerStyle) {
    struct Case {
        const char* what;
        DWORD style;
        SIZE client;
        RECT image;
    };
    // Each control starts at 150 x 30. Centring the 10 x 8 bitmap gives left (150 - 10) / 2 = 70
    // and top (30 - 8) / 2 = 11, hence the box 70, 11, 80, 19.
    const Case cases[] = {
        {"takes the bitmap's size", 0, {10, 8}, {0, 0, 10, 8}},
        {"real size, clipped", SS_REALSIZEIMAGE, {150, 30}, {0, 0, 10, 8}},
        {"centred", SS_CENTERIMAGE, {150, 30}, {70, 11, 80, 19}},
        {"stretched to the control", SS_REALSIZECONTROL, {150, 30}, {0, 0, 150, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND image = Static("", SS_BITMAP | c.style);
        // STM_SETIMAGE returns the image it replaces; a new control has none, hence 0.
        EXPECT_EQ(SendMessageA(image, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_bitmap)), 0);
        EXPECT_EQ(SendMessageA(image, STM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(m_bitmap));
        Drain();
        RECT client{};
        GetClientRect(image, &client);
        EXPECT_EQ(client.right, c.client.cx);
        EXPECT_EQ(client.bottom, c.client.cy);
        RECT red = InkBox(image, kRed, client);
        EXPECT_TRUE(EqualRect(&red, &c.image)) << red.left << ',' << red.top << ',' << red.right << ',' << red.bottom;
        DestroyWindow(image);
    }
}

TEST_F(StaticImageTest, EllipsisStylesKeepALongLabelOnOneLine) {
    const char* text = "A label that is far too long for its control";
    TEXTMETRICA metrics{};
    HDC hdc = GetDC(m_parent);
    // The labels are never sent WM_SETFONT and so draw in the system font; measuring any other
    // font would give the wrong line height.
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    GetTextMetricsA(hdc, &metrics);
    ReleaseDC(m_parent, hdc);
    ASSERT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    struct Case {
        DWORD style;
        bool oneLine;
    };
    for (Case c :
         {Case{SS_LEFT, false}, Case{SS_ENDELLIPSIS, true}, Case{SS_WORDELLIPSIS, true}, Case{SS_PATHELLIPSIS, true}}) {
        SCOPED_TRACE(c.style);
        HWND label = Static(text, c.style);
        RECT client{};
        GetClientRect(label, &client);
        RECT ink = InkBox(label, RGB(0, 0, 0), client);
        // An empty box has its bottom at or above one line's height, so a label that drew nothing
        // could otherwise pass as a single line.
        ASSERT_FALSE(IsRectEmpty(&ink));
        // The comparison works both ways: SS_LEFT has to wrap past the first line, and the
        // ellipsis styles must not.
        EXPECT_EQ(ink.bottom <= metrics.tmHeight, c.oneLine) << ink.bottom;
        EXPECT_LE(ink.right, 150);
        DestroyWindow(label);
    }
}

}  // namespace
}  // namespace gdisuite::user
