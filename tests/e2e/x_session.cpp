#include "x_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "program_executables.h"

namespace e2e {

namespace {

using namespace std::chrono_literals;

bool OnPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t Spawn(const std::string& display, const std::string& command, const std::filesystem::path& log,
            const std::filesystem::path& folder = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        const std::string line = "exec " + command + " >" + log.string() + " 2>&1";
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Polls `ready` every 100 ms for up to `seconds`.
template <typename Ready>
bool WaitFor(int seconds, Ready ready) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (ready()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return ready();
}

// The text as one single-quoted shell word.
std::string Quoted(const std::string& text) {
    std::string word = "'";
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// Whether a grabbed BMP holds more than one colour: a window mapped but not
// yet painted shows one.
bool Painted(const std::string& bmp) {
    auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<unsigned char>(bmp[at + i])) << (8 * i);
        return value;
    };
    if (bmp.size() < 54) return false;
    const std::size_t start = word(10), width = word(18), stride = (width * 3 + 3) & ~std::size_t{3};
    if (width == 0 || start + 3 > bmp.size()) return false;
    for (std::size_t row = start; row + width * 3 <= bmp.size(); row += stride)
        for (std::size_t x = 0; x < width; ++x)
            if (bmp.compare(row + 3 * x, 3, bmp, start, 3) != 0) return true;
    return false;
}

// Waits (up to 20 s) for the window's first paint: a picture of more than
// one colour that stays the same over two grabs.
void WaitForFirstPaint(RunningProgram& program, const std::string& window) {
    WaitFor(20, [&] {
        const auto first = program.grab(window);
        if (!first || !Painted(*first)) return false;
        std::this_thread::sleep_for(50ms);
        return program.grab(window) == first;
    });
}

}  // namespace

std::optional<std::string> Capture(const std::string& display, const std::string& command) {
    // Every tool gets a time limit: import, for one, waits for a click when
    // its window has gone.
    const std::string line = "DISPLAY=" + display + " timeout -k 2 20 " + command + " 2>/dev/null";
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
    return pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}

std::optional<Placement> PlacementOf(const std::string& display, const std::string& window) {
    const auto shell = Capture(display, "xdotool getwindowgeometry --shell " + window);
    if (!shell) return std::nullopt;
    Placement p;
    std::istringstream in(*shell);
    for (std::string line; std::getline(in, line);) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "X") p.x = value;
        if (key == "Y") p.y = value;
        if (key == "WIDTH") p.width = value;
        if (key == "HEIGHT") p.height = value;
    }
    if (p.width <= 0 || p.height <= 0) return std::nullopt;
    return p;
}

bool ToolsPresent() {
    return OnPath("Xvfb") && OnPath("xdotool") && OnPath("import") && OnPath("xwininfo");
}

std::filesystem::path ProgramExecutable(const std::string& program) {
    for (const ProgramFile& file : kProgramFiles)
        if (program == file.name) return file.path;
    return {};
}

std::filesystem::path SamplePicture() {
    return kSamplePicture;
}

XServer::XServer() {
    // The server picks a free display itself and writes its number when it
    // is ready, so tests running side by side never share one.
    int ready[2];
    if (pipe(ready) != 0) return;
    m_pid =
        Spawn("", "Xvfb -displayfd " + std::to_string(ready[1]) + " -screen 0 1280x1024x24 -nolisten tcp", "/dev/null");
    close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end && number.find('\n') == std::string::npos) {
        if (poll(&wait, 1, 100) <= 0) continue;
        char buffer[16];
        const ssize_t got = read(ready[0], buffer, sizeof buffer);
        if (got <= 0) break;  // the server ended before it was ready
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(ready[0]);
    number.erase(std::remove(number.begin(), number.end(), '\n'), number.end());
    if (!number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        m_display = ":" + number;
        return;
    }
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
}

XServer::~XServer() {
    stop();
}

void XServer::stop() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
}

bool WindowManagerPresent() {
    return OnPath("fluxbox");
}

