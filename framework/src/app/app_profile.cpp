// The application's profile in the registry:
// HKEY_CURRENT_USER\Software\<registry key>\<application name>\<section>.
#include <afxwin.h>

#include <cstring>
#include <memory>
#include <vector>

#include "registry/write_as_one.h"

namespace {

// Opens (creating them when needed) the keys of `path` below `root`.
HKEY CreatePath(HKEY root, const std::vector<CString>& path) {
    // Each pass opens or creates one level and then drops the level above it, so one handle at
    // most is held at a time. The caller owns the key that comes back and must close it.
    HKEY key = root;
    for (const CString& part : path) {
        HKEY next = nullptr;
        DWORD disposition = 0;
        LONG result = ::RegCreateKeyExA(key, part, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                                        &next, &disposition);
        // The root belongs to the caller and is left open, even on failure. The parent is closed
        // before the result is tested, so a failed create leaks nothing.
        if (key != root) ::RegCloseKey(key);
        if (result != ERROR_SUCCESS) return nullptr;
        key = next;
    }
    return key;
}

}  // namespace

// Both pointers are set to strings the object holds itself, so the caller's buffer may go away
// afterwards. The profile name is taken from the application name at this moment; a later change
// of that name does not reach it.
void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey) {
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey;
    m_strProfileName = m_pszAppName ? m_pszAppName : "";
    m_pszProfileName = m_strProfileName;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
    CString key;
    key.LoadString(nIDRegistryKey);
    SetRegistryKey(key);
}

// With registry key "Suite" and profile name "Editor" this opens Software\Suite\Editor; without a
// registry key it opens Software\Editor. The profile name wins over the application name, and with
// neither there is no key at all. The caller closes the result.
HKEY CWinApp::GetAppRegistryKey() {
    // Without a registry key of its own the program keeps its settings under its name alone.
    std::vector<CString> path{"Software"};
    if (m_pszRegistryKey != nullptr && *m_pszRegistryKey != '\0') path.emplace_back(m_pszRegistryKey);
    CString name = m_pszProfileName ? m_pszProfileName : (m_pszAppName ? m_pszAppName : "");
    if (name.IsEmpty()) return nullptr;
    path.push_back(name);
    return CreatePath(HKEY_CURRENT_USER, path);
}

// A null section yields the application's own key. Otherwise that key is just a step on the way
// and is closed here, because CreatePath leaves its root open. Either way the caller has one
// handle to close.
HKEY CWinApp::GetSectionKey(LPCSTR lpszSection) {
    HKEY appKey = GetAppRegistryKey();
    if (appKey == nullptr || lpszSection == nullptr) return appKey;
    HKEY sectionKey = CreatePath(appKey, {CString(lpszSection)});
    ::RegCloseKey(appKey);
    return sectionKey;
}

