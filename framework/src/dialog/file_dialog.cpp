// CFileDialog: the framework's own Open and Save As boxes. The list shows the
// folders ("[name]", "[..]" first) and then the files of the current folder;
// the name edit takes a file name or a relative or absolute path.
#include <afxwin.h>
#include <afxdlgs.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

BEGIN_MESSAGE_MAP(CFileDialog, CDialog)
ON_LBN_DBLCLK(AFX_IDC_FILE_LIST, &CFileDialog::OnListDoubleClick)
ON_LBN_SELCHANGE(AFX_IDC_FILE_LIST, &CFileDialog::OnListSelChange)
END_MESSAGE_MAP()

namespace {

bool IsFolder(const CString& path) {
    DWORD attributes = ::GetFileAttributesA(path);
    // The failure value has all bits set and would pass the folder test, so it is excluded first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Exists(const CString& path) {
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

CString CurrentFolder() {
    std::array<char, 4096> buffer{};
    DWORD length = ::GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
    return CString(buffer.data(), static_cast<int>(length));
}

// A name that begins with a slash replaces the folder. Otherwise "/a" and "b" give "/a/b", and "/"
// and "b" give "/b" without a second slash.
CString Join(const CString& folder, const CString& name) {
    if (!name.IsEmpty() && name[0] == '/') return name;
    return folder.Right(1) == "/" ? folder + name : folder + "/" + name;
}

// "/a/b" gives "/a"; "/a", "/" and text without a slash all give "/".
CString ParentOf(const CString& folder) {
    int slash = folder.ReverseFind('/');
    return slash <= 0 ? CString("/") : folder.Left(slash);
}

// A folder entry of the list, "[name]", as the folder's name; empty for a file.
CString FolderEntryName(const CString& entry) {
    if (entry.GetLength() >= 2 && entry[0] == '[' && entry[entry.GetLength() - 1] == ']') {
        return entry.Mid(1, entry.GetLength() - 2);
    }
    return CString();
}

// The text of the list's selected entry, or empty.
CString SelectedEntry(HWND dialog) {
    HWND list = ::GetDlgItem(dialog, AFX_IDC_FILE_LIST);
    // A missing list counts as no selection, so the caller gets an empty entry.
    int selected = list ? static_cast<int>(::SendMessageA(list, LB_GETCURSEL, 0, 0)) : LB_ERR;
    CString entry;
    if (selected == LB_ERR) return entry;
    CListBox box;
    box.m_hWnd = list;
    box.GetText(selected, entry);
    // The handle was only borrowed; clearing it keeps the destructor of `box` away from the real
    // list.
    box.m_hWnd = nullptr;
    return entry;
}

// Plain names without brackets, in two vectors so that ShowFolder can add the folders before the
// files.
struct FolderContents {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

FolderContents ReadFolder(const CString& folder) {
    FolderContents contents;
    WIN32_FIND_DATAA data{};
    HANDLE find = ::FindFirstFileA(Join(folder, "*"), &data);
    // A folder that can't be read looks like an empty one; the list then shows at most "[..]".
    if (find == INVALID_HANDLE_VALUE) return contents;
    do {
        std::string name = data.cFileName;
        // ShowFolder adds its own "[..]", so the one found on disk would appear twice.
        if (name == "." || name == "..") continue;
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? contents.folders : contents.files).push_back(name);
    } while (::FindNextFileA(find, &data));
    ::FindClose(find);
    // Names are compared byte by byte, so "Zoo" comes before "apple".
    std::sort(contents.folders.begin(), contents.folders.end());
    std::sort(contents.files.begin(), contents.files.end());
    return contents;
}

// Backspace in the list goes up one folder; every other key is the list's own.
class FileListBox : public CListBox {
public:
    explicit FileListBox(CFileDialog& dialog) : m_dialog(dialog) {}

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
        if (nChar == VK_BACK) {
            m_dialog.GoUp();
            return;
        }
        CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    // The object lives as long as its window.
    void PostNcDestroy() override { delete this; }
    // A reference and not a copy, so the dialog object must outlive the list window.
    CFileDialog& m_dialog;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FileListBox, CListBox)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

}  // namespace

// m_ofn keeps the filter and extension pointers as given, so those strings must outlive their use
// through m_ofn. Accept takes the extension from the copy in m_strDefExt, so changing
// m_ofn.lpstrDefExt later does not affect what it appends.
CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags, LPCSTR lpszFilter,
                         CWnd* pParentWnd)
    : CDialog(static_cast<UINT>(bOpenFileDialog ? AFX_IDD_FILEOPEN : AFX_IDD_FILESAVE), pParentWnd),
      m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt) {
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.Flags = dwFlags;
    m_ofn.lpstrFilter = lpszFilter;
    m_ofn.lpstrDefExt = lpszDefExt;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    if (lpszFileName != nullptr) lstrcpynA(m_szFileName, lpszFileName, MAX_PATH);
}

