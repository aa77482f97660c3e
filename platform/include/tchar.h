// Generic-text mappings: _T() text and the _tcs functions, wide under
// _UNICODE (wchar_t, the wcs functions), narrow otherwise.
#pragma once

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#ifdef _UNICODE
typedef wchar_t _TCHAR;
typedef wchar_t _TSCHAR;
typedef wchar_t _TUCHAR;
typedef wint_t _TINT;
// Pastes L straight onto its argument, so a macro passed here directly is not expanded first.
#define __T(x) L##x
#define _TEOF WEOF
#define _tmain wmain
#define _tcslen wcslen
#define _tcscpy wcscpy
#define _tcsncpy wcsncpy
#define _tcscat wcscat
#define _tcsncat wcsncat
#define _tcscmp wcscmp
#define _tcsncmp wcsncmp
#define _tcschr wcschr
#define _tcsrchr wcsrchr
#define _tcsstr wcsstr
#define _tcstol wcstol
#define _tcstoul wcstoul
#define _tcstod wcstod
// The two mappings differ when the text does not fit: swprintf returns a negative value, while
// snprintf returns the length it needed.
#define _sntprintf swprintf
#define _tprintf wprintf
#define _ftprintf fwprintf
#define _stscanf swscanf
#define _fgetts fgetws
#define _fputts fputws
#else
typedef char _TCHAR;
// Signed explicitly, since plain char may be unsigned on some platforms.
typedef signed char _TSCHAR;
typedef unsigned char _TUCHAR;
typedef int _TINT;
#define __T(x) x
#define _TEOF EOF
#define _tmain main
#define _tcslen strlen
#define _tcscpy strcpy
#define _tcsncpy strncpy
#define _tcscat strcat
#define _tcsncat strncat
#define _tcscmp strcmp
#define _tcsncmp strncmp
#define _tcschr strchr
#define _tcsrchr strrchr
#define _tcsstr strstr
#define _tcstol strtol
#define _tcstoul strtoul
#define _tcstod strtod
#define _sntprintf snprintf
#define _tprintf printf
#define _ftprintf fprintf
#define _stscanf sscanf
#define _fgetts fgets
#define _fputts fputs
#endif

// The extra step through __T expands a macro argument first: with NAME defined as "x", _T(NAME)
// becomes L"x" under _UNICODE, where __T(NAME) would give LNAME.
#define _T(x) __T(x)
#define _TEXT(x) __T(x)
