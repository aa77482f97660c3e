// Icons and cursors a program makes itself: CreateIconIndirect from its own
// mask and colour bitmaps, and CopyIcon.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "user/draw/bitmap_pixels.h"
#include "user/icon/icon_decode.h"
#include "user/icon/icon_object.h"

using namespace gdisuite::user;

namespace {

using Pixels = BitmapPixels;

// The program's bitmap, if it is no larger than an icon may be (a mask holds two halves).
std::optional<Pixels> Read(HBITMAP bitmap) {
    auto pixels = ReadBitmapPixels(bitmap);
    if (!pixels || pixels->width > kMaxIconSide || pixels->height > 2 * kMaxIconSide) return std::nullopt;
    return pixels;
}

bool White(std::uint32_t pixel) {
    return (pixel & 0x00FFFFFF) != 0;
}

// From a monochrome mask twice the icon's height: the AND half on top, the XOR half below.
IconImage FromMaskOnly(const Pixels& mask) {
    IconImage image;
    image.width = mask.width;
    image.height = mask.height / 2;
    const std::size_t half = static_cast<std::size_t>(image.width) * image.height;
    image.mask.resize(half);
    image.color.resize(half);
    for (std::size_t i = 0; i < half; ++i) {
        image.mask[i] = White(mask.pixels[i]) ? 1 : 0;
        image.color[i] = White(mask.pixels[half + i]) ? 0x00FFFFFF : 0;
    }
    return image;
}

IconImage FromColorAndMask(const Pixels& color, const Pixels& mask) {
    IconImage image;
    image.width = color.width;
    image.height = color.height;
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    image.color.resize(count);
    image.mask.assign(count, 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
            image.color[at] = color.pixels[at] & 0x00FFFFFF;
            if (x < mask.width && y < mask.height) {
                image.mask[at] = White(mask.pixels[static_cast<std::size_t>(y) * mask.width + x]) ? 1 : 0;
            }
        }
    }
    // A 32-bit colour bitmap with any opacity in its top bytes carries an alpha channel.
    const bool alpha = color.bitsPixel == 32 && std::any_of(color.pixels.begin(), color.pixels.end(),
                                                            [](std::uint32_t p) { return (p >> 24) != 0; });
    if (alpha) {
        image.alpha.resize(count);
        for (std::size_t i = 0; i < count; ++i) image.alpha[i] = static_cast<std::uint8_t>(color.pixels[i] >> 24);
    }
    return image;
}

}  // namespace

HICON WINAPI CreateIconIndirect(PICONINFO info) {
    if (!info || !info->hbmMask) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const auto mask = Read(info->hbmMask);
    const auto color = info->hbmColor ? Read(info->hbmColor) : std::nullopt;
    if (!mask || (info->hbmColor && !color) || (!color && mask->height < 2)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    IconImage image = color ? FromColorAndMask(*color, *mask) : FromMaskOnly(*mask);
    image.cursor = info->fIcon == FALSE;
    if (image.cursor) {
        image.hotSpot = {std::min<LONG>(static_cast<LONG>(info->xHotspot), image.width - 1),
                         std::min<LONG>(static_cast<LONG>(info->yHotspot), image.height - 1)};
    }
    return NewIconObject(std::move(image));
}

HICON WINAPI CopyIcon(HICON icon) {
    const IconImage* image = FindIconObject(icon);
    if (!image) {
        return nullptr;
    }
    IconImage copy = *image;
    copy.shared = false;  // the copy is the program's to destroy
    return NewIconObject(std::move(copy));
}
