// W forms of the registry calls. Names and string data (REG_SZ,
// REG_EXPAND_SZ, REG_MULTI_SZ) are WCHAR text here and UTF-8 in the store.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/strings/ansi_code_page.h"
#include "kernel/wide/wide_args.h"

using gdisuite::kernel::AnsiArg;

namespace {

// These types are converted between WCHAR and UTF-8; data of other types passes through byte for
// byte.
bool IsText(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// Wide string data (terminators included, as the caller wrote them) in UTF-8.
std::string AnsiData(const BYTE* data, DWORD size) {
    // `size` counts bytes, so a remainder smaller than one WCHAR is dropped. The explicit length
    // keeps the nulls that separate the strings of a REG_MULTI_SZ.
    const std::wstring_view wide(reinterpret_cast<const wchar_t*>(data), size / sizeof(WCHAR));
    return gdisuite::kernel::WideToAnsi(wide);
}

// Hands `bytes` out as RegQueryValueEx does: the size always, the data when it fits.
LSTATUS DeliverBytes(const void* bytes, DWORD count, LPBYTE data, LPDWORD size) {
    // Without a size pointer there is no telling how much fits, so data is refused; with neither,
    // the caller wanted just the status or the type.
    if (size == nullptr) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    // The room must be read before the count overwrites it. With 12 bytes to deliver and room for
    // 8, *size becomes 12, `data` stays untouched and the result is ERROR_MORE_DATA.
    const DWORD room = *size;
    *size = count;
    if (data == nullptr) return ERROR_SUCCESS;
    if (room < count) return ERROR_MORE_DATA;
    std::memcpy(data, bytes, count);
    return ERROR_SUCCESS;
}

// Runs an enumerating A call `call(buffer, size)` with room for the name of
// *count WCHARs, and hands the name out into the wide buffer.
template <class Call>
LSTATUS EnumName(LPWSTR name, LPDWORD count, Call call) {
    if (name == nullptr || count == nullptr) return ERROR_INVALID_PARAMETER;
    // UTF-8 takes at most four bytes for one WCHAR.
    std::string ansi(static_cast<std::size_t>(*count) * 4 + 1, '\0');
    // In and out: the A call gets the whole room, terminator included. For *count == 10 that is 41
    // bytes.
    DWORD ansiSize = static_cast<DWORD>(ansi.size());
    const LSTATUS status = call(ansi.data(), &ansiSize);
    // A failing status goes back as it is, with the caller's name and count untouched.
    if (status != ERROR_SUCCESS) return status;
    // c_str() ends the text at the first null, leaving out the unused rest of the buffer.
    const std::wstring wide = gdisuite::kernel::AnsiToWide(ansi.c_str());
    // The terminator needs a place too: a name of 5 WCHARs requires *count to be at least 6. On
    // success *count becomes 5, without the terminator.
    if (wide.size() >= *count) return ERROR_MORE_DATA;
    std::memcpy(name, wide.c_str(), (wide.size() + 1) * sizeof(WCHAR));
    *count = static_cast<DWORD>(wide.size());
    return ERROR_SUCCESS;
}

}  // namespace

LSTATUS WINAPI RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR className, DWORD options, REGSAM access,
                               LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition) {
    // The A call takes a writable class name, so the converted text needs a named string that
    // outlives the call. A null class stays null instead of turning into an empty one.
    std::string ansiClass = gdisuite::kernel::AnsiOf(className);
    return RegCreateKeyExA(key, AnsiArg(subKey), reserved, className ? ansiClass.data() : nullptr, options, access,
                           security, result, disposition);
}

LSTATUS WINAPI RegCreateKeyW(HKEY key, LPCWSTR subKey, PHKEY result) {
    // The temporary AnsiArg lives to the end of the full expression, and so through the call.
    return RegCreateKeyA(key, AnsiArg(subKey), result);
}

LSTATUS WINAPI RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    return RegOpenKeyExA(key, AnsiArg(subKey), options, access, result);
}

