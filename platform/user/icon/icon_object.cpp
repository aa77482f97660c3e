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
    out.color.resize(static_cast<std::size_t>(width) * height);
    out.mask.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        int sy = y * image.height / height;
        for (int x = 0; x < width; ++x) {
            int sx = x * image.width / width;
            out.color[static_cast<std::size_t>(y) * width + x] = image.Color(sx, sy);
            out.mask[static_cast<std::size_t>(y) * width + x] = image.Masked(sx, sy) ? 1 : 0;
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
