// An image list: images of one size, each with a mask when the list has
// ILC_MASK, drawn opaque, over the list's background colour, or through the
// mask. HIMAGELIST names one of these while it lives.
#pragma once

#include <commctrl.h>

#include <cstdint>
#include <vector>

namespace gdisuite::user {

class ImageList {
public:
    ImageList(int width, int height, bool masked) : m_width(width), m_height(height), m_masked(masked) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    int count() const { return static_cast<int>(m_images.size()); }
    bool masked() const { return m_masked; }
    COLORREF background = CLR_NONE;

    // Adds the images of a strip `stripWidth` pixels wide (0x00RRGGBB, top row first), left to
    // right, as many as fit whole; `transparent` marks the masked pixels. The first new index,
    // or -1 when not one image fits.
    int Add(const std::vector<std::uint32_t>& pixels, const std::vector<bool>& transparent, int stripWidth,
            int stripHeight);
    // Puts one image (the list's size, 0x00RRGGBB, top row first) in place of the one at
    // `index`, or after the last for -1; its index, or -1 for an index not in the list.
    int Replace(int index, const std::vector<std::uint32_t>& pixels, const std::vector<bool>& transparent);
    // Removes one image, or every image for -1.
    bool Remove(int index);
    bool Draw(HDC hdc, int index, int x, int y, UINT style) const;

    // A colour as the lists keep their pixels: 0x00RRGGBB.
    static std::uint32_t PixelOf(COLORREF colour);

    // The list a handle names, or nullptr for one that is not alive.
    static ImageList* FromHandle(HIMAGELIST handle);
    HIMAGELIST Handle() { return reinterpret_cast<HIMAGELIST>(this); }

private:
    struct Image {
        std::vector<std::uint32_t> pixels;
        std::vector<bool> transparent;
    };
    int m_width;
    int m_height;
    bool m_masked;
    std::vector<Image> m_images;
};

}  // namespace gdisuite::user
