// Creating pens and brushes.
#include <windows.h>

#include <cstdlib>

#include "gdi/last_error.h"
#include "gdi/object_table.h"

using namespace gdisuite::gdi;

namespace {

template <class Handle, class Body>
Handle Insert(Body body) {
    Handle h = static_cast<Handle>(ObjectTable::instance().insert(std::move(body)));
    // A full table shows up as a null handle, which is returned after the error is set.
    if (!h) FailWith(ERROR_NOT_ENOUGH_MEMORY);
    return h;
}

HBRUSH HatchBrush(int hatch, COLORREF color) {
    // Both creation routes, CreateHatchBrush and CreateBrushIndirect, get their range check here.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return FailWith(ERROR_INVALID_PARAMETER, HBRUSH{});
    return Insert<HBRUSH>(BrushObject{BS_HATCHED, color, hatch, std::nullopt, false, false});
}

}  // namespace

HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
    int kind = style & PS_STYLE_MASK;
    // Only the style bits are compared, so user-defined and alternate styles fail, while the pen
    // below stores the whole style value.
    if (kind > PS_INSIDEFRAME) return FailWith(ERROR_INVALID_PARAMETER, HPEN{});
    // A negative width counts by its size: -5 gives 5. INT32_MIN has no positive counterpart and
    // std::abs would overflow, so it becomes INT32_MAX.
    LONG w = width == INT32_MIN ? INT32_MAX : std::abs(width);
    return Insert<HPEN>(PenObject{static_cast<UINT>(style), w, color, false});
}

HPEN WINAPI CreatePenIndirect(const LOGPEN* pen) {
    if (!pen) return FailWith(ERROR_INVALID_PARAMETER, HPEN{});
    // Only the x member of the width is used; y is ignored.
    return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    return Insert<HBRUSH>(BrushObject{BS_SOLID, color, 0, std::nullopt, false, false});
}

HBRUSH WINAPI CreateHatchBrush(int hatch, COLORREF color) {
    return HatchBrush(hatch, color);
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP bitmap) {
    BitmapObject* body = Lookup<BitmapObject>(bitmap);
    // The size test keeps out a pattern with no pixels to repeat.
    if (!body || body->width() == 0 || body->height() == 0) return FailWith(ERROR_INVALID_HANDLE, HBRUSH{});
    // Has to run before the surface is handed to the brush, since later changes to the bitmap do
    // not reach the brush's copy.
    PullDibBits(*body);
    // The brush keeps its own copy of the pixels.
    return Insert<HBRUSH>(BrushObject{BS_PATTERN, 0, 0, body->surface, body->monochrome(), false});
}

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return FailWith(ERROR_INVALID_PARAMETER, HBRUSH{});
    switch (brush->lbStyle) {
        case BS_SOLID:
            return CreateSolidBrush(brush->lbColor);
        // A null brush is a real object with a valid handle, so callers can tell it from failure.
        case BS_NULL:
            return Insert<HBRUSH>(BrushObject{BS_NULL, 0, 0, std::nullopt, false, false});
        case BS_HATCHED:
            return HatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
        // lbHatch changes meaning with the style: a hatch index above, a bitmap handle here.
        case BS_PATTERN:
            return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
        default:
            return FailWith(ERROR_INVALID_PARAMETER, HBRUSH{});
    }
}
