/*
 * Converts stored icons to ARGB pixels. Both public functions look the handle up and share
 * ArgbPixels: IconToARGB resizes to a square first, CursorShapeOf keeps the image's own size and
 * adds a hot spot. A failed call to IconToARGB leaves the caller's vector untouched.
 */
#include "user/icon/icon_pixels.h"

#include "user/icon/icon_object.h"

namespace gdisuite::user {
namespace {

std::vector<std::uint32_t> ArgbPixels(const IconImage& image) {
    std::vector<std::uint32_t> argb(image.color.size());
    for (std::size_t i = 0; i < argb.size(); ++i) {
        if (image.HasAlpha()) {
            argb[i] = (std::uint32_t{image.alpha[i]} << 24) | image.color[i];
        } else if (!image.mask[i]) {
            argb[i] = 0xFF000000u | image.color[i];
        } else {
            argb[i] = image.color[i] ? 0xFF000000u : 0u;
        }
    }
    return argb;
}

}  // namespace

bool IconToARGB(HICON icon, int size, std::vector<std::uint32_t>& argb) {
    const IconImage* image = FindIconObject(icon);
    if (!image || size <= 0) {
        return false;
    }
    argb = ArgbPixels(Resized(*image, size, size));
    return true;
}

std::optional<display::PointerShape> CursorShapeOf(HCURSOR cursor) {
    const IconImage* image = FindIconObject(cursor);
    if (!image) {
        return std::nullopt;
    }
    // A plain icon has no hot spot of its own, so its centre serves: (16, 16) for 32 x 32.
    const POINT spot = image->cursor ? image->hotSpot : POINT{image->width / 2, image->height / 2};
    return display::PointerShape{
        display::SystemPointer::Custom, image->width, image->height, spot.x, spot.y, ArgbPixels(*image)};
}

}  // namespace gdisuite::user