// GetSectionKey creates what it cannot find, so even a read can add an empty section to the
// registry.
UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    HKEY key = GetSectionKey(lpszSection);
    if (key == nullptr) return static_cast<UINT>(nDefault);
    DWORD value = 0, type = 0, size = sizeof value;
    LONG result = ::RegQueryValueExA(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
    ::RegCloseKey(key);
    // A value of another type or size counts as missing. Negative numbers survive the round trip:
    // -1 is stored as 0xFFFFFFFF and is -1 again once the caller casts the result to int.
    if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return static_cast<UINT>(nDefault);
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue) {
    HKEY key = GetSectionKey(lpszSection);
    if (key == nullptr) return FALSE;
    auto value = static_cast<DWORD>(nValue);
    LONG result = ::RegSetValueExA(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    CString fallback(lpszDefault);
    HKEY key = GetSectionKey(lpszSection);
    if (key == nullptr) return fallback;
    DWORD type = 0, size = 0;
    // The first query passes no buffer and learns just the type and the size; the second one
    // fetches the text.
    LONG result = ::RegQueryValueExA(key, lpszEntry, nullptr, &type, nullptr, &size);
    CString value;
    if (result == ERROR_SUCCESS && type == REG_SZ) {
        // The extra zero byte ends the string even when the stored data has no terminator of its
        // own.
        std::vector<BYTE> data(size + 1, 0);
        result = ::RegQueryValueExA(key, lpszEntry, nullptr, &type, data.data(), &size);
        if (result == ERROR_SUCCESS) value = reinterpret_cast<LPCSTR>(data.data());
    }
    ::RegCloseKey(key);
    // A stored empty string is returned as it is; the default stands in for a missing entry,
    // another type or a failed read.
    return (result == ERROR_SUCCESS && type == REG_SZ) ? value : fallback;
}

// Null arguments select the operation: no entry deletes the section, an entry without a value
// deletes that entry, and both together store the text. CRecentFileList::WriteList relies on the
// first form.
BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    if (lpszEntry == nullptr) {
        // No entry: the whole section goes.
        HKEY appKey = GetAppRegistryKey();
        if (appKey == nullptr) return FALSE;
        LONG result = ::RegDeleteKeyA(appKey, lpszSection);
        ::RegCloseKey(appKey);
        return result == ERROR_SUCCESS;
    }
    HKEY key = GetSectionKey(lpszSection);
    if (key == nullptr) return FALSE;
    LONG result;
    if (lpszValue == nullptr) {
        result = ::RegDeleteValueA(key, lpszEntry);
    } else {
        // The size counts the terminating zero, which belongs to the data of a REG_SZ value.
        result = ::RegSetValueExA(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                  static_cast<DWORD>(std::strlen(lpszValue) + 1));
    }
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    // Reading creates the program's keys when they are missing: at most one write.
    gdisuite::registry::WriteAsOne([&] {
        if (nMaxMRU != 0) {
            // ReadList and WriteList put the slot number plus one into "File%d", so the entries
            // are File1, File2 and so on. The unique_ptr owns the list; m_pRecentFileList is a
            // plain pointer to it, used by the rest of the class.
            m_recentFiles =
                std::make_unique<CRecentFileList>(0, "Recent File List", "File%d", static_cast<int>(nMaxMRU));
            m_pRecentFileList = m_recentFiles.get();
            m_pRecentFileList->ReadList();
        }
        m_nNumPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
    });
}

void CWinApp::SaveStdProfileSettings() {
    // One change of the file: instances ending together never interleave their lists.
    gdisuite::registry::WriteAsOne([&] {
        if (m_pRecentFileList != nullptr) m_pRecentFileList->WriteList();
        if (m_nNumPreviewPages != 0) WriteProfileInt("Settings", "PreviewPages", static_cast<int>(m_nNumPreviewPages));
    });
}

namespace {
// Deletes a key with everything below it.
LONG DeleteTree(HKEY parent, LPCSTR subKey) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(parent, subKey, 0, KEY_READ | KEY_WRITE, &key) != ERROR_SUCCESS) return ERROR_FILE_NOT_FOUND;
    char name[256];
    // The index stays 0 because each deletion moves the next subkey into first place. A child that
    // cannot be deleted must end the loop, or the same name would come up forever.
    while (::RegEnumKeyA(key, 0, name, sizeof name) == ERROR_SUCCESS) {
        if (DeleteTree(key, name) != ERROR_SUCCESS) break;
    }
    ::RegCloseKey(key);
    return ::RegDeleteKeyA(parent, subKey);
}
}  // namespace

// Success is judged by looking for the key afterwards, not by the results of the deletions. A
// program that never stored a setting therefore unregisters successfully too.
BOOL CWinApp::Unregister() {
    if (m_pszRegistryKey == nullptr || m_pszProfileName == nullptr) return TRUE;
    CString companyKey = CString("Software\\") + m_pszRegistryKey;
    DeleteTree(HKEY_CURRENT_USER, companyKey + "\\" + m_pszProfileName);
    // The registry key goes as well when no other program's key is left under it.
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, companyKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        char name[256];
        // Just the "no more items" answer counts as empty; after any other error the shared key is
        // kept.
        bool empty = ::RegEnumKeyA(key, 0, name, sizeof name) == ERROR_NO_MORE_ITEMS;
        ::RegCloseKey(key);
        if (empty) DeleteTree(HKEY_CURRENT_USER, companyKey);
    }
    HKEY gone = nullptr;
    bool left =
        ::RegOpenKeyExA(HKEY_CURRENT_USER, companyKey + "\\" + m_pszProfileName, 0, KEY_READ, &gone) == ERROR_SUCCESS;
    if (left) ::RegCloseKey(gone);
    return !left;
}
