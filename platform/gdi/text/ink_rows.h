// Writing rows of pixels from rows of ink bits: ink where a bit is set, else
// the background colour (opaque) or the pixel as it is (transparent).
#pragma once

#include <cstddef>
#include <cstdint>

namespace gdisuite::gdi {

// `rows` rows of `n` pixels; pixel i of a row takes bit pos + i of its bit
// row (bit b of word w is bit 64 w + b). Every bit row has a word to spare
// after the last bit that is read.
struct InkBlock {
    std::uint32_t* dst = nullptr;
    std::ptrdiff_t dstStride = 0;  // in pixels, negative on a bottom-up surface
    const std::uint64_t* bits = nullptr;
    std::size_t bitStride = 0;  // in words
    std::size_t pos = 0;
    std::size_t n = 0;
    int rows = 0;
};

// The fastest build this machine runs.
void WriteInkRows(const InkBlock& block, std::uint32_t ink, std::uint32_t back, bool opaque);
// The build for any x86-64 or other machine, sixteen pixels at a time.
void WriteInkRowsPortable(const InkBlock& block, std::uint32_t ink, std::uint32_t back, bool opaque);

}  // namespace gdisuite::gdi
