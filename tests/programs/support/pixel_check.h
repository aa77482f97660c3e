// Collects pixel expectations on a screenshot and reports the first few that
// fail with their positions, so one broken rule does not flood the log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "bmp_image.h"

namespace programs_test {

class PixelCheck {
public:
    // Positions are given relative to (originX, originY) of the picture.
    explicit PixelCheck(const BmpImage& image, int originX = 0, int originY = 0)
        : m_image(image), m_originX(originX), m_originY(originY) {}
    ~PixelCheck() { EXPECT_EQ(m_failures, 0) << m_failures << " of " << m_checked << " pixels are wrong"; }

    void expect(int x, int y, std::uint32_t colour, const std::string& what) {
        x += m_originX;
        y += m_originY;
        if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) return;  // clipped away
        ++m_checked;
        const std::uint32_t actual = m_image.at(x, y);
        if (actual != colour && ++m_failures <= kReported)
            ADD_FAILURE() << what << " at (" << x << ", " << y << "): " << Describe(actual) << ", expected "
                          << Describe(colour);
    }

    void expectNot(int x, int y, std::uint32_t colour, const std::string& what) {
        x += m_originX;
        y += m_originY;
        if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height()) return;
        ++m_checked;
        if (m_image.at(x, y) == colour && ++m_failures <= kReported)
            ADD_FAILURE() << what << " at (" << x << ", " << y << ") must not be " << Describe(colour);
    }

    void expectRect(int left, int top, int right, int bottom, std::uint32_t colour, const std::string& what) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) expect(x, y, colour, what);
    }

    int failures() const { return m_failures; }

private:
    static constexpr int kReported = 12;
    const BmpImage& m_image;
    int m_originX;
    int m_originY;
    int m_failures = 0;
    int m_checked = 0;
};

// The rightmost column of the text cell at (left, top) that holds a black
// pixel, scanning `height` rows up to column `limit`.
inline int TextRightEdge(const BmpImage& image, int left, int top, int height, int limit) {
    int right = -1;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < limit && x < image.width(); ++x)
            if (image.at(x, y) == 0x000000) right = std::max(right, x);
    return right;
}

}  // namespace programs_test
