// The framework's Open and Save As boxes, driven through their controls.
#include <afxdlgs.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_app.h"

namespace {

using framework_test::MessageBoxTexts;
using framework_test::RunWhenIdle;

// Drives CFileDialog in a temporary folder holding "top.txt" and "sub/inner.txt", which the
// fixture builds afresh for each test. The steps are queued with RunWhenIdle before DoModal and
// act on whichever window is active, so the helpers work only while a box is open. Names are typed
// and accepted through Choose, and the folder label and list are copied into locals for comparison
// once DoModal has returned. A name that does not end the box, such as a folder or a missing file,
// leaves it open for the next step.
HWND Box() {
    return ::GetActiveWindow();
}

std::string ItemText(int id) {
    char text[512] = {};
    ::GetDlgItemTextA(Box(), id, text, sizeof text);
    return text;
}

// Copies the list's rows in display order. LB_GETTEXT takes no buffer size, so an entry must fit
// in 511 characters; a count of 0 or LB_ERR gives an empty vector.
std::vector<std::string> ListEntries() {
    HWND list = ::GetDlgItem(Box(), AFX_IDC_FILE_LIST);
    std::vector<std::string> entries;
    int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[512] = {};
        ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.emplace_back(text);
    }
    return entries;
}

// Acts as typing a name and pressing OK. The command is posted, not sent, so the running step
// returns before the box handles it.
void Choose(const char* name) {
    ::SetDlgItemTextA(Box(), AFX_IDC_FILE_NAME, name);
    ::PostMessageA(Box(), WM_COMMAND, IDOK, 0);
}

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework_test::UseHeadlessDisplay();
        MessageBoxTexts().clear();
        // The folder has to exist before inner.txt can be written into it.
        std::filesystem::create_directory(m_folder.Path("sub"));
        framework_test::WriteFile(m_folder.Path("sub/inner.txt"), "i");
        framework_test::WriteFile(m_folder.Path("top.txt"), "t");
    }
    void TearDown() override { framework_test::StopIdleSteps(); }
    framework_test::TempFolder m_folder;
};

TEST_F(FileDialogTest, OpenListsFoldersThenFilesAndEntersAFolderTyped) {
    CFileDialog dialog(TRUE);
    dialog.m_ofn.lpstrInitialDir = m_folder.path().c_str();
    std::string shownFolder, innerFolder;
    std::vector<std::string> topEntries, innerEntries;
    RunWhenIdle({[&] {
                     shownFolder = ItemText(AFX_IDC_FILE_FOLDER);
                     topEntries = ListEntries();
                     // A folder name enters that folder instead of closing the box, so the next
                     // step's "inner.txt" is resolved inside "sub".
                     Choose("sub");
                 },
                 [&] {
                     innerFolder = ItemText(AFX_IDC_FILE_FOLDER);
                     innerEntries = ListEntries();
                     Choose("inner.txt");
                 }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shownFolder, m_folder.path());
    // Folders are shown in brackets, with the parent entry first and plain files last.
    EXPECT_EQ(topEntries, (std::vector<std::string>{"[..]", "[sub]", "top.txt"}));
    EXPECT_EQ(innerFolder, m_folder.Path("sub"));
    EXPECT_EQ(innerEntries, (std::vector<std::string>{"[..]", "inner.txt"}));
    EXPECT_EQ(dialog.GetPathName().str(), m_folder.Path("sub/inner.txt"));
    EXPECT_EQ(dialog.GetFileName(), "inner.txt");
    EXPECT_EQ(dialog.GetFileTitle(), "inner");
    EXPECT_TRUE(MessageBoxTexts().empty());
}

TEST_F(FileDialogTest, OpenTakesAnAbsolutePathAndRefusesAMissingFile) {
    CFileDialog dialog(TRUE);
    dialog.m_ofn.lpstrInitialDir = m_folder.path().c_str();
    std::string missing = m_folder.Path("missing.txt");
    // The missing file is refused with one message and the box stays open; the second absolute
    // path is then accepted, although it lies outside the folder shown.
    RunWhenIdle({[&] { Choose(missing.c_str()); }, [&] { Choose(m_folder.Path("sub/inner.txt").c_str()); }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(MessageBoxTexts().size(), 1u);
    EXPECT_EQ(MessageBoxTexts()[0], missing + " was not found.");
    EXPECT_EQ(dialog.GetPathName().str(), m_folder.Path("sub/inner.txt"));
}

TEST_F(FileDialogTest, SaveAsOfAnExistingFileAsksNothingAndCancelEndsTheBox) {
    CFileDialog save(FALSE);
    save.m_ofn.lpstrInitialDir = m_folder.path().c_str();
    // "top.txt" already exists, yet one step is enough: no question about replacing it comes up.
    RunWhenIdle({[&] { Choose("top.txt"); }});
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName().str(), m_folder.Path("top.txt"));
    EXPECT_TRUE(MessageBoxTexts().empty());

    CFileDialog cancelled(TRUE);
    RunWhenIdle({[&] { ::PostMessageA(Box(), WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, BackspaceInTheListGoesUpAndDoubleClickAccepts) {
    CFileDialog dialog(TRUE);
    // Kept in a named string because m_ofn stores only a pointer, which must stay valid until
    // DoModal has read it.
    std::string sub = m_folder.Path("sub");
    dialog.m_ofn.lpstrInitialDir = sub.c_str();
    std::string afterBackspace;
    RunWhenIdle({[&] {
                     HWND list = ::GetDlgItem(Box(), AFX_IDC_FILE_LIST);
                     ::SetFocus(list);
                     ::SendMessageA(list, WM_KEYDOWN, VK_BACK, 0);
                 },
                 [&] {
                     afterBackspace = ItemText(AFX_IDC_FILE_FOLDER);
                     // LB_SETCURSEL sends no notification to the parent, so the double click is
                     // reported by hand, with the list's handle in LPARAM as the control itself
                     // would pass it.
                     HWND list = ::GetDlgItem(Box(), AFX_IDC_FILE_LIST);
                     ::SendMessageA(list, LB_SETCURSEL, 2, 0);  // "top.txt" after "[..]" and "[sub]"
                     ::SendMessageA(Box(), WM_COMMAND, MAKEWPARAM(AFX_IDC_FILE_LIST, LBN_DBLCLK),
                                    reinterpret_cast<LPARAM>(list));
                 }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(afterBackspace, m_folder.path());
    EXPECT_EQ(dialog.GetPathName().str(), m_folder.Path("top.txt"));
}

}  // namespace
