// What GetDeviceCaps reports for the screen; USER sets the size at start-up.
#pragma once

namespace gdisuite::gdi {

struct ScreenSize {
    int width = 1024;
    int height = 768;
};

ScreenSize& CurrentScreen();
// Millimetres at 96 dpi: round(pixels * 25.4 / 96).
int MillimetresFor(int pixels);

}  // namespace gdisuite::gdi
