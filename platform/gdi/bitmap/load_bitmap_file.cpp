// LoadImage's LR_LOADFROMFILE for bitmaps: the .bmp file read whole, its
// sizes checked before anything is taken from it.
#include <windows.h>

#include <cstring>
#include <vector>

#include "gdi/bitmap/bitmap_from_dib.h"
#include "gdi/last_error.h"

namespace gdisuite::gdi {
namespace {

constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr std::size_t kFileHeaderBytes = 14;

class OpenFile {
public:
    explicit OpenFile(LPCSTR path)
        : m_handle(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr)) {}
    ~OpenFile() {
        if (m_handle != INVALID_HANDLE_VALUE) CloseHandle(m_handle);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    HANDLE handle() const { return m_handle; }

private:
    HANDLE m_handle;
};

// The file's bytes, or nothing with the last error set.
bool ReadWhole(LPCSTR path, std::vector<std::uint8_t>& bytes) {
    OpenFile file(path);
    if (file.handle() == INVALID_HANDLE_VALUE) return false;
    // A FIFO or a device could block or never end.
    if (GetFileType(file.handle()) != FILE_TYPE_DISK) return FailWith(ERROR_INVALID_DATA, false);
    DWORD high = 0;
    const DWORD low = GetFileSize(file.handle(), &high);
    const std::uint64_t size = (std::uint64_t{high} << 32) | low;
    if (size > kMaxBitmapFileBytes) return FailWith(ERROR_NOT_ENOUGH_MEMORY, false);
    bytes.resize(static_cast<std::size_t>(size));
    DWORD read = 0;
    if (!ReadFile(file.handle(), bytes.data(), static_cast<DWORD>(size), &read, nullptr)) return false;
    bytes.resize(read);
    return true;
}

}  // namespace

HBITMAP LoadBitmapFile(LPCSTR path) {
    if (!path || !*path) return FailWith(ERROR_INVALID_PARAMETER, HBITMAP{});
    std::vector<std::uint8_t> bytes;
    if (!ReadWhole(path, bytes)) return nullptr;
    if (bytes.size() < kFileHeaderBytes + sizeof(BITMAPINFOHEADER)) return FailWith(ERROR_INVALID_DATA, HBITMAP{});
    BITMAPFILEHEADER header{};
    std::memcpy(&header.bfType, bytes.data(), sizeof header.bfType);
    std::memcpy(&header.bfOffBits, bytes.data() + 10, sizeof header.bfOffBits);
    if (header.bfType != kBitmapSignature) return FailWith(ERROR_INVALID_DATA, HBITMAP{});
    const std::span<const std::uint8_t> dib(bytes.data() + kFileHeaderBytes, bytes.size() - kFileHeaderBytes);
    const std::ptrdiff_t bitsOffset =
        header.bfOffBits >= kFileHeaderBytes ? static_cast<std::ptrdiff_t>(header.bfOffBits - kFileHeaderBytes) : -1;
    return BitmapFromDib(dib, bitsOffset);
}

}  // namespace gdisuite::gdi
