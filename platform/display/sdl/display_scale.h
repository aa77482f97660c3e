// The integer scale a window is shown at on a high-density screen.
#pragma once

#include <optional>
#include <string>

namespace gdisuite::display {

inline constexpr int kMaxScale = 4;

// Display pixels per platform pixel: the user's choice (1 to 4) when given;
// else GDK_SCALE when it names a whole number of 1 and up; else the X
// resource Xft.dpi divided by 96 once it reaches 192; else 1. Always 1 to 4.
int ChooseScale(int chosen, const char* gdkScale, std::optional<double> xftDpi);

// The value of Xft.dpi in an X resource database text (RESOURCE_MANAGER), if set.
std::optional<double> XftDpiOf(const std::string& resources);

}  // namespace gdisuite::display
