/*
 * Looks decoded bitmaps up by the address and size of their resource, without comparing contents,
 * and hands out copies. The total of kept pixels is bounded by dropping every entry at once, so no
 * order of use is tracked.
 */
#include "gdi/bitmap/resource_bitmap_cache.h"

#include <algorithm>
#include <new>

namespace gdisuite::gdi {

ResourceBitmapCache& ResourceBitmapCache::instance() {
    static ResourceBitmapCache cache;
    return cache;
}

std::optional<BitmapObject> ResourceBitmapCache::find(std::span<const std::uint8_t> resource) const {
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.data == resource.data() && e.size == resource.size();
    });
    if (entry == m_entries.end()) return std::nullopt;
    try {
        return entry->bitmap;
    } catch (const std::bad_alloc&) {
        return std::nullopt;  // the caller decodes, and fails the way decoding does
    }
}

void ResourceBitmapCache::keep(std::span<const std::uint8_t> resource, const BitmapObject& bitmap) {
    const std::size_t pixels = bitmap.surface.pixels().size();
    if (pixels > kMaxPixels) return;
    // With 900,000 pixels held, a bitmap of 200,000 would make 1,100,000, above 1,048,576: the
    // cache is emptied and then holds the newcomer alone.
    if (m_pixels + pixels > kMaxPixels) {
        m_entries.clear();
        m_pixels = 0;
    }
    try {
        m_entries.push_back({resource.data(), resource.size(), bitmap});
        // Counted only after the push succeeded, so a failed allocation leaves the total matching
        // the entries.
        m_pixels += pixels;
    } catch (const std::bad_alloc&) {
        // Not kept: the next load decodes again.
    }
}

}  // namespace gdisuite::gdi
