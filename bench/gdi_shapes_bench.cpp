// Lines, wide outlines and hatched fills beside cairo and pixman drawing the
// same pixels in the same run (cairo aliased, with the SOURCE operator, as a
// GDI pen replaces what it covers), and the hatched fills beside a solid
// fill of the same area.
#include <windows.h>

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pixman.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"
#include "side_by_side.h"

namespace {

using gdisuite::gdi::Surface;

constexpr int kWidth = 640;
constexpr int kHeight = 400;

// One surface drawn on by the platform, cairo and pixman alike.
class Canvas {
public:
    Canvas()
        : m_dc(gdisuite::gdi::CreateSurfaceDC(m_surface, POINT{0, 0}, nullptr)),
          m_cairoSurface(cairo_image_surface_create_for_data(Bytes(), CAIRO_FORMAT_RGB24, kWidth, kHeight, kStride)),
          m_cairo(cairo_create(m_cairoSurface)),
          m_pixman(pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, m_surface.pixels().data(), kStride)) {
        cairo_set_antialias(m_cairo, CAIRO_ANTIALIAS_NONE);
        cairo_set_operator(m_cairo, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(m_cairo, 1, 0, 0);
    }
    ~Canvas() {
        pixman_image_unref(m_pixman);
        cairo_destroy(m_cairo);
        cairo_surface_destroy(m_cairoSurface);
        DeleteDC(m_dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return m_dc; }
    cairo_t* cairo() const { return m_cairo; }
    pixman_image_t* pixman() const { return m_pixman; }

private:
    static constexpr int kStride = kWidth * 4;
    unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(m_surface.pixels().data()); }

    Surface m_surface{kWidth, kHeight};
    HDC m_dc;
    cairo_surface_t* m_cairoSurface;
    cairo_t* m_cairo;
    pixman_image_t* m_pixman;
};

// A fan of 64 lines about 180 pixels long from the centre: every octant, every slope.
std::vector<POINT> FanEnds() {
    std::vector<POINT> ends;
    for (int k = 0; k < 64; ++k) {
        const double angle = 2 * std::numbers::pi * k / 64;
        ends.push_back({static_cast<LONG>(320 + std::lround(180 * std::cos(angle))),
                        static_cast<LONG>(200 + std::lround(180 * std::sin(angle)))});
    }
    return ends;
}

// A cosmetic pen: each LineTo is one call, as the cairo line is one stroke.
void BM_CosmeticLineFan(benchmark::State& state) {
    Canvas canvas;
    const std::vector<POINT> ends = FanEnds();
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(canvas.dc(), pen);
    cairo_set_line_width(canvas.cairo(), 1);
    bench::SideBySide(state,
                      [&] {
                          for (const POINT& e : ends) {
                              MoveToEx(canvas.dc(), 320, 200, nullptr);
                              LineTo(canvas.dc(), e.x, e.y);
                          }
                      },
                      {{"cairo", [&] {
                            for (const POINT& e : ends) {  // pixel centres, as the platform's line walks them
                                cairo_move_to(canvas.cairo(), 320.5, 200.5);
                                cairo_line_to(canvas.cairo(), e.x + 0.5, e.y + 0.5);
                                cairo_stroke(canvas.cairo());
                            }
                        }}});
    SelectObject(canvas.dc(), old);
    DeleteObject(pen);
}
BENCHMARK(BM_CosmeticLineFan)->UseManualTime();

// The outline of Rectangle(50, 50, 550, 350) with a 20 px pen: a frame 20 px
// thick with rounded outer corners; pixman fills its four bands (square
// corners), the least any stroker can do.
void BM_WideRectangleOutline(benchmark::State& state) {
    Canvas canvas;
    HPEN pen = CreatePen(PS_SOLID, 20, RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
    HGDIOBJ oldBrush = SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
    cairo_set_line_width(canvas.cairo(), 20);
    cairo_set_line_join(canvas.cairo(), CAIRO_LINE_JOIN_ROUND);
    const pixman_color_t red{0xFFFF, 0, 0, 0xFFFF};
    const pixman_rectangle16_t bands[] = {{40, 40, 520, 20}, {40, 340, 520, 20}, {40, 60, 20, 280}, {540, 60, 20, 280}};
    bench::SideBySide(
        state, [&] { Rectangle(canvas.dc(), 50, 50, 550, 350); },
        {{"cairo",
          [&] {
              cairo_rectangle(canvas.cairo(), 50, 50, 500, 300);
              cairo_stroke(canvas.cairo());
          }},
         {"pixman_bands", [&] { pixman_image_fill_rectangles(PIXMAN_OP_SRC, canvas.pixman(), &red, 4, bands); }}});
    SelectObject(canvas.dc(), oldBrush);
    SelectObject(canvas.dc(), oldPen);
    DeleteObject(pen);
}
BENCHMARK(BM_WideRectangleOutline)->UseManualTime();

// The HS_DIAGCROSS pattern as an 8 x 8 picture for the peers: blue lines on white.
class HatchTile {
public:
    HatchTile() {
        static constexpr std::uint8_t rows[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) m_pixels[y * 8 + x] = (rows[y] >> (7 - x)) & 1 ? 0x0000FF : 0xFFFFFF;
        m_pixman = pixman_image_create_bits(PIXMAN_x8r8g8b8, 8, 8, m_pixels, 32);
        pixman_image_set_repeat(m_pixman, PIXMAN_REPEAT_NORMAL);
        m_cairoSurface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_pixels),
                                                             CAIRO_FORMAT_RGB24, 8, 8, 32);
        m_cairo = cairo_pattern_create_for_surface(m_cairoSurface);
        cairo_pattern_set_extend(m_cairo, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(m_cairo, CAIRO_FILTER_NEAREST);
    }
    ~HatchTile() {
        cairo_pattern_destroy(m_cairo);
        cairo_surface_destroy(m_cairoSurface);
        pixman_image_unref(m_pixman);
    }
    HatchTile(const HatchTile&) = delete;
    HatchTile& operator=(const HatchTile&) = delete;

    pixman_image_t* pixman() const { return m_pixman; }
    cairo_pattern_t* cairo() const { return m_cairo; }

private:
    std::uint32_t m_pixels[64];
    pixman_image_t* m_pixman;
    cairo_surface_t* m_cairoSurface;
    cairo_pattern_t* m_cairo;
};

// The references of a 500 x 300 fill at (50, 50): a solid FillRect of the
// same area, pixman and cairo repeating the hatch tile, pixman's solid fill.
std::vector<bench::Reference> HatchReferences(const Canvas& canvas, const HatchTile& tile, HBRUSH solid) {
    return {{"solid",
             [&canvas, solid] {
                 const RECT area{50, 50, 550, 350};
                 FillRect(canvas.dc(), &area, solid);
             }},
            {"pixman",
             [&canvas, &tile] {
                 pixman_image_composite32(PIXMAN_OP_SRC, tile.pixman(), nullptr, canvas.pixman(), 50, 50, 0, 0, 50, 50,
                                          500, 300);
             }},
            {"cairo",
             [&canvas, &tile] {
                 cairo_set_source(canvas.cairo(), tile.cairo());
                 cairo_rectangle(canvas.cairo(), 50, 50, 500, 300);
                 cairo_fill(canvas.cairo());
             }},
            {"pixman_solid", [&canvas] {
                 const pixman_color_t khaki{0xB000, 0x9600, 0x2100, 0xFFFF};
                 const pixman_rectangle16_t area{50, 50, 500, 300};
                 pixman_image_fill_rectangles(PIXMAN_OP_SRC, canvas.pixman(), &khaki, 1, &area);
             }}};
}

// FillRect with an HS_DIAGCROSS brush, OPAQUE: a pattern block transfer.
void BM_HatchFillRect(benchmark::State& state) {
    Canvas canvas;
    HatchTile tile;
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 255));
    HBRUSH solid = CreateSolidBrush(RGB(176, 150, 33));
    const RECT area{50, 50, 550, 350};
    bench::SideBySide(
        state, [&] { FillRect(canvas.dc(), &area, hatch); }, HatchReferences(canvas, tile, solid));
    DeleteObject(solid);
    DeleteObject(hatch);
}
BENCHMARK(BM_HatchFillRect)->UseManualTime();

