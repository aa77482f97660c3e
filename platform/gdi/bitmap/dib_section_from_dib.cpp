// LoadImage's LR_CREATEDIBSECTION: the DIB of a file or a resource kept in
// its own format, so the caller reads its bits and colour table as stored.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gdi/bitmap/bitmap_create.h"
#include "gdi/bitmap/bitmap_from_dib.h"
#include "gdi/bitmap/bitmap_object.h"
#include "gdi/bitmap/copy_into_bitmap.h"
#include "gdi/bitmap/dib_bits_start.h"
#include "gdi/dib/dib_source.h"
#include "gdi/last_error.h"
#include "gdi/object_table.h"

namespace gdisuite::gdi {
namespace {

// BITMAPINFO of the section: the DIB's header as a plain BITMAPINFOHEADER,
// its masks and its colour table; run-length encoding becomes plain rows.
std::vector<std::uint8_t> SectionInfo(const DibFormat& format, std::span<const std::uint8_t> info) {
    BITMAPINFOHEADER header{};
    std::memcpy(&header, info.data(), sizeof header);
    header.biSize = sizeof header;
    header.biSizeImage = 0;
    if (format.rle()) header.biCompression = BI_RGB;
    std::vector<DWORD> after;
    if (header.biCompression == BI_BITFIELDS) {
        for (const ChannelMask& channel : format.channels) after.push_back(channel.mask);
    } else if (header.biCompression != BI_RGB) {
        header.biCompression = BI_RGB;  // BI_ALPHABITFIELDS and the like: the masks went into the header's fields
    }
    const std::size_t entries =
        format.tableEntries ? std::min(format.tableEntries, format.palette.size()) : format.palette.size();
    header.biClrUsed = format.bitCount <= 8 ? static_cast<DWORD>(entries) : 0;
    for (std::size_t i = 0; i < header.biClrUsed; ++i) after.push_back(format.palette[i]);  // 0x00RRGGBB is an RGBQUAD
    std::vector<std::uint8_t> out(sizeof header + after.size() * sizeof(DWORD));
    std::memcpy(out.data(), &header, sizeof header);
    if (!after.empty()) std::memcpy(out.data() + sizeof header, after.data(), after.size() * sizeof(DWORD));
    return out;
}

}  // namespace

HBITMAP DibSectionFromDib(std::span<const std::uint8_t> info, std::ptrdiff_t bitsOffset) {
    const auto format = ParseDibInfo(info, DIB_RGB_COLORS, {});
    if (!format || !BitmapSizeAllowed(format->width, format->rows)) return FailWith(ERROR_INVALID_DATA, HBITMAP{});
    const std::vector<std::uint8_t> sectionInfo = SectionInfo(*format, info);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(sectionInfo.data()), DIB_RGB_COLORS,
                                       &bits, nullptr, 0);
    if (!section) return FailWith(ERROR_NOT_ENOUGH_MEMORY, HBITMAP{});
    const std::span<const std::uint8_t> stored = info.subspan(DibBitsStart(*format, info, bitsOffset));
    if (!format->rle()) {
        std::memcpy(bits, stored.data(), std::min(stored.size(), format->stride * format->rows));
        return section;
    }
    BitmapObject* object = Lookup<BitmapObject>(section);
    const DibSource dib(*format, stored);
    CopyIntoBitmap(*object, dib, 0);
    PushDibBits(*object, RECT{0, 0, format->width, format->rows});
    return section;
}

}  // namespace gdisuite::gdi