LSTATUS WINAPI RegOpenKeyW(HKEY key, LPCWSTR subKey, PHKEY result) {
    return RegOpenKeyA(key, AnsiArg(subKey), result);
}

LSTATUS WINAPI RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    if (!IsText(type) || data == nullptr) return RegSetValueExA(key, AnsiArg(name), reserved, type, data, size);
    const std::string text = AnsiData(data, size);
    // The size is that of the UTF-8 text, not the caller's: "é" with its terminator is 2 WCHARs
    // but 3 bytes.
    return RegSetValueExA(key, AnsiArg(name), reserved, type, reinterpret_cast<const BYTE*>(text.data()),
                          static_cast<DWORD>(text.size()));
}

LSTATUS WINAPI RegQueryValueExW(HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size) {
    const AnsiArg ansiName(name);
    DWORD valueType = 0;
    DWORD bytes = 0;
    // Asks for type and stored size first. The caller's own size cannot be passed down, since it
    // counts bytes of WCHAR text while the store counts bytes of UTF-8.
    LSTATUS status = RegQueryValueExA(key, ansiName, reserved, &valueType, nullptr, &bytes);
    if (status != ERROR_SUCCESS) return status;
    if (type) *type = valueType;
    // The whole value is read even when the caller asks just for its size, because the wide length
    // is known only after the conversion.
    std::vector<BYTE> raw(bytes);
    status = RegQueryValueExA(key, ansiName, reserved, nullptr, raw.data(), &bytes);
    if (status != ERROR_SUCCESS) return status;
    if (!IsText(valueType)) return DeliverBytes(raw.data(), bytes, data, size);
    const std::wstring wide =
        gdisuite::kernel::AnsiToWide(std::string_view(reinterpret_cast<const char*>(raw.data()), bytes));
    // DeliverBytes counts bytes, hence the multiplication.
    return DeliverBytes(wide.data(), static_cast<DWORD>(wide.size() * sizeof(WCHAR)), data, size);
}

LSTATUS WINAPI RegDeleteValueW(HKEY key, LPCWSTR name) {
    return RegDeleteValueA(key, AnsiArg(name));
}

LSTATUS WINAPI RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
    return RegDeleteKeyA(key, AnsiArg(subKey));
}

LSTATUS WINAPI RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameSize, LPDWORD reserved, LPWSTR className,
                             LPDWORD classSize, LPFILETIME lastWrite) {
    // The class is not asked of the A call; when the caller gave room for one, it gets an empty
    // class below.
    const LSTATUS status = EnumName(name, nameSize, [&](LPSTR ansi, LPDWORD ansiSize) {
        return RegEnumKeyExA(key, index, ansi, ansiSize, reserved, nullptr, nullptr, lastWrite);
    });
    if (status == ERROR_SUCCESS && className && classSize && *classSize > 0) {
        className[0] = L'\0';
        *classSize = 0;
    }
    return status;
}

LSTATUS WINAPI RegEnumKeyW(HKEY key, DWORD index, LPWSTR name, DWORD nameSize) {
    // `nameSize` is a by-value copy, so the length written back to it does not reach the caller.
    return RegEnumKeyExW(key, index, name, &nameSize, nullptr, nullptr, nullptr, nullptr);
}

LSTATUS WINAPI RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameSize, LPDWORD reserved, LPDWORD type,
                             LPBYTE data, LPDWORD dataSize) {
    const LSTATUS status = EnumName(name, nameSize, [&](LPSTR ansi, LPDWORD ansiSize) {
        // Type and data are left out here, as this call would give text in UTF-8; they are fetched
        // by name below.
        return RegEnumValueA(key, index, ansi, ansiSize, reserved, nullptr, nullptr, nullptr);
    });
    if (status != ERROR_SUCCESS) return status;
    if (type == nullptr && data == nullptr && dataSize == nullptr) return ERROR_SUCCESS;
    std::wstring wideName(name);
    // If the data does not fit, this returns ERROR_MORE_DATA although the name and its length have
    // already been handed out.
    return RegQueryValueExW(key, wideName.c_str(), nullptr, type, data, dataSize);
}
