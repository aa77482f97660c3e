/*
 * Loads a whole file into a byte vector through one handle that closes itself on every way out.
 * The kind of file is checked before its size is asked, and the size before memory is taken.
 */
#include "gdi/bitmap/read_image_file.h"

#include "gdi/last_error.h"

namespace gdisuite::gdi {
namespace {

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

}  // namespace

bool ReadImageFile(LPCSTR path, std::vector<std::uint8_t>& bytes) {
    if (!path || !*path) return FailWith(ERROR_INVALID_PARAMETER, false);
    OpenFile file(path);
    if (file.handle() == INVALID_HANDLE_VALUE) return false;
    if (GetFileType(file.handle()) != FILE_TYPE_DISK) return FailWith(ERROR_INVALID_DATA, false);
    DWORD high = 0;
    const DWORD low = GetFileSize(file.handle(), &high);
    // A failed GetFileSize gives 0xFFFFFFFF as the low half, which is above the limit whatever the
    // high half holds, so the check below refuses it too.
    const std::uint64_t size = (std::uint64_t{high} << 32) | low;
    if (size > kMaxImageFileBytes) return FailWith(ERROR_NOT_ENOUGH_MEMORY, false);
    bytes.resize(static_cast<std::size_t>(size));
    DWORD read = 0;
    if (!ReadFile(file.handle(), bytes.data(), static_cast<DWORD>(size), &read, nullptr)) return false;
    // ReadFile can deliver fewer bytes than asked; without this the tail would stay as zeros that
    // look like file data.
    bytes.resize(read);
    return true;
}

}  // namespace gdisuite::gdi