INT_PTR CFileDialog::DoModal() {
    // A copy, because m_szFileName is overwritten below with the bare name.
    CString initial(m_szFileName);
    m_strFolder = m_ofn.lpstrInitialDir ? AfxFullPath(m_ofn.lpstrInitialDir) : CurrentFolder();
    // A given path names the folder to show and the name to offer.
    if (initial.Find('/') != -1) {
        CString full = AfxFullPath(initial);
        // A full path of "/home/docs/a.txt" shows the folder "/home/docs" and offers "a.txt".
        m_strFolder = ParentOf(full);
        lstrcpynA(m_szFileName, AfxGetFileName(full), MAX_PATH);
    }
    // Without this, GetPathName would return the path of an earlier run after a cancelled one.
    m_strPathName.Empty();
    INT_PTR result = CDialog::DoModal();
    // The buffer takes at most MAX_PATH - 1 characters, while m_strPathName keeps the whole path.
    if (result == IDOK) lstrcpynA(m_szFileName, m_strPathName, MAX_PATH);
    return result;
}

BOOL CFileDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_ofn.lpstrTitle != nullptr) SetWindowText(m_ofn.lpstrTitle);
    SetDlgItemText(AFX_IDC_FILE_NAME, m_szFileName);
    if (HWND list = ::GetDlgItem(m_hWnd, AFX_IDC_FILE_LIST)) {
        // The unique_ptr deletes the object if subclassing fails. After success it lets go, and
        // PostNcDestroy does the deleting.
        auto listBox = std::make_unique<FileListBox>(*this);
        // Deleted after its window's last message.
        if (listBox->SubclassWindow(list)) static_cast<void>(listBox.release());
    }
    ShowFolder();
    return TRUE;
}

// Rebuilds the folder text and the list from m_strFolder, so each change of that member is
// followed by a call of this.
void CFileDialog::ShowFolder() {
    SetDlgItemText(AFX_IDC_FILE_FOLDER, m_strFolder);
    HWND list = ::GetDlgItem(m_hWnd, AFX_IDC_FILE_LIST);
    if (list == nullptr) return;
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    FolderContents contents = ReadFolder(m_strFolder);
    auto add = [list](const std::string& text) {
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    };
    if (m_strFolder != "/") add("[..]");
    for (const auto& folder : contents.folders) add("[" + folder + "]");
    for (const auto& file : contents.files) add(file);
}

// At the root this only reads the folder again, since the parent of "/" is "/".
void CFileDialog::GoUp() {
    m_strFolder = ParentOf(m_strFolder);
    ShowFolder();
}

