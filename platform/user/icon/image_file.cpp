// LoadImage with LR_LOADFROMFILE: a .bmp or .ico file read whole (up to a
// bound) through the kernel's file calls and made into a bitmap or an icon.
#include "user/icon/image_file.h"

#include <span>
#include <vector>

#include "gdi/bitmap/bitmap_from_dib.h"
#include "user/icon/icon_group.h"

namespace gdisuite::user {
namespace {

// A bitmap the platform accepts fits well within this; a larger file is refused unread.
constexpr DWORD kMaxImageFileBytes = 256u << 20;

bool ReadWholeFile(LPCSTR path, std::vector<std::uint8_t>& bytes) {
    HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;  // the kernel has set the reason
    DWORD high = 0;
    const DWORD size = GetFileSize(file, &high);
    bool ok = size != INVALID_FILE_SIZE && high == 0 && size <= kMaxImageFileBytes;
    if (!ok) SetLastError(ERROR_INVALID_DATA);
    if (ok) {
        bytes.resize(size);
        DWORD read = 0;
        ok = ReadFile(file, bytes.data(), size, &read, nullptr) && read == size;
        if (!ok) SetLastError(ERROR_READ_FAULT);
    }
    CloseHandle(file);
    return ok;
}

std::uint32_t Little(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// An .ico file: its directory (as a group icon's, with file offsets instead of
// resource ids) and the image that fits `cx` x `cy` best.
HICON IconFromIcoFile(std::span<const std::uint8_t> file, int cx, int cy) {
    constexpr std::size_t kDirectory = 6;
    constexpr std::size_t kEntry = 16;
    if (file.size() < kDirectory || Little(file, 0, 2) != 0 || Little(file, 2, 2) != 1) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    const std::size_t count = Little(file, 4, 2);
    if (count == 0 || file.size() < kDirectory + count * kEntry) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    std::vector<GroupIconEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kDirectory + i * kEntry;
        entries.push_back({static_cast<int>(file[at]), static_cast<int>(file[at + 1]),
                           static_cast<int>(Little(file, at + 6, 2)), static_cast<WORD>(i)});
    }
    const int best = BestIconEntry(entries, cx, cy);
    const std::size_t at = kDirectory + static_cast<std::size_t>(best) * kEntry;
    const std::uint64_t size = Little(file, at + 8, 4);
    const std::uint64_t offset = Little(file, at + 12, 4);
    if (size == 0 || offset + size > file.size()) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    std::vector<std::uint8_t> image(file.begin() + static_cast<std::ptrdiff_t>(offset),
                                    file.begin() + static_cast<std::ptrdiff_t>(offset + size));
    return CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE, 0x00030000, cx, cy,
                                    LR_DEFAULTCOLOR);
}

}  // namespace

HANDLE LoadImageFile(LPCSTR path, UINT type, int cx, int cy) {
    if (!path || IS_INTRESOURCE(path)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (type != IMAGE_BITMAP && type != IMAGE_ICON) {
        // The platform's cursors are the system's own shapes: a cursor file has none of them.
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return nullptr;
    if (type == IMAGE_ICON) {
        return IconFromIcoFile(bytes, cx ? cx : GetSystemMetrics(SM_CXICON), cy ? cy : GetSystemMetrics(SM_CYICON));
    }
    return gdi::BitmapFromBmpFile(bytes);
}

}  // namespace gdisuite::user
