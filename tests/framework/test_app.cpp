/*
 * Gives the framework tests one shared application object and the means to run it without a user:
 * a headless display, throw-away folders and an idle handler. While a message loop is waiting,
 * that handler first answers a message box of the program and records its text, and otherwise runs
 * the next step a test has queued. The logs, the application and the queued steps are shared by
 * the whole process, so a test has to clear what it reads.
 */
#include "test_app.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "display/headless/headless_driver.h"
#include "user/platform_hooks.h"

namespace framework_test {

std::vector<std::string>& HandlerLog() {
    static std::vector<std::string> log;
    return log;
}

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
ON_COMMAND(0x7101, &TestApp::OnAppCommand)
ON_COMMAND(0x7110, &TestApp::OnSharedCommand)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
END_MESSAGE_MAP()

namespace {
// The registry of the tests lives in a folder of their own, set before
// anything reads it and removed when the process ends.
const TempFolder kRegistryFolder;
// The order of these definitions matters: they are built from top to bottom, so the variable is
// set before theApp exists, and destroyed in reverse, so the folder outlives it.
const bool kRegistryRedirected = ::setenv("GDISUITE_REGISTRY", kRegistryFolder.Path("registry.reg").c_str(), 1) == 0;

TestApp theApp;
}  // namespace

TestApp& App() {
    return theApp;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "framework-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place. On failure m_path stays empty, and the destructor then
    // removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void UseHeadlessDisplay() {
    static bool installed = false;
    if (installed) return;
    gdisuite::user::SetDriver(gdisuite::display::CreateHeadlessDriver());
    installed = true;
}

std::vector<std::string>& MessageBoxTexts() {
    static std::vector<std::string> texts;
    return texts;
}

namespace {
struct IdleSteps {
    std::vector<std::function<void()>> steps;
    size_t next = 0;
};
IdleSteps& Steps() {
    static IdleSteps steps;
    return steps;
}

// A message box of the program: captioned with its name and not the main window.
bool AnswerMessageBox() {
    HWND active = ::GetActiveWindow();
    char caption[64] = {};
    ::GetWindowTextA(active, caption, sizeof caption);
    CWnd* main = AfxGetMainWnd();
    if (active == nullptr || std::string(caption) != "Testprog" || (main && main->m_hWnd == active)) return false;
    std::string text;
    // Static children without text are passed over; of those with text, the last one wins.
    for (HWND child = ::GetWindow(active, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char className[32] = {}, childText[256] = {};
        ::GetClassNameA(child, className, sizeof className);
        ::GetWindowTextA(child, childText, sizeof childText);
        if (::lstrcmpiA(className, "Static") == 0 && childText[0] != '\0') text = childText;
    }
    MessageBoxTexts().push_back(text);
    ::PostMessageA(active, WM_COMMAND, IDOK, 0);
    return true;
}
}  // namespace

void RunWhenIdle(std::vector<std::function<void()>> steps) {
    Steps() = IdleSteps{std::move(steps), 0};
    gdisuite::user::SetIdleHandler([] {
        if (AnswerMessageBox()) return;
        auto& s = Steps();
        // One step per turn. next is advanced before the step is called, so a step that opens a
        // message box and comes back here does not start itself again.
        if (s.next < s.steps.size()) s.steps[s.next++]();
    });
}

void StopIdleSteps() {
    gdisuite::user::SetIdleHandler(nullptr);
    Steps() = IdleSteps{};
}

}  // namespace framework_test
