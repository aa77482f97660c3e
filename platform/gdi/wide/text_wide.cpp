// W forms of the font and text calls: WCHAR text drawn and measured through
// the A forms, whose code page (UTF-8) holds every character.
#include <windows.h>

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "kernel/strings/ansi_code_page.h"
#include "kernel/wide/wide_args.h"

using gdisuite::kernel::AnsiArg;

namespace {

// The fields before the face name have the same layout in both forms and are copied as one block.
// The name is converted and cut to LF_FACESIZE - 1 bytes; the zeroed struct supplies its
// terminator.
LOGFONTA AnsiFont(const LOGFONTW& wide) {
    LOGFONTA font{};
    std::memcpy(&font, &wide, offsetof(LOGFONTA, lfFaceName));
    const std::string face = gdisuite::kernel::AnsiOf(wide.lfFaceName);
    std::strncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return font;
}

// The reverse of AnsiFont: the same block copy, with the name widened into a field counted in
// WCHARs rather than bytes.
LOGFONTW WideFont(const LOGFONTA& ansi) {
    LOGFONTW font{};
    std::memcpy(&font, &ansi, offsetof(LOGFONTA, lfFaceName));
    gdisuite::kernel::CopyToWide(ansi.lfFaceName, font.lfFaceName, LF_FACESIZE);
    return font;
}

// Text of `count` WCHARs (-1: up to the terminator) in the A form, with the
// byte position where each WCHAR starts.
struct AnsiRun {
    std::string text;
    // One entry per WCHAR: characters of 1, 2 and 3 bytes give starts 0, 1, 3 and a text of 6
    // bytes.
    std::vector<std::size_t> starts;
};

// Null text gives an empty run whatever the count, so callers that must refuse null with a count
// test for it first.
AnsiRun ToAnsiRun(LPCWSTR text, int count) {
    AnsiRun run;
    if (!text) return run;
    const std::size_t length = count < 0 ? std::wcslen(text) : static_cast<std::size_t>(count);
    run.starts.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        run.starts.push_back(run.text.size());
        gdisuite::kernel::AppendUtf8(run.text, static_cast<char32_t>(text[i]));
    }
    return run;
}

}  // namespace

// The AnsiArg temporaries live until the end of the full expression, so they outlast the CreateDCA
// call.
HDC WINAPI CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const void* devmode) {
    return CreateDCA(AnsiArg(driver), AnsiArg(device), AnsiArg(port), devmode);
}

// Fonts need their own path because LOGFONTW is larger than LOGFONTA; other objects go straight to
// the A form.
int WINAPI GetObjectW(HGDIOBJ obj, int size, LPVOID out) {
    if (GetObjectType(obj) != OBJ_FONT) return GetObjectA(obj, size, out);
    LOGFONTA ansi{};
    if (!GetObjectA(obj, sizeof(ansi), &ansi)) return 0;
    // A null buffer asks for the size needed, which must be that of the wide struct.
    if (!out) return sizeof(LOGFONTW);
    const LOGFONTW wide = WideFont(ansi);
    // A short buffer receives the leading bytes of the struct, and the result says how many were
    // written.
    const int copied = size < static_cast<int>(sizeof(wide)) ? size : static_cast<int>(sizeof(wide));
    if (copied <= 0) return 0;
    std::memcpy(out, &wide, static_cast<std::size_t>(copied));
    return copied;
}

HFONT WINAPI CreateFontIndirectW(const LOGFONTW* font) {
    if (!font) return CreateFontIndirectA(nullptr);
    const LOGFONTA ansi = AnsiFont(*font);
    return CreateFontIndirectA(&ansi);
}

HFONT WINAPI CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                         DWORD underline, DWORD strikeout, DWORD charset, DWORD outPrecision, DWORD clipPrecision,
                         DWORD quality, DWORD pitchAndFamily, LPCWSTR face) {
    return CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeout, charset,
                       outPrecision, clipPrecision, quality, pitchAndFamily, AnsiArg(face));
}

BOOL WINAPI TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count) {
    // Negative counts are refused here, so the up-to-terminator case of ToAnsiRun does not arise
    // from this call.
    if (count < 0 || (!text && count > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const AnsiRun run = ToAnsiRun(text, count);
    // The count passed on is in bytes, which exceeds the WCHAR count once the text leaves ASCII.
    return TextOutA(hdc, x, y, run.text.c_str(), static_cast<int>(run.text.size()));
}

BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                        const INT* dx) {
    if (!text && count > 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const AnsiRun run = ToAnsiRun(text, static_cast<int>(count));
    if (!dx)
        return ExtTextOutA(hdc, x, y, options, rect, run.text.c_str(), static_cast<UINT>(run.text.size()), nullptr);
    // The A form takes one advance per byte: a character's advance goes to its first byte.
    std::vector<INT> bytes(run.text.size(), 0);
    // For characters of 2 and 3 bytes with advances 9 and 12, bytes becomes 9, 0, 12, 0, 0.
    // PlaceGlyphs adds up the entries of each character and gets 9 and 12 back.
    for (std::size_t i = 0; i < run.starts.size(); ++i) bytes[run.starts[i]] = dx[i];
    return ExtTextOutA(hdc, x, y, options, rect, run.text.c_str(), static_cast<UINT>(run.text.size()), bytes.data());
}

// A null size is left for the A form to refuse.
BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size) {
    if (count < 0 || (!text && count > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const AnsiRun run = ToAnsiRun(text, count);
    return GetTextExtentPoint32A(hdc, run.text.c_str(), static_cast<int>(run.text.size()), size);
}

BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW metrics) {
    if (!metrics) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The fields are then listed in declaration order, so the order must match TEXTMETRICW. The
    // last character is not taken from the A result but set to U+FFFD. On failure the caller's
    // struct is left untouched.
    TEXTMETRICA ansi{};
    if (!GetTextMetricsA(hdc, &ansi)) return FALSE;
    *metrics = TEXTMETRICW{
        ansi.tmHeight,           ansi.tmAscent,       ansi.tmDescent,   ansi.tmInternalLeading, ansi.tmExternalLeading,
        ansi.tmAveCharWidth,     ansi.tmMaxCharWidth, ansi.tmWeight,    ansi.tmOverhang,        ansi.tmDigitizedAspectX,
        ansi.tmDigitizedAspectY, ansi.tmFirstChar,    0xFFFD,           ansi.tmDefaultChar,     ansi.tmBreakChar,
        ansi.tmItalic,           ansi.tmUnderlined,   ansi.tmStruckOut, ansi.tmPitchAndFamily,  ansi.tmCharSet};
    return TRUE;
}

// The name is fetched whole in bytes first, because its length in WCHARs is known just after
// conversion: a two-byte character becomes one WCHAR.
int WINAPI GetTextFaceW(HDC hdc, int count, LPWSTR face) {
    const int needed = GetTextFaceA(hdc, 0, nullptr);
    if (needed <= 0) return 0;
    std::string name(static_cast<std::size_t>(needed), '\0');
    GetTextFaceA(hdc, needed, name.data());
    // Drops the terminator that needed had room for, so the conversions below see the name alone.
    name.resize(std::strlen(name.c_str()));
    // With no buffer the result is the size to allocate, terminator included.
    if (!face) return static_cast<int>(gdisuite::kernel::AnsiToWide(name).size()) + 1;
    if (count <= 0) return 0;
    return gdisuite::kernel::CopyToWide(name, face, count) + 1;
}
