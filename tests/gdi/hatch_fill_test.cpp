// Hatched fills against the hatch rule: pattern pixel (u, v), with
// u = (x - origin x) mod 8 and v = (y - origin y) mod 8, is a line pixel of
//   HS_HORIZONTAL  v = 3            HS_VERTICAL   u = 4
//   HS_FDIAGONAL   u = v            HS_BDIAGONAL  u = 7 - v
//   HS_CROSS       v = 3 or u = 4   HS_DIAGCROSS  u = v or u = 7 - v
// Line pixels take the brush colour. In the shapes' fills the others take
// the background colour in OPAQUE mode and stay as they are in TRANSPARENT
// mode, each mixed by the mix mode; a block transfer's pattern gives the
// others the background colour in both modes, combined by the raster code.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "canvas.h"
#include "pixel_models.h"

namespace gdisuite::gdi::test {
namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 60;
constexpr std::uint32_t kFore = 0x003366CC;
constexpr std::uint32_t kBack = 0x00F0E010;
constexpr RECT kArea{7, 5, 71, 53};

bool InArea(int x, int y) {
    return x >= kArea.left && x < kArea.right && y >= kArea.top && y < kArea.bottom;
}

const POINT kOrigins[] = {{0, 0}, {3, 5}, {7, 1}, {-2, -11}};

// How each case fills kArea.
enum class Fill { Rectangle, FillRgn };

TEST(HatchFillTest, ShapeFillsFollowTheRuleInEveryMode) {
    for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
        for (const POINT& origin : kOrigins) {
            for (int bkMode : {OPAQUE, TRANSPARENT}) {
                for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
                    for (Fill fill : {Fill::Rectangle, Fill::FillRgn}) {
                        Canvas canvas(kWidth, kHeight);
                        PaintBackdrop(canvas);
                        HDC dc = canvas.dc();
                        SetBkMode(dc, bkMode);
                        SetBkColor(dc, ColorRefOf(kBack));
                        SetROP2(dc, mode);
                        SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
                        HBRUSH brush = CreateHatchBrush(hatch, ColorRefOf(kFore));
                        if (fill == Fill::Rectangle) {
                            HGDIOBJ oldBrush = SelectObject(dc, brush);
                            HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
                            // Without a pen the fill is one pixel smaller each way.
                            Rectangle(dc, kArea.left, kArea.top, kArea.right + 1, kArea.bottom + 1);
                            SelectObject(dc, oldPen);
                            SelectObject(dc, oldBrush);
                        } else {
                            HRGN area = CreateRectRgnIndirect(&kArea);
                            FillRgn(dc, area, brush);
                            DeleteObject(area);
                        }
                        DeleteObject(brush);
                        int wrong = 0;
                        for (int y = 0; y < kHeight; ++y) {
                            for (int x = 0; x < kWidth; ++x) {
                                const std::uint32_t d = Backdrop(x, y);
                                std::uint32_t want = d;
                                if (InArea(x, y) && HatchLine(hatch, x, y, origin))
                                    want = ModelMix(mode, kFore, d);
                                else if (InArea(x, y) && bkMode == OPAQUE)
                                    want = ModelMix(mode, kBack, d);
                                wrong += canvas.at(x, y) != want;
                            }
                        }
                        EXPECT_EQ(wrong, 0) << "hatch " << hatch << " origin " << origin.x << "," << origin.y
                                            << (bkMode == OPAQUE ? " opaque" : " transparent") << " mode " << mode
                                            << (fill == Fill::Rectangle ? " Rectangle" : " FillRgn");
                    }
                }
            }
        }
    }
}

TEST(HatchFillTest, PatternBlocksFollowTheRuleForEachRasterCode) {
    // Codes without a source: PATCOPY, PATINVERT, their inverses and others.
    const std::uint8_t codes[] = {0xF0, 0x5A, 0x0F, 0xA0, 0xFA, 0x5F, 0x05, 0x50, 0xAF, 0x55, 0x00, 0xFF, 0xAA};
    for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
        for (const POINT& origin : kOrigins) {
            for (int bkMode : {OPAQUE, TRANSPARENT}) {
                for (std::uint8_t code : codes) {
                    for (Clip clip : {Clip::None, Clip::Hole}) {
                        Canvas canvas(kWidth, kHeight);
                        PaintBackdrop(canvas);
                        HDC dc = canvas.dc();
                        SelectClip(dc, clip);
                        SetBkMode(dc, bkMode);
                        SetBkColor(dc, ColorRefOf(kBack));
                        SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
                        Selected brush(dc, CreateHatchBrush(hatch, ColorRefOf(kFore)));
                        // The low word of the raster code is the platform's; the code is the third byte.
                        PatBlt(dc, kArea.left, kArea.top, kArea.right - kArea.left, kArea.bottom - kArea.top,
                               static_cast<DWORD>(code) << 16);
                        int wrong = 0;
                        for (int y = 0; y < kHeight; ++y) {
                            for (int x = 0; x < kWidth; ++x) {
                                const std::uint32_t d = Backdrop(x, y);
                                const std::uint32_t p = HatchLine(hatch, x, y, origin) ? kFore : kBack;
                                const bool drawn = InArea(x, y) && InClip(clip, x, y);
                                wrong += canvas.at(x, y) != (drawn ? ModelPatternRop(code, p, d) : d);
                            }
                        }
                        EXPECT_EQ(wrong, 0) << "hatch " << hatch << " origin " << origin.x << "," << origin.y
                                            << (bkMode == OPAQUE ? " opaque" : " transparent") << " code " << int(code)
                                            << " under " << ClipName(clip);
                    }
                }
            }
        }
    }
}

