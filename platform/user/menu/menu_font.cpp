/*
 * Creates the menu font and a memory DC holding it, so that menu layouts can measure text when no
 * paint is in progress.
 */
#include "user/menu/menu_font.h"

namespace gdisuite::user {

// 8 * 96 / 72 is 10.67, which MulDiv rounds to 11; the minus sign asks for character height rather
// than cell height. The caller must delete the font.
HFONT CreateMenuFont() {
    // 8 points at 96 pixels per inch.
    return CreateFontA(-MulDiv(8, 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif");
}

MenuTextContext::MenuTextContext() : m_dc(CreateCompatibleDC(nullptr)), m_font(CreateMenuFont()) {
    if (m_dc && m_font) {
        m_oldFont = SelectObject(m_dc, m_font);
    }
    TEXTMETRICA tm{};
    // If the metrics cannot be read, the default height of 13 stays.
    if (m_dc && GetTextMetricsA(m_dc, &tm) && tm.tmHeight > 0) {
        m_cellHeight = tm.tmHeight;
    }
}

MenuTextContext::~MenuTextContext() {
    // The old font goes back first, because a font should not be deleted while selected into a DC.
    if (m_oldFont) {
        SelectObject(m_dc, m_oldFont);
    }
    if (m_font) {
        DeleteObject(m_font);
    }
    if (m_dc) {
        DeleteDC(m_dc);
    }
}

TextMeasure MenuTextContext::measure() const {
    TextMeasure measure;
    // The lambda holds the bare DC handle, so the returned measure must not outlive this context.
    HDC dc = m_dc;
    measure.width = [dc](std::string_view run) {
        SIZE size{};
        if (run.empty() || !GetTextExtentPoint32A(dc, run.data(), static_cast<int>(run.size()), &size)) {
            return 0;
        }
        return static_cast<int>(size.cx);
    };
    return measure;
}

}  // namespace gdisuite::user
