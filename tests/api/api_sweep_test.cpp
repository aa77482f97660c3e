// Every function of the public headers called with arguments a program may
// pass by mistake (null handles and pointers, handles never given out or of
// another kind, negative sizes, unknown flags) returns: it fails or does
// nothing, but never crashes or hangs. Each call runs in a child process of
// its own so that one fault names its function and the next call starts clean.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "api_sweep_arguments.h"
#include "display/headless/headless_driver.h"
#include "user/platform_hooks.h"

namespace gdisuite::api_sweep {

SweepObjects& Objects() {
    static SweepObjects objects;
    return objects;
}

namespace {

namespace fs = std::filesystem;

constexpr unsigned kCallSeconds = 2;

// Sets a variable for the test's life and puts back what it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Functions whose documented work is to wait: for a message, for the user's
// answer or for the time asked. Given a live window or a long time they wait,
// which is not a fault; the sweep still calls them under the other rules.
const std::set<std::string> kWaitingFunctions{
    "GetMessageA",
    "GetMessageW",
    "WaitMessage",
    "Sleep",
    "SleepEx",
    "MessageBoxA",
    "MessageBoxW",
    "MessageBoxExA",
    "MessageBoxExW",
    "MessageBoxIndirectA",
    "MessageBoxIndirectW",
    "DialogBoxParamA",
    "DialogBoxParamW",
    "DialogBoxIndirectParamA",
    "DialogBoxIndirectParamW",
    "TrackPopupMenu",
    "TrackPopupMenuEx",
};

// Functions that read a structure whose end its own data marks, with no size
// to bound them: given a buffer that never says where it ends, they read on,
// as the platform's own do. The sweep does not hand them buffers.
const std::set<std::string> kSelfDelimitedReaders{
    "LoadMenuIndirectA",
    "LoadMenuIndirectW",
};

const char* RuleName(ArgumentRule rule) {
    switch (rule) {
        case ArgumentRule::Zero:
            return "zero";
        case ArgumentRule::Stale:
            return "stale";
        case ArgumentRule::Foreign:
            return "foreign";
        case ArgumentRule::Deleted:
            return "deleted";
        case ArgumentRule::Live:
            return "live";
        case ArgumentRule::LiveBuffers:
            return "live_buffers";
    }
    return "?";
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ApiSweep : public ::testing::TestWithParam<ArgumentRule> {
protected:
    void SetUp() override {
        m_outside = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "api_sweep_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // Whatever a call creates or saves lands in the test's own folder.
        m_variables.emplace_back(std::make_unique<ScopedVariable>("HOME", m_folder.string()));
        m_variables.emplace_back(std::make_unique<ScopedVariable>("TMPDIR", m_folder.string()));
        m_variables.emplace_back(
            std::make_unique<ScopedVariable>("GDISUITE_REGISTRY", (m_folder / "registry").string()));
        fs::current_path(m_folder);
        user::SetDriver(std::make_unique<display::HeadlessDriver>());
        m_window = CreateWindowExA(0, "STATIC", "live", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                                   nullptr, nullptr, nullptr);
        ASSERT_NE(m_window, nullptr);
        m_buffer.assign(1 << 16, 0);
        Objects() = SweepObjects{LiveOfEachKind("open"), DeletedOfEachKind(), m_buffer.data()};
        for (const HandleSet* set : {&Objects().live, &Objects().deleted}) {
            for (HANDLE h : {(HANDLE)set->window, (HANDLE)set->dc, (HANDLE)set->pen, (HANDLE)set->brush,
                             (HANDLE)set->font, (HANDLE)set->bitmap, (HANDLE)set->region, (HANDLE)set->menu,
                             (HANDLE)set->icon, (HANDLE)set->cursor, (HANDLE)set->key, set->memory, set->file}) {
                EXPECT_NE(h, nullptr);
            }
        }
    }

    // One live handle of each kind; the test's own window stands for windows.
    HandleSet LiveOfEachKind(const std::string& name) {
        HandleSet h;
        h.window = m_window;
        h.dc = CreateCompatibleDC(nullptr);
        h.pen = CreatePen(PS_SOLID, 1, 0);
        h.brush = CreateSolidBrush(0);
        h.font = CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        h.bitmap = CreateBitmap(8, 8, 1, 32, nullptr);
        h.region = CreateRectRgn(0, 0, 4, 4);
        h.menu = CreateMenu();
        AppendMenuA(h.menu, MF_STRING, 1, "&Item");
        h.icon = LoadIconA(nullptr, IDI_APPLICATION);
        h.cursor = LoadCursorA(nullptr, IDC_ARROW);
        h.instance = GetModuleHandleA(nullptr);
        RegCreateKeyExA(HKEY_CURRENT_USER, ("Software\\" + name).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &h.key, nullptr);
        h.memory = GlobalAlloc(GMEM_MOVEABLE, 64);
        h.file = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        return h;
    }

    // The same kinds, each given out and then destroyed.
    HandleSet DeletedOfEachKind() {
        HandleSet h = LiveOfEachKind("closed");
        h.window = CreateWindowExA(0, "STATIC", "gone", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        DestroyWindow(h.window);
        DeleteDC(h.dc);
        for (HGDIOBJ object :
             {(HGDIOBJ)h.pen, (HGDIOBJ)h.brush, (HGDIOBJ)h.font, (HGDIOBJ)h.bitmap, (HGDIOBJ)h.region}) {
            DeleteObject(object);
        }
        DestroyMenu(h.menu);
        // The system's icon and cursor are shared and outlive DestroyIcon: copies of the icon are destroyed.
        h.cursor = CopyIcon(h.icon);
        DestroyCursor(h.cursor);
        h.icon = CopyIcon(h.icon);
        DestroyIcon(h.icon);
        RegCloseKey(h.key);
        GlobalFree(h.memory);
        CloseHandle(h.file);
        return h;
    }

    void TearDown() override {
        DestroyWindow(m_window);
        fs::current_path(m_outside);
        m_variables.clear();
        fs::remove_all(m_folder);
    }

    // The fault of one call, or an empty text when it returned.
    std::string FaultOf(const SweepCall& call, ArgumentRule rule) {
        const fs::path output = m_folder / "call_output";
        const pid_t child = fork();
        if (child == 0) {
            std::freopen(output.c_str(), "w", stdout);
            std::freopen(output.c_str(), "a", stderr);
            alarm(kCallSeconds);
            call.call(rule);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A sanitizer's report is a fault even when the process goes on or exits.
        std::string written = ReadAll(output);
        if (written.find("Sanitizer") != std::string::npos || written.find("runtime error:") != std::string::npos) {
            return written;
        }
        if (WIFEXITED(status)) return {};
        const int signal = WTERMSIG(status);
        if (signal == SIGALRM) {
            return kWaitingFunctions.contains(call.name) ? std::string{} : "did not return";
        }
        return "ended by signal " + std::to_string(signal) + "\n" + written;
    }

    fs::path m_outside;
    fs::path m_folder;
    std::vector<std::unique_ptr<ScopedVariable>> m_variables;
    HWND m_window = nullptr;
    std::vector<unsigned char> m_buffer;
};

TEST_P(ApiSweep, EveryFunctionReturns) {
    const ArgumentRule rule = GetParam();
    ASSERT_GT(AllCalls().size(), 300u);
    const bool buffers = rule == ArgumentRule::Foreign || rule == ArgumentRule::LiveBuffers;
    for (const SweepCall& call : AllCalls()) {
        if (buffers && kSelfDelimitedReaders.contains(call.name)) continue;
        const std::string fault = FaultOf(call, rule);
        EXPECT_TRUE(fault.empty()) << call.name << " with " << RuleName(rule) << " arguments: " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ApiSweep,
                         ::testing::Values(ArgumentRule::Zero, ArgumentRule::Stale, ArgumentRule::Foreign,
                                           ArgumentRule::Deleted, ArgumentRule::Live, ArgumentRule::LiveBuffers),
                         [](const auto& info) { return std::string(RuleName(info.param)); });

}  // namespace
}  // namespace gdisuite::api_sweep
