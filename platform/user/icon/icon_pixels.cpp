#include "user/icon/icon_pixels.h"

#include "user/icon/icon_object.h"

namespace gdisuite::user {

bool IconToARGB(HICON icon, int size, std::vector<std::uint32_t>& argb) {
    const IconImage* image = FindIconObject(icon);
    if (!image || size <= 0) {
        return false;
    }
    IconImage sized = Resized(*image, size, size);
    argb.assign(sized.color.size(), 0);
    for (std::size_t i = 0; i < sized.color.size(); ++i) {
        argb[i] = sized.mask[i] ? 0u : (0xFF000000u | sized.color[i]);
    }
    return true;
}

}  // namespace gdisuite::user
