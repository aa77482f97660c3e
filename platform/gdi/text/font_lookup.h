// Where the file of a DejaVu face is found: through fontconfig on the desktop,
// in one folder of the page's file system in the browser build. The build
// compiles exactly one of font_lookup_fontconfig.cpp and font_lookup_folder.cpp.
#pragma once

#include <optional>
#include <string>

#include "gdi/text/font_catalog.h"

namespace gdisuite::gdi {

// The file of the face, or nothing when there is none (asked once per choice).
std::optional<std::string> LookUpFontFile(const FontChoice& choice);

}  // namespace gdisuite::gdi
