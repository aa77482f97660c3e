/*
 * Holds icons in one table behind their handles and scales their pixels. NewIconObject moves an
 * image into the table and returns its handle; FindIconObject lends a read-only pointer to the
 * stored image, so code that needs a changed one works on a copy, as Resized does.
 */
#include "user/icon/icon_object.h"

#include "user/menu/handle_table.h"

namespace gdisuite::user {
namespace {

using IconTable = HandleTable<IconImage, HICON, 0x49>;

IconTable& Icons() {
    static IconTable table;
    return table;
}

}  // namespace

IconImage Resized(const IconImage& image, int width, int height) {
    if (width == image.width && height == image.height) {
        return image;
    }
    IconImage out;
    out.width = width;
    out.height = height;
    out.cursor = image.cursor;
    // The source's sides are divisors here and must not be zero. A hot spot at x = 10 in an image
    // 32 wide moves to 15 at width 48.
    out.hotSpot = POINT{static_cast<LONG>(std::int64_t{image.hotSpot.x} * width / image.width),
                        static_cast<LONG>(std::int64_t{image.hotSpot.y} * height / image.height)};
    const std::size_t count = static_cast<std::size_t>(width) * height;
    out.color.resize(count);
    out.mask.resize(count);
    if (image.HasAlpha()) {
        out.alpha.resize(count);
    }
    for (int y = 0; y < height; ++y) {
        // Rounding down keeps sy below image.height: going from 32 rows to 16, y = 15 reads row
        // 30; going from 16 to 32, y = 31 reads row 15.
        const int sy = static_cast<int>(std::int64_t{y} * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>(std::int64_t{x} * image.width / width);
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            const std::size_t from = static_cast<std::size_t>(sy) * image.width + sx;
            out.color[at] = image.color[from];
            out.mask[at] = image.mask[from];
            if (image.HasAlpha()) {
                out.alpha[at] = image.alpha[from];
            }
        }
    }
    return out;
}

HICON NewIconObject(IconImage image) {
    return Icons().Add(std::make_unique<IconImage>(std::move(image)));
}

const IconImage* FindIconObject(HICON icon) {
    const IconImage* image = Icons().Find(icon);
    if (!image) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
    }
    return image;
}

bool FreeIconObject(HICON icon) {
    return Icons().Remove(icon) != nullptr;
}

}  // namespace gdisuite::user
