#include "x_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace e2e {

namespace {

using namespace std::chrono_literals;

bool OnPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t Spawn(const std::string& display, const std::string& command, const std::filesystem::path& log) {
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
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

}  // namespace

std::optional<std::string> Capture(const std::string& display, const std::string& command) {
    const std::string line = "DISPLAY=" + display + " " + command + " 2>/dev/null";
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
    return OnPath("Xvfb") && OnPath("xdotool") && OnPath("import");
}

XServer::XServer() {
    // The server picks a free display itself and writes its number when it
    // is ready, so tests running side by side never share one.
    int ready[2];
    if (pipe(ready) != 0) return;
    const auto log = std::filesystem::temp_directory_path() / ("gdisuite-xvfb-" + std::to_string(getpid()) + ".log");
    m_pid = Spawn("", "Xvfb -displayfd " + std::to_string(ready[1]) + " -screen 0 1280x1024x24 -nolisten tcp", log);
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
    if (mkdtemp(pattern.data()) != nullptr) m_folder = pattern;
    setenv("GDISUITE_REGISTRY", (m_folder / "registry.reg").c_str(), 1);
    std::string command = std::string(GDISUITE_SOURCE_DIR) + "/scripts/run " + program;
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    m_pid = Spawn(server.display(), command, m_folder / "run.log");
}

RunningProgram::~RunningProgram() {
    if (m_pid <= 0 || m_status) return;
    if (!m_window.empty() && exitThroughMenu()) return;
    kill(-m_pid, SIGTERM);
    waitForExit(10);
}

std::optional<int> RunningProgram::exitThroughMenu() {
    // A click on the File popup's title, then the item's mnemonic, E&xit, in
    // the short and the full menus alike.
    click(12, 9);
    Capture(m_server.display(), "xdotool key --window " + m_window + " x");
    return waitForExit(10);
}

std::string RunningProgram::findWindow(const std::string& name) {
    // The first start may build the program: allow for it, unless the start ends.
    WaitFor(600, [&] {
        if (waitForExit(0)) return true;
        const auto found = Capture(m_server.display(), "xdotool search --onlyvisible --name '" + name + "'");
        if (!found || found->empty()) return false;
        m_window = found->substr(0, found->find('\n'));
        return true;
    });
    if (!m_window.empty()) std::this_thread::sleep_for(500ms);  // its first paint
    return m_window;
}

bool RunningProgram::click(int x, int y, int button) {
    const bool done = Capture(m_server.display(), "xdotool mousemove --window " + m_window + " " + std::to_string(x) +
                                                      " " + std::to_string(y) + " click " + std::to_string(button))
                          .has_value();
    std::this_thread::sleep_for(300ms);  // the repaint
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
    if (!window.empty()) std::this_thread::sleep_for(300ms);  // its first paint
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
    const bool done = focus(window) && Capture(m_server.display(), "xdotool key --delay 40 " + keys).has_value();
    std::this_thread::sleep_for(200ms);
    return done;
}

bool RunningProgram::pressKeysHere(const std::string& keys, int delayMs) {
    const bool done =
        Capture(m_server.display(), "xdotool key --delay " + std::to_string(delayMs) + " " + keys).has_value();
    std::this_thread::sleep_for(200ms);
    return done;
}

bool RunningProgram::typeTextHere(const std::string& text) {
    const bool done = Capture(m_server.display(), "xdotool type --delay 40 -- " + Quoted(text)).has_value();
    std::this_thread::sleep_for(200ms);
    return done;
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
    const bool done =
        focus(window) && Capture(m_server.display(), "xdotool type --delay 40 -- " + Quoted(text)).has_value();
    std::this_thread::sleep_for(200ms);
    return done;
}

}  // namespace e2e
