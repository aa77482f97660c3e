// Unstretched block transfers from a bitmap go to the kernels a box at a
// time; every pixel must still follow the truth table over (P, S, D), with
// the source partly outside its picture, through a clip with a hole, onto
// and from bottom-up sections as well as top-down surfaces, with a solid
// brush and with hatches (P: the brush colour on the hatch lines, the
// background colour between them).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "canvas.h"
#include "pixel_models.h"

namespace gdisuite::gdi::test {
namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 60;
constexpr int kPictureWidth = 50;
constexpr int kPictureHeight = 40;
constexpr std::uint32_t kPattern = 0x005AC3E1;
constexpr std::uint32_t kBackground = 0x00F0E010;
constexpr POINT kBrushOrigin{3, 5};

// Bit = (rop >> (4P + 2S + D)) & 1.
std::uint32_t ModelRop(std::uint8_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    std::uint32_t out = 0;
    for (int bit = 0; bit < 24; ++bit) {
        const unsigned index = 4 * ((p >> bit) & 1) + 2 * ((s >> bit) & 1) + ((d >> bit) & 1);
        out |= ((rop >> index) & 1u) << bit;
    }
    return out;
}

std::uint32_t PicturePixel(int x, int y) {
    return (0x00102030u * static_cast<std::uint32_t>(x + 1) ^ 0x00A0B0C0u * static_cast<std::uint32_t>(y + 3)) &
           0x00FFFFFFu;
}

// A 32-bit DIB section, top-down or bottom-up, selected into a memory DC.
class Section {
public:
    Section(HDC compatible, int width, int height, bool bottomUp) : m_width(width), m_height(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = bottomUp ? height : -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_dc = CreateCompatibleDC(compatible);
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
        m_bottomUp = bottomUp;
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~Section() {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    HDC dc() const { return m_dc; }
    std::uint32_t& at(int x, int y) {
        const int row = m_bottomUp ? m_height - 1 - y : y;
        return static_cast<std::uint32_t*>(m_bits)[row * m_width + x];
    }

private:
    int m_width, m_height;
    bool m_bottomUp = false;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    void* m_bits = nullptr;
    HGDIOBJ m_old = nullptr;
};

struct Case {
    int x, y, width, height, srcX, srcY;
};
// Inside, beyond the picture's right and bottom edges, from before its top-left corner, one row.
const Case kCases[] = {{5, 4, 30, 20, 3, 2}, {40, 30, 45, 40, 20, 15}, {10, 10, 30, 25, -6, -4}, {2, 50, 70, 1, 0, 7}};

// What one case draws, and whether every pixel is what the truth table gives.
struct Transfer {
    bool bottomUp;
    bool toSection;
    Clip clip;
    int hatch;  // -1: a solid brush
};

int WrongPixels(const Transfer& setup, std::uint8_t code, const Case& c) {
    Canvas canvas(kWidth, kHeight);
    Section picture(canvas.dc(), kPictureWidth, kPictureHeight, setup.bottomUp);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) picture.at(x, y) = PicturePixel(x, y);
    }
    Section target(canvas.dc(), kWidth, kHeight, setup.bottomUp);
    PaintBackdrop(canvas);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) target.at(x, y) = Backdrop(x, y);
    }
    HDC dc = setup.toSection ? target.dc() : canvas.dc();
    SelectClip(dc, setup.clip);
    SetBkColor(dc, ColorRefOf(kBackground));
    SetBrushOrgEx(dc, kBrushOrigin.x, kBrushOrigin.y, nullptr);
    Selected brush(dc, setup.hatch < 0 ? CreateSolidBrush(ColorRefOf(kPattern))
                                       : CreateHatchBrush(setup.hatch, ColorRefOf(kPattern)));
    GdiFlush();
    BitBlt(dc, c.x, c.y, c.width, c.height, picture.dc(), c.srcX, c.srcY, static_cast<DWORD>(code) << 16);
    GdiFlush();
    const bool usesSource = ((code >> 2) ^ code) & 0x33;
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t d = Backdrop(x, y);
            const int sx = x - c.x + c.srcX, sy = y - c.y + c.srcY;
            const bool inBox = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
            // A code without a source draws where the picture has no pixel too.
            const bool inPicture = sx >= 0 && sx < kPictureWidth && sy >= 0 && sy < kPictureHeight;
            const bool drawn = inBox && (inPicture || !usesSource) && InClip(setup.clip, x, y);
            const std::uint32_t p =
                setup.hatch < 0 || HatchLine(setup.hatch, x, y, kBrushOrigin) ? kPattern : kBackground;
            const std::uint32_t want = drawn ? ModelRop(code, p, PicturePixel(sx, sy), d) : d;
            const std::uint32_t got = (setup.toSection ? target.at(x, y) : canvas.at(x, y)) & 0x00FFFFFF;
            wrong += got != want;
        }
    }
    return wrong;
}

TEST(BlitBoxTest, EveryPixelFollowsTheTruthTable) {
    // The named codes, two the combiner runs (0x1B, 0x6C), and pattern codes with a source (0xC0, 0xB8, 0xE2, 0xFB).
    const std::uint8_t codes[] = {0xCC, 0x88, 0xEE, 0x66, 0x33, 0x11, 0x44, 0xBB, 0xC0,
                                  0xB8, 0xE2, 0x00, 0xFF, 0x1B, 0x6C, 0xF0, 0x5A, 0xFB};
    for (bool bottomUp : {false, true}) {
        for (bool toSection : {false, true}) {
            for (Clip clip : {Clip::None, Clip::Hole}) {
                for (int hatch : {-1, HS_DIAGCROSS, HS_CROSS}) {
                    const Transfer setup{bottomUp, toSection, clip, hatch};
                    for (std::uint8_t code : codes) {
                        for (const Case& c : kCases) {
                            EXPECT_EQ(WrongPixels(setup, code, c), 0)
                                << "code " << int(code) << (bottomUp ? " bottom-up" : " top-down")
                                << (toSection ? " into a section" : " onto a surface") << " case " << c.x << "," << c.y
                                << " under " << ClipName(clip) << " hatch " << hatch;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace gdisuite::gdi::test
