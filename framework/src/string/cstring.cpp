// CString: the members over a std::string of Windows-1252 bytes.
#include <afx.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Implements CString on a std::string, with int positions and lengths at the interface. Incoming C
// strings pass through View, which reads null as empty text, and most positions and counts pass
// through Clamp, so out-of-range values shrink to fit instead of throwing. The trimming and case
// members change the text in place and return the object for chaining, while Mid, Left, Right and
// the Span members return new strings. Formatting all ends in FormatV. A buffer from GetBuffer
// must be closed with ReleaseBuffer before the length is used again.
std::string_view View(LPCSTR psz) {
    return psz ? std::string_view(psz) : std::string_view();
}

// The sign is tested before the cast, since a negative int would become a huge size_t. With a
// limit of 5, -3 gives 0 and 9 gives 5.
size_t Clamp(int value, size_t limit) {
    if (value < 0) return 0;
    return std::min(static_cast<size_t>(value), limit);
}

// Works on unsigned bytes so that accented letters compare as 0xE0 and up: 0xE9 becomes 0xC9. 0xF7
// is the division sign and is skipped, and 0xFF stays because 0xDF is not its capital.
char Upper(char c) {
    auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) return static_cast<char>(u - 0x20);
    return c;
}

// The mirror of Upper; it skips 0xD7, the multiplication sign, and leaves 0xDF as it is.
char Lower(char c) {
    auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 0x20);
    return c;
}

bool IsTrimSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

CString::CString(LPCSTR psz) {
    // A pointer value that fits in 16 bits is a resource ID made by MAKEINTRESOURCE, not an
    // address, so it must not be read as text.
    if (psz != nullptr && IS_INTRESOURCE(psz)) {
        LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(psz)));
    } else {
        m_text = View(psz);
    }
}

CString::CString(LPCSTR pch, int nLength) {
    // Copies exactly nLength bytes, including any null among them, so the source must really be
    // that long.
    if (pch != nullptr && nLength > 0) m_text.assign(pch, static_cast<size_t>(nLength));
}

CString::CString(char ch, int nRepeat) {
    if (nRepeat > 0) m_text.assign(static_cast<size_t>(nRepeat), ch);
}

// Reads psz as text, without the constructor's test for a resource ID.
CString& CString::operator=(LPCSTR psz) {
    m_text = View(psz);
    return *this;
}

CString& CString::operator=(char ch) {
    m_text.assign(1, ch);
    return *this;
}

char CString::GetAt(int nIndex) const {
    // An index outside the text gives a null character, which looks the same as a null stored in
    // the text.
    return nIndex >= 0 && static_cast<size_t>(nIndex) < m_text.size() ? m_text[static_cast<size_t>(nIndex)] : '\0';
}

void CString::SetAt(int nIndex, char ch) {
    if (nIndex >= 0 && static_cast<size_t>(nIndex) < m_text.size()) m_text[static_cast<size_t>(nIndex)] = ch;
}

CString& CString::operator+=(const CString& s) {
    m_text += s.m_text;
    return *this;
}
CString& CString::operator+=(LPCSTR psz) {
    m_text += View(psz);
    return *this;
}
CString& CString::operator+=(char ch) {
    m_text += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.m_text + b.m_text);
}
CString operator+(const CString& a, LPCSTR b) {
    return CString(a.m_text + std::string(View(b)));
}
CString operator+(LPCSTR a, const CString& b) {
    return CString(std::string(View(a)) + b.m_text);
}
CString operator+(const CString& a, char b) {
    return CString(a.m_text + b);
}
CString operator+(char a, const CString& b) {
    return CString(a + b.m_text);
}

