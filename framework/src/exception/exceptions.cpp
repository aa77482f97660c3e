// The framework's exceptions: their messages and the AfxThrow functions.
#include <afxwin.h>

#include <algorithm>
#include <cstring>
#include <memory>

// Turns failures into exception objects thrown by pointer, and turns those objects into text for
// the user. The AfxThrow functions create and throw them; a handler catches a CException pointer
// and ends by calling Delete, which frees the object only if it was made to be freed. ReportError
// asks GetErrorMessage for the text and falls back on a numbered message when it returns FALSE.
// File and archive messages are found by adding the cause to a base string ID.
IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

// Truncates to fit and always terminates what it writes: a 10-character text with nMaxError 8 is
// copied as 7 characters and a null. FALSE means no buffer or an empty text, for instance when the
// resource string failed to load.
BOOL CopyMessage(const CString& text, LPSTR lpszError, UINT nMaxError) {
    if (lpszError == nullptr || nMaxError == 0) return FALSE;
    size_t length = std::min<size_t>(static_cast<size_t>(text.GetLength()), nMaxError - 1);
    std::memcpy(lpszError, static_cast<LPCSTR>(text), length);
    lpszError[length] = '\0';
    return !text.IsEmpty();
}

// The message nID with %1 replaced by the file name (or an unnamed file's text).
BOOL FileMessage(UINT nID, const CString& fileName, LPSTR lpszError, UINT nMaxError) {
    CString name = fileName;
    if (name.IsEmpty()) name.LoadString(AFX_IDS_UNNAMED_FILE);
    CString text;
    AfxFormatString1(text, nID, name);
    return CopyMessage(text, lpszError, nMaxError);
}

}  // namespace

// Handlers call this rather than delete, since an exception with m_bAutoDelete off, such as the
// static memory exception, must survive.
void CException::Delete() {
    if (m_bAutoDelete) delete this;
}

// The base class has no text of its own; it empties the buffer and returns FALSE, which sends
// ReportError to its fallback.
BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    if (lpszError && nMaxError) *lpszError = '\0';
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) const {
    char message[512];
    UINT helpContext = 0;
    if (GetErrorMessage(message, sizeof message, &helpContext)) return AfxMessageBox(message, nType, helpContext);
    // Zero means the caller supplied no fallback message, so a general one is used.
    if (nMessageID == 0) nMessageID = AFX_IDP_NO_ERROR_AVAILABLE;
    return AfxMessageBox(nMessageID, nType, helpContext);
}

BOOL CSimpleException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    CString text;
    text.LoadString(m_nResourceID);
    return CopyMessage(text, lpszError, nMaxError);
}

CMemoryException::CMemoryException(BOOL bAutoDelete) : CSimpleException(bAutoDelete, AFX_IDS_MEMORY_EXCEPTION) {}
CResourceException::CResourceException(BOOL bAutoDelete) : CSimpleException(bAutoDelete, AFX_IDS_RESOURCE_EXCEPTION) {}
CNotSupportedException::CNotSupportedException(BOOL bAutoDelete)
    : CSimpleException(bAutoDelete, AFX_IDS_NOT_SUPPORTED_EXCEPTION) {}
CInvalidArgException::CInvalidArgException(BOOL bAutoDelete)
    : CSimpleException(bAutoDelete, AFX_IDS_INVALID_ARG_EXCEPTION) {}
CUserException::CUserException(BOOL bAutoDelete) : CSimpleException(bAutoDelete, AFX_IDS_USER_EXCEPTION) {}

// Several system codes share one cause: an invalid name and a missing path both become badPath.
// Codes not listed become genericException, and the original number is still kept apart by
// ThrowOsError, which passes both on.
int PASCAL CFileException::OsErrorToException(LONG lOsError) {
    switch (lOsError) {
        case NO_ERROR:
            return none;
        case ERROR_FILE_NOT_FOUND:
            return fileNotFound;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return badPath;
        case ERROR_TOO_MANY_OPEN_FILES:
            return tooManyOpenFiles;
        case ERROR_ACCESS_DENIED:
            return accessDenied;
        case ERROR_INVALID_HANDLE:
            return invalidFile;
        case ERROR_SHARING_VIOLATION:
            return sharingViolation;
        case ERROR_LOCK_VIOLATION:
            return lockViolation;
        case ERROR_DISK_FULL:
            return diskFull;
        case ERROR_HANDLE_EOF:
            return endOfFile;
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_CANTREAD:
        case ERROR_CANTWRITE:
            return hardIO;
        default:
            return genericException;
    }
}

void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCSTR lpszFileName) {
    // Zero means no error, so the function then simply returns to its caller.
    if (lOsError != 0) AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = AFX_IDP_FILE_NONE + static_cast<UINT>(m_cause);
    // A cause outside the known range gets the generic text. The string IDs must run in the same
    // order as the causes, from none to endOfFile, and a cause added after endOfFile needs this
    // bound moved.
    int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : genericException;
    return FileMessage(AFX_IDP_FILE_NONE + static_cast<UINT>(cause), m_strFileName, lpszError, nMaxError);
}

BOOL CArchiveException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = AFX_IDP_ARCH_NONE + static_cast<UINT>(m_cause);
    // The same scheme as for files, with badSchema as the last cause that has its own text.
    int cause = (m_cause >= none && m_cause <= badSchema) ? m_cause : genericException;
    return FileMessage(AFX_IDP_ARCH_NONE + static_cast<UINT>(cause), m_strFileName, lpszError, nMaxError);
}

void AFXAPI AfxThrowMemoryException() {
    // Thrown without allocating: memory is what ran out.
    static CMemoryException memoryException(FALSE);
    throw &memoryException;
}

namespace {
template <class E, class... Args>
[[noreturn]] void ThrowNew(Args&&... args) {
    // The unique_ptr gives up the object just as it is thrown; from then on the handler that
    // catches it is responsible for calling Delete.
    auto exception = std::make_unique<E>(std::forward<Args>(args)...);
    // The thrown pointer has the exact class E, so a handler can catch that class or one of its
    // bases, such as CException.
    throw static_cast<E*>(exception.release());
}
}  // namespace

void AFXAPI AfxThrowResourceException() {
    ThrowNew<CResourceException>();
}
void AFXAPI AfxThrowNotSupportedException() {
    ThrowNew<CNotSupportedException>();
}
void AFXAPI AfxThrowInvalidArgException() {
    ThrowNew<CInvalidArgException>();
}
void AFXAPI AfxThrowUserException() {
    ThrowNew<CUserException>();
}
// The cause selects the message, while the system error code and file name travel along in the
// exception; the name fills %1 in the text.
void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName) {
    ThrowNew<CFileException>(cause, lOsError, lpszFileName);
}
void AFXAPI AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName) {
    ThrowNew<CArchiveException>(cause, lpszArchiveName);
}
