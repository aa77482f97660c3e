// CArchive: stored bytes wait in the buffer until Flush or Close; loading
// reads from the file only when a value is asked for.
#include <afx.h>

#include <algorithm>
#include <cstring>

namespace {
// Serves both as the fill level at which a storing archive flushes and as the number of bytes
// asked of the file for each refill while loading.
constexpr size_t kChunk = 4096;
}

// The buffer size given here sets only the capacity reserved at the start; zero or a negative
// value falls back to kChunk. The archive keeps the file pointer without closing the file itself,
// so the file must outlive it or be let go with Close or Abort.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*) : m_pFile(pFile), m_nMode(nMode) {
    m_buffer.reserve(nBufSize > 0 ? static_cast<size_t>(nBufSize) : kChunk);
}

CArchive::~CArchive() {
    // After Close or Abort the file pointer is null, so nothing is written a second time.
    if (m_pFile != nullptr && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Flush();
        } catch (CException* e) {
            // An exception must not leave a destructor, so a failed last flush goes unreported
            // here. Callers who need to know about it call Close first, where it propagates.
            e->Delete();
        }
    }
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_pFile ? m_pFile->GetFilePath() : "");
    auto bytes = static_cast<const BYTE*>(lpBuf);
    m_buffer.insert(m_buffer.end(), bytes, bytes + nMax);
    // The whole buffer goes out in one call, not in chunks: 4000 waiting bytes plus 200 new ones
    // make 4200, which passes 4096 and is written at once.
    if (m_buffer.size() >= kChunk) Flush();
}