int CString::Compare(LPCSTR psz) const {
    // Bytes compare as unsigned, so accented letters sort after ASCII. The result is reduced to
    // -1, 0 or 1.
    int result = m_text.compare(View(psz));
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CString::CompareNoCase(LPCSTR psz) const {
    std::string_view other = View(psz);
    size_t n = std::min(m_text.size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        auto a = static_cast<unsigned char>(Lower(m_text[i]));
        auto b = static_cast<unsigned char>(Lower(other[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    // The common part is equal, so the shorter string sorts first: "abc" against "ABCD" gives -1.
    if (m_text.size() == other.size()) return 0;
    return m_text.size() < other.size() ? -1 : 1;
}

CString CString::Mid(int nFirst) const {
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const {
    size_t first = Clamp(nFirst, m_text.size());
    // The count is limited to what remains after first. For "hello", Mid(3, 10) has first 3 and
    // count 2, giving "lo"; Mid(9, 2) starts at 5 and gives an empty string.
    size_t count = Clamp(nCount, m_text.size() - first);
    return CString(std::string_view(m_text).substr(first, count));
}

CString CString::Left(int nCount) const {
    return CString(std::string_view(m_text).substr(0, Clamp(nCount, m_text.size())));
}

CString CString::Right(int nCount) const {
    size_t count = Clamp(nCount, m_text.size());
    return CString(std::string_view(m_text).substr(m_text.size() - count));
}

CString CString::SpanIncluding(LPCSTR lpszCharSet) const {
    // With "12ab" and the digits as the set, end is 2 and the result is "12". An empty set stops
    // at 0 and gives an empty string.
    size_t end = m_text.find_first_not_of(View(lpszCharSet));
    return Left(end == std::string::npos ? GetLength() : static_cast<int>(end));
}

CString CString::SpanExcluding(LPCSTR lpszCharSet) const {
    // An empty or null set finds nothing, so the whole text is returned.
    size_t end = m_text.find_first_of(View(lpszCharSet));
    return Left(end == std::string::npos ? GetLength() : static_cast<int>(end));
}

CString& CString::MakeUpper() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), Upper);
    return *this;
}

CString& CString::MakeLower() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), Lower);
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

CString& CString::TrimLeft() {
    auto it = std::find_if_not(m_text.begin(), m_text.end(), IsTrimSpace);
    m_text.erase(m_text.begin(), it);
    return *this;
}

CString& CString::TrimLeft(char chTarget) {
    // If the text holds nothing but chTarget, the search gives npos and erase removes everything.
    m_text.erase(0, m_text.find_first_not_of(chTarget));
    return *this;
}

CString& CString::TrimLeft(LPCSTR lpszTargets) {
    size_t first = m_text.find_first_not_of(View(lpszTargets));
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimRight() {
    while (!m_text.empty() && IsTrimSpace(m_text.back())) m_text.pop_back();
    return *this;
}

CString& CString::TrimRight(char chTarget) {
    while (!m_text.empty() && m_text.back() == chTarget) m_text.pop_back();
    return *this;
}

CString& CString::TrimRight(LPCSTR lpszTargets) {
    size_t last = m_text.find_last_not_of(View(lpszTargets));
    // For "abxx" and the target "x", last is 1 and erasing starts at 2. If every character is a
    // target, npos must become 0, which clears the text.
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

int CString::Replace(char chOld, char chNew) {
    int count = 0;
    for (char& c : m_text) {
        if (c == chOld) c = chNew, ++count;
    }
    return count;
}

int CString::Replace(LPCSTR lpszOld, LPCSTR lpszNew) {
    std::string_view from = View(lpszOld), to = View(lpszNew);
    // An empty search string would match at the same position forever.
    if (from.empty()) return 0;
    int count = 0;
    std::string result;
    size_t pos = 0;
    // The search goes on behind each match and never looks at inserted text. Replacing "aa" with
    // "b" in "aaa" matches once at 0 and gives "ba".
    for (size_t hit; (hit = m_text.find(from, pos)) != std::string::npos; pos = hit + from.size(), ++count) {
        result.append(m_text, pos, hit - pos).append(to);
    }
    result.append(m_text, pos);
    // The text changes only here, so both arguments may point into this string while the loop
    // runs.
    m_text = std::move(result);
    return count;
}

int CString::Remove(char ch) {
    auto end = std::remove(m_text.begin(), m_text.end(), ch);
    // The count must be taken before the erase, while the leftover tail is still there.
    int count = static_cast<int>(m_text.end() - end);
    m_text.erase(end, m_text.end());
    return count;
}

int CString::Insert(int nIndex, char ch) {
    // A negative index inserts at the front and one past the end appends.
    m_text.insert(Clamp(nIndex, m_text.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, LPCSTR psz) {
    m_text.insert(Clamp(nIndex, m_text.size()), View(psz));
    return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
    size_t first = Clamp(nIndex, m_text.size());
    // For "hello", Delete(1, 3) removes "ell" and returns the new length 2.
    m_text.erase(first, Clamp(nCount, m_text.size() - first));
    return GetLength();
}

int CString::Find(char ch, int nStart) const {
    if (nStart < 0 || static_cast<size_t>(nStart) > m_text.size()) return -1;
    size_t hit = m_text.find(ch, static_cast<size_t>(nStart));
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::Find(LPCSTR lpszSub, int nStart) const {
    // A start equal to the length is allowed; there, an empty search string is found and anything
    // else gives -1.
    if (nStart < 0 || static_cast<size_t>(nStart) > m_text.size()) return -1;
    size_t hit = m_text.find(View(lpszSub), static_cast<size_t>(nStart));
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::ReverseFind(char ch) const {
    size_t hit = m_text.rfind(ch);
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::FindOneOf(LPCSTR lpszCharSet) const {
    size_t hit = m_text.find_first_of(View(lpszCharSet));
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

void CString::FormatV(LPCSTR lpszFormat, va_list argList) {
    va_list measure;
    // The first pass uses up its argument list, so it runs on a copy and leaves argList for the
    // second.
    va_copy(measure, argList);
    int length = std::vsnprintf(nullptr, 0, lpszFormat ? lpszFormat : "", measure);
    va_end(measure);
    if (length < 0) {
        m_text.clear();
        return;
    }
    // The measured length leaves out the closing null, which vsnprintf still writes.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), lpszFormat ? lpszFormat : "", argList);
    // The old text is replaced only after formatting, so the arguments may point into this string.
    m_text.assign(buffer.data(), static_cast<size_t>(length));
}

void CString::Format(LPCSTR lpszFormat, ...) {
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}

void CString::Format(UINT nFormatID, ...) {
    CString format;
    // The format comes from a string resource, so the arguments must match the placeholders
    // written there.
    format.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(LPCSTR lpszFormat, ...) {
    // Formatting into a separate string leaves the present text intact, and the arguments may
    // refer to it.
    CString tail;
    va_list args;
    va_start(args, lpszFormat);
    tail.FormatV(lpszFormat, args);
    va_end(args);
    m_text += tail.m_text;
}

// Grows the text with nulls but never shortens it. Until ReleaseBuffer the length counts that
// padding, and any other change of the string may make the pointer invalid.
LPSTR CString::GetBuffer(int nMinBufLength) {
    if (nMinBufLength > 0 && static_cast<size_t>(nMinBufLength) > m_text.size()) {
        m_text.resize(static_cast<size_t>(nMinBufLength), '\0');
    }
    return m_text.data();
}

void CString::ReleaseBuffer(int nNewLength) {
    // A negative length means up to the first null: after GetBuffer(260) and writing "abc" with
    // its null, the length becomes 3. A given length cannot exceed the current size.
    size_t length = nNewLength < 0 ? std::strlen(m_text.c_str()) : Clamp(nNewLength, m_text.size());
    m_text.resize(length);
}

LPSTR CString::GetBufferSetLength(int nNewLength) {
    m_text.resize(nNewLength > 0 ? static_cast<size_t>(nNewLength) : 0, '\0');
    return m_text.data();
}

bool operator==(const CString& a, const CString& b) {
    return a.str() == b.str();
}
// Against a C string the comparison ends at that string's first null, while two CStrings compare
// in full, with any nulls inside them.
bool operator==(const CString& a, LPCSTR b) {
    return a.Compare(b) == 0;
}
bool operator==(LPCSTR a, const CString& b) {
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}
bool operator!=(const CString& a, LPCSTR b) {
    return !(a == b);
}
bool operator!=(LPCSTR a, const CString& b) {
    return !(a == b);
}
bool operator<(const CString& a, const CString& b) {
    return a.str() < b.str();
}
bool operator<(const CString& a, LPCSTR b) {
    return a.Compare(b) < 0;
}
// The remaining orderings are built from operator<, so they stay consistent with it.
bool operator>(const CString& a, const CString& b) {
    return b < a;
}
bool operator<=(const CString& a, const CString& b) {
    return !(b < a);
}
bool operator>=(const CString& a, const CString& b) {
    return !(a < b);
}
