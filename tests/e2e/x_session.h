// A private X server (Xvfb) for the end-to-end tests, and the programs of
// this build tree started on it, driven with xdotool and photographed with
// ImageMagick's import. Every wait is for a state, with a time limit.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Runs a shell command with DISPLAY set; returns its standard output, or
// nothing when it failed.
std::optional<std::string> Capture(const std::string& display, const std::string& command);

bool ToolsPresent();  // Xvfb, xdotool, import and xwininfo

// The executable of a program of this build tree, by its name ("pellorin").
std::filesystem::path ProgramExecutable(const std::string& program);
// Quombit's sample picture, which a run of Quombit finds in its folder.
std::filesystem::path SamplePicture();

// A window's place on the screen as xdotool reports it (its client part).
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
};
std::optional<Placement> PlacementOf(const std::string& display, const std::string& window);

class XServer {
public:
    XServer();  // starts Xvfb on a display number of its own
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return m_pid > 0 && !m_display.empty(); }
    const std::string& display() const { return m_display; }
    // Ends the server now, as when a user's X session goes away.
    void stop();

private:
    pid_t m_pid = -1;
    std::string m_display;
};

bool WindowManagerPresent();  // fluxbox

// A small window manager (fluxbox) on the server, with a home folder of its
// own for its settings; ended by the destructor.
class WindowManager {
public:
    explicit WindowManager(const XServer& server);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Whether it runs and has announced itself on the root window.
    bool running() const { return m_ready; }

private:
    pid_t m_pid = -1;
    bool m_ready = false;
    std::filesystem::path m_home;
};

// One program of this build tree started on the server in a scratch folder
// of its own, with its own registry file (Quombit's with a copy of the
// backgrnd.bmp of the current folder, else of the sample picture); ended (File
// Exit, else terminated) by the destructor, which removes the folder.
class RunningProgram {
public:
    RunningProgram(const XServer& server, const std::string& program, const std::vector<std::string>& arguments = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Waits for a window whose name contains `name` and for its first paint
    // (a picture that is not of one colour and stays the same over two
    // grabs); its X id or empty.
    std::string findWindow(const std::string& name);
    // A real click of the left button at (x, y) of the window; then waits
    // for the window's picture to settle.
    bool click(int x, int y, int button = 1);
    // Waits up to `seconds` until the window's picture differs from `before`
    // (when given) and then stays the same over two grabs; whether it did. A
    // window that goes away counts as settled.
    bool settle(const std::string& window, const std::optional<std::string>& before = std::nullopt, int seconds = 3);
    // The window's pixels as bytes (for comparing), or nothing when it is gone.
    std::optional<std::string> grab(const std::string& window);
    // The window's pixels as a 24-bit BMP file.
    std::optional<std::filesystem::path> screenshot(const std::string& name);
    // Chooses File Exit with real input; the exit status, or nothing when the
    // program did not end.
    std::optional<int> exitThroughMenu();
    // Waits until the process has ended; its exit status or nothing.
    std::optional<int> waitForExit(int seconds);

    // The main window's X id, once findWindow has found it.
    const std::string& window() const { return m_window; }
    // Waits up to `seconds` for another visible window whose name contains
    // `name` (a dialog, a message box); its X id or empty. The main window
    // stays the one that click and screenshot use.
    std::string waitForWindow(const std::string& name, int seconds = 20);
    // Whether no visible window whose name contains `name` is left within `seconds`.
    bool waitUntilGone(const std::string& name, int seconds = 10);
    // Gives `window` the keyboard focus (there is no window manager to do it)
    // and sends real keys through XTEST: xdotool key names separated by
    // blanks ("Tab", "alt+o", "Return"), or a text typed character by character.
    bool pressKeys(const std::string& window, const std::string& keys);
    bool typeText(const std::string& window, const std::string& text);
    // The same keys and text sent to whatever window has the input focus now,
    // as a person types on: the focus is left as the program set it.
    bool pressKeysHere(const std::string& keys, int delayMs = 40);
    bool typeTextHere(const std::string& text);

    // The X id of the window that has the input focus, or empty.
    std::string focusedWindow() const;
    // The program's folder (its registry file, its log) and what it wrote to
    // standard output and standard error.
    const std::filesystem::path& folder() const { return m_folder; }
    std::string log() const;

private:
    bool focus(const std::string& window);
    // The window with the X input focus, else the main window.
    std::string focusedOrMain() const;
    // Runs an input command for `window`, then waits for its picture to settle.
    bool act(const std::string& window, const std::string& command);

    const XServer& m_server;
    pid_t m_pid = -1;
    std::string m_window;
    std::filesystem::path m_folder;
    std::optional<int> m_status;
};

}  // namespace e2e
