// A .res image of one resource, as the resource compiler writes it, for tests
// that register a resource module of their own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

namespace gdisuite::user::testing {

inline std::vector<std::uint8_t> ResImage(WORD type, WORD name, std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> res;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) res.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        res.push_back(static_cast<std::uint8_t>(v));
        res.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto entry = [&](std::uint32_t size, WORD entryType, WORD entryName) {
        u32(size);
        u32(32);
        u16(0xFFFF), u16(entryType), u16(0xFFFF), u16(entryName);
        u32(0), u16(0x30), u16(1033), u32(0), u32(0);
    };
    entry(0, 0, 0);
    entry(static_cast<std::uint32_t>(data.size()), type, name);
    res.insert(res.end(), data.begin(), data.end());
    while (res.size() % 4) res.push_back(0);
    return res;
}

}  // namespace gdisuite::user::testing
