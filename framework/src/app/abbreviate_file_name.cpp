// AfxAbbreviateFileName: a path shortened for a menu, keeping its root and its file name.
// The path is UTF-8: lengths count characters, not bytes.
#include <afxwin.h>

#include <algorithm>

namespace {

int Characters(const CString& text) {
    const char* bytes = text;
    return static_cast<int>(std::count_if(bytes, bytes + text.GetLength(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void AFXAPI AfxAbbreviateFileName(CString& strPath, int cchMax, BOOL bAtLeastName) {
    if (cchMax >= Characters(strPath)) return;
    const int nameStart = std::max(strPath.ReverseFind('/'), strPath.ReverseFind('\\')) + 1;
    const CString name = strPath.Mid(nameStart);
    if (cchMax < Characters(name)) {
        strPath = bAtLeastName ? name : CString();
        return;
    }
    // The root ("/" for an absolute path, else the first folder) stays in front of the "...".
    int rootLength = 0;
    if (strPath[0] != '/') {
        int slash = strPath.Find('/');
        rootLength = slash == -1 ? 0 : slash;
    }
    const CString root = strPath.Left(rootLength);
    const CString ellipsis = "/...";
    if (cchMax < Characters(root) + ellipsis.GetLength() + 1 + Characters(name)) {
        strPath = name;
        return;
    }
    // Drop folders from the front until root + "/..." + the rest fits.
    int restStart = rootLength;
    while (Characters(root) + ellipsis.GetLength() + Characters(strPath.Mid(restStart)) > cchMax) {
        int next = strPath.Find('/', restStart + 1);
        if (next == -1 || next >= nameStart) {
            restStart = nameStart - 1;
            break;
        }
        restStart = next;
    }
    strPath = root + ellipsis + strPath.Mid(restStart);
}
