// Path pieces as the framework shows them: file name, title, full path.
#include <afx.h>

#include <algorithm>
#include <array>

namespace {
int NameStart(const CString& path) {
    int slash = path.ReverseFind('/');
    int backslash = path.ReverseFind('\\');
    // A missing separator gives -1, so a bare name starts at 0. In "C:\dir/a.txt" the backslash is
    // at 2 and the slash at 6, and the name starts at 7.
    return std::max(slash, backslash) + 1;
}
}  // namespace

CString AFXAPI AfxGetFileName(LPCSTR lpszPathName) {
    CString path(lpszPathName);
    return path.Mid(NameStart(path));
}

// The extension stays in the title.
CString AFXAPI AfxGetFileTitle(LPCSTR lpszPathName) {
    return AfxGetFileName(lpszPathName);
}

CString AFXAPI AfxFullPath(LPCSTR lpszFileIn) {
    std::array<char, 4096> buffer{};
    DWORD length = ::GetFullPathNameA(lpszFileIn, static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    // Zero means failure, and a result as large as the buffer or larger means the path did not
    // fit; both return the input unchanged.
    if (length == 0 || length >= buffer.size()) return CString(lpszFileIn);
    return CString(buffer.data(), static_cast<int>(length));
}
