// Where a button puts its caption: the alignment styles, BS_MULTILINE, and
// images set with BM_SETIMAGE, alone (BS_BITMAP) or beside the text.
#include <gtest/gtest.h>
#include <windows.h>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// Each test builds a BUTTON child inside a visible parent window and compares painted pixels with
// a place worked out beforehand. Most of them take the box around the pixels of one colour, black
// for the caption or red for the image, and check it against a rectangle derived from the client
// size and the text extent. The fixture supplies the parent, the button, the measuring and the
// comparisons. The frame test at the end reads single pixels instead.
constexpr int kWidth = 200;
constexpr int kHeight = 60;
constexpr COLORREF kRed = RGB(255, 0, 0);

class ButtonLayoutTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
        // The tests find the caption by looking for pure black, so another button text colour
        // would make their ink boxes meaningless. A fatal failure here keeps the test body from
        // running.
        ASSERT_EQ(GetSysColor(COLOR_BTNTEXT), RGB(0, 0, 0));
    }
    void TearDown() override {
        // The fixture keeps ownership of the bitmap it hands to BM_SETIMAGE, so it is deleted
        // here, once per test.
        if (m_bitmap) {
            DeleteObject(m_bitmap);
        }
        WindowTest::TearDown();
    }

    // Every button sits at (10, 10), which is why the loops destroy one before creating the next.
    // Drain() comes before the return because callers go on to read pixels.
    HWND Button(const char* text, DWORD style, int width = kWidth, int height = kHeight) {
        HWND hwnd = CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | style, 10, 10, width, height, m_parent,
                                    nullptr, nullptr, nullptr);
        Drain();
        return hwnd;
    }

    // Measures in the system font, selected explicitly because a fresh DC need not hold the font
    // the caption is drawn in. The old font goes back before the DC is released.
    static SIZE Extent(HWND hwnd, const char* text) {
        HDC hdc = GetDC(hwnd);
        HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        SIZE size{};
        GetTextExtentPoint32A(hdc, text, lstrlenA(text), &size);
        SelectObject(hdc, old);
        ReleaseDC(hwnd, hdc);
        return size;
    }

    // A 10 by 8 red bitmap.
    HBITMAP RedBitmap() {
        // Red is in the high byte here (0x00RRGGBB), while kRed is a COLORREF with red in the low
        // byte. Call this once per test: m_bitmap holds one handle.
        m_bitmap = SolidBitmap(10, 8, 0x00FF0000u);
        return m_bitmap;
    }

    // The text's ink, inside the 3D edge.
    static RECT TextInk(HWND button) {
        RECT client{};
        GetClientRect(button, &client);
        // Dark pixels of the edge could count as caption ink, so 2 pixels go on each side: a 200
        // by 60 client is searched from (2, 2) to (198, 58).
        InflateRect(&client, -2, -2);
        return InkBox(button, RGB(0, 0, 0), client);
    }

    // The intersection equals `inner` exactly when `inner` lies within `outer`. An empty `inner`
    // is refused, since a caption that was not painted at all would otherwise pass as contained.
    static bool Inside(const RECT& inner, const RECT& outer) {
        RECT both{};
        IntersectRect(&both, &inner, &outer);
        return !IsRectEmpty(&inner) && EqualRect(&both, &inner);
    }

    HWND m_parent = nullptr;
    HBITMAP m_bitmap = nullptr;
};

