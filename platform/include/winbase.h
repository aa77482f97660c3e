// Kernel services: memory, errors, modules, resources, files, time.
#pragma once

#include "windef.h"

#include <string.h>

#define ZeroMemory(dest, length) memset((dest), 0, (length))
// The length comes before the fill value, the reverse of memset.
#define FillMemory(dest, length, fill) memset((dest), (fill), (length))
// As memcpy, it needs regions that do not overlap; MoveMemory is the one for overlapping regions.
#define CopyMemory(dest, src, length) memcpy((dest), (src), (length))
#define MoveMemory(dest, src, length) memmove((dest), (src), (length))

// Global and local memory
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE GMEM_SHARE
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
// GMEM_FIXED is 0, so GPTR equals GMEM_ZEROINIT, 0x0040. Fixed memory cannot be detected by
// testing a bit; it is the absence of GMEM_MOVEABLE.
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_ZEROINIT 0x0040
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_DISCARDED 0x4000
// A mask for the low byte of what GlobalFlags returns, where the lock count is; the flag bits lie
// above it.
#define GMEM_LOCKCOUNT 0x00FF
#define GMEM_INVALID_HANDLE 0x8000

// Resource types
#define RT_CURSOR MAKEINTRESOURCE(1)
// The types are small integers carried in a string pointer, so code that receives a type must
// check for an integer before reading it as text.
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_MESSAGETABLE MAKEINTRESOURCE(11)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
// A group type is the single type plus 11: cursor 1 gives 12 and icon 3 gives 14.
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)

// Files
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)
// This can also be the low half of a real size, so a caller that asks for the high half needs
// GetLastError to tell the two apart.
#define INVALID_FILE_SIZE ((DWORD)0xFFFFFFFF)
#define INVALID_SET_FILE_POINTER ((DWORD)-1)
// Has every bit set, so compare with it before testing a single attribute; otherwise a failed
// query looks like a directory.
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define GENERIC_READ 0x80000000L
#define GENERIC_WRITE 0x40000000L
#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002
#define FILE_SHARE_DELETE 0x00000004
// One of these five is chosen; they are not bits to combine. CREATE_NEW | CREATE_ALWAYS would be
// 3, which is OPEN_EXISTING.
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
// The attributes are separate bits: a read-only directory is 0x11. Test with & rather than ==.
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
#define FILE_TYPE_UNKNOWN 0x0000
#define FILE_TYPE_DISK 0x0001
#define FILE_TYPE_CHAR 0x0002
#define FILE_TYPE_PIPE 0x0003

// A 64-bit count in two halves: high 1 and low 5 mean 4294967296 + 5. The struct needs just DWORD
// alignment, so join the halves by shifting rather than by casting the pointer to a 64-bit type.
typedef struct _FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
} FILETIME, *LPFILETIME;

typedef struct _WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    // The high half comes first here, unlike in FILETIME; widen it to 64 bits before shifting it
    // by 32.
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    // Room for a short name of 8 characters, a dot, 3 more and the terminator, 13 in total.
    CHAR cAlternateFileName[14];
} WIN32_FIND_DATAA, *LPWIN32_FIND_DATAA;

typedef struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

typedef struct _STARTUPINFOA {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    // By Win32 convention this counts when dwFlags holds STARTF_USESHOWWINDOW.
    WORD wShowWindow;
} STARTUPINFOA, *LPSTARTUPINFOA;
// Differs from the A form in what the three strings point to; pointers have the same size, so the
// numeric fields sit at the same offsets.
typedef struct _STARTUPINFOW {
    DWORD cb;
    LPWSTR lpReserved;
    LPWSTR lpDesktop;
    LPWSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
} STARTUPINFOW, *LPSTARTUPINFOW;
#define STARTF_USESHOWWINDOW 0x00000001

GDISUITE_BEGIN_C

// Memory
HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes);
// Bytes come before flags, the reverse of GlobalAlloc. Both are integers, so swapped arguments
// still compile.
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL mem, SIZE_T bytes, UINT flags);
// Moveable memory is reached through the pointer returned here, and a lock is paired with a
// GlobalUnlock.
LPVOID WINAPI GlobalLock(HGLOBAL mem);
BOOL WINAPI GlobalUnlock(HGLOBAL mem);
HGLOBAL WINAPI GlobalHandle(LPCVOID pointer);
HGLOBAL WINAPI GlobalFree(HGLOBAL mem);
SIZE_T WINAPI GlobalSize(HGLOBAL mem);
UINT WINAPI GlobalFlags(HGLOBAL mem);
HLOCAL WINAPI LocalAlloc(UINT flags, SIZE_T bytes);
HLOCAL WINAPI LocalFree(HLOCAL mem);

// Errors
DWORD WINAPI GetLastError(void);
// The wide text calls set the code just before they return FALSE; read it right after a failure,
// since a later call may replace it.
void WINAPI SetLastError(DWORD error);

