// Font files from one folder (GDISUITE_FONT_DIR): the browser build, whose page
// puts the DejaVu files of the Debian font package there. A face whose file is
// not there falls back to the upright face, then to DejaVu Sans of the same
// weight, so text always has a font when the two faces CheckFonts asks for exist.
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "gdi/text/font_catalog.h"
#include "gdi/text/font_lookup.h"

#ifndef GDISUITE_FONT_DIR
#define GDISUITE_FONT_DIR "/fonts"
#endif

namespace gdisuite::gdi {
namespace {

// DejaVuSans-BoldOblique.ttf, DejaVuSerif-Italic.ttf ... as the font package names them.
std::string FileName(const FontChoice& choice) {
    std::string name = FamilyName(choice.family);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    const char* slant = choice.family == FontFamily::Serif ? "Italic" : "Oblique";
    if (choice.bold || choice.italic) name += '-';
    if (choice.bold) name += "Bold";
    if (choice.italic) name += slant;
    return std::string(GDISUITE_FONT_DIR) + "/" + name + ".ttf";
}

bool IsFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::optional<std::string> LookUpFontFile(const FontChoice& choice) {
    const FontChoice candidates[] = {
        choice, {choice.family, choice.bold, false}, {FontFamily::Sans, choice.bold, false}};
    for (const FontChoice& candidate : candidates) {
        std::string path = FileName(candidate);
        if (IsFile(path)) return path;
    }
    return std::nullopt;
}

}  // namespace gdisuite::gdi
