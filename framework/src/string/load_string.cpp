// CString::LoadString and the framework's message formatting: strings come
// from the program's string table, then from the framework's own.
#include <afx.h>

#include <array>
#include <cstring>

// Loads strings from resources, fills numbered arguments into them and cuts separated strings into
// fields. AfxFormatString1 and AfxFormatString2 load a format with LoadString and pass it to
// AfxFormatStrings; a failed load leaves the format empty, and so the result too.
BOOL CString::LoadString(UINT nID) {
    std::array<char, 1024> buffer{};
    // A null module searches the program's resources first, then the framework's.
    int length = ::LoadStringA(nullptr, nID, buffer.data(), static_cast<int>(buffer.size()));
    m_text.assign(buffer.data(), length > 0 ? static_cast<size_t>(length) : 0);
    return length > 0;
}

void AFXAPI AfxFormatStrings(CString& rString, LPCSTR lpszFormat, const LPCSTR* rglpsz, int nString) {
    CString result;
    for (LPCSTR p = lpszFormat; p && *p; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') {
            int index = p[1] - '1';
            // "%2 of %1" with {"a", "b"} gives "b of a". A marker without an argument vanishes,
            // and a % not followed by 1 to 9 is copied as it stands.
            if (index < nString && rglpsz[index] != nullptr) result += rglpsz[index];
            ++p;
        } else {
            result += *p;
        }
    }
    // Assigned last, so rString may also be the format or an argument.
    rString = result;
}

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1) {
    CString format;
    format.LoadString(nIDS);
    AfxFormatStrings(rString, format, &lpsz1, 1);
}

void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2) {
    CString format;
    format.LoadString(nIDS);
    LPCSTR strings[2] = {lpsz1, lpsz2};
    AfxFormatStrings(rString, format, strings, 2);
}

BOOL AFXAPI AfxExtractSubString(CString& rString, LPCSTR lpszFullString, int iSubString, char chSep) {
    rString.Empty();
    if (lpszFullString == nullptr || iSubString < 0) return FALSE;
    LPCSTR start = lpszFullString;
    for (int i = 0; i < iSubString; ++i) {
        start = std::strchr(start, chSep);
        // "a,,c" gives an empty field and TRUE for index 1, but FALSE for index 3.
        if (start == nullptr) return FALSE;
        ++start;
    }
    LPCSTR end = std::strchr(start, chSep);
    rString = end ? CString(start, static_cast<int>(end - start)) : CString(start);
    return TRUE;
}
