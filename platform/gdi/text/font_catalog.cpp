#include "gdi/text/font_catalog.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <string_view>

namespace gdisuite::gdi {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<FontFamily> FamilyOfFace(std::string_view face) {
    static constexpr std::array<std::string_view, 10> mono{
        "Courier",        "Courier New",      "Fixedsys",  "Terminal",     "Consolas",
        "Lucida Console", "DejaVu Sans Mono", "Monospace", "System Fixed", "Lucida Sans Typewriter"};
    static constexpr std::array<std::string_view, 13> serif{
        "Times New Roman", "Times",      "MS Serif",          "Georgia",           "Roman",
        "DejaVu Serif",    "Serif",      "Book Antiqua",      "Palatino Linotype", "Cambria",
        "Garamond",        "Constantia", "Century Schoolbook"};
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

// fontconfig for the life of the process; closed at exit so its tables are freed.
class FontconfigSession {
public:
    FontconfigSession() : m_ready(FcInit()) {}
    ~FontconfigSession() {
        if (m_ready) FcFini();
    }
    FontconfigSession(const FontconfigSession&) = delete;
    FontconfigSession& operator=(const FontconfigSession&) = delete;
    bool ready() const { return m_ready; }

private:
    bool m_ready;
};

bool FontconfigReady() {
    static FontconfigSession session;
    return session.ready();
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
        choice.family = FontFamily::Mono;
    } else if ((font.lfPitchAndFamily & 0xF0) == FF_ROMAN) {
        choice.family = FontFamily::Serif;
    }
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
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    std::optional<std::string> result;
    if (FontconfigReady()) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(FamilyName(choice.family)));
        FcPatternAddInteger(pattern, FC_WEIGHT, choice.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, choice.italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
        FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult status;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &status)) {
            FcChar8* family = nullptr;
            FcChar8* file = nullptr;
            // fontconfig always answers something; only a DejaVu face of the asked family will do.
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                SameName(reinterpret_cast<const char*>(family), FamilyName(choice.family)))
                result = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    cache[key] = result;
    return result;
}

}  // namespace gdisuite::gdi