// Modules and process
HMODULE WINAPI GetModuleHandleA(LPCSTR name);
DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR name, DWORD size);
LPSTR WINAPI GetCommandLineA(void);
void WINAPI GetStartupInfoA(LPSTARTUPINFOA info);
DWORD WINAPI GetCurrentThreadId(void);
DWORD WINAPI GetCurrentProcessId(void);
void WINAPI ExitProcess(UINT code);

// Resources
HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
// Type comes before name, the reverse of FindResourceA. Both are LPCSTR, so the compiler does not
// catch a swap.
HRSRC WINAPI FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language);
// The steps run from FindResource through LoadResource to LockResource, which gives the pointer.
// SizeofResource takes the HRSRC of the first step, not the loaded handle.
HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource);
LPVOID WINAPI LockResource(HGLOBAL data);
DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource);
BOOL WINAPI FreeResource(HGLOBAL data);

// Files
HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD creation,
                          DWORD flags, HANDLE templ);
BOOL WINAPI ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPVOID overlapped);
BOOL WINAPI WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPVOID overlapped);
// The distance is signed, and distanceHigh carries the upper half of a 64-bit move.
DWORD WINAPI SetFilePointer(HANDLE file, LONG distance, LPLONG distanceHigh, DWORD method);
DWORD WINAPI GetFileSize(HANDLE file, LPDWORD high);
DWORD WINAPI GetFileType(HANDLE file);
BOOL WINAPI FlushFileBuffers(HANDLE file);
BOOL WINAPI SetEndOfFile(HANDLE file);
BOOL WINAPI CloseHandle(HANDLE handle);
BOOL WINAPI DeleteFileA(LPCSTR name);
BOOL WINAPI MoveFileA(LPCSTR from, LPCSTR to);
DWORD WINAPI GetFileAttributesA(LPCSTR name);
DWORD WINAPI GetFullPathNameA(LPCSTR name, DWORD size, LPSTR buffer, LPSTR* filePart);
DWORD WINAPI GetCurrentDirectoryA(DWORD size, LPSTR buffer);
BOOL WINAPI SetCurrentDirectoryA(LPCSTR path);
DWORD WINAPI GetTempPathA(DWORD size, LPSTR buffer);
// As with CreateFileA, failure is INVALID_HANDLE_VALUE rather than null, so a plain null test
// misses it.
HANDLE WINAPI FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
BOOL WINAPI FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data);
// Search handles are closed here and not with CloseHandle, although both take a HANDLE.
BOOL WINAPI FindClose(HANDLE find);

// The entry of a Win32-style program that writes no main (GdiSuite::winmain).
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int show);
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR cmdLine, int show);

// Time
DWORD WINAPI GetTickCount(void);
void WINAPI Sleep(DWORD ms);

// Strings
int WINAPI lstrlenA(LPCSTR text);
LPSTR WINAPI lstrcpyA(LPSTR dest, LPCSTR src);
// max includes the terminator: with max 5, "window" is copied as "wind".
LPSTR WINAPI lstrcpynA(LPSTR dest, LPCSTR src, int max);
LPSTR WINAPI lstrcatA(LPSTR dest, LPCSTR src);
int WINAPI lstrcmpA(LPCSTR a, LPCSTR b);
int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b);
// The product is held in 64 bits and the quotient rounded to the nearest: 10 * 96 / 72 is 13.33,
// so 13.
int WINAPI MulDiv(int number, int numerator, int denominator);

// The plain names defined after this are object-like macros, so they also rename a class member or
// variable that has the same name in code that includes this header.
GDISUITE_END_C

#ifdef UNICODE
#define _tWinMain wWinMain
#else
#define _tWinMain WinMain
#endif
#define GetModuleHandle GDISUITE_AW(GetModuleHandle)
#define GetModuleFileName GDISUITE_AW(GetModuleFileName)
#define GetCommandLine GDISUITE_AW(GetCommandLine)
#define GetStartupInfo GDISUITE_AW(GetStartupInfo)
#define FindResource GDISUITE_AW(FindResource)
#define FindResourceEx GDISUITE_AW(FindResourceEx)
#define CreateFile GDISUITE_AW(CreateFile)
#define DeleteFile GDISUITE_AW(DeleteFile)
#define MoveFile GDISUITE_AW(MoveFile)
#define GetFileAttributes GDISUITE_AW(GetFileAttributes)
#define GetFullPathName GDISUITE_AW(GetFullPathName)
#define GetCurrentDirectory GDISUITE_AW(GetCurrentDirectory)
#define SetCurrentDirectory GDISUITE_AW(SetCurrentDirectory)
#define GetTempPath GDISUITE_AW(GetTempPath)
#define FindFirstFile GDISUITE_AW(FindFirstFile)
#define FindNextFile GDISUITE_AW(FindNextFile)
#define lstrlen GDISUITE_AW(lstrlen)
#define lstrcpy GDISUITE_AW(lstrcpy)
#define lstrcpyn GDISUITE_AW(lstrcpyn)
#define lstrcat GDISUITE_AW(lstrcat)
#define lstrcmp GDISUITE_AW(lstrcmp)
#define lstrcmpi GDISUITE_AW(lstrcmpi)