// The interior of a Rectangle without a pen, filled with the hatch brush:
// the brush mask of the shapes (Wendlow's, Ostrelan's paths, FillRgn).
void BM_HatchRectangleInterior(benchmark::State& state) {
    Canvas canvas;
    HatchTile tile;
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 255));
    HBRUSH solid = CreateSolidBrush(RGB(176, 150, 33));
    HGDIOBJ oldPen = SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(canvas.dc(), hatch);
    // Without a pen the interior is one pixel smaller each way: 500 x 300 pixels.
    bench::SideBySide(
        state, [&] { Rectangle(canvas.dc(), 50, 50, 551, 351); }, HatchReferences(canvas, tile, solid));
    SelectObject(canvas.dc(), oldBrush);
    SelectObject(canvas.dc(), oldPen);
    DeleteObject(solid);
    DeleteObject(hatch);
}
BENCHMARK(BM_HatchRectangleInterior)->UseManualTime();

// The same interior with a solid brush, beside the solid FillRect.
void BM_SolidRectangleInterior(benchmark::State& state) {
    Canvas canvas;
    HBRUSH solid = CreateSolidBrush(RGB(176, 150, 33));
    HGDIOBJ oldPen = SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(canvas.dc(), solid);
    const RECT area{50, 50, 550, 350};
    bench::SideBySide(state, [&] { Rectangle(canvas.dc(), 50, 50, 551, 351); },
                      {{"fill_rect", [&] { FillRect(canvas.dc(), &area, solid); }}});
    SelectObject(canvas.dc(), oldBrush);
    SelectObject(canvas.dc(), oldPen);
    DeleteObject(solid);
}
BENCHMARK(BM_SolidRectangleInterior)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
