// CFile over the platform's file handles.
#include <afx.h>

#include <limits>

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

// Looks at the two lowest bits alone; whatever is not write or read-write opens for reading.
DWORD AccessOf(UINT flags) {
    switch (flags & 3) {
        case CFile::modeWrite:
            return GENERIC_WRITE;
        case CFile::modeReadWrite:
            return GENERIC_READ | GENERIC_WRITE;
        default:
            return GENERIC_READ;
    }
}

// The flags say what others are denied, the platform wants what they are allowed, so the sense
// turns round: denying writers leaves FILE_SHARE_READ.
DWORD ShareOf(UINT flags) {
    switch (flags & 0x70) {
        case CFile::shareDenyWrite:
            return FILE_SHARE_READ;
        case CFile::shareDenyRead:
            return FILE_SHARE_WRITE;
        case CFile::shareDenyNone:
            return FILE_SHARE_READ | FILE_SHARE_WRITE;
        default:
            return 0;  // compatibility and exclusive: nobody else
    }
}

DWORD CreationOf(UINT flags) {
    // Without modeCreate the file must exist, and modeNoTruncate has no effect by itself. With
    // both flags an existing file keeps its content.
    if (flags & CFile::modeCreate) return (flags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    return OPEN_EXISTING;
}

void ThrowLastError(const CString& fileName) {
    // Taken before anything else here, since a later system call could overwrite the thread's last
    // error.
    LONG error = static_cast<LONG>(::GetLastError());
    AfxThrowFileException(CFileException::OsErrorToException(error), error, fileName);
}

}  // namespace

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

// The handle stays the caller's: the destructor leaves it open, though an explicit Close or Abort
// does close it.
CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

// Throws where Open would return FALSE. As the delegated constructor has finished, the destructor
// runs on that throw, and finds no handle to close.
CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : CFile() {
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
    // Abort rather than Close, because Close can throw.
    if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

// Any handle already held is closed first, even a wrapped one, and is not restored if the new open
// fails. The full path is stored either way, so later exceptions can name the file. A failure
// returns FALSE, with details only if pError is given.
BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    if (m_hFile != hFileNull) Abort();
    m_strFileName = lpszFileName ? AfxFullPath(lpszFileName) : CString();
    HANDLE handle = lpszFileName ? ::CreateFileA(lpszFileName, AccessOf(nOpenFlags), ShareOf(nOpenFlags), nullptr,
                                                 CreationOf(nOpenFlags), FILE_ATTRIBUTE_NORMAL, nullptr)
                                 : INVALID_HANDLE_VALUE;
    if (handle == INVALID_HANDLE_VALUE) {
        if (pError != nullptr) {
            // A null name never reaches CreateFileA, so there is no system error to fetch and one
            // is supplied.
            LONG error = lpszFileName ? static_cast<LONG>(::GetLastError()) : static_cast<LONG>(ERROR_INVALID_NAME);
            pError->m_lOsError = error;
            pError->m_cause = CFileException::OsErrorToException(error);
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = handle;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

// May return less than asked for, and 0 at the end of the file; CArchive::Read takes that 0 as its
// signal to stop.
UINT CFile::Read(void* lpBuf, UINT nCount) {
    if (nCount == 0) return 0;
    DWORD read = 0;
    if (!::ReadFile(m_hFile, lpBuf, nCount, &read, nullptr)) ThrowLastError(m_strFileName);
    return read;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) return;
    DWORD written = 0;
    if (!::WriteFile(m_hFile, lpBuf, nCount, &written, nullptr)) ThrowLastError(m_strFileName);
    // The system call can succeed with a short count, and that is reported as a full disk.
    if (written != nCount) AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
    // The offset travels in two halves: 0x100000002 becomes high 1 and low 2. The call puts the
    // upper half of the new position back into high.
    LONG high = static_cast<LONG>(lOff >> 32);
    DWORD low = ::SetFilePointer(m_hFile, static_cast<LONG>(lOff & 0xFFFFFFFF), &high, nFrom);
    // 0xFFFFFFFF is also a valid lower half of a position, so only the last error tells it from a
    // failure.
    if (low == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR) ThrowLastError(m_strFileName);
    return (static_cast<ULONGLONG>(static_cast<DWORD>(high)) << 32) | low;
}

ULONGLONG CFile::GetPosition() const {
    LONG high = 0;
    // Moving by zero from the current place reports the position without changing it.
    DWORD low = ::SetFilePointer(m_hFile, 0, &high, FILE_CURRENT);
    if (low == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR) ThrowLastError(m_strFileName);
    return (static_cast<ULONGLONG>(static_cast<DWORD>(high)) << 32) | low;
}

ULONGLONG CFile::GetLength() const {
    DWORD high = 0;
    DWORD low = ::GetFileSize(m_hFile, &high);
    if (low == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR) ThrowLastError(m_strFileName);
    return (static_cast<ULONGLONG>(high) << 32) | low;
}

// SetEndOfFile cuts or extends at the file pointer, so the pointer must move first. It stays at
// the new end afterwards.
void CFile::SetLength(ULONGLONG dwNewLen) {
    Seek(static_cast<LONGLONG>(dwNewLen), begin);
    if (!::SetEndOfFile(m_hFile)) ThrowLastError(m_strFileName);
}

void CFile::Flush() {
    if (m_hFile != hFileNull && !::FlushFileBuffers(m_hFile)) ThrowLastError(m_strFileName);
}

void CFile::Close() {
    BOOL closed = TRUE;
    if (m_hFile != hFileNull) closed = ::CloseHandle(m_hFile);
    // The members are reset before the throw, so a failed close cannot lead the destructor to
    // close the same handle again.
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (!closed) ThrowLastError(m_strFileName);
}

// Unlike Close, ignores a failing CloseHandle, which lets the destructor and Open use it.
void CFile::Abort() {
    if (m_hFile != hFileNull) ::CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

CString CFile::GetFileName() const {
    return AfxGetFileName(m_strFileName);
}

CString CFile::GetFileTitle() const {
    return AfxGetFileTitle(m_strFileName);
}

// Works on names alone, with no CFile object; a failure throws with the old name in the exception.
void PASCAL CFile::Rename(LPCSTR lpszOldName, LPCSTR lpszNewName) {
    if (!::MoveFileA(lpszOldName, lpszNewName)) ThrowLastError(lpszOldName);
}

void PASCAL CFile::Remove(LPCSTR lpszFileName) {
    if (!::DeleteFileA(lpszFileName)) ThrowLastError(lpszFileName);
}
