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
// The registry of the tests lives in a file of their own, set before anything reads it.
const bool kRegistryRedirected = [] {
    std::string path = std::filesystem::temp_directory_path() / ("framework_tests_registry_" +
                                                                 std::to_string(::getpid()) + ".reg");
    std::filesystem::remove(path);
    ::setenv("GDISUITE_REGISTRY", path.c_str(), 1);
    return true;
}();

TestApp theApp;
}  // namespace

TestApp& App() { return theApp; }

TempFolder::TempFolder() {
    char pattern[] = "/tmp/framework_test_XXXXXX";
    m_path = ::mkdtemp(pattern);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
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

}  // namespace framework_test

// Until the window manager's message boxes land, the tests answer them at once:
// a weak stand-in that the real one replaces.
extern "C" __attribute__((weak)) int WINAPI MessageBoxA(HWND, LPCSTR, LPCSTR, UINT type) {
    return (type & MB_TYPEMASK) == MB_YESNO || (type & MB_TYPEMASK) == MB_YESNOCANCEL ? IDNO : IDOK;
}
