// LoadImage's LR_LOADFROMFILE for bitmaps: the .bmp file read whole, its
// sizes checked before anything is taken from it.
#include <windows.h>

#include <cstring>

#include "gdi/bitmap/bitmap_from_dib.h"
#include "gdi/bitmap/read_image_file.h"
#include "gdi/last_error.h"

namespace gdisuite::gdi {
namespace {

constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr std::size_t kFileHeaderBytes = 14;

}  // namespace

bool ReadBitmapFile(LPCSTR path, PackedDib& dib) {
    std::vector<std::uint8_t> bytes;
    if (!ReadImageFile(path, bytes)) return false;
    if (bytes.size() < kFileHeaderBytes + sizeof(BITMAPINFOHEADER)) return FailWith(ERROR_INVALID_DATA, false);
    WORD type = 0;
    DWORD offBits = 0;
    std::memcpy(&type, bytes.data(), sizeof type);
    std::memcpy(&offBits, bytes.data() + 10, sizeof offBits);
    if (type != kBitmapSignature) return FailWith(ERROR_INVALID_DATA, false);
    dib.bitsOffset = offBits >= kFileHeaderBytes ? static_cast<std::ptrdiff_t>(offBits - kFileHeaderBytes) : -1;
    dib.bytes.assign(bytes.begin() + kFileHeaderBytes, bytes.end());
    return true;
}

}  // namespace gdisuite::gdi