// One DC's transfers one after another, each after a change that gives the
// pattern other pixels (or, for the text colour and the mode, the same ones):
// every transfer follows the rule for the DC's state at that moment.
TEST(HatchFillTest, PatternBlocksFollowEachChangeOfBrushAndState) {
    struct Step {
        const char* change;
        int hatch;
        std::uint32_t fore;
        std::uint32_t back;
        POINT origin;
        COLORREF text;
        int bkMode;
        bool otherDcFirst;  // another DC transfers with another hatch just before
    };
    constexpr COLORREF kText = RGB(1, 2, 3);
    const Step steps[] = {
        {"first", HS_CROSS, kFore, kBack, {0, 0}, 0, OPAQUE, false},
        {"the same again", HS_CROSS, kFore, kBack, {0, 0}, 0, OPAQUE, false},
        {"a new brush of another hatch", HS_DIAGCROSS, kFore, kBack, {0, 0}, 0, OPAQUE, false},
        {"a new brush of another colour", HS_DIAGCROSS, 0x00102030, kBack, {0, 0}, 0, OPAQUE, false},
        {"SetBrushOrgEx across", HS_DIAGCROSS, 0x00102030, kBack, {3, 0}, 0, OPAQUE, false},
        {"SetBrushOrgEx down", HS_DIAGCROSS, 0x00102030, kBack, {3, 5}, 0, OPAQUE, false},
        {"SetBkColor", HS_DIAGCROSS, 0x00102030, 0x00A0B0C0, {3, 5}, 0, OPAQUE, false},
        {"SetTextColor", HS_DIAGCROSS, 0x00102030, 0x00A0B0C0, {3, 5}, kText, OPAQUE, false},
        {"SetBkMode", HS_DIAGCROSS, 0x00102030, 0x00A0B0C0, {3, 5}, kText, TRANSPARENT, false},
        {"a different DC in between", HS_DIAGCROSS, 0x00102030, 0x00A0B0C0, {3, 5}, kText, TRANSPARENT, true},
        {"back to the first hatch", HS_CROSS, kFore, kBack, {0, 0}, 0, OPAQUE, false},
    };
    Canvas canvas(kWidth, kHeight);
    Canvas other(kWidth, kHeight);
    HDC dc = canvas.dc();
    for (const Step& step : steps) {
        SetBkColor(dc, ColorRefOf(step.back));
        SetBrushOrgEx(dc, step.origin.x, step.origin.y, nullptr);
        SetTextColor(dc, step.text);
        SetBkMode(dc, step.bkMode);
        if (step.otherDcFirst) {
            Selected brush(other.dc(), CreateHatchBrush(HS_HORIZONTAL, RGB(9, 9, 9)));
            PatBlt(other.dc(), 0, 0, kWidth, kHeight, PATCOPY);
        }
        // Each step's brush is made anew: a deleted brush's handle value may come back.
        Selected brush(dc, CreateHatchBrush(step.hatch, ColorRefOf(step.fore)));
        PaintBackdrop(canvas);
        PatBlt(dc, kArea.left, kArea.top, kArea.right - kArea.left, kArea.bottom - kArea.top, PATINVERT);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t d = Backdrop(x, y);
                const std::uint32_t p = HatchLine(step.hatch, x, y, step.origin) ? step.fore : step.back;
                wrong += canvas.at(x, y) != (InArea(x, y) ? (p ^ d) : d);
            }
        }
        EXPECT_EQ(wrong, 0) << "after " << step.change;
    }
}

// Pattern brushes of sizes that do and do not divide a row vector repeat
// from the brush origin alike, in the shapes' fills and in block transfers.
TEST(HatchFillTest, PatternBrushesRepeatFromTheOrigin) {
    const SIZE sizes[] = {{8, 8}, {5, 3}, {4, 2}, {12, 7}, {1, 1}};
    for (const SIZE& size : sizes) {
        std::vector<std::uint32_t> bits(static_cast<std::size_t>(size.cx * size.cy));
        for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = 0x00010203u * static_cast<std::uint32_t>(i + 7);
        HBITMAP bitmap = CreateBitmap(size.cx, size.cy, 1, 32, bits.data());
        ASSERT_NE(bitmap, nullptr);
        for (const POINT& origin : kOrigins) {
            for (bool blit : {false, true}) {
                Canvas canvas(kWidth, kHeight);
                PaintBackdrop(canvas);
                HDC dc = canvas.dc();
                SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
                SetROP2(dc, R2_XORPEN);
                Selected brush(dc, CreatePatternBrush(bitmap));
                HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
                if (blit)
                    PatBlt(dc, kArea.left, kArea.top, kArea.right - kArea.left, kArea.bottom - kArea.top, PATINVERT);
                else
                    Rectangle(dc, kArea.left, kArea.top, kArea.right + 1, kArea.bottom + 1);
                SelectObject(dc, oldPen);
                int wrong = 0;
                for (int y = 0; y < kHeight; ++y) {
                    for (int x = 0; x < kWidth; ++x) {
                        const int u = ((x - origin.x) % size.cx + size.cx) % size.cx;
                        const int v = ((y - origin.y) % size.cy + size.cy) % size.cy;
                        const std::uint32_t p = bits[static_cast<std::size_t>(v) * static_cast<std::size_t>(size.cx) +
                                                     static_cast<std::size_t>(u)];
                        const std::uint32_t d = Backdrop(x, y);
                        wrong += canvas.at(x, y) != (InArea(x, y) ? (p ^ d) : d);
                    }
                }
                EXPECT_EQ(wrong, 0) << size.cx << " x " << size.cy << " origin " << origin.x << "," << origin.y
                                    << (blit ? " PatBlt" : " Rectangle");
            }
        }
        DeleteObject(bitmap);
    }
}

}  // namespace
}  // namespace gdisuite::gdi::test
