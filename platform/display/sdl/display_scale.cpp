/*
 * Works out a whole-number window scale from several hints; the DPI that XftDpiOf parses is the
 * last one ChooseScale consults.
 */
#include "display/sdl/display_scale.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace gdisuite::display {

int ChooseScale(int chosen, const char* gdkScale, std::optional<double> xftDpi) {
    if (chosen >= 1) return std::min(chosen, kMaxScale);
    if (gdkScale && *gdkScale) {
        char* end = nullptr;
        const long value = std::strtol(gdkScale, &end, 10);
        // Trailing text, as in "2x", rejects the value and leaves the DPI to decide; a plain 1
        // overrides the DPI.
        if (*end == '\0' && value >= 1) return static_cast<int>(std::min<long>(value, kMaxScale));
    }
    // The cast drops the fraction: 240 / 96 = 2.5 gives 2.
    if (xftDpi && *xftDpi >= 192.0) return std::clamp(static_cast<int>(*xftDpi / 96.0), 1, kMaxScale);
    return 1;
}

std::optional<double> XftDpiOf(const std::string& resources) {
    std::istringstream lines(resources);
    std::optional<double> dpi;
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\t'; }), name.end());
        if (name != "Xft.dpi" && name != "*dpi" && name != "Xft*dpi") continue;
        char* end = nullptr;
        const std::string value = line.substr(colon + 1);
        const double parsed = std::strtod(value.c_str(), &end);
        // A later valid line replaces an earlier one; an unparsable or non-positive value leaves
        // it standing.
        if (end != value.c_str() && parsed > 0) dpi = parsed;
    }
    return dpi;
}

}  // namespace gdisuite::display