WindowManager::WindowManager(const XServer& server) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gdisuite-wm-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    m_home = pattern;
    // No wallpaper program and no toolbar: only the frames are drawn.
    const std::filesystem::path settings = m_home / ".fluxbox";
    std::filesystem::create_directories(settings);
    std::ofstream(settings / "overlay") << "background: none\n";
    std::ofstream(settings / "init") << "session.screen0.toolbar.visible: false\n"
                                     << "session.styleOverlay: " << (settings / "overlay").string() << "\n"
                                     << "session.screen0.rootCommand:\n";
    m_pid = Spawn(server.display(), "env HOME=" + Quoted(m_home.string()) + " fluxbox", m_home / "fluxbox.log");
    m_ready = WaitFor(20, [&] {
        return Capture(server.display(), "xprop -root _NET_SUPPORTING_WM_CHECK").value_or("").find("window id") !=
               std::string::npos;
    });
}

WindowManager::~WindowManager() {
    if (m_pid > 0) {
        kill(-m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    if (!m_home.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }
}

RunningProgram::RunningProgram(const XServer& server, const std::string& program,
                               const std::vector<std::string>& arguments)
    : m_server(server) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gdisuite-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    m_folder = pattern;
    std::error_code failed;
    // Quombit reads backgrnd.bmp from its folder: the one of the current folder
    // when there is one (a test's own file), else the sample picture.
    if (program == "quombit") {
        const bool here = std::filesystem::exists("backgrnd.bmp");
        std::filesystem::copy_file(here ? std::filesystem::path("backgrnd.bmp") : SamplePicture(),
                                   m_folder / "backgrnd.bmp", failed);
    }
    const std::filesystem::path executable = ProgramExecutable(program);
    if (executable.empty() || failed) return;
    std::string words;
    for (const std::string& argument : arguments) words += " " + Quoted(argument);
    // In the sanitizer build, the system libraries of a real display (D-Bus,
    // the drivers SDL loads) leave blocks unfreed at exit that are none of
    // ours: leaks are checked by the headless runs, memory errors here too.
    m_pid =
        Spawn(server.display(),
              "env GDISUITE_REGISTRY=" + Quoted((m_folder / "registry.reg").string()) +
                  " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 " + Quoted(executable.string()) + words,
              m_folder / "run.log", m_folder);
}

RunningProgram::~RunningProgram() {
    const bool running = m_pid > 0 && !m_status;
    const bool ended = !running || (!m_window.empty() && exitThroughMenu());
    if (!ended) {
        kill(-m_pid, SIGKILL);
        waitForExit(10);
    }
    if (!m_folder.empty() && std::getenv("GDISUITE_KEEP_TEST_FILES") == nullptr) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

std::optional<int> RunningProgram::exitThroughMenu() {
    // A click on the File popup's title, then the item's mnemonic, E&xit, in
    // the short and the full menus alike.
    if (m_pid <= 0) return std::nullopt;
    click(12, 9);
    Capture(m_server.display(), "xdotool key --window " + m_window + " x");
    return waitForExit(10);
}

std::string RunningProgram::findWindow(const std::string& name) {
    if (m_pid <= 0) return {};
    WaitFor(30, [&] {
        if (waitForExit(0)) return true;
        const auto found = Capture(m_server.display(), "xdotool search --onlyvisible --name '" + name + "'");
        if (!found || found->empty()) return false;
        m_window = found->substr(0, found->find('\n'));
        return true;
    });
    if (!m_window.empty()) WaitForFirstPaint(*this, m_window);
    return m_window;
}

bool RunningProgram::click(int x, int y, int button) {
    return act(m_window, "xdotool mousemove --window " + m_window + " " + std::to_string(x) + " " + std::to_string(y) +
                             " click " + std::to_string(button));
}

std::optional<std::string> RunningProgram::grab(const std::string& window) {
    const std::filesystem::path file = m_folder / "grab.bmp";
    // import waits for a click to choose a window when the id names none: a
    // window that has gone is not asked for, and one that goes meanwhile ends
    // it at the short limit.
    const std::string command =
        "xwininfo -id " + window + " >/dev/null 2>&1 && timeout 3 import -window " + window + " bmp3:" + file.string();
    if (!Capture(m_server.display(), "sh -c " + Quoted(command))) return std::nullopt;
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);  // the program's folder holds only what the program wrote
    return bytes;
}

bool RunningProgram::settle(const std::string& window, const std::optional<std::string>& before, int seconds) {
    // A changed picture is waited for only while the limit lasts: an action
    // may rightly change nothing.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::optional<std::string> last = grab(window);
    if (!last) return true;
    bool changed = !before || *last != *before;
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(50ms);
        const std::optional<std::string> next = grab(window);
        if (!next) return true;
        changed = changed || *next != *before;
        if (changed && *next == *last) return true;
        last = next;
    }
    return !before || !changed;
}

