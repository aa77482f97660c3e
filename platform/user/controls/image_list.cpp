/*
 * Keeps images of one size as 32-bit pixels with a see-through flag for each pixel, and draws them
 * onto a device context. Add cuts a strip into images, Replace swaps one or hands -1 on to Add,
 * and Draw weighs the style bits, the list's mask setting and its background colour to decide what
 * each pixel shows. An index is a position in one vector, so removing an image moves the later
 * ones down.
 */
#include "user/controls/image_list.h"

#include <algorithm>

#include "user/draw/bitmap_pixels.h"

namespace gdisuite::user {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Draws `count` pixels of one row as they are.
void DrawRun(HDC hdc, const std::uint32_t* pixels, int x, int y, int count) {
    // The run is described as a bitmap of its own, one row high, so `pixels` must point at the
    // run's first pixel.
    const BITMAPINFO info = TopDownPixelsInfo(count, 1);
    SetDIBitsToDevice(hdc, x, y, static_cast<DWORD>(count), 1, 0, 0, 0, 1, pixels, &info, DIB_RGB_COLORS);
}

}  // namespace

// A COLORREF holds blue in its high byte and red in its low one, so the two swap: 0x00563412
// becomes 0x00123456.
std::uint32_t ImageList::PixelOf(COLORREF colour) {
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

int ImageList::Add(const std::vector<std::uint32_t>& pixels, const std::vector<bool>& transparent, int stripWidth,
                   int stripHeight) {
    // A strip 100 wide gives 3 images of 32, and its last 4 columns are dropped.
    const int fits = stripWidth / m_width;
    if (fits == 0) {
        return -1;
    }
    const int first = count();
    for (int k = 0; k < fits; ++k) {
        Image image;
        image.pixels.assign(static_cast<std::size_t>(m_width) * m_height, kBlack);
        image.transparent.assign(image.pixels.size(), m_masked);  // rows the strip lacks are see-through
        for (int y = 0; y < std::min(m_height, stripHeight); ++y) {
            for (int x = 0; x < m_width; ++x) {
                // In a strip 48 wide, image 1 of width 16 at x 3, y 2 reads from 2 * 48 + 19 =
                // 115.
                const auto from = static_cast<std::size_t>(y) * stripWidth + static_cast<std::size_t>(k * m_width + x);
                const auto to = static_cast<std::size_t>(y) * m_width + static_cast<std::size_t>(x);
                image.pixels[to] = pixels[from];
                image.transparent[to] = m_masked && transparent[from];
            }
        }
        m_images.push_back(std::move(image));
    }
    return first;
}

// Both vectors must hold width times height entries, because Draw indexes that far.
int ImageList::Replace(int index, const std::vector<std::uint32_t>& pixels, const std::vector<bool>& transparent) {
    if (index < -1 || index >= count()) {
        return -1;
    }
    if (index == -1) {
        return Add(pixels, transparent, m_width, m_height);
    }
    Image& image = m_images[static_cast<std::size_t>(index)];
    image.pixels = pixels;
    image.transparent.assign(transparent.size(), false);
    for (std::size_t i = 0; i < transparent.size(); ++i) {
        image.transparent[i] = m_masked && transparent[i];
    }
    return index;
}

bool ImageList::Remove(int index) {
    if (index == -1) {
        m_images.clear();
        return true;
    }
    if (index < 0 || index >= count()) {
        return false;
    }
    m_images.erase(m_images.begin() + index);
    return true;
}

bool ImageList::Draw(HDC hdc, int index, int x, int y, UINT style) const {
    if (index < 0 || index >= count() || !hdc) {
        return false;
    }
    const Image& image = m_images[static_cast<std::size_t>(index)];
    const bool maskOnly = (style & ILD_MASK) != 0;
    // An unmasked list is opaque whatever the style says. In a masked one, a background of
    // CLR_NONE makes even a plain draw see-through.
    const bool opaque = (style & ILD_IMAGE) || !m_masked;
    const bool seeThrough = !opaque && !maskOnly && ((style & ILD_TRANSPARENT) || background == CLR_NONE);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(m_width));
    for (int r = 0; r < m_height; ++r) {
        int runStart = -1;
        // Runs one step past the last column so that a run reaching the right edge is drawn too.
        // With width 5 and column 2 hidden, the runs are 0 to 1 and 3 to 4.
        for (int c = 0; c <= m_width; ++c) {
            const auto at = static_cast<std::size_t>(r) * m_width + static_cast<std::size_t>(c);
            const bool hidden = c < m_width && seeThrough && image.transparent[at];
            if (c < m_width && !hidden) {
                const bool clear = !opaque && image.transparent[at];
                row[static_cast<std::size_t>(c)] = maskOnly ? (clear ? kWhite : kBlack)
                                                   : clear  ? PixelOf(background)
                                                            : image.pixels[at];
                if (runStart < 0) {
                    runStart = c;
                }
                continue;
            }
            if (runStart >= 0) {
                DrawRun(hdc, row.data() + runStart, x + runStart, y + r, c - runStart);
                runStart = -1;
            }
        }
    }
    return true;
}

}  // namespace gdisuite::user
