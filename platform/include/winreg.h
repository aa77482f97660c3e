// The registry: keys and values of the per-user store.
#pragma once

#include "windef.h"
#include "winbase.h"

// Declares access to a tree of keys holding typed values. A caller starts from a predefined root,
// opens or creates a subkey, reads, writes or enumerates through the returned handle and then
// closes it. Calls return the error code itself, with zero for success, so a result tested like a
// BOOL reads backwards.
typedef LONG LSTATUS;
typedef DWORD REGSAM;

// The LONG cast makes the value negative, so widening fills the upper half: on LP64 the handle is
// 0xFFFFFFFF80000000, not 0x80000000.
#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)((LONG)0x80000000))
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)((LONG)0x80000001))
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)((LONG)0x80000002))
#define HKEY_USERS ((HKEY)(ULONG_PTR)((LONG)0x80000003))

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_DWORD_LITTLE_ENDIAN 4
#define REG_DWORD_BIG_ENDIAN 5
#define REG_MULTI_SZ 7
#define REG_QWORD 11

#define REG_OPTION_NON_VOLATILE 0x00000000L
#define REG_OPTION_VOLATILE 0x00000001L
// A disposition written by the create call; it shares the value 1 with REG_OPTION_VOLATILE, which
// is an input option.
#define REG_CREATED_NEW_KEY 0x00000001L
#define REG_OPENED_EXISTING_KEY 0x00000002L

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_NOTIFY 0x0010
// Combines query, enumerate and notify (1 + 8 + 0x10 = 0x19) with the 0x20000 read-control right.
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006
#define KEY_ALL_ACCESS 0xF003F

GDISUITE_BEGIN_C

LSTATUS WINAPI RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR className, DWORD options, REGSAM access,
                               LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);
LSTATUS WINAPI RegCreateKeyA(HKEY key, LPCSTR subKey, PHKEY result);
LSTATUS WINAPI RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
LSTATUS WINAPI RegOpenKeyA(HKEY key, LPCSTR subKey, PHKEY result);
LSTATUS WINAPI RegCloseKey(HKEY key);
// For string types the size is in bytes and includes the terminating null: "abc" is 4.
LSTATUS WINAPI RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
// The size is in and out: buffer capacity before the call, data length after it. Passing null data
// asks for the length alone.
LSTATUS WINAPI RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size);
LSTATUS WINAPI RegDeleteValueA(HKEY key, LPCSTR name);
LSTATUS WINAPI RegDeleteKeyA(HKEY key, LPCSTR subKey);
// nameSize is overwritten with the length found, so reset it before the next index. Deleting keys
// while counting up skips entries, because later ones move down.
LSTATUS WINAPI RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved, LPSTR className,
                             LPDWORD classSize, LPFILETIME lastWrite);
LSTATUS WINAPI RegEnumKeyA(HKEY key, DWORD index, LPSTR name, DWORD nameSize);
LSTATUS WINAPI RegEnumValueA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved, LPDWORD type,
                             LPBYTE data, LPDWORD dataSize);

GDISUITE_END_C

#define RegCreateKeyEx GDISUITE_AW(RegCreateKeyEx)
#define RegCreateKey GDISUITE_AW(RegCreateKey)
#define RegOpenKeyEx GDISUITE_AW(RegOpenKeyEx)
#define RegOpenKey GDISUITE_AW(RegOpenKey)
#define RegSetValueEx GDISUITE_AW(RegSetValueEx)
#define RegQueryValueEx GDISUITE_AW(RegQueryValueEx)
#define RegDeleteValue GDISUITE_AW(RegDeleteValue)
#define RegDeleteKey GDISUITE_AW(RegDeleteKey)
#define RegEnumKeyEx GDISUITE_AW(RegEnumKeyEx)
#define RegEnumKey GDISUITE_AW(RegEnumKey)
#define RegEnumValue GDISUITE_AW(RegEnumValue)

// Wide forms: UTF-32 wchar_t text, converted to the code page of the A forms.
GDISUITE_BEGIN_C
LSTATUS WINAPI RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR className, DWORD options, REGSAM access,
                               LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);
LSTATUS WINAPI RegCreateKeyW(HKEY key, LPCWSTR subKey, PHKEY result);
LSTATUS WINAPI RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result);
LSTATUS WINAPI RegOpenKeyW(HKEY key, LPCWSTR subKey, PHKEY result);
// The data size stays in bytes here, not characters: L"abc" with its terminator takes 16 where
// wchar_t is 4 bytes.
LSTATUS WINAPI RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LSTATUS WINAPI RegQueryValueExW(HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size);
LSTATUS WINAPI RegDeleteValueW(HKEY key, LPCWSTR name);
LSTATUS WINAPI RegDeleteKeyW(HKEY key, LPCWSTR subKey);
// Unlike value data, the name size counts characters, including room for the null on input.
LSTATUS WINAPI RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameSize, LPDWORD reserved, LPWSTR className,
                             LPDWORD classSize, LPFILETIME lastWrite);
LSTATUS WINAPI RegEnumKeyW(HKEY key, DWORD index, LPWSTR name, DWORD nameSize);
LSTATUS WINAPI RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameSize, LPDWORD reserved, LPDWORD type,
                             LPBYTE data, LPDWORD dataSize);
GDISUITE_END_C
