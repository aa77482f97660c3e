// Base types, handles and geometry of the Win32-compatible API.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdarg.h>
#include <wchar.h>

#ifdef __cplusplus
// Sets up the vocabulary the other headers build on: fixed-width integer names, pointer aliases,
// opaque handles, and macros that pack and unpack small values in larger ones. The C linkage
// macros expand to nothing in C, so the same declarations serve both languages. UNICODE is tested
// here to choose TCHAR, the text literal form and the A or W suffix together, so sources sharing
// TCHAR data must agree on it.
#define GDISUITE_EXTERN_C extern "C"
#define GDISUITE_BEGIN_C extern "C" {
#define GDISUITE_END_C }
#else
#define GDISUITE_EXTERN_C
#define GDISUITE_BEGIN_C
#define GDISUITE_END_C
#endif

#define WINAPI
#define WINAPIV
#define CALLBACK
#define APIENTRY
#define FAR
#define NEAR
#define CONST const
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// LONG and DWORD stay 32 bits on LP64, as the platform defines them.
typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef unsigned int DWORD;
typedef int INT;
typedef unsigned int UINT;
typedef int LONG;
typedef unsigned int ULONG;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
// WCHAR is the compiler's wchar_t (32 bits on Linux): L"..." literals, wcslen
// and swprintf work on it unchanged. The platform converts at its UTF-16 edges.
typedef wchar_t WCHAR;
typedef float FLOAT;
typedef long long LONGLONG;
typedef unsigned long long ULONGLONG;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef ULONG_PTR DWORD_PTR;
typedef ULONG_PTR SIZE_T;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef WORD ATOM;
typedef DWORD COLORREF;
typedef BOOL* LPBOOL;
typedef BYTE* LPBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef INT* LPINT;
typedef UINT* LPUINT;
typedef UINT* PUINT;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef void* PVOID;
typedef CHAR* LPSTR;
typedef CHAR* PSTR;
typedef const CHAR* LPCSTR;
typedef const CHAR* PCSTR;
typedef WCHAR* LPWSTR;
typedef WCHAR* PWSTR;
typedef WCHAR* PWCHAR;
typedef const WCHAR* LPCWSTR;
typedef const WCHAR* PCWSTR;
typedef COLORREF* LPCOLORREF;

// UNICODE picks the W form of every call and TCHAR text; without it the A form.
#ifdef UNICODE
typedef WCHAR TCHAR;
// TEXT passes its argument through this second macro so that a macro argument is expanded before L
// is pasted on; pasting directly in TEXT would glue L to the macro's name.
#define GDISUITE_TEXT_(x) L##x
#else
typedef CHAR TCHAR;
#define GDISUITE_TEXT_(x) x
#endif
typedef TCHAR* LPTSTR;
typedef TCHAR* PTSTR;
typedef const TCHAR* LPCTSTR;
typedef const TCHAR* PCTSTR;
// TEXT() here; _T() and the _tcs functions come with <tchar.h>, chosen by _UNICODE.
#ifndef TEXT
#define TEXT(x) GDISUITE_TEXT_(x)
#endif
#ifndef __TEXT
#define __TEXT(x) GDISUITE_TEXT_(x)
#endif

// GDISUITE_AW(Name) is NameW under UNICODE, NameA otherwise.
#ifdef UNICODE
#define GDISUITE_AW(name) name##W
#else
#define GDISUITE_AW(name) name##A
#endif

// Makes a distinct struct pointer per handle kind, so C++ rejects an HPEN where an HBRUSH is
// expected. The caller supplies the closing semicolon.
#define DECLARE_HANDLE(name) \
    struct name##__ {        \
        int unused;          \
    };                       \
    typedef struct name##__* name

typedef void* HANDLE;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HINSTANCE);
typedef HINSTANCE HMODULE;
DECLARE_HANDLE(HRSRC);
DECLARE_HANDLE(HKEY);
typedef HKEY* PHKEY;
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HGDIOBJ__);
// Untyped, so that pens, brushes, fonts and bitmaps convert to it implicitly; C++ callers must
// cast the result of SelectObject back.
typedef void* HGDIOBJ;
DECLARE_HANDLE(HPEN);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HFONT);
DECLARE_HANDLE(HBITMAP);
DECLARE_HANDLE(HRGN);
DECLARE_HANDLE(HPALETTE);
DECLARE_HANDLE(HMENU);
DECLARE_HANDLE(HICON);
typedef HICON HCURSOR;
DECLARE_HANDLE(HACCEL);

#define MAKEWORD(a, b) ((WORD)(((BYTE)((DWORD_PTR)(a)&0xff)) | ((WORD)((BYTE)((DWORD_PTR)(b)&0xff))) << 8))
// The first argument is the low half: MAKELONG(0x5678, 0x1234) is 0x12345678.
#define MAKELONG(a, b) ((LONG)(((WORD)((DWORD_PTR)(a)&0xffff)) | ((DWORD)((WORD)((DWORD_PTR)(b)&0xffff))) << 16))
#define LOWORD(l) ((WORD)((DWORD_PTR)(l)&0xffff))
#define HIWORD(l) ((WORD)((DWORD_PTR)(l) >> 16))
#define LOBYTE(w) ((BYTE)((DWORD_PTR)(w)&0xff))
#define HIBYTE(w) ((BYTE)((DWORD_PTR)(w) >> 8))
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCEW(i) ((LPWSTR)((ULONG_PTR)((WORD)(i))))
#ifdef UNICODE
#define MAKEINTRESOURCE MAKEINTRESOURCEW
#else
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#endif
// A null pointer passes this test too, since 0 >> 16 is 0.
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)
// The DWORD step stops sign extension into 64 bits: MAKELONG(0, 0x8000) is negative, yet the
// result here is 0x80000000 with the upper half clear.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// The cast to short restores the sign: a low word of 0xFFFB gives -5, where LOWORD alone gives
// 65531.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *PPOINT, *LPPOINT;

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *PSIZE, *LPSIZE;

typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagPOINTS {
    SHORT x;
    SHORT y;
} POINTS;

// Counts the terminating null, leaving 259 characters of path.
#define MAX_PATH 260
