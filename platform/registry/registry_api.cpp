// The registry calls of winreg.h over the per-user store.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "registry/open_keys.h"
#include "registry/registry_file.h"

namespace gdisuite::registry {
namespace {

// Values above this size are refused: the store is a small text file.
constexpr DWORD kMaxValueSize = 1024 * 1024;

// A null name and an empty one both become the empty name, which stands for the key's default
// value.
std::string value_name(LPCSTR name) {
    return name ? std::string(name) : std::string();
}

// Shared by the create and open calls. The result is cleared before the handle or path can be
// refused, so a failed call leaves null rather than an old handle. A root is a path without a
// backslash; it counts as present even with no entry in the store, so it is neither created nor
// reported missing.
LSTATUS open_key(HKEY key, LPCSTR sub, PHKEY result, bool create, LPDWORD disposition) {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    auto base = KeyPath(key);
    if (!base) return ERROR_INVALID_HANDLE;
    auto path = JoinKeyPath(*base, sub);
    if (!path) return create ? ERROR_INVALID_PARAMETER : ERROR_FILE_NOT_FOUND;
    bool is_root = path->find('\\') == std::string::npos;
    if (create && !is_root) {
        bool created = false;
        // The change returns `created`, so "creating" a key that already exists leaves the file
        // unwritten. modify() still returns true then; its false means the store could not be
        // changed.
        if (!Store().modify([&](RegistryData& data) { return created = data.create(*path); })) {
            return ERROR_ACCESS_DENIED;
        }
        if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    } else if (!is_root && !Store().read().find(*path)) {
        return ERROR_FILE_NOT_FOUND;
    } else if (disposition) {
        *disposition = REG_OPENED_EXISTING_KEY;
    }
    // Keep the stored spelling of the name, as the platform does.
    if (const Key* stored = Store().read().find(*path)) *path = stored->path;
    *result = OpenKeyHandle(*path);
    return ERROR_SUCCESS;
}

// The key behind a handle as it is stored now: roots always exist.
struct Resolved {
    LSTATUS status = ERROR_SUCCESS;
    std::string path;
    const Key* key = nullptr;  // null for a root without values
};

// Looks the handle's path up afresh on each call, so a key deleted meanwhile, here or by another
// process, gives ERROR_KEY_DELETED. The key pointer leads into the store's own data, which a later
// read() or modify() may reload; code that goes on to modify must rely on the path alone.
Resolved resolve(HKEY handle) {
    auto path = KeyPath(handle);
    if (!path) return {ERROR_INVALID_HANDLE, {}, nullptr};
    const Key* key = Store().read().find(*path);
    if (!key && path->find('\\') != std::string::npos) return {ERROR_KEY_DELETED, *path, nullptr};
    return {ERROR_SUCCESS, *path, key};
}

// Copies a name into a caller's buffer of *size characters (terminator included).
LSTATUS copy_name(const std::string& name, LPSTR buffer, LPDWORD size) {
    if (buffer == nullptr || size == nullptr) return ERROR_INVALID_PARAMETER;
    // The terminator needs a place too: "Software" has 8 characters, so a size of 8 is refused and
    // 9 is enough. After success *size is 8; on ERROR_MORE_DATA it keeps the caller's number.
    if (*size <= name.size()) return ERROR_MORE_DATA;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// The common tail of RegQueryValueEx and RegEnumValue.
LSTATUS copy_data(const Value& value, LPDWORD type, LPBYTE data, LPDWORD size) {
    if (type) *type = value.type;
    auto needed = static_cast<DWORD>(value.data.size());
    // A null buffer asks for the size alone and succeeds. With a buffer that is too small nothing
    // is copied, but *size still receives the needed count, so the caller can allocate and ask
    // again.
    if (data == nullptr) {
        if (size) *size = needed;
        return ERROR_SUCCESS;
    }
    if (size == nullptr) return ERROR_INVALID_PARAMETER;
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    std::copy(value.data.begin(), value.data.end(), data);
    *size = needed;
    return ERROR_SUCCESS;
}

}  // namespace
}  // namespace gdisuite::registry

using namespace gdisuite::registry;

extern "C" {

LSTATUS WINAPI RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR className, DWORD options, REGSAM access,
                               LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition) {
    return open_key(key, subKey, result, true, disposition);
}

LSTATUS WINAPI RegCreateKeyA(HKEY key, LPCSTR subKey, PHKEY result) {
    return open_key(key, subKey, result, true, nullptr);
}

LSTATUS WINAPI RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    return open_key(key, subKey, result, false, nullptr);
}

LSTATUS WINAPI RegOpenKeyA(HKEY key, LPCSTR subKey, PHKEY result) {
    // Without a subkey the key itself comes back, as documented.
    if (result && (subKey == nullptr || *subKey == '\0') && KeyPath(key)) {
        *result = key;
        return ERROR_SUCCESS;
    }
    return open_key(key, subKey, result, false, nullptr);
}

