// AfxAbbreviateFileName: a path shortened for a menu, keeping its root and its file name.
#include <afxwin.h>

#include <algorithm>

void AFXAPI AfxAbbreviateFileName(CString& strPath, int cchMax, BOOL bAtLeastName) {
    const int fullLength = strPath.GetLength();
    if (cchMax >= fullLength) return;
    const int nameStart = std::max(strPath.ReverseFind('/'), strPath.ReverseFind('\\')) + 1;
    const CString name = strPath.Mid(nameStart);
    if (cchMax < name.GetLength()) {
        strPath = bAtLeastName ? name : CString();
        return;
    }
    // The root ("/" for an absolute path, else the first folder) stays in front of the "...".
    int rootLength = 0;
    if (strPath[0] != '/') {
        int slash = strPath.Find('/');
        rootLength = slash == -1 ? 0 : slash;
    }
    const CString ellipsis = "/...";
    if (cchMax < rootLength + ellipsis.GetLength() + 1 + name.GetLength()) {
        strPath = name;
        return;
    }
    // Drop folders from the front until root + "/..." + the rest fits.
    int restStart = rootLength;
    while (rootLength + ellipsis.GetLength() + (fullLength - restStart) > cchMax) {
        int next = strPath.Find('/', restStart + 1);
        if (next == -1 || next >= nameStart) {
            restStart = nameStart - 1;
            break;
        }
        restStart = next;
    }
    strPath = strPath.Left(rootLength) + ellipsis + strPath.Mid(restStart);
}
