// The framework's exceptions: thrown as pointers, as the framework does, and
// caught with TRY / CATCH or with catch (CException* e).
#pragma once

#include <windows.h>

#include "afx_object.h"
#include "afx_string.h"

// Base of the framework's exceptions. Since they travel as pointers, a handler for CException*
// also takes every derived class, and handlers for derived classes must come before it. Whoever
// ends the handling calls Delete, not the delete operator, because only the object knows whether
// it was allocated for the throw.
class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // Pass FALSE for an object that is not on the heap or that outlives the throw, so that Delete
    // leaves it alone.
    explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}
    // Deletes the exception when it was allocated for one throw.
    void Delete();
    // Writes the message into lpszError (at most nMaxError bytes with the terminator).
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const;
    // The framework's message box for this exception; returns its result.
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0) const;

    BOOL m_bAutoDelete;
};

class CSimpleException : public CException {
    DECLARE_DYNAMIC(CSimpleException)
public:
    explicit CSimpleException(BOOL bAutoDelete = TRUE, UINT nResourceID = 0)
        : CException(bAutoDelete), m_nResourceID(nResourceID) {}
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

protected:
    UINT m_nResourceID;
};

// Like its sibling classes below, it declares no data of its own; the type alone lets a handler
// pick out this kind of failure.
class CMemoryException : public CSimpleException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    explicit CMemoryException(BOOL bAutoDelete = TRUE);
};

class CResourceException : public CSimpleException {
    DECLARE_DYNAMIC(CResourceException)
public:
    explicit CResourceException(BOOL bAutoDelete = TRUE);
};

class CNotSupportedException : public CSimpleException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    explicit CNotSupportedException(BOOL bAutoDelete = TRUE);
};

class CInvalidArgException : public CSimpleException {
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    explicit CInvalidArgException(BOOL bAutoDelete = TRUE);
};

// Thrown by CDataExchange::Fail; the message was already shown.
class CUserException : public CSimpleException {
    DECLARE_DYNAMIC(CUserException)
public:
    explicit CUserException(BOOL bAutoDelete = TRUE);
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    // Values count up from none = 0 to endOfFile = 14. CArchiveException has its own list, where
    // endOfFile is 3, so a cause means nothing without the class it came from.
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    // The base is built with its default, bAutoDelete TRUE, so an instance on the stack, such as
    // one passed to receive an error, must not get a Delete call. An lOsError of -1 stands for no
    // platform code.
    explicit CFileException(int cause = none, LONG lOsError = -1, LPCSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName) {}
    // The cause for a platform error code (ERROR_FILE_NOT_FOUND -> fileNotFound ...).
    static int PASCAL OsErrorToException(LONG lOsError);
    // Not marked noreturn, unlike the AfxThrow functions, so the compiler assumes that control can
    // come back to the caller.
    static void PASCAL ThrowOsError(LONG lOsError, LPCSTR lpszFileName = nullptr);
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(int cause = none, LPCSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_strFileName(lpszArchiveName) {}
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AFXAPI AfxThrowMemoryException();
[[noreturn]] void AFXAPI AfxThrowResourceException();
[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] void AFXAPI AfxThrowInvalidArgException();
// Meant to unwind quietly: a handler that reports it would show the user a second message.
[[noreturn]] void AFXAPI AfxThrowUserException();
[[noreturn]] void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1, LPCSTR lpszFileName = nullptr);
[[noreturn]] void AFXAPI AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName = nullptr);

namespace gdisuite::framework {
// Deletes a caught exception at the end of its CATCH block unless it is thrown again.
class CaughtException {
public:
    explicit CaughtException(CException* e) : m_exception(e) {}
    CaughtException(const CaughtException&) = delete;
    CaughtException& operator=(const CaughtException&) = delete;
    // Runs however the block is left, be it by its end, a return or another exception. The pointer
    // is null only after Release or when null was passed in.
    ~CaughtException() {
        if (m_exception) m_exception->Delete();
    }
    // Gives up the pointer without deleting, which leaves the exception to the next handler.
    void Release() { m_exception = nullptr; }

private:
    CException* m_exception;
};
}  // namespace gdisuite::framework

#define TRY try
// Opens a brace that AND_CATCH or END_CATCH closes, so each chain must finish with END_CATCH. The
// guard stands before the user's block and therefore outlives it, which keeps e valid throughout.
#define CATCH(class_name, e) \
    catch (class_name * e) { \
        ::gdisuite::framework::CaughtException afxCaught_(e);
#define AND_CATCH(class_name, e) \
    }                            \
    catch (class_name * e) {     \
        ::gdisuite::framework::CaughtException afxCaught_(e);
#define END_CATCH }
// Takes only pointers to CException and its derived classes; a std::exception passes by.
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) AND_CATCH(CException, e)
#define END_CATCH_ALL END_CATCH
// For a new exception. Throwing the caught e this way would let the guard delete it during
// unwinding, while the next handler still receives the pointer.
#define THROW(e) throw e
// The comma makes Release run before the rethrow, so the guard no longer deletes the exception in
// flight. It compiles only inside a CATCH block, where afxCaught_ exists, and in nested blocks it
// refers to the innermost one.
#define THROW_LAST() (afxCaught_.Release(), throw)