bool RunningProgram::act(const std::string& window, const std::string& command) {
    const std::optional<std::string> before = grab(window);
    const bool done = Capture(m_server.display(), command).has_value();
    // The picture of the main window shows what the action repainted there,
    // a dialog's own what it changed in the dialog.
    if (before) settle(window, before);
    return done;
}

std::optional<std::filesystem::path> RunningProgram::screenshot(const std::string& name) {
    const std::filesystem::path file = m_folder / (name + ".bmp");
    if (!Capture(m_server.display(), "import -window " + m_window + " bmp3:" + file.string())) return std::nullopt;
    return file;
}

std::optional<int> RunningProgram::waitForExit(int seconds) {
    if (m_status) return m_status;
    WaitFor(seconds, [&] {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    });
    return m_status;
}

std::string RunningProgram::waitForWindow(const std::string& name, int seconds) {
    std::string window;
    WaitFor(seconds, [&] {
        const auto found = Capture(m_server.display(), "xdotool search --onlyvisible --name " + Quoted(name));
        if (!found) return false;
        for (std::size_t at = 0; at < found->size();) {
            const std::size_t end = std::min(found->find('\n', at), found->size());
            const std::string id = found->substr(at, end - at);
            if (!id.empty() && id != m_window) {
                window = id;
                return true;
            }
            at = end + 1;
        }
        return false;
    });
    if (!window.empty()) WaitForFirstPaint(*this, window);
    return window;
}

bool RunningProgram::waitUntilGone(const std::string& name, int seconds) {
    return WaitFor(seconds, [&] {
        const auto found = Capture(m_server.display(), "xdotool search --onlyvisible --name " + Quoted(name));
        return !found || found->find_first_not_of(" \n") == std::string::npos;
    });
}

bool RunningProgram::focus(const std::string& window) {
    // windowfocus --sync waits until the server reports the change; the
    // timeout keeps a window that never takes the focus from hanging the test.
    return Capture(m_server.display(), "timeout 10 xdotool windowfocus --sync " + window).has_value();
}

bool RunningProgram::pressKeys(const std::string& window, const std::string& keys) {
    // Without --window xdotool sends XTEST events, which SDL takes as real
    // input; events sent to a window are ignored by it.
    return focus(window) && act(window, "xdotool key --delay 40 " + keys);
}

bool RunningProgram::pressKeysHere(const std::string& keys, int delayMs) {
    return act(focusedOrMain(), "xdotool key --delay " + std::to_string(delayMs) + " " + keys);
}

bool RunningProgram::typeTextHere(const std::string& text) {
    return act(focusedOrMain(), "xdotool type --delay 40 -- " + Quoted(text));
}

std::string RunningProgram::focusedOrMain() const {
    const std::string focused = focusedWindow();
    return focused.empty() ? m_window : focused;
}

std::string RunningProgram::focusedWindow() const {
    std::string id = Capture(m_server.display(), "xdotool getwindowfocus").value_or("");
    id.erase(std::remove(id.begin(), id.end(), '\n'), id.end());
    return id;
}

std::string RunningProgram::log() const {
    std::ifstream in(m_folder / "run.log");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool RunningProgram::typeText(const std::string& window, const std::string& text) {
    return focus(window) && act(window, "xdotool type --delay 40 -- " + Quoted(text));
}

}  // namespace e2e
