// The small pictures of frame controls and menus: check mark, radio dot,
// arrows and the close cross, drawn with solid fills in one colour.
#pragma once

#include <windows.h>

namespace gdisuite::user {

enum class ArrowDirection { Up, Down, Left, Right };

// Each is centred in `box`.
void DrawCheckGlyph(HDC hdc, const RECT& box, COLORREF color);
void DrawBulletGlyph(HDC hdc, const RECT& box, COLORREF color);
void DrawArrowGlyph(HDC hdc, const RECT& box, ArrowDirection direction, COLORREF color);
void DrawCloseGlyph(HDC hdc, const RECT& box, COLORREF color);

}  // namespace gdisuite::user
