// The simple attributes of a DC: each Set returns the previous value, or the
// call's failure value for a stale DC or a value out of range.
#include <windows.h>

#include "gdi/dc.h"
#include "gdi/last_error.h"

using namespace gdisuite::gdi;

namespace {

// The member pointer picks the field, so one body serves every attribute. Nothing is stored unless
// both the DC and the value pass. T is deduced from the member, the value and the failure value
// alike, so all three must have exactly the same type; hence the explicit COLORREF{} and UINT{} at
// the calls.
template <class T, class Valid>
T SetAttribute(HDC hdc, T DcAttributes::*member, T value, T failure, Valid&& valid) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return failure;
    if (!valid(value)) return FailWith(ERROR_INVALID_PARAMETER, failure);
    T previous = dc->attr.*member;
    dc->attr.*member = value;
    return previous;
}

// Reads without checking, as the setters let no out-of-range value in.
template <class T>
T GetAttribute(HDC hdc, T DcAttributes::*member, T failure) {
    DcState* dc = ResolveDC(hdc);
    return dc ? dc->attr.*member : failure;
}

// Both ends are included, and the limits are captured by value because the lambda outlives this
// call.
auto InRange(int lo, int hi) {
    return [lo, hi](int v) { return v >= lo && v <= hi; };
}

// Palette-relative colours are kept as given; drawing uses their RGB bytes.
bool ValidColour(COLORREF c) {
    // CLR_INVALID is also the failure value of the colour calls; if it could be stored, a getter's
    // answer would be ambiguous.
    return c != CLR_INVALID;
}

}  // namespace

int WINAPI SetROP2(HDC hdc, int mode) {
    // The valid modes start at 1, so 0 can only mean failure.
    return SetAttribute(hdc, &DcAttributes::rop2, mode, 0, InRange(R2_BLACK, R2_WHITE));
}
int WINAPI GetROP2(HDC hdc) {
    return GetAttribute(hdc, &DcAttributes::rop2, 0);
}

int WINAPI SetBkMode(HDC hdc, int mode) {
    return SetAttribute(hdc, &DcAttributes::bkMode, mode, 0, InRange(TRANSPARENT, OPAQUE));
}
int WINAPI GetBkMode(HDC hdc) {
    return GetAttribute(hdc, &DcAttributes::bkMode, 0);
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    return SetAttribute(hdc, &DcAttributes::bkColor, color, COLORREF{CLR_INVALID}, ValidColour);
}
COLORREF WINAPI GetBkColor(HDC hdc) {
    return GetAttribute(hdc, &DcAttributes::bkColor, COLORREF{CLR_INVALID});
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
    return SetAttribute(hdc, &DcAttributes::textColor, color, COLORREF{CLR_INVALID}, ValidColour);
}
COLORREF WINAPI GetTextColor(HDC hdc) {
    return GetAttribute(hdc, &DcAttributes::textColor, COLORREF{CLR_INVALID});
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
    // Any combination of flags is accepted, so only a stale DC fails.
    return SetAttribute(hdc, &DcAttributes::textAlign, align, UINT{GDI_ERROR}, [](UINT) { return true; });
}
UINT WINAPI GetTextAlign(HDC hdc) {
    return GetAttribute(hdc, &DcAttributes::textAlign, UINT{GDI_ERROR});
}

int WINAPI SetPolyFillMode(HDC hdc, int mode) {
    return SetAttribute(hdc, &DcAttributes::polyFillMode, mode, 0, InRange(ALTERNATE, WINDING));
}
int WINAPI GetPolyFillMode(HDC hdc) {
    return GetAttribute(hdc, &DcAttributes::polyFillMode, 0);
}

int WINAPI SetStretchBltMode(HDC hdc, int mode) {
    return SetAttribute(hdc, &DcAttributes::stretchMode, mode, 0, InRange(BLACKONWHITE, HALFTONE));
}
int WINAPI GetStretchBltMode(HDC hdc) {
    return GetAttribute(hdc, &DcAttributes::stretchMode, 0);
}

COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color) {
    // Used by brushes marked dcColour, whose sampler reads it when built; a change therefore shows
    // from the next sampler on.
    return SetAttribute(hdc, &DcAttributes::dcBrushColor, color, COLORREF{CLR_INVALID}, ValidColour);
}
COLORREF WINAPI SetDCPenColor(HDC hdc, COLORREF color) {
    return SetAttribute(hdc, &DcAttributes::dcPenColor, color, COLORREF{CLR_INVALID}, ValidColour);
}

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT old) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    if (old) *old = dc->attr.brushOrg;
    // Any origin will do, negative or beyond the pattern's size, since sampling wraps it into the
    // period.
    dc->attr.brushOrg = {x, y};
    return TRUE;
}

BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT out) {
    DcState* dc = ResolveDC(hdc);
    // The pointer is required here, while SetBrushOrgEx takes null to mean the old origin is not
    // wanted.
    if (!dc || !out) return FALSE;
    *out = dc->attr.brushOrg;
    return TRUE;
}
