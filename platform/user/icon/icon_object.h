// What USER keeps for one icon: its colour image and its mask, pixel by
// pixel, drawn as "mask AND, then image XOR".
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace gdisuite::user {

struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> color;  // 0x00RRGGBB, top-down rows
    std::vector<std::uint8_t> mask;    // 1 where the screen shows through, top-down rows
    // Straight (not premultiplied) opacity of each pixel for 32-bit images
    // that carry it, blended when drawn; empty for mask-only images.
    std::vector<std::uint8_t> alpha;
    bool shared = false;  // loaded once and kept for the process (LoadIcon, LR_SHARED)
    bool cursor = false;  // a cursor: GetIconInfo reports its hot spot
    POINT hotSpot{};      // the pixel that is the pointer's position, for cursors

    bool Masked(int x, int y) const { return mask[static_cast<std::size_t>(y) * width + x] != 0; }
    std::uint32_t Color(int x, int y) const { return color[static_cast<std::size_t>(y) * width + x]; }
    bool HasAlpha() const { return !alpha.empty(); }
};

// The same picture at another size (nearest pixel), its hot spot moved with it.
IconImage Resized(const IconImage& image, int width, int height);

HICON NewIconObject(IconImage image);
// The icon of a handle, or null with ERROR_INVALID_CURSOR_HANDLE.
const IconImage* FindIconObject(HICON icon);
bool FreeIconObject(HICON icon);

}  // namespace gdisuite::user
