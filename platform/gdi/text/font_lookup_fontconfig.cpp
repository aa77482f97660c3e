// Font files through fontconfig: the desktop builds.
#include <fontconfig/fontconfig.h>

#include "gdi/text/font_catalog.h"
#include "gdi/text/font_lookup.h"

namespace gdisuite::gdi {
namespace {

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

std::optional<std::string> LookUpFontFile(const FontChoice& choice) {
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
    return result;
}

}  // namespace gdisuite::gdi