LSTATUS WINAPI RegCloseKey(HKEY key) {
    // Predefined keys have no handle to release, so closing one succeeds without touching the open
    // handles.
    if (IsPredefinedKey(key)) return ERROR_SUCCESS;
    return CloseKeyHandle(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS WINAPI RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    Resolved target = resolve(key);
    if (target.status != ERROR_SUCCESS) return target.status;
    // A null pointer is accepted only with size 0, which stores an empty value. The limit itself
    // passes: 1048576 bytes are stored, 1048577 are refused.
    if (size > kMaxValueSize || (data == nullptr && size != 0)) return ERROR_INVALID_PARAMETER;
    Value value{value_name(name), type, std::vector<std::uint8_t>(data, data + size)};
    LSTATUS status = ERROR_SUCCESS;
    // The key is found again by path inside the change, because modify() may reload the contents
    // after resolve(). If the key has gone by then, the change returns false, modify() returns
    // true and `status` carries the reason.
    bool written = Store().modify([&](RegistryData& stored) {
        if (target.path.find('\\') == std::string::npos) stored.create(target.path);  // a root always exists
        Key* k = stored.find(target.path);
        if (!k) {
            status = ERROR_KEY_DELETED;
            return false;
        }
        SetValue(*k, value);
        return true;
    });
    return written ? status : static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
}

LSTATUS WINAPI RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size) {
    Resolved target = resolve(key);
    if (target.status != ERROR_SUCCESS) return target.status;
    // A root without an entry has no values, so it ends as ERROR_FILE_NOT_FOUND, just like an
    // unknown name in an existing key.
    const Value* value = target.key ? FindValue(*target.key, value_name(name)) : nullptr;
    if (!value) return ERROR_FILE_NOT_FOUND;
    return copy_data(*value, type, data, size);
}

LSTATUS WINAPI RegDeleteValueA(HKEY key, LPCSTR name) {
    Resolved target = resolve(key);
    if (target.status != ERROR_SUCCESS) return target.status;
    LSTATUS status = ERROR_SUCCESS;
    bool written = Store().modify([&](RegistryData& stored) {
        Key* k = stored.find(target.path);
        // The short circuit keeps EraseValue away from a null key; `k` then tells a vanished key
        // from an unknown value name. Neither case writes the file.
        if (!k || !EraseValue(*k, value_name(name))) {
            status = k ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
            return false;
        }
        return true;
    });
    return written ? status : static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
}

LSTATUS WINAPI RegDeleteKeyA(HKEY key, LPCSTR subKey) {
    Resolved target = resolve(key);
    if (target.status != ERROR_SUCCESS) return target.status;
    // An empty subkey would name the handle's own key, which this call does not delete.
    if (subKey == nullptr || *subKey == '\0') return ERROR_INVALID_PARAMETER;
    auto path = JoinKeyPath(target.path, subKey);
    if (!path) return ERROR_FILE_NOT_FOUND;
    LSTATUS status = ERROR_SUCCESS;
    // The checks and the erase form one change under the store's exclusive lock, so no other
    // process using that lock can add a subkey in between. This keeps each key's parent in place,
    // since erase() removes a single entry.
    bool written = Store().modify([&](RegistryData& stored) {
        if (!stored.find(*path)) {
            status = ERROR_FILE_NOT_FOUND;
        } else if (stored.has_subkeys(*path)) {
            status = ERROR_ACCESS_DENIED;  // only a key without subkeys may go
        } else {
            stored.erase(*path);
            return true;
        }
        return false;
    });
    return written ? status : static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
}

LSTATUS WINAPI RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved, LPSTR className,
                             LPDWORD classSize, LPFILETIME lastWrite) {
    Resolved target = resolve(key);
    if (target.status != ERROR_SUCCESS) return target.status;
    // The list is rebuilt on each call, so an index is only a position at that moment. With
    // subkeys A, B and C, deleting A after reading index 0 makes index 1 give C; a caller that
    // deletes as it goes can keep asking for index 0.
    std::vector<std::string> names = Store().read().subkeys(target.path);
    if (index >= names.size()) return ERROR_NO_MORE_ITEMS;
    LSTATUS status = copy_name(names[index], name, nameSize);
    if (status == ERROR_SUCCESS) {
        // The store keeps neither a class nor a write time for a key, so both come back empty or
        // zero.
        if (className && classSize && *classSize > 0) className[0] = '\0';
        if (classSize) *classSize = 0;
        if (lastWrite) *lastWrite = FILETIME{0, 0};
    }
    return status;
}

LSTATUS WINAPI RegEnumKeyA(HKEY key, DWORD index, LPSTR name, DWORD nameSize) {
    // nameSize is this function's own copy, so the length written back does not reach the caller,
    // who has the terminator to go by.
    return RegEnumKeyExA(key, index, name, &nameSize, nullptr, nullptr, nullptr, nullptr);
}

LSTATUS WINAPI RegEnumValueA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved, LPDWORD type,
                             LPBYTE data, LPDWORD dataSize) {
    Resolved target = resolve(key);
    if (target.status != ERROR_SUCCESS) return target.status;
    // Indexes follow the order in which values were first set, not their names.
    if (!target.key || index >= target.key->values.size()) return ERROR_NO_MORE_ITEMS;
    const Value& value = target.key->values[index];
    LSTATUS status = copy_name(value.name, name, nameSize);
    // The name goes first: if its buffer is too small, the type and data outputs stay untouched.
    // If only the data buffer is too small, the name has already been delivered.
    if (status != ERROR_SUCCESS) return status;
    return copy_data(value, type, data, dataSize);
}

}  // extern "C"
