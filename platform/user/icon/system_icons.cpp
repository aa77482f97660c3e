/*
 * Draws five built-in icons with GDI calls when they are first asked for and keeps their handles
 * for later calls. SystemIcon checks the id and its cache; on a miss, Draw paints the picture on a
 * surface filled with a key colour, turns what is still in that colour into mask, and the result
 * goes into the icon table. The drawing functions must therefore not paint in the key colour.
 */
#include "user/icon/system_icons.h"

#include <array>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"
#include "user/icon/icon_object.h"

namespace gdisuite::user {
namespace {

constexpr int kSize = 32;
// Pixels left in this colour are outside the picture: the mask shows the screen there.
constexpr std::uint32_t kKey = 0x00FF00FF;
constexpr UINT kFirstId = 32512;
constexpr UINT kLastId = 32516;

// Pens and brushes made and dropped around one drawing call.
class Tools {
public:
    Tools(HDC hdc, int penWidth, COLORREF pen, COLORREF brush)
        : m_hdc(hdc), m_pen(CreatePen(PS_SOLID, penWidth, pen)), m_brush(CreateSolidBrush(brush)) {
        // The previous objects are remembered so that the destructor can put them back. GDI does
        // not delete a pen or brush properly while it is selected, so restoring comes before
        // deleting.
        m_oldPen = SelectObject(hdc, m_pen);
        m_oldBrush = SelectObject(hdc, m_brush);
    }
    ~Tools() {
        SelectObject(m_hdc, m_oldPen);
        SelectObject(m_hdc, m_oldBrush);
        DeleteObject(m_pen);
        DeleteObject(m_brush);
    }
    Tools(const Tools&) = delete;
    Tools& operator=(const Tools&) = delete;

private:
    HDC m_hdc;
    HPEN m_pen;
    HBRUSH m_brush;
    HGDIOBJ m_oldPen;
    HGDIOBJ m_oldBrush;
};

void Line(HDC hdc, int x0, int y0, int x1, int y1) {
    MoveToEx(hdc, x0, y0, nullptr);
    LineTo(hdc, x1, y1);
}

void DrawApplication(HDC hdc) {
    Tools frame(hdc, 1, RGB(0, 0, 0), RGB(255, 255, 255));
    Rectangle(hdc, 2, 4, 30, 28);
    // Both Tools live to the end of the function and are destroyed in reverse order: title puts
    // frame's pen and brush back, then frame restores the DC's own.
    Tools title(hdc, 1, RGB(0, 0, 128), RGB(0, 0, 128));
    Rectangle(hdc, 3, 5, 29, 10);
}

void DrawHand(HDC hdc) {
    {
        Tools disc(hdc, 1, RGB(128, 0, 0), RGB(255, 0, 0));
        Ellipse(hdc, 1, 1, 31, 31);
    }
    // The block above has ended, so the disc's pen and brush are already gone and the cross starts
    // from the DC's original objects.
    Tools cross(hdc, 3, RGB(255, 255, 255), RGB(255, 255, 255));
    Line(hdc, 10, 10, 21, 21);
    Line(hdc, 21, 10, 10, 21);
}

void DrawQuestion(HDC hdc) {
    {
        Tools bubble(hdc, 1, RGB(0, 0, 0), RGB(255, 255, 255));
        Ellipse(hdc, 1, 1, 31, 31);
    }
    Tools mark(hdc, 3, RGB(0, 0, 255), RGB(0, 0, 255));
    static constexpr std::array<POINT, 6> kHook = {{{11, 11}, {13, 8}, {19, 8}, {21, 11}, {16, 16}, {16, 19}}};
    Polyline(hdc, kHook.data(), static_cast<int>(kHook.size()));
    // Rectangle leaves out its right and bottom edges, so this dot covers x 15 to 17 and y 22 to
    // 24.
    Rectangle(hdc, 15, 22, 18, 25);
}

void DrawExclamation(HDC hdc) {
    {
        Tools sign(hdc, 1, RGB(0, 0, 0), RGB(255, 255, 0));
        static constexpr std::array<POINT, 3> kTriangle = {{{16, 1}, {31, 29}, {1, 29}}};
        Polygon(hdc, kTriangle.data(), static_cast<int>(kTriangle.size()));
    }
    Tools mark(hdc, 1, RGB(0, 0, 0), RGB(0, 0, 0));
    Rectangle(hdc, 15, 9, 18, 21);
    Rectangle(hdc, 15, 23, 18, 26);
}

void DrawAsterisk(HDC hdc) {
    {
        Tools bubble(hdc, 1, RGB(0, 0, 0), RGB(255, 255, 255));
        Ellipse(hdc, 1, 1, 31, 31);
    }
    Tools mark(hdc, 1, RGB(0, 0, 255), RGB(0, 0, 255));
    Rectangle(hdc, 14, 7, 18, 11);
    Rectangle(hdc, 14, 13, 18, 25);
    Rectangle(hdc, 12, 23, 20, 25);
}

IconImage Draw(UINT id) {
    gdi::Surface surface(kSize, kSize, kKey);
    HDC hdc = gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
    switch (id) {
        case 32513:
            DrawHand(hdc);
            break;
        case 32514:
            DrawQuestion(hdc);
            break;
        case 32515:
            DrawExclamation(hdc);
            break;
        case 32516:
            DrawAsterisk(hdc);
            break;
        default:
            DrawApplication(hdc);
            break;
    }
    DeleteDC(hdc);
    IconImage image;
    image.width = kSize;
    image.height = kSize;
    image.shared = true;
    for (std::uint32_t pixel : surface.pixels()) {
        bool outside = pixel == kKey;
        // Colour under a set mask is XORed with the screen, so it must be 0 to leave the screen
        // unchanged; the key colour would invert part of it.
        image.color.push_back(outside ? 0 : pixel);
        image.mask.push_back(outside ? 1 : 0);
    }
    return image;
}

}  // namespace

HICON SystemIcon(UINT id) {
    if (id < kFirstId || id > kLastId) {
        return nullptr;
    }
    // One slot for each id from kFirstId to kLastId: 32514 uses slot 2.
    static std::array<HICON, kLastId - kFirstId + 1> icons{};
    HICON& icon = icons[id - kFirstId];
    // A cached handle may have been freed since, so it is looked up again. If it is stale the icon
    // is redrawn, and the reference stores the new handle in its slot.
    if (!icon || !FindIconObject(icon)) {
        icon = NewIconObject(Draw(id));
    }
    return icon;
}

}  // namespace gdisuite::user
