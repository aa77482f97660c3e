/*
 * Recognises PNG bytes and decodes them into an IconImage through libpng's simplified API. The
 * reading has two stages: the first yields the header, whose size is checked, and the second fills
 * a pixel buffer of that size, which is then split into colour, alpha and mask.
 */
#include "user/icon/icon_png.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <vector>

#include "user/icon/icon_decode.h"

namespace gdisuite::user {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// png_image_free on every way out.
class PngReader {
public:
    // libpng refuses a png_image whose version field is not set, so this comes before the first
    // read call.
    PngReader() { m_image.version = PNG_IMAGE_VERSION; }
    ~PngReader() { png_image_free(&m_image); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    png_image& image() { return m_image; }

private:
    png_image m_image{};
};

}  // namespace

bool IsPngImage(std::span<const std::uint8_t> bytes) {
    // The length test comes first because std::equal would otherwise read past the end of a short
    // input.
    return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::optional<IconImage> DecodePngIconImage(std::span<const std::uint8_t> bytes) {
    PngReader reader;
    png_image& png = reader.image();
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    // The header's size is checked before any pixel memory is taken.
    if (png.width == 0 || png.height == 0 || png.width > kMaxIconSide || png.height > kMaxIconSide) {
        return std::nullopt;
    }
    png.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in memory, alpha not premultiplied
    const auto width = static_cast<int>(png.width);
    const auto height = static_cast<int>(png.height);
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
    // A row stride of 0 means tightly packed rows, top row first, which is how argb is sized. No
    // background is needed, as the format keeps the alpha.
    if (!png_image_finish_read(&png, nullptr, argb.data(), 0, nullptr)) {
        return std::nullopt;
    }
    IconImage image;
    image.width = width;
    image.height = height;
    image.color.resize(argb.size());
    image.mask.resize(argb.size());
    image.alpha.resize(argb.size());
    for (std::size_t i = 0; i < argb.size(); ++i) {
        image.color[i] = argb[i] & 0x00FFFFFFu;
        image.alpha[i] = static_cast<std::uint8_t>(argb[i] >> 24);
        // The mask cuts at half opacity: alpha 127 gives 1, alpha 128 gives 0.
        image.mask[i] = image.alpha[i] < 128 ? 1 : 0;
    }
    return image;
}

}  // namespace gdisuite::user