// The text block (extent of "Hi") in a push button: 4 pixels in from the sides and 2
// from the top and bottom, placed by the style.
TEST_F(ButtonLayoutTest, PushButtonCaptionFollowsTheAlignmentStyles) {
    struct Case {
        DWORD style;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 top, 1 centre, 2 bottom
    };
    const Case cases[] = {
        {0, 1, 1},      {BS_LEFT, 0, 1},   {BS_RIGHT, 2, 1},         {BS_CENTER | BS_VCENTER, 1, 1},
        {BS_TOP, 1, 0}, {BS_BOTTOM, 1, 2}, {BS_LEFT | BS_TOP, 0, 0}, {BS_RIGHT | BS_BOTTOM, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        HWND button = Button("Hi", BS_PUSHBUTTON | c.style);
        SIZE text = Extent(button, "Hi");
        // The columns and rows of Case index these arrays. For a text of 16 by 16, lefts is {4,
        // 92, 180} and tops is {2, 22, 42}.
        int lefts[] = {4, 4 + (kWidth - 8 - text.cx) / 2, kWidth - 4 - text.cx};
        int tops[] = {2, 2 + (kHeight - 4 - text.cy) / 2, kHeight - 2 - text.cy};
        RECT expected{lefts[c.column], tops[c.row], lefts[c.column] + text.cx, tops[c.row] + text.cy};
        RECT ink = TextInk(button);
        // Containment, not equality: glyphs seldom fill the whole cell that the extent measures.
        EXPECT_TRUE(Inside(ink, expected)) << ink.left << ',' << ink.top << ',' << ink.right << ',' << ink.bottom;
        DestroyWindow(button);
    }
}

TEST_F(ButtonLayoutTest, CheckBoxCaptionStartsBesideItsBoxOrAtTheRight) {
    const char* caption = "Hi";
    struct Case {
        DWORD style;
        bool right;
    };
    for (Case c : {Case{0, false}, Case{BS_LEFT, false}, Case{BS_RIGHT, true}}) {
        HWND box = Button(caption, BS_AUTOCHECKBOX | c.style);
        SIZE text = Extent(box, caption);
        // The caption begins after the 13 pixel box and a gap of 4, at x = 17. With BS_RIGHT it
        // ends flush with the client edge, without the push button's margin: a 16 pixel text
        // starts at 184.
        int left = c.right ? kWidth - text.cx : 13 + 4;
        int top = (kHeight - text.cy) / 2;
        RECT expected{left, top, left + text.cx, top + text.cy};
        // The search starts at x = 17 to keep the box's own dark pixels out of the ink.
        RECT client{17, 0, kWidth, kHeight};
        RECT ink = InkBox(box, RGB(0, 0, 0), client);
        EXPECT_TRUE(Inside(ink, expected)) << c.style;
        DestroyWindow(box);
    }
}

TEST_F(ButtonLayoutTest, MultilineWrapsTheCaptionIntoLinesOfTheWidth) {
    const char* caption = "one two three four";
    for (DWORD multiline : {0ul, static_cast<unsigned long>(BS_MULTILINE)}) {
        HWND button = Button(caption, BS_PUSHBUTTON | multiline, 80, 80);
        TEXTMETRICA metrics{};
        HDC hdc = GetDC(button);
        SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        GetTextMetricsA(hdc, &metrics);
        ReleaseDC(button, hdc);
        RECT ink = TextInk(button);
        // Division rounded up, because ink is shorter than its line. With a line height of 16, ink
        // 12 pixels high gives 27 / 16 = 1 line and ink 44 high gives 59 / 16 = 3.
        int lines = (ink.bottom - ink.top + metrics.tmHeight - 1) / metrics.tmHeight;
        EXPECT_EQ(lines > 1, multiline != 0) << ink.top << ".." << ink.bottom;
        // This holds in both runs, so the caption that does not wrap must be cut off at the 4
        // pixel margins.
        EXPECT_LE(ink.right - ink.left, 80 - 8);
        DestroyWindow(button);
    }
}

TEST_F(ButtonLayoutTest, BitmapStyleShowsTheImageAloneCentred) {
    HWND button = Button("Hi", BS_PUSHBUTTON | BS_BITMAP, 100, 40);
    HBITMAP red = RedBitmap();
    // BM_SETIMAGE returns the image it replaces, and a new button has none.
    EXPECT_EQ(SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(red)), 0);
    EXPECT_EQ(SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(red));
    EXPECT_EQ(SendMessageA(button, BM_GETIMAGE, IMAGE_ICON, 0), 0);
    Drain();
    RECT client{0, 0, 100, 40};
    RECT image = InkBox(button, kRed, client);
    // Here left is 4 + 82 / 2 = 45 and top is 2 + 28 / 2 = 16. The bitmap is solid, so its box
    // must match exactly.
    int left = 4 + (100 - 8 - 10) / 2;
    int top = 2 + (40 - 4 - 8) / 2;
    RECT expected{left, top, left + 10, top + 8};
    EXPECT_TRUE(EqualRect(&image, &expected)) << image.left << ',' << image.top;
    RECT text = TextInk(button);
    EXPECT_TRUE(IsRectEmpty(&text));
    // Clearing the image hands back the old handle and detaches the bitmap before TearDown deletes
    // it.
    EXPECT_EQ(SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(red));
}

