// ProcessShellCommand: what each shell command leaves behind.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "test_app.h"

namespace {

using framework_test::MessageBoxTexts;

// The template builds document, frame and view from their runtime classes, so all three need
// DYNCREATE; plain DYNAMIC would give no object.
class CShellDoc : public CDocument {
    DECLARE_DYNCREATE(CShellDoc)
};
IMPLEMENT_DYNCREATE(CShellDoc, CDocument)

class CShellView : public CView {
    DECLARE_DYNCREATE(CShellView)
public:
    // OnDraw is pure virtual in CView; without an override no object of the class could be
    // created.
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CShellView, CView)

class CShellFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CShellFrame)
};
IMPLEMENT_DYNCREATE(CShellFrame, CFrameWnd)

class ShellCommand : public ::testing::Test {
protected:
    void SetUp() override {
        framework_test::UseHeadlessDisplay();
        MessageBoxTexts().clear();
        auto& app = framework_test::App();
        app.m_pMainWnd = nullptr;
        // The application outlives each test, so its main window and show state are set anew: a
        // frame's visibility must not depend on the test before.
        app.m_nCmdShow = SW_SHOWNORMAL;
        app.AddDocTemplate(new CSingleDocTemplate(128, RUNTIME_CLASS(CShellDoc), RUNTIME_CLASS(CShellFrame),
                                                  RUNTIME_CLASS(CShellView)));
        framework_test::RunWhenIdle({});  // answers message boxes
    }
    void TearDown() override {
        // Idle steps may hold references to the test's locals, so they go first, before windows
        // are destroyed and messages are handled again.
        framework_test::StopIdleSteps();
        auto& app = framework_test::App();
        if (app.m_pMainWnd != nullptr) app.m_pMainWnd->DestroyWindow();
        app.m_pMainWnd = nullptr;
        app.CloseAllDocuments(TRUE);
        MSG msg;
        // Empties the queue, WM_QUIT included: one left from closing the main window would end the
        // next test's Run at once.
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        AfxDeleteTempMaps();
    }
    static std::string Caption(CWnd* wnd) {
        CString text;
        wnd->GetWindowText(text);
        return text.str();
    }
};

