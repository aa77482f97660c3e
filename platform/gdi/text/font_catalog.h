// Which font file stands for a requested face: every face maps onto DejaVu
// Sans, Sans Mono or Serif, found through fontconfig.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace gdisuite::gdi {

enum class FontFamily { Sans, Mono, Serif };

struct FontChoice {
    FontFamily family = FontFamily::Sans;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontChoice&) const = default;
};

// Maps a LOGFONT onto one of the three families by face name, then by pitch and family bits.
FontChoice ChooseFont(const LOGFONTA& font);

// The file of a DejaVu face, or nothing when fontconfig cannot find it.
std::optional<std::string> FontFile(const FontChoice& choice);

// The family name fontconfig is asked for ("DejaVu Sans" ...).
const char* FamilyName(FontFamily family);

// Face names compare without regard to case.
bool SameName(std::string_view a, std::string_view b);

}  // namespace gdisuite::gdi
