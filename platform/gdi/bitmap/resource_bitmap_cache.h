// Bitmap resources decoded once: loading the same resource again copies the
// decoded pixels instead of decoding the DIB again (a view that loads its
// bitmap on every paint pays a copy, not a decode).
//
// A resource's bytes are a constant embedded in the program for the life of
// the process, so their address and size name the resource. Each load hands
// out a bitmap of its own: drawing on it or deleting it never reaches the
// cache or another load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gdi/bitmap/bitmap_object.h"

namespace gdisuite::gdi {

class ResourceBitmapCache {
public:
    // At most this many pixels are kept; a resource that would pass it empties the cache first.
    static constexpr std::size_t kMaxPixels = std::size_t{1} << 20;  // 4 MB

    static ResourceBitmapCache& instance();

    // A copy of the bitmap decoded from `resource`, or nothing when it is not kept.
    std::optional<BitmapObject> find(std::span<const std::uint8_t> resource) const;
    // Keeps a copy of `bitmap`, decoded from `resource`.
    void keep(std::span<const std::uint8_t> resource, const BitmapObject& bitmap);

private:
    struct Entry {
        const std::uint8_t* data;
        std::size_t size;
        BitmapObject bitmap;
    };

    std::vector<Entry> m_entries;
    std::size_t m_pixels = 0;
};

}  // namespace gdisuite::gdi