TEST_F(ShellCommand, NewMakesTheMainWindow) {
    // A new CCommandLineInfo asks for FileNew.
    CCommandLineInfo info;
    auto& app = framework_test::App();
    ASSERT_TRUE(app.ProcessShellCommand(info));
    ASSERT_NE(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(app.m_pMainWnd->IsWindowVisible());
    EXPECT_EQ(Caption(app.m_pMainWnd), "Untitled - Testprog");
}

TEST_F(ShellCommand, OpenOfAnExistingFileTitlesTheFrame) {
    framework_test::TempFolder folder;
    std::string path = folder.Path("shapes.dat");
    // The file must exist: opening a missing one is refused with a message box.
    framework_test::WriteFile(path, "x");
    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    info.m_strFileName = path.c_str();
    auto& app = framework_test::App();
    // Creates m_pRecentFileList, which is read below. The list keeps the full path, the caption
    // just the file name.
    app.LoadStdProfileSettings(4);
    ASSERT_TRUE(app.ProcessShellCommand(info));
    ASSERT_NE(app.m_pMainWnd, nullptr);
    EXPECT_EQ(Caption(app.m_pMainWnd), "shapes.dat - Testprog");
    EXPECT_EQ((*app.m_pRecentFileList)[0].str(), path);
    EXPECT_EQ(framework_test::ReadFile(path), "x");
}

// Commands that cannot be carried out: one message box with `text`, no main window.
struct Refusal {
    const char* what;
    // The enumeration has no name in CCommandLineInfo, so its type is taken from the member.
    decltype(CCommandLineInfo::m_nShellCommand) command;
    std::string file;  // a name inside the test's folder, "" for none; ending in '/': a folder made first
    std::string text;  // the box's text after the file's full name, when there is a file
};

TEST_F(ShellCommand, RefusedCommandsSayWhyAndLeaveNoWindow) {
    const Refusal refusals[] = {
        {"a missing file", CCommandLineInfo::FileOpen, "absent.txt",
         "\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        {"a folder", CCommandLineInfo::FileOpen, "pictures/",
         "\nThis is a folder, not a file.\nPlease give the name of a file."},
        {"print without a file", CCommandLineInfo::FilePrint, "",
         "Printing needs the name of a file: give it after the print switch."},
        {"print to without a file", CCommandLineInfo::FilePrintTo, "",
         "Printing needs the name of a file: give it after the print switch."},
    };
    for (const Refusal& refusal : refusals) {
        framework_test::TempFolder folder;
        std::string file = refusal.file;
        // "pictures/" becomes "pictures" and is created as a directory. A name without the slash
        // is not created, so "absent.txt" stays missing.
        if (!file.empty() && file.back() == '/') {
            file.pop_back();
            ASSERT_TRUE(std::filesystem::create_directory(folder.Path(file)));
        }
        const std::string path = file.empty() ? "" : folder.Path(file);
        MessageBoxTexts().clear();
        CCommandLineInfo info;
        info.m_nShellCommand = refusal.command;
        info.m_strFileName = path.c_str();
        auto& app = framework_test::App();
        EXPECT_FALSE(app.ProcessShellCommand(info)) << refusal.what;
        EXPECT_EQ(app.m_pMainWnd, nullptr) << refusal.what;
        // ASSERT, because the next line reads the first text.
        ASSERT_EQ(MessageBoxTexts().size(), 1u) << refusal.what;
        EXPECT_EQ(MessageBoxTexts()[0], path + refusal.text) << refusal.what;
    }
}

TEST_F(ShellCommand, PrintMakesAHiddenFrameAndFails) {
    framework_test::TempFolder folder;
    std::string path = folder.Path("print.me");
    framework_test::WriteFile(path, "p");
    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::FilePrint;
    info.m_strFileName = path.c_str();
    auto& app = framework_test::App();
    // FALSE does not stand for an error here, and no box is shown. It tells the caller not to
    // enter the message loop; the frame exists just for the printing, so it stays hidden.
    EXPECT_FALSE(app.ProcessShellCommand(info));
    ASSERT_NE(app.m_pMainWnd, nullptr);
    EXPECT_FALSE(app.m_pMainWnd->IsWindowVisible());
    EXPECT_TRUE(MessageBoxTexts().empty());
}

TEST_F(ShellCommand, DdeSucceedsWithoutAWindow) {
    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::FileDDE;
    EXPECT_TRUE(framework_test::App().ProcessShellCommand(info));
    EXPECT_EQ(framework_test::App().m_pMainWnd, nullptr);
}

TEST_F(ShellCommand, TheMessageLoopEndsWhenTheMainFrameCloses) {
    auto& app = framework_test::App();
    CCommandLineInfo info;
    ASSERT_TRUE(app.ProcessShellCommand(info));
    // The handle is kept because the frame object is gone, and m_pMainWnd null, once the loop has
    // ended.
    HWND main = app.m_pMainWnd->m_hWnd;
    bool closedSent = false;
    // The step runs inside Run, when the loop has nothing else to do. closedSent shows that the
    // loop got that far and did not end at once on a leftover WM_QUIT.
    framework_test::RunWhenIdle({[&] {
        closedSent = true;
        ::PostMessageA(main, WM_CLOSE, 0, 0);  // as the close box does
    }});
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(closedSent);
    EXPECT_FALSE(::IsWindow(main));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(ShellCommand, AppExitClosesTheMainFrame) {
    auto& app = framework_test::App();
    CCommandLineInfo info;
    ASSERT_TRUE(app.ProcessShellCommand(info));
    HWND main = app.m_pMainWnd->m_hWnd;
    // The command is posted to the frame and routed to the application, whose exit handler closes
    // the main window; the quit message that follows ends Run with 0.
    framework_test::RunWhenIdle({[&] { ::PostMessageA(main, WM_COMMAND, ID_APP_EXIT, 0); }});
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(::IsWindow(main));
}

}  // namespace