// Decides what an entry from the list or the edit means. TRUE says that m_strPathName holds the
// final path and the box may close. FALSE keeps it open, because the entry was empty, led to
// another folder or was refused with a message.
BOOL CFileDialog::Accept(const CString& strEntry) {
    CString entry = strEntry;
    entry.Trim();
    if (entry.IsEmpty()) return FALSE;
    CString folderName = FolderEntryName(entry);
    // Only the list entry "[..]" comes here. A typed ".." has no brackets and is resolved as a
    // path below.
    if (folderName == "..") {
        GoUp();
        return FALSE;
    }
    CString path = AfxFullPath(Join(m_strFolder, folderName.IsEmpty() ? entry : folderName));
    if (IsFolder(path)) {
        m_strFolder = path;
        // The name has been used up; left in the edit, it would be applied again inside the new
        // folder by the next Enter.
        SetDlgItemText(AFX_IDC_FILE_NAME, "");
        ShowFolder();
        return FALSE;
    }
    // With the default extension "txt", "report" becomes "report.txt", unless a file "report"
    // exists or the name already has a dot. This comes before the checks so that they test the
    // final path.
    if (!m_strDefExt.IsEmpty() && AfxGetFileName(path).Find('.') == -1 && !Exists(path)) {
        path += CString(".") + m_strDefExt;
    }
    CString prompt;
    // Opening needs an existing file. Saving needs only an existing folder, unless
    // OFN_FILEMUSTEXIST is set.
    if ((m_bOpenFileDialog || (m_ofn.Flags & OFN_FILEMUSTEXIST)) && !Exists(path)) {
        AfxFormatString1(prompt, AFX_IDP_FILE_NOT_FOUND, path);
    } else if (!IsFolder(ParentOf(path))) {
        AfxFormatString1(prompt, AFX_IDP_FILE_BAD_PATH, path);
    }
    if (!prompt.IsEmpty()) {
        AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* edit = GetDlgItem(AFX_IDC_FILE_NAME)) {
            // Puts the focus back on the name and selects all of it, so that typing replaces the
            // refused text.
            GotoDlgCtrl(edit);
            edit->SendMessage(EM_SETSEL, 0, -1);
        }
        return FALSE;
    }
    m_strPathName = path;
    return TRUE;
}

// Replaces CDialog::OnOK without calling it, so UpdateData(TRUE) does not run when this box is
// accepted.
void CFileDialog::OnOK() {
    // Enter in the list takes the chosen entry; anywhere else the typed name.
    HWND list = ::GetDlgItem(m_hWnd, AFX_IDC_FILE_LIST);
    CString entry;
    if (list != nullptr && ::GetFocus() == list) {
        entry = SelectedEntry(m_hWnd);
    } else {
        GetDlgItemText(AFX_IDC_FILE_NAME, entry);
    }
    if (Accept(entry)) EndDialog(IDOK);
}

void CFileDialog::OnListDoubleClick() {
    CString entry = SelectedEntry(m_hWnd);
    // A file closes the box, while a folder is only opened, since Accept then returns FALSE.
    if (!entry.IsEmpty() && Accept(entry)) EndDialog(IDOK);
}

void CFileDialog::OnListSelChange() {
    CString entry = SelectedEntry(m_hWnd);
    // A file chosen in the list is offered in the name edit.
    if (!entry.IsEmpty() && FolderEntryName(entry).IsEmpty()) SetDlgItemText(AFX_IDC_FILE_NAME, entry);
}

BOOL CFileDialog::PreTranslateMessage(MSG* pMsg) {
    return CDialog::PreTranslateMessage(pMsg);
}

// Until a path has been accepted, this gives the name held in the buffer, such as the one passed
// to the constructor.
CString CFileDialog::GetPathName() const {
    return m_strPathName.IsEmpty() ? CString(m_szFileName) : m_strPathName;
}

CString CFileDialog::GetFileName() const {
    return AfxGetFileName(GetPathName());
}

CString CFileDialog::GetFileTitle() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // Only the last dot counts, and not one in first place: "a.tar.gz" gives "a.tar", and
    // ".profile" stays whole.
    return dot > 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFileExt() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // Matches GetFileTitle: "a.tar.gz" gives "gz" without the dot, and ".profile" has no
    // extension.
    return dot > 0 ? name.Mid(dot + 1) : CString();
}

// The folder that the list showed last; accepting a file name typed with its own path does not
// change it.
CString CFileDialog::GetFolderPath() const {
    return m_strFolder;
}
