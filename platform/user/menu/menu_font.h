// The font of menu texts (the dialog-like sans, 8 pt) and a DC to measure with.
#pragma once

#include <windows.h>

#include "user/draw/text_layout.h"

namespace gdisuite::user {

HFONT CreateMenuFont();

// A memory DC with the menu font selected, for layouts made outside painting.
class MenuTextContext {
public:
    MenuTextContext();
    ~MenuTextContext();
    MenuTextContext(const MenuTextContext&) = delete;
    MenuTextContext& operator=(const MenuTextContext&) = delete;

    HDC dc() const { return m_dc; }
    TextMeasure measure() const;
    int cellHeight() const { return m_cellHeight; }

private:
    HDC m_dc = nullptr;
    HFONT m_font = nullptr;
    HGDIOBJ m_oldFont = nullptr;
    int m_cellHeight = 13;
};

}  // namespace gdisuite::user