// Returns fewer bytes than asked for only when the file runs out, and throws on a storing archive.
// With 10 bytes left in the buffer and 50 wanted, the first pass copies 10, the next refills and
// copies the other 40.
UINT CArchive::Read(void* lpBuf, UINT nMax) {
    if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_pFile ? m_pFile->GetFilePath() : "");
    auto out = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nMax) {
        if (m_readPos == m_buffer.size()) {
            m_buffer.resize(kChunk);
            // The second resize cuts the buffer to what the file delivered, so the stale tail of a
            // short read is never taken for data. Without a file it becomes empty and the loop
            // ends.
            m_buffer.resize(m_pFile ? m_pFile->Read(m_buffer.data(), kChunk) : 0);
            m_readPos = 0;
            if (m_buffer.empty()) break;
        }
        size_t n = std::min<size_t>(nMax - done, m_buffer.size() - m_readPos);
        std::memcpy(out + done, m_buffer.data() + m_readPos, n);
        m_readPos += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

// The typed operators read through this, so a value cut off by the end of the file throws
// endOfFile instead of coming back half filled.
void CArchive::ReadExactly(void* lpBuf, UINT nCount) {
    if (Read(lpBuf, nCount) != nCount) {
        AfxThrowArchiveException(CArchiveException::endOfFile, m_pFile ? m_pFile->GetFilePath() : "");
    }
}

void CArchive::Flush() {
    if (IsStoring() && m_pFile != nullptr && !m_buffer.empty()) {
        m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
        // Cleared only after the file has taken the bytes; if its Write throws, they stay in the
        // buffer.
        m_buffer.clear();
    }
}

void CArchive::Close() {
    Flush();
    m_pFile = nullptr;
}

// Drops waiting bytes without writing them, and leaves the destructor nothing to flush.
void CArchive::Abort() {
    m_buffer.clear();
    m_pFile = nullptr;
}

// Writes neither a terminating null nor a line break, so a caller who wants ReadString to find
// line ends adds '\n' itself.
void CArchive::WriteString(LPCSTR lpsz) {
    if (lpsz) Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

// The result says whether any byte was read, not whether the line has text: a blank line gives
// TRUE and an empty string, the end of the file gives FALSE. Each '\r' is dropped wherever it
// stands, and a last line without '\n' still counts.
BOOL CArchive::ReadString(CString& rString) {
    rString.Empty();
    char c;
    bool any = false;
    while (Read(&c, 1) == 1) {
        any = true;
        if (c == '\n') break;
        if (c != '\r') rString += c;
    }
    return any;
}

namespace {
// The width in the file is the size of the argument's type, so changing an operator's type changes
// the stored format.
template <class T>
void Put(CArchive& ar, T value) {
    ar.Write(&value, sizeof value);  // little-endian, as the platform stores it
}
}  // namespace

CArchive& CArchive::operator<<(BYTE by) {
    return Put(*this, by), *this;
}
CArchive& CArchive::operator<<(WORD w) {
    return Put(*this, w), *this;
}
CArchive& CArchive::operator<<(LONG l) {
    return Put(*this, l), *this;
}
CArchive& CArchive::operator<<(DWORD dw) {
    return Put(*this, dw), *this;
}
CArchive& CArchive::operator<<(float f) {
    return Put(*this, f), *this;
}
CArchive& CArchive::operator<<(double d) {
    return Put(*this, d), *this;
}
CArchive& CArchive::operator<<(LONGLONG ll) {
    return Put(*this, ll), *this;
}
CArchive& CArchive::operator<<(ULONGLONG ull) {
    return Put(*this, ull), *this;
}

// Strings: a byte length (0xFF then a WORD, then 0xFFFF and a DWORD for longer ones), then the bytes.
CArchive& CArchive::operator<<(const CString& s) {
    // 254 bytes take a one-byte length, 255 take 0xFF and a WORD. A length of exactly 0xFFFE
    // already goes to the DWORD form, so the WORD never holds 0xFFFE as a length.
    auto length = static_cast<DWORD>(s.GetLength());
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << length;
    }
    Write(static_cast<LPCSTR>(s), length);
    return *this;
}

CArchive& CArchive::operator>>(BYTE& by) {
    return ReadExactly(&by, sizeof by), *this;
}
CArchive& CArchive::operator>>(WORD& w) {
    return ReadExactly(&w, sizeof w), *this;
}
CArchive& CArchive::operator>>(LONG& l) {
    return ReadExactly(&l, sizeof l), *this;
}
CArchive& CArchive::operator>>(DWORD& dw) {
    return ReadExactly(&dw, sizeof dw), *this;
}
CArchive& CArchive::operator>>(float& f) {
    return ReadExactly(&f, sizeof f), *this;
}
CArchive& CArchive::operator>>(double& d) {
    return ReadExactly(&d, sizeof d), *this;
}
CArchive& CArchive::operator>>(LONGLONG& ll) {
    return ReadExactly(&ll, sizeof ll), *this;
}
CArchive& CArchive::operator>>(ULONGLONG& ull) {
    return ReadExactly(&ull, sizeof ull), *this;
}

// Goes through WORD to reuse its two-byte read; 0xFFFF comes back as -1.
CArchive& CArchive::operator>>(short& s) {
    WORD w;
    *this >> w;
    s = static_cast<short>(w);
    return *this;
}

CArchive& CArchive::operator>>(char& ch) {
    BYTE b;
    *this >> b;
    ch = static_cast<char>(b);
    return *this;
}

// One byte in the file, and any value but zero counts as true.
CArchive& CArchive::operator>>(bool& b) {
    BYTE v;
    *this >> v;
    b = v != 0;
    return *this;
}

CArchive& CArchive::operator>>(CString& s) {
    BYTE small;
    *this >> small;
    // Each marker value means that a wider length follows: the bytes FF 2C 01 give small = 0xFF,
    // then medium = 0x012C, a length of 300.
    DWORD length = small;
    if (small == 0xFF) {
        WORD medium;
        *this >> medium;
        length = medium;
        if (medium == 0xFFFF) *this >> length;
    }
    // Filled apart from the target, so s keeps its old value if the bytes run out and ReadExactly
    // throws.
    CString text;
    if (length > 0) {
        ReadExactly(text.GetBufferSetLength(static_cast<int>(length)), length);
        text.ReleaseBuffer(static_cast<int>(length));
    }
    s = text;
    return *this;
}
