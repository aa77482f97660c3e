// Font objects, text metrics and the font check at start-up.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gdi/last_error.h"
#include "gdi/object_table.h"
#include "gdi/surface_dc.h"
#include "gdi/text/dc_font.h"
#include "gdi/text/font_catalog.h"

using namespace gdisuite::gdi;

namespace {

// A length in device pixels as logical units of the DC along y.
LONG LogicalY(const DcState& dc, int pixels) {
    // The magnitude of the scale is used, so metrics stay positive when the mapping mode flips an
    // axis: 30 pixels at a scale of -1.5 are 20 logical units.
    double scale = std::fabs(ScaleY(dc));
    return RoundToLong(pixels / scale);
}

LONG LogicalX(const DcState& dc, int pixels) {
    double scale = std::fabs(ScaleX(dc));
    return RoundToLong(pixels / scale);
}

}  // namespace

namespace gdisuite::gdi {

// Only upright Sans in regular and bold is required. The loop stops at the first face without a
// file, so the message names one face even if both are absent.
BOOL CheckFonts(char* message, int size) {
    const FontChoice needed[] = {{FontFamily::Sans, false, false}, {FontFamily::Sans, true, false}};
    for (const FontChoice& choice : needed) {
        if (FontFile(choice)) continue;
        if (message && size > 0) {
            std::snprintf(message, static_cast<std::size_t>(size),
                          "The font \"%s%s\" was not found; install the Debian package fonts-dejavu-core.",
                          FamilyName(choice.family), choice.bold ? " Bold" : "");
        }
        return FALSE;
    }
    if (message && size > 0) message[0] = '\0';
    return TRUE;
}

}  // namespace gdisuite::gdi

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* font) {
    if (!font) return FailWith(ERROR_INVALID_PARAMETER, HFONT{});
    // The copy leaves the caller's structure unchanged, and the forced terminator lets
    // GetTextFaceA run strlen over the name later.
    LOGFONTA log = *font;
    log.lfFaceName[LF_FACESIZE - 1] = '\0';
    FontObject body{log, false};
    HFONT h = static_cast<HFONT>(ObjectTable::instance().insert(body));
    if (!h) FailWith(ERROR_NOT_ENOUGH_MEMORY);
    return h;
}

HFONT WINAPI CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                         DWORD underline, DWORD strikeout, DWORD charset, DWORD outPrecision, DWORD clipPrecision,
                         DWORD quality, DWORD pitchAndFamily, LPCSTR face) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    // Testing against zero before narrowing matters: a flag of 0x100 cast straight to BYTE would
    // become 0.
    lf.lfItalic = static_cast<BYTE>(italic != 0);
    lf.lfUnderline = static_cast<BYTE>(underline != 0);
    lf.lfStrikeOut = static_cast<BYTE>(strikeout != 0);
    lf.lfCharSet = static_cast<BYTE>(charset);
    lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    lf.lfQuality = static_cast<BYTE>(quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // The structure starts zeroed and at most 31 characters are copied, so the name stays
    // terminated. Without a face the name is empty and ChooseFont goes by the pitch and family
    // bits.
    if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA metrics) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return FALSE;
    if (!metrics) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    DcFont font = RealizeDcFont(*dc);
    if (!font.font) return FailWith(ERROR_FILE_NOT_FOUND, FALSE);
    const FontMetrics& m = font.font->metrics();
    const LOGFONTA& log = font.object->log;
    FontChoice choice = ChooseFont(log);
    // Filled locally and copied out at the end, so a failed call leaves the caller's structure as
    // it was.
    TEXTMETRICA tm{};
    tm.tmHeight = LogicalY(*dc, m.height);
    tm.tmAscent = LogicalY(*dc, m.ascent);
    // Subtracting keeps ascent plus descent equal to height after rounding. At a scale of 1.5,
    // height 20 and ascent 16 pixels become 13 and 11, so descent is 2; rounding its 4 pixels
    // separately would give 3 and a sum of 14.
    tm.tmDescent = tm.tmHeight - tm.tmAscent;
    tm.tmInternalLeading = LogicalY(*dc, m.internalLeading);
    tm.tmExternalLeading = 0;
    tm.tmAveCharWidth = LogicalX(*dc, m.aveCharWidth);
    tm.tmMaxCharWidth = LogicalX(*dc, m.maxCharWidth);
    // Reports the weight of the chosen face, not the one requested: lfWeight 600 comes back as
    // 700.
    tm.tmWeight = choice.bold ? FW_BOLD : FW_NORMAL;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x80;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = log.lfItalic ? 1 : 0;
    tm.tmUnderlined = log.lfUnderline ? 1 : 0;
    tm.tmStruckOut = log.lfStrikeOut ? 1 : 0;
    // TMPF_FIXED_PITCH set means a variable pitch; the family is in the high nibble.
    BYTE family = choice.family == FontFamily::Mono    ? FF_MODERN
                  : choice.family == FontFamily::Serif ? FF_ROMAN
                                                       : FF_SWISS;
    tm.tmPitchAndFamily = static_cast<BYTE>(family | (choice.family == FontFamily::Mono ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = ANSI_CHARSET;
    *metrics = tm;
    return TRUE;
}

int WINAPI GetTextFaceA(HDC hdc, int count, LPSTR face) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return 0;
    DcFont font = RealizeDcFont(*dc);
    // Only the font object is needed, so a name is returned even when the face's file is missing.
    if (!font.object) return 0;
    const char* name = font.object->log.lfFaceName;
    if (!name[0]) name = FamilyName(ChooseFont(font.object->log).family);
    int length = static_cast<int>(std::strlen(name));
    if (!face) return length + 1;
    if (count <= 0) return 0;
    // One place is kept for the terminator, which the result counts: "Arial" with count 4 gives
    // "Ari" and returns 4.
    int copied = std::min(length, count - 1);
    std::memcpy(face, name, static_cast<std::size_t>(copied));
    face[copied] = '\0';
    return copied + 1;
}
