// .ico and .cur files: an ICONDIR of ICONDIRENTRYs, each pointing at one
// image (a DIB with its XOR and AND halves, or a PNG) somewhere in the file.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gdisuite::user {

struct IconFileEntry {
    int width = 0;  // 0 in the directory means 256
    int height = 0;
    int bitCount = 0;  // of the image itself: the directory's own field is a cursor's hot spot
    POINT hotSpot{};   // cursors only
    std::span<const std::uint8_t> image;
};

struct IconFile {
    bool cursor = false;  // type 2
    std::vector<IconFileEntry> entries;
};

// Nothing for a directory that is cut short, of another type, empty, or
// with an entry whose image lies outside the file.
std::optional<IconFile> ParseIconFile(std::span<const std::uint8_t> bytes);

// LoadImage(IMAGE_ICON or IMAGE_CURSOR, LR_LOADFROMFILE): the entry that
// fits cx x cy best (0 with LR_DEFAULTSIZE: the system's icon or cursor
// size; 0 without: the first entry's size), at that size. Null with the last
// error set: the file's own error, or ERROR_INVALID_DATA for a broken file.
HICON LoadIconFile(LPCSTR path, UINT type, int cx, int cy, UINT flags);
// The same for the bytes of such a file.
HICON IconFromFileBytes(std::span<const std::uint8_t> bytes, UINT type, int cx, int cy, UINT flags);

}  // namespace gdisuite::user
