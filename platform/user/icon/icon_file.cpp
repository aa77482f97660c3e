/*
 * Builds an icon or cursor object from the bytes of an icon file. The directory is parsed into
 * entries that point into the caller's buffer, the entry closest to the wanted size is chosen, and
 * only that one is decoded and resized. The buffer must therefore outlive the parsed directory,
 * but the finished handle is made from a decoded image.
 */
#include "user/icon/icon_file.h"

#include <algorithm>

#include "gdi/bitmap/read_image_file.h"
#include "kernel/resources/byte_reader.h"
#include "user/icon/icon_decode.h"
#include "user/icon/icon_group.h"
#include "user/icon/icon_png.h"

namespace gdisuite::user {
namespace {

constexpr WORD kIconType = 1;
constexpr WORD kCursorType = 2;
constexpr std::size_t kBitCountAt = 14;  // in a BITMAPINFOHEADER

int ImageBitCount(std::span<const std::uint8_t> image) {
    // PNG entries have no BITMAPINFOHEADER to read a depth from, so they are ranked as 32-bit.
    if (IsPngImage(image)) return 32;
    kernel::ByteReader in(image, kBitCountAt);
    const int bits = in.u16();
    // An image too short to hold the field counts as depth 0; it is turned down later, and only if
    // it is the one chosen.
    return in.ok() ? bits : 0;
}

HICON Fail(DWORD error) {
    SetLastError(error);
    return nullptr;
}

// A size of 0: the system's size with LR_DEFAULTSIZE, else the first entry's.
int SizeAsked(int asked, UINT flags, int metric, int first) {
    if (asked != 0) return asked;
    return (flags & LR_DEFAULTSIZE) ? GetSystemMetrics(metric) : first;
}

}  // namespace

std::optional<IconFile> ParseIconFile(std::span<const std::uint8_t> bytes) {
    kernel::ByteReader in(bytes);
    const WORD reserved = in.u16();
    const WORD type = in.u16();
    const WORD count = in.u16();
    if (!in.ok() || reserved != 0 || (type != kIconType && type != kCursorType) || count == 0) return std::nullopt;
    IconFile file;
    file.cursor = type == kCursorType;
    for (WORD i = 0; i < count; ++i) {
        // A side is stored in one byte, so 256 does not fit and is written as 0.
        auto side = [](std::uint8_t v) { return v == 0 ? 256 : int{v}; };
        const std::span<const std::uint8_t> head = in.bytes(4);  // width, height, colours, reserved
        const WORD planesOrX = in.u16();
        const WORD bitsOrY = in.u16();
        const std::uint64_t size = in.u32();
        const std::uint64_t offset = in.u32();
        // The sum is made in 64 bits: in 32 bits, offset 0xFFFFFFF0 plus size 0x20 would wrap to
        // 0x10 and pass the check.
        if (!in.ok() || size == 0 || offset + size > bytes.size()) return std::nullopt;
        IconFileEntry entry;
        entry.width = side(head[0]);
        entry.height = side(head[1]);
        entry.image = bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
        entry.bitCount = ImageBitCount(entry.image);
        if (file.cursor) entry.hotSpot = POINT{planesOrX, bitsOrY};
        file.entries.push_back(entry);
    }
    return file;
}

HICON LoadIconFile(LPCSTR path, UINT type, int cx, int cy, UINT flags) {
    std::vector<std::uint8_t> bytes;
    if (!gdi::ReadImageFile(path, bytes)) return nullptr;
    return IconFromFileBytes(bytes, type, cx, cy, flags);
}

HICON IconFromFileBytes(std::span<const std::uint8_t> bytes, UINT type, int cx, int cy, UINT flags) {
    const auto file = ParseIconFile(bytes);
    if (!file) return Fail(ERROR_INVALID_DATA);
    const bool cursor = type == IMAGE_CURSOR;
    // There is a first entry, because ParseIconFile rejects a count of 0.
    const IconFileEntry& first = file->entries.front();
    const int width = SizeAsked(cx, flags, cursor ? SM_CXCURSOR : SM_CXICON, first.width);
    const int height = SizeAsked(cy, flags, cursor ? SM_CYCURSOR : SM_CYICON, first.height);
    std::vector<GroupIconEntry> sizes;
    // Kept in the order of the file's entries, so the index that BestIconEntry returns fits both
    // lists. The id is a filler: images here are found by offset.
    for (const IconFileEntry& entry : file->entries) sizes.push_back({entry.width, entry.height, entry.bitCount, 0});
    const IconFileEntry& chosen = file->entries[static_cast<std::size_t>(BestIconEntry(sizes, width, height))];
    auto image = DecodeIconImage(chosen.image);
    if (!image) return Fail(ERROR_INVALID_DATA);
    if (cursor) {
        image->cursor = true;
        // An icon file read as a cursor points with its centre; a hot spot outside the image is its edge.
        const POINT spot = file->cursor ? chosen.hotSpot : POINT{image->width / 2, image->height / 2};
        // Clamped against the decoded image, not the directory's sizes: x = 40 in an image 32 wide
        // becomes 31.
        image->hotSpot =
            POINT{std::clamp<LONG>(spot.x, 0, image->width - 1), std::clamp<LONG>(spot.y, 0, image->height - 1)};
    }
    return NewIconObject(Resized(*image, width, height));
}

}  // namespace gdisuite::user
