// DrawIcon and DrawIconEx: the mask ANDed onto the screen, then the image
// XORed, each stretched to the wanted size.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "user/draw/brush_fill.h"
#include "user/icon/icon_object.h"

using namespace gdisuite::user;

namespace {

// A memory DC holding one 32-bit bitmap, released together.
class MemoryImage {
public:
    MemoryImage(HDC reference, int width, int height, const std::uint32_t* pixels)
        : m_dc(CreateCompatibleDC(reference)), m_bitmap(CreateBitmap(width, height, 1, 32, pixels)) {
        // A null m_old marks failure, so ok() covers the DC, the bitmap and the selection in one
        // test.
        m_old = (m_dc && m_bitmap) ? SelectObject(m_dc, m_bitmap) : nullptr;
    }
    // The bitmap has to be selected out first: GDI does not delete a bitmap that is still selected
    // into a DC.
    ~MemoryImage() {
        if (m_old) {
            SelectObject(m_dc, m_old);
        }
        if (m_bitmap) {
            DeleteObject(m_bitmap);
        }
        if (m_dc) {
            DeleteDC(m_dc);
        }
    }
    // A copy would release the same DC and bitmap a second time.
    MemoryImage(const MemoryImage&) = delete;
    MemoryImage& operator=(const MemoryImage&) = delete;
    bool ok() const { return m_old != nullptr; }
    HDC dc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap; }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old = nullptr;
};

// White under SRCAND keeps the screen pixel and black clears it, ready for the image to be XORed
// in.
std::vector<std::uint32_t> MaskPixels(const IconImage& image) {
    std::vector<std::uint32_t> pixels(image.mask.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = image.mask[i] ? 0x00FFFFFFu : 0u;
    }
    return pixels;
}

std::uint32_t Blend(std::uint32_t over, std::uint32_t under, unsigned alpha) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned top = (over >> shift) & 0xFF;
        const unsigned bottom = (under >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value instead of down: 255 over 0 at alpha 128 gives
        // (32640 + 127) / 255 = 128. The ends are exact: alpha 0 returns the pixel beneath and 255
        // the one on top.
        out |= ((top * alpha + bottom * (255 - alpha) + 127) / 255) << shift;
    }
    return out;
}

// An image with alpha: the pixels beneath are read, each blended with the
// stretched image's pixel by its opacity, and written back.
BOOL ComposeBlended(HDC target, int x, int y, int cx, int cy, const IconImage& image) {
    // Colour and alpha must have the target's size, because the blend below pairs them with the
    // screen pixels by index.
    const IconImage sized = Resized(image, cx, cy);
    std::vector<std::uint32_t> pixels(sized.color.size());
    {
        // The inner scope releases this DC and bitmap before the second pair is made; the pixels
        // have been copied out by then.
        MemoryImage beneath(target, cx, cy, pixels.data());
        if (!beneath.ok() || !BitBlt(beneath.dc(), 0, 0, cx, cy, target, x, y, SRCCOPY)) {
            return FALSE;
        }
        // 32-bit rows have no padding, so the count is exact: 32x32 is 4096 bytes. A shorter read
        // is treated as failure, as part of the buffer would not hold screen pixels.
        const LONG bytes = static_cast<LONG>(pixels.size() * sizeof(std::uint32_t));
        if (GetBitmapBits(beneath.bitmap(), bytes, pixels.data()) != bytes) {
            return FALSE;
        }
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = Blend(sized.color[i], pixels[i] & 0x00FFFFFFu, sized.alpha[i]);
    }
    MemoryImage blended(target, cx, cy, pixels.data());
    return blended.ok() && BitBlt(target, x, y, cx, cy, blended.dc(), 0, 0, SRCCOPY);
}

BOOL Compose(HDC target, int x, int y, int cx, int cy, const IconImage& image, UINT flags) {
    // Beyond that size (or mirrored) the mask that follows the alpha stands in for it.
    constexpr int kMaxBlendedSide = 4096;
    if (image.HasAlpha() && (flags & DI_IMAGE) && cx > 0 && cy > 0 && cx <= kMaxBlendedSide && cy <= kMaxBlendedSide) {
        // The alpha decides: the mask is not drawn.
        return ComposeBlended(target, x, y, cx, cy, image);
    }
    // With both halves, the order matters: the AND clears the opaque pixels to black, then the XOR
    // puts the colour there. A half drawn alone is copied, as it has no partner to combine with.
    bool both = (flags & DI_NORMAL) == DI_NORMAL;
    if (flags & DI_MASK) {
        std::vector<std::uint32_t> mask = MaskPixels(image);
        MemoryImage source(target, image.width, image.height, mask.data());
        if (!source.ok() ||
            !StretchBlt(target, x, y, cx, cy, source.dc(), 0, 0, image.width, image.height, both ? SRCAND : SRCCOPY)) {
            return FALSE;
        }
    }
    if (flags & DI_IMAGE) {
        // A copy, because the hidden pixels are blanked for this drawing while the icon itself
        // stays as it was.
        std::vector<std::uint32_t> color = image.color;
        for (std::size_t i = 0; image.HasAlpha() && i < color.size(); ++i) {
            if (image.mask[i]) {
                color[i] = 0;  // hidden by its alpha: XOR leaves the screen
            }
        }
        MemoryImage source(target, image.width, image.height, color.data());
        if (!source.ok() || !StretchBlt(target, x, y, cx, cy, source.dc(), 0, 0, image.width, image.height,
                                        both ? SRCINVERT : SRCCOPY)) {
            return FALSE;
        }
    }
    return TRUE;
}

}  // namespace

BOOL WINAPI DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT /*step*/, HBRUSH flicker,
                       UINT flags) {
    const IconImage* image = FindIconObject(icon);
    if (!image) {
        return FALSE;
    }
    // Flags that name neither half mean both.
    if ((flags & DI_NORMAL) == 0) {
        flags |= DI_NORMAL;
    }
    // A width of 0 means the system's size with DI_DEFAULTSIZE and the image's own without it; the
    // height is settled the same way, separately.
    int cx = width ? width : (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : image->width;
    int cy = height ? height : (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : image->height;
    if (!flicker) {
        return Compose(hdc, x, y, cx, cy, *image, flags);
    }
    // Composed off screen over the brush, then copied in one go.
    HDC off = CreateCompatibleDC(hdc);
    // Made from hdc and not from off: a new memory DC holds a monochrome bitmap, and one
    // compatible with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(hdc, cx, cy);
    HGDIOBJ old = SelectObject(off, bitmap);
    RECT all{0, 0, cx, cy};
    FillRect(off, &all, flicker);
    // The target is touched only after the whole picture has been composed, which avoids flicker
    // and leaves hdc unchanged if composing fails.
    BOOL ok = Compose(off, 0, 0, cx, cy, *image, flags) && BitBlt(hdc, x, y, cx, cy, off, 0, 0, SRCCOPY);
    // The old bitmap goes back first, so that the new one is free to be deleted.
    SelectObject(off, old);
    DeleteObject(bitmap);
    DeleteDC(off);
    return ok;
}

BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON icon) {
    return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}
