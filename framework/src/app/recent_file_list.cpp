// CRecentFileList: the most recently opened files, in the profile and in the File menu.
#include <afxwin.h>

#include <array>

// Keeps a fixed number of paths, newest first, and carries them between the profile and the menu.
// The array gets its size here and keeps it: an empty string marks a free slot, and adding or
// removing shifts the entries so that the free slots stay at the end. Loading and saving go
// through the application object's profile functions, one numbered entry per slot. The menu is
// rebuilt from the array on each update, starting from a single place-holder item whose text is
// remembered for the time when the list is empty.
CRecentFileList::CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize, int nMaxDispLen)
    : m_arrNames(static_cast<size_t>(nSize > 0 ? nSize : 0)),
      m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_nStart(nStart),
      m_nMaxDisplayLength(nMaxDispLen) {}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= GetSize()) return;
    m_arrNames.erase(m_arrNames.begin() + nIndex);
    // An empty slot is appended to make up for the erased one, so GetSize stays the same.
    m_arrNames.emplace_back();
}

void CRecentFileList::Add(LPCSTR lpszPathName) {
    if (m_arrNames.empty() || lpszPathName == nullptr || *lpszPathName == '\0') return;
    // Paths are compared as text, so they are made full first; otherwise one file could be listed
    // under two spellings.
    CString path = AfxFullPath(lpszPathName);
    // An entry already listed moves to the top; otherwise the last one falls off.
    size_t index = 0;
    while (index + 1 < m_arrNames.size() && m_arrNames[index] != path) ++index;
    // With A, B, C listed, adding B stops the search at 1 and gives B, A, C. Adding D stops at the
    // last slot, 2, and gives D, A, B.
    for (; index > 0; --index) m_arrNames[index] = m_arrNames[index - 1];
    m_arrNames[0] = path;
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCSTR lpszCurDir, int nCurDir,
                                     BOOL bAtLeastName) const {
    if (nIndex < 0 || nIndex >= GetSize() || m_arrNames[static_cast<size_t>(nIndex)].IsEmpty()) return FALSE;
    strName = m_arrNames[static_cast<size_t>(nIndex)];
    // A file in the current folder is shown by its name alone.
    if (lpszCurDir != nullptr && nCurDir > 0 && strName.GetLength() > nCurDir &&
        strName.Left(nCurDir) == CString(lpszCurDir, nCurDir) && strName.Find('/', nCurDir) == -1) {
        // The folder length includes its closing slash: with "/home/a/" (8) the path
        // "/home/a/x.txt" becomes "x.txt", while "/home/a/b/x.txt" has a further slash and is left
        // whole.
        strName = strName.Mid(nCurDir);
    }
    if (m_nMaxDisplayLength > 0) AfxAbbreviateFileName(strName, m_nMaxDisplayLength, bAtLeastName);
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
    CMenu* menu = pCmdUI->m_pMenu;
    // The place-holder's text must be saved before the first rebuild, which deletes that item.
    if (m_strOriginal.IsEmpty() && menu != nullptr) menu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    if (m_arrNames.empty() || m_arrNames[0].IsEmpty()) {
        // Nothing (left) to show: the place-holder alone, grayed.
        if (menu != nullptr) {
            // Counting from 1 spares the item with the base ID, which serves as the place-holder.
            for (int i = 1; i < GetSize(); ++i) menu->DeleteMenu(pCmdUI->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);
            pCmdUI->m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
        }
        if (!m_strOriginal.IsEmpty()) pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    if (menu == nullptr) return;
    // Here the base item goes too; the loop below inserts the names anew at the position it had.
    for (int i = 0; i < GetSize(); ++i) menu->DeleteMenu(pCmdUI->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);

    std::array<char, MAX_PATH + 1> folder{};
    DWORD length = ::GetCurrentDirectoryA(MAX_PATH, folder.data());
    CString currentDir(folder.data(), static_cast<int>(length));
    if (!currentDir.IsEmpty() && currentDir.Right(1) != "/") currentDir += '/';

    for (int i = 0; i < GetSize(); ++i) {
        CString name;
        if (!GetDisplayName(name, i, currentDir, currentDir.GetLength())) break;
        name.Replace("&", "&&");  // an '&' in a name is shown, not taken as a mnemonic
        CString text;
        // The mnemonic is a single digit: with m_nStart 0 the first file gets 1, the tenth 0 and
        // the eleventh 1 again.
        text.Format("&%d %s", static_cast<int>((static_cast<UINT>(i) + 1 + m_nStart) % 10), static_cast<LPCSTR>(name));
        menu->InsertMenu(pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID++, text);
    }
    pCmdUI->m_nIndex--;  // the last item added
    pCmdUI->m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
    pCmdUI->m_bEnableChanged = TRUE;  // the new items are enabled
}

void CRecentFileList::ReadList() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return;
    for (int i = 0; i < GetSize(); ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        m_arrNames[static_cast<size_t>(i)] = app->GetProfileString(m_strSectionName, entry, "");
    }
}

void CRecentFileList::WriteList() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return;
    // Without this, entries of an earlier, longer list would survive, since empty slots are
    // skipped below.
    app->WriteProfileString(m_strSectionName, nullptr, nullptr);  // the section is written anew
    for (int i = 0; i < GetSize(); ++i) {
        if (m_arrNames[static_cast<size_t>(i)].IsEmpty()) continue;
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        app->WriteProfileString(m_strSectionName, entry, m_arrNames[static_cast<size_t>(i)]);
    }
}
