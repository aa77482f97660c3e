// Little-endian reads from a byte span with bounds checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace gdisuite::kernel {

// Failure is sticky: the first read that runs past the end clears ok_, and later reads return zero
// or an empty view without moving. A caller can therefore read a whole header and test ok() once
// at the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t offset = 0) : bytes_(bytes), offset_(offset) {}

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return offset_ <= bytes_.size() ? bytes_.size() - offset_ : 0; }
    bool ok() const { return ok_; }

    std::uint16_t u16() {
        if (!need(2)) return 0;
        auto value = static_cast<std::uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
        offset_ += 2;
        return value;
    }

    std::uint32_t u32() {
        // The low half comes first. With only two bytes left it is still consumed and returned, so
        // ok() must tell a cut value from a real one.
        std::uint32_t low = u16();
        std::uint32_t high = u16();
        return low | (high << 16);
    }

    // A NUL-terminated UTF-16 string; the terminator is consumed.
    std::u16string utf16z() {
        std::u16string text;
        while (ok_) {
            char16_t c = u16();
            if (!ok_ || c == 0) break;
            text += c;
        }
        return text;
    }

    std::span<const std::uint8_t> bytes(std::size_t count) {
        if (!need(count)) return {};
        auto view = bytes_.subspan(offset_, count);
        offset_ += count;
        return view;
    }

    // Alignment counts from the start of the span: offset 5 becomes 8, and 8 stays. The result may
    // lie past the end, where remaining() gives 0.
    void align4() { offset_ = (offset_ + 3) & ~std::size_t{3}; }

private:
    bool need(std::size_t count) {
        if (!ok_ || remaining() < count) {
            ok_ = false;
            return false;
        }
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_;
    bool ok_ = true;
};

}  // namespace gdisuite::kernel