// Wide forms of the structures, and the names UNICODE picks.
typedef struct _WIN32_FIND_DATAW {
    // The fields up to the names match WIN32_FIND_DATAA in type and order; the names differ in
    // element size, so the two structs cannot be cast to each other.
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
} WIN32_FIND_DATAW, *LPWIN32_FIND_DATAW;
#ifdef UNICODE
// The plain struct names follow UNICODE together with the plain function names, so a
// WIN32_FIND_DATA fits the FindFirstFile chosen in the same source file.
typedef WIN32_FIND_DATAW WIN32_FIND_DATA;
typedef LPWIN32_FIND_DATAW LPWIN32_FIND_DATA;
typedef STARTUPINFOW STARTUPINFO;
typedef LPSTARTUPINFOW LPSTARTUPINFO;
#else
typedef WIN32_FIND_DATAA WIN32_FIND_DATA;
typedef LPWIN32_FIND_DATAA LPWIN32_FIND_DATA;
typedef STARTUPINFOA STARTUPINFO;
typedef LPSTARTUPINFOA LPSTARTUPINFO;
#endif

// Code pages. The A forms take UTF-8 (GetACP answers CP_UTF8), so every wide
// text has its A form and back.
#define CP_ACP 0
#define CP_OEMCP 1
#define CP_THREAD_ACP 3
#define CP_UTF8 65001
// The MB_ flags are for MultiByteToWideChar and the WC_ flags for WideCharToMultiByte; the two
// sets use different bits for invalid characters.
#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_NO_BEST_FIT_CHARS 0x00000400
#define WC_ERR_INVALID_CHARS 0x00000080

// Wide forms: UTF-32 wchar_t text, converted to the code page of the A forms.
GDISUITE_BEGIN_C
HMODULE WINAPI GetModuleHandleW(LPCWSTR name);
// The size is in WCHARs, not bytes: for a WCHAR array pass its element count, as sizeof would
// claim four times the room with UTF-32 wchar_t.
DWORD WINAPI GetModuleFileNameW(HMODULE module, LPWSTR name, DWORD size);
LPWSTR WINAPI GetCommandLineW(void);
void WINAPI GetStartupInfoW(LPSTARTUPINFOW info);
HRSRC WINAPI FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HRSRC WINAPI FindResourceExW(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language);
HANDLE WINAPI CreateFileW(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD creation,
                          DWORD flags, HANDLE templ);
BOOL WINAPI DeleteFileW(LPCWSTR name);
BOOL WINAPI MoveFileW(LPCWSTR from, LPCWSTR to);
DWORD WINAPI GetFileAttributesW(LPCWSTR name);
DWORD WINAPI GetFullPathNameW(LPCWSTR name, DWORD size, LPWSTR buffer, LPWSTR* filePart);
DWORD WINAPI GetCurrentDirectoryW(DWORD size, LPWSTR buffer);
BOOL WINAPI SetCurrentDirectoryW(LPCWSTR path);
DWORD WINAPI GetTempPathW(DWORD size, LPWSTR buffer);
HANDLE WINAPI FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data);
BOOL WINAPI FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data);
// Counts WCHARs, so a character outside ASCII is 1 here and 2 to 4 in lstrlenA.
int WINAPI lstrlenW(LPCWSTR text);
LPWSTR WINAPI lstrcpyW(LPWSTR dest, LPCWSTR src);
LPWSTR WINAPI lstrcpynW(LPWSTR dest, LPCWSTR src, int max);
LPWSTR WINAPI lstrcatW(LPWSTR dest, LPCWSTR src);
int WINAPI lstrcmpW(LPCWSTR a, LPCWSTR b);
int WINAPI lstrcmpiW(LPCWSTR a, LPCWSTR b);
UINT WINAPI GetACP(void);
UINT WINAPI GetOEMCP(void);
BOOL WINAPI IsValidCodePage(UINT codePage);
// The input length is in bytes and the output length in WCHARs. By convention an output length of
// 0 asks for the size needed, and an input length of -1 takes the terminator along.
int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int bytes, LPWSTR wide, int wideCount);
// A UTF-32 character takes at most 4 bytes in UTF-8, so four bytes per WCHAR is enough room for
// the result.
int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideCount, LPSTR text, int bytes,
                               LPCSTR defaultChar, LPBOOL usedDefault);
GDISUITE_END_C
