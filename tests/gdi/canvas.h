// A DC on an in-memory surface for the GDI tests.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"

namespace gdisuite::gdi::test {

class Canvas {
public:
    Canvas(int width, int height, std::uint32_t fill = 0x00FFFFFF) : m_surface(width, height, fill) {
        m_dc = CreateSurfaceDC(m_surface, POINT{0, 0}, nullptr);
    }
    ~Canvas() { DeleteDC(m_dc); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return m_dc; }
    Surface& surface() { return m_surface; }
    std::uint32_t at(int x, int y) const { return m_surface.pixel(x, y); }
    int width() const { return m_surface.width(); }
    int height() const { return m_surface.height(); }

private:
    Surface m_surface;
    HDC m_dc = nullptr;
};

// Pixel values 0x00RRGGBB.
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kRed = 0x00FF0000;
constexpr std::uint32_t kBlue = 0x000000FF;

// Selects an object for the length of a scope and deletes it afterwards.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ obj) : m_dc(dc), m_obj(obj), m_old(SelectObject(dc, obj)) {}
    ~Selected() {
        SelectObject(m_dc, m_old);
        DeleteObject(m_obj);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_obj;
    HGDIOBJ m_old;
};

}  // namespace gdisuite::gdi::test
