/*
 * Reduces a requested LOGFONT to one of three DejaVu families plus bold and italic flags, then
 * finds the file for that choice. ChooseFont tries the face name against fixed lists first and
 * falls back on the pitch and family bits. FontFile takes the resulting FontChoice, asks
 * LookUpFontFile on the first request and answers repeats from a map that lives as long as the
 * process.
 */
#include "gdi/text/font_catalog.h"

#include "gdi/text/font_lookup.h"

#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <string_view>

namespace gdisuite::gdi {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, so characters above 0x7F must be
    // made unsigned first.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

namespace {

std::optional<FontFamily> FamilyOfFace(std::string_view face) {
    // The array sizes must match their lists: a spare element would be an empty view, which
    // SameName matches to an empty face name, and the pitch and family bits would no longer be
    // consulted.
    static constexpr std::array<std::string_view, 10> mono{
        "Courier",        "Courier New",      "Fixedsys",  "Terminal",     "Consolas",
        "Lucida Console", "DejaVu Sans Mono", "Monospace", "System Fixed", "Lucida Sans Typewriter"};
    static constexpr std::array<std::string_view, 13> serif{
        "Times New Roman", "Times",      "MS Serif",          "Georgia",           "Roman",
        "DejaVu Serif",    "Serif",      "Book Antiqua",      "Palatino Linotype", "Cambria",
        "Garamond",        "Constantia", "Century Schoolbook"};
    // Listing Sans names is not redundant with the Sans default: Arial with FF_ROMAN bits stays
    // Sans because its name was recognised.
    static constexpr std::array<std::string_view, 18> sans{"MS Sans Serif",
                                                           "MS Shell Dlg",
                                                           "MS Shell Dlg 2",
                                                           "Arial",
                                                           "Helvetica",
                                                           "System",
                                                           "Tahoma",
                                                           "DejaVu Sans",
                                                           "Sans",
                                                           "Segoe UI",
                                                           "Verdana",
                                                           "Calibri",
                                                           "Trebuchet MS",
                                                           "Microsoft Sans Serif",
                                                           "Lucida Sans Unicode",
                                                           "Arial Black",
                                                           "Candara",
                                                           "Corbel"};
    for (auto name : mono)
        if (SameName(face, name)) return FontFamily::Mono;
    for (auto name : serif)
        if (SameName(face, name)) return FontFamily::Serif;
    for (auto name : sans)
        if (SameName(face, name)) return FontFamily::Sans;
    return std::nullopt;
}

}  // namespace

const char* FamilyName(FontFamily family) {
    switch (family) {
        case FontFamily::Mono:
            return "DejaVu Sans Mono";
        case FontFamily::Serif:
            return "DejaVu Serif";
        default:
            return "DejaVu Sans";
    }
}

FontChoice ChooseFont(const LOGFONTA& font) {
    FontChoice choice;
    std::string_view face(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    if (auto family = FamilyOfFace(face)) {
        choice.family = *family;
    } else if ((font.lfPitchAndFamily & 0x3) == FIXED_PITCH || (font.lfPitchAndFamily & 0xF0) == FF_MODERN) {
        // Fixed pitch is tested before the roman family, so 0x11 (FF_ROMAN with FIXED_PITCH) gives
        // Mono.
        choice.family = FontFamily::Mono;
    } else if ((font.lfPitchAndFamily & 0xF0) == FF_ROMAN) {
        choice.family = FontFamily::Serif;
    }
    // FW_SEMIBOLD is 600, so 500 selects the regular face and 600 the bold one.
    choice.bold = font.lfWeight >= FW_SEMIBOLD;
    choice.italic = font.lfItalic != 0;
    return choice;
}

std::optional<std::string> FontFile(const FontChoice& choice) {
    struct Key {
        int family, bold, italic;
        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): a defaulted comparison
    };
    static std::map<Key, std::optional<std::string>> cache;
    Key key{static_cast<int>(choice.family), choice.bold, choice.italic};
    // A stored nullopt also counts as a hit, so a failed lookup is not repeated and a font
    // installed later is noticed only after a restart.
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    std::optional<std::string> result = LookUpFontFile(choice);
    cache[key] = result;
    return result;
}

}  // namespace gdisuite::gdi
