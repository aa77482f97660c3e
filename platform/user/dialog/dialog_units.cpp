/*
 * Derives the scale between dialog units and pixels from a font, and applies it. MeasureBaseUnits
 * measures the font on a temporary memory DC and BaseUnitsFromMetrics reduces the result to the
 * pair that DialogUnitsToPixels multiplies by.
 */
#include "user/dialog/dialog_units.h"

namespace gdisuite::user {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kScreenDpi = 96;

}  // namespace

DialogBaseUnits BaseUnitsFromMetrics(int alphabetWidth, int cellHeight) {
    // The alphabet has 52 letters, so dividing by 26 gives twice the average width, and adding 1
    // before halving rounds it: 364 gives 14, then 15 / 2 = 7.
    return {(alphabetWidth / 26 + 1) / 2, cellHeight};
}

DialogBaseUnits MeasureBaseUnits(HFONT font) {
    HDC hdc = CreateCompatibleDC(nullptr);
    if (!hdc) {
        return {};
    }
    HGDIOBJ old = SelectObject(hdc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    SIZE extent{};
    TEXTMETRICA metrics{};
    GetTextExtentPoint32A(hdc, kAlphabet, static_cast<int>(sizeof kAlphabet - 1), &extent);
    GetTextMetricsA(hdc, &metrics);
    // The font must be deselected before the DC goes, as the caller still owns it.
    SelectObject(hdc, old);
    DeleteDC(hdc);
    return BaseUnitsFromMetrics(extent.cx, metrics.tmHeight);
}

RECT DialogUnitsToPixels(const RECT& units, DialogBaseUnits base) {
    // MulDiv rounds to nearest: with cx 7, 50 units are 87.5 and become 88 pixels.
    return {MulDiv(units.left, base.cx, 4), MulDiv(units.top, base.cy, 8), MulDiv(units.right, base.cx, 4),
            MulDiv(units.bottom, base.cy, 8)};
}

HFONT CreateDialogFont(int pointSize, int weight, bool italic, int charset, const char* face) {
    // A negative height asks for character height without internal leading: 8 points give -11.
    return CreateFontA(-MulDiv(pointSize, kScreenDpi, 72), 0, 0, 0, weight, italic ? TRUE : FALSE, FALSE, FALSE,
                       static_cast<DWORD>(charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

}  // namespace gdisuite::user