TEST_F(ButtonLayoutTest, ImageWithoutTheStyleStandsLeftOfTheText) {
    HWND button = Button("Hi", BS_PUSHBUTTON, 100, 40);
    SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(RedBitmap()));
    Drain();
    SIZE text = Extent(button, "Hi");
    // Image, 4 pixel gap and text are centred as one block. A 16 pixel text makes it 30 wide, so
    // the image starts at 4 + 62 / 2 = 35 and the text at 49.
    int block = 10 + 4 + text.cx;
    int left = 4 + (100 - 8 - block) / 2;
    RECT image = InkBox(button, kRed, RECT{0, 0, 100, 40});
    int top = 2 + (40 - 4 - 8) / 2;
    RECT expectedImage{left, top, left + 10, top + 8};
    EXPECT_TRUE(EqualRect(&image, &expectedImage)) << image.left << ',' << image.top;
    int textTop = 2 + (40 - 4 - text.cy) / 2;
    RECT expectedText{left + 14, textTop, left + 14 + text.cx, textTop + text.cy};
    EXPECT_TRUE(Inside(TextInk(button), expectedText));
}

TEST_F(ButtonLayoutTest, PushLikeCheckBoxLooksPushedWhileChecked) {
    HWND box = Button("Hi", BS_AUTOCHECKBOX | BS_PUSHLIKE, 100, 40);
    SIZE text = Extent(box, "Hi");
    int left = 4 + (100 - 8 - text.cx) / 2;
    int top = 2 + (40 - 4 - text.cy) / 2;
    RECT up{left, top, left + text.cx, top + text.cy};
    RECT before = TextInk(box);
    EXPECT_TRUE(Inside(before, up));
    SendMessageA(box, BM_CLICK, 0, 0);
    Drain();
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    // The same glyphs are drawn in both states, so the pushed caption must be the earlier ink
    // moved by exactly one pixel each way.
    RECT down = before;
    OffsetRect(&down, 1, 1);
    RECT ink = TextInk(box);
    EXPECT_TRUE(EqualRect(&ink, &down));
}

TEST_F(ButtonLayoutTest, FlatButtonsHaveAOnePixelFrameInsteadOfA3DEdge) {
    // Turns a COLORREF, red in the low byte, into the surface's order with red in bits 16 to 23.
    auto colour = [](int index) {
        COLORREF c = GetSysColor(index);
        return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    };
    struct Case {
        DWORD style;
        POINT corner;  // the outer corner of the frame or edge, in client coordinates
        int outer;     // its colour
        int inner;     // the colour one pixel in
    };
    // The 13 pixel box is centred vertically: (60 - 13) / 2 puts its top at row 23.
    const int boxTop = (kHeight - 13) / 2;
    const Case cases[] = {
        {BS_PUSHBUTTON, {0, 0}, COLOR_3DLIGHT, COLOR_BTNHIGHLIGHT},
        {BS_PUSHBUTTON | BS_FLAT, {0, 0}, COLOR_WINDOWFRAME, COLOR_BTNFACE},
        {BS_AUTOCHECKBOX, {0, boxTop}, COLOR_BTNSHADOW, COLOR_3DDKSHADOW},
        {BS_AUTOCHECKBOX | BS_FLAT, {0, boxTop}, COLOR_WINDOWFRAME, COLOR_WINDOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        HWND button = Button("Hi", c.style);
        const gdi::Surface* surface = TopLevelSurface(m_parent);
        POINT outer = OnSurface(button, c.corner);
        POINT inner = OnSurface(button, POINT{c.corner.x + 1, c.corner.y + 1});
        // The mask drops the top byte, leaving the three colour bytes to compare.
        EXPECT_EQ(surface->pixel(outer.x, outer.y) & 0xFFFFFFu, colour(c.outer));
        EXPECT_EQ(surface->pixel(inner.x, inner.y) & 0xFFFFFFu, colour(c.inner));
        DestroyWindow(button);
    }
}

}  // namespace
}  // namespace gdisuite::user
