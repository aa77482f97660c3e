/*
 * Drives the program from a script, or without one just waits for start-up, takes the optional
 * screenshot and ends. OnIdle is the engine: each idle of the message loop runs at most one step,
 * so the messages a step causes are handled before the next. Steps come first from m_pending, then
 * from QuitStep once quitting has begun, then from the next script line. Execute turns a command
 * into injected events, messages or files, and its errors travel as ScriptError to RunNextLine.
 * FinishScript then either hands the program to the user or calls StartQuit.
 */
#include "user/automation/automation.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "kernel/strings/ansi_code_page.h"
#include "user/automation/image_writer.h"
#include "user/automation/window_dump.h"
#include "user/menu/menu_automation.h"
#include "user/message/message_queue.h"
#include "user/platform_hooks.h"

namespace gdisuite::user::automation {
namespace {

constexpr int kViewId = 0xE900;              // the framework's first pane
constexpr std::uint32_t kClickGapMs = 1000;  // keeps separate clicks from pairing into double-clicks
constexpr std::uint32_t kDoubleClickGapMs = 50;
constexpr int kQuitStepLimit = 200;      // idles to wait for windows to close before ending hard
constexpr int kStartupIdleLimit = 1000;  // idles to wait for a main window without a script

// Neither popup nor child: what MainFrame accepts as a frame, which keeps popup dialogs out.
bool IsOverlapped(HWND hwnd) {
    DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    return (style & (WS_POPUP | WS_CHILD)) == 0;
}

// A visible, enabled top-level window other than the main frame: a modal
// dialog or message box that blocks the program.
HWND ModalWindow(HWND mainFrame) {
    // With a null mainFrame, any visible and enabled top-level window counts, such as a box shown
    // before the frame exists.
    for (HWND hwnd : TopLevelWindows()) {
        if (hwnd != mainFrame && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
            return hwnd;
        }
    }
    return nullptr;
}

display::MouseButton ToButton(ScriptCommand::Button button) {
    return button == ScriptCommand::Button::Left ? display::MouseButton::Left : display::MouseButton::Right;
}

}  // namespace

// Null with `error` filled when the script cannot be opened. An empty path is no error: it leaves
// the script null, which selects the run without a script.
std::unique_ptr<Automation> Automation::Create(const AutomationOptions& options, std::string& error) {
    std::unique_ptr<std::istream> owned;
    std::istream* script = nullptr;
    if (options.scriptPath == "-") {
        // Standard input is borrowed, so `owned` stays empty and nothing tries to delete it.
        script = &std::cin;
    } else if (!options.scriptPath.empty()) {
        struct stat info {};
        if (stat(options.scriptPath.c_str(), &info) != 0) {
            error = "cannot read the script '" + options.scriptPath + "': " + std::strerror(errno);
            return nullptr;
        }
        // On Linux a stream can open a folder and fail only when read, which would look like an
        // empty script.
        if (S_ISDIR(info.st_mode)) {
            error = "cannot read the script '" + options.scriptPath + "': it is a folder";
            return nullptr;
        }
        auto file = std::make_unique<std::ifstream>(options.scriptPath);
        if (!*file) {
            error = "cannot read the script '" + options.scriptPath + "': " + std::strerror(errno);
            return nullptr;
        }
        script = file.get();
        owned = std::move(file);
    }
    return std::unique_ptr<Automation>(new Automation(options, std::move(owned), script));
}

Automation::Automation(AutomationOptions options, std::unique_ptr<std::istream> owned, std::istream* script)
    : m_options(std::move(options)), m_owned(std::move(owned)), m_script(script) {}

HWND Automation::MainFrame() {
    // The remembered handle is checked each time, since the frame may have been destroyed in the
    // meantime.
    if (m_mainFrame && IsWindow(m_mainFrame)) {
        return m_mainFrame;
    }
    m_mainFrame = nullptr;
    for (HWND hwnd : TopLevelWindows()) {
        if (IsOverlapped(hwnd)) {
            // The loop goes on after a hit, so the last overlapped window in the list wins.
            m_mainFrame = hwnd;
        }
    }
    return m_mainFrame;
}

HWND Automation::View() {
    HWND frame = MainFrame();
    if (!frame) {
        return nullptr;
    }
    HWND view = GetDlgItem(frame, kViewId);
    return view ? view : frame;
}

void Automation::OnIdle() {
    if (m_inIdle) {
        return;  // a loop run by the command being executed
    }
    m_inIdle = true;
    if (m_handedOver && !m_quitting) {
        // Nothing more to do: the program runs on as the user's.
    } else if (!m_pending.empty()) {
        // The step is taken out of the queue before it runs, because a step may itself change
        // m_pending.
        auto step = std::move(m_pending.front());
        m_pending.pop_front();
        step();
    } else if (m_quitting) {
        QuitStep();
    } else if (m_script) {
        RunNextLine();
    } else {
        // Without a script: let start-up finish (cancelling any box that stops
        // it), then take the screenshot and end.
        HWND frame = MainFrame();
        if (HWND modal = ModalWindow(frame)) {
            // One box is closed per idle. The count of waiting idles rises only while there is
            // neither a box nor a visible frame, and past 1000 the run ends without one.
            SendMessageA(modal, WM_CLOSE, 0, 0);
        } else if ((frame && IsWindowVisible(frame)) || ++m_waitingIdles > kStartupIdleLimit) {
            FinishScript();
        }
    }
    m_inIdle = false;
}

void Automation::RunNextLine() {
    std::string line;
    while (std::getline(*m_script, line)) {
        ++m_lineNumber;
        try {
            std::optional<ScriptCommand> command = ParseScriptLine(line, m_lineNumber);
            if (!command) {
                // A line that holds no command costs no idle; reading goes on to the next.
                continue;
            }
            Execute(*command);
        } catch (const ScriptError& error) {
            Report(error.line, error.reason);
            // The first error ends the script, and later lines are not run.
            StartQuit();
        }
        return;
    }
    FinishScript();
}

void Automation::Report(int line, const std::string& reason) {
    std::fprintf(stderr, "%s: script line %d: %s\n", m_options.programName.c_str(), line, reason.c_str());
    m_failed = true;
}

void Automation::Execute(const ScriptCommand& command) {
    display::Driver* driver = CurrentDriver();
    HWND frame = MainFrame();
    // Called by the commands that act on the frame; the others, such as sleep or dump, work
    // without one.
    auto needFrame = [&] {
        if (!frame) {
            throw ScriptError{command.line, "there is no main window"};
        }
    };
    switch (command.kind) {
        case ScriptCommand::Kind::Click:
            needFrame();
            // Moving the clock on first makes the previous click too old to pair with this one.
            driver->advance_clock(kClickGapMs);
            Mouse(command, true, true);
            break;
        case ScriptCommand::Kind::DoubleClick:
            needFrame();
            driver->advance_clock(kClickGapMs);
            Mouse(command, true, true);
            // The second click waits for the next idle, so the first is handled before it. The
            // command is captured by value because the caller's object is gone by then.
            m_pending.push_back([this, command] {
                CurrentDriver()->advance_clock(kDoubleClickGapMs);
                Mouse(command, true, true);
            });
            break;
        case ScriptCommand::Kind::Press:
            needFrame();
            Mouse(command, true, false);
            break;
        case ScriptCommand::Kind::Release:
            needFrame();
            Mouse(command, false, true);
            break;
        case ScriptCommand::Kind::Key:
            Key(command);
            break;
        case ScriptCommand::Kind::Type:
            Type(command.text);
            break;
        case ScriptCommand::Kind::Menu: {
            needFrame();
            std::string error;
            if (!ChooseMenuItem(frame, command.text, command.item, error)) {
                throw ScriptError{command.line, error};
            }
            break;
        }
        case ScriptCommand::Kind::Command:
            needFrame();
            // Posted, not sent: a sent command would run inside OnIdle, and a dialog it opened
            // would find m_inIdle set and get no further steps.
            PostMessageA(frame, WM_COMMAND, MAKEWPARAM(command.x, 0), 0);
            break;
        case ScriptCommand::Kind::Resize:
            needFrame();
            // The zero position is ignored because of SWP_NOMOVE; x and y are the new width and
            // height of the whole window.
            SetWindowPos(frame, nullptr, 0, 0, command.x, command.y, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        case ScriptCommand::Kind::Sleep:
            driver->advance_clock(static_cast<std::uint32_t>(command.x));
            break;
        case ScriptCommand::Kind::Screenshot:
            try {
                Screenshot(command.text, command.target);
            } catch (const std::string& reason) {
                // Screenshot and Dump throw bare text, as they know no line; the line number is
                // added here.
                throw ScriptError{command.line, reason};
            }
            break;
        case ScriptCommand::Kind::Dump:
            try {
                Dump(command.text);
            } catch (const std::string& reason) {
                throw ScriptError{command.line, reason};
            }
            break;
        case ScriptCommand::Kind::Quit:
            StartQuit();
            break;
    }
}

void Automation::Mouse(const ScriptCommand& command, bool down, bool up) {
    HWND view = View();
    HWND frame = MainFrame();
    POINT origin{0, 0};
    // Without a client origin there is no point to aim at, and the command does nothing.
    if (!view || !ClientOriginOnSurface(view, &origin)) {
        return;
    }
    // The point on the surface must still be an int: a script may name any int.
    const long long x = static_cast<long long>(origin.x) + command.x;
    const long long y = static_cast<long long>(origin.y) + command.y;
    // With the origin at x = 10, a script's 2147483647 gives 2147483657, which no longer fits an
    // int.
    if (x < INT_MIN || x > INT_MAX || y < INT_MIN || y > INT_MAX) {
        throw ScriptError{command.line, "the point " + std::to_string(command.x) + ", " + std::to_string(command.y) +
                                            " lies beyond the coordinates of the screen"};
    }
    display::Driver* driver = CurrentDriver();
    display::Event event;
    // The event names the frame's native window, so its point counts from the surface: a view at
    // (4, 60) turns 10, 20 into 14, 80.
    event.window = NativeWindowOf(frame);
    event.x = static_cast<int>(x);
    event.y = static_cast<int>(y);
    event.button = ToButton(command.button);
    event.time_ms = driver->now_ms();
    // The pointer moves to the point before a button changes. The same event is reused with
    // another kind, so move, press and release share one time.
    event.kind = display::Event::Kind::MouseMove;
    driver->inject(event);
    if (down) {
        event.kind = display::Event::Kind::MouseDown;
        driver->inject(event);
    }
    if (up) {
        event.kind = display::Event::Kind::MouseUp;
        driver->inject(event);
    }
}

void Automation::InjectKey(display::Event::Kind kind, unsigned vk, unsigned modifiers) {
    display::Driver* driver = CurrentDriver();
    HWND target = GetActiveWindow();
    if (!target) {
        target = MainFrame();
    }
    display::Event event;
    event.kind = kind;
    // With neither an active window nor a frame the event still goes out, with window 0.
    event.window = target ? NativeWindowOf(target) : 0;
    event.vk = vk;
    event.modifiers = modifiers;
    event.time_ms = driver->now_ms();
    driver->inject(event);
}

// The presses go in one round and the releases in the next, so the key's
// message is handled while the modifiers are still held, as a person types.
void Automation::Key(const ScriptCommand& command) {
    struct Held {
        unsigned bit;
        unsigned vk;
    };
    static constexpr Held kModifiers[] = {
        {display::ModCtrl, VK_CONTROL}, {display::ModShift, VK_SHIFT}, {display::ModAlt, VK_MENU}};
    unsigned held = 0;
    for (const Held& m : kModifiers) {
        if (command.modifiers & m.bit) {
            // The bit is set before the event, so for Ctrl+Shift+S the Ctrl press carries Ctrl,
            // and the Shift and S presses carry both.
            held |= m.bit;
            InjectKey(display::Event::Kind::KeyDown, m.vk, held);
        }
    }
    InjectKey(display::Event::Kind::KeyDown, command.vk, held);
    // The lambda counts `held` down in its own copy, hence mutable.
    m_pending.push_back([this, command, held]() mutable {
        InjectKey(display::Event::Kind::KeyUp, command.vk, held);
        // Released in reverse order, Alt first and Ctrl last. The 2 is the last index of
        // kModifiers and must follow its length.
        for (int i = 2; i >= 0; --i) {
            if (command.modifiers & kModifiers[i].bit) {
                held &= ~kModifiers[i].bit;
                InjectKey(display::Event::Kind::KeyUp, kModifiers[i].vk, held);
            }
        }
    });
}

void Automation::Type(const std::string& text) {
    // The text goes to the focus window, else to the active one; with neither it is dropped
    // without an error.
    HWND target = GetFocus();
    if (!target) {
        target = GetActiveWindow();
    }
    if (!target) {
        return;
    }
    // The text is UTF-8: each character goes as one message with its code
    // point, which an A window's loop reads as its bytes.
    for (std::size_t at = 0; at < text.size();) {
        const kernel::AnsiChar ch = kernel::DecodeAnsiChar(text, at);
        PostInForm(target, WM_CHAR, ch.code, 1, CharForm::Wide);
        // Steps over all bytes of the character: "é" takes two bytes but makes one message.
        at += ch.length;
    }
}

void Automation::Screenshot(const std::string& path, ScriptCommand::Target target) {
    HWND window = target == ScriptCommand::Target::Active ? GetActiveWindow() : MainFrame();
    if (!window) {
        throw std::string(target == ScriptCommand::Target::Active ? "there is no active window"
                                                                  : "there is no main window");
    }
    const gdi::Surface* surface = TopLevelSurface(window);
    if (!surface) {
        throw std::string("the window has no picture yet");
    }
    // The whole surface, unless the client target narrows it to the view's client area below.
    ImageArea area{0, 0, surface->width(), surface->height()};
    if (target == ScriptCommand::Target::Client) {
        HWND view = View();
        POINT origin{0, 0};
        RECT client{};
        if (!ClientOriginOnSurface(view, &origin) || !GetClientRect(view, &client)) {
            throw std::string("the view has no client area");
        }
        area = ImageArea{origin.x, origin.y, client.right - client.left, client.bottom - client.top};
    }
    std::string error;
    if (!WriteImage(path, *surface, area, error)) {
        throw error;
    }
}

void Automation::Dump(const std::string& path) {
    std::string text = DumpWindows();
    if (HWND frame = MainFrame()) {
        text += DumpMenuBar(frame);
    }
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing flushes what is still buffered, so the test after it also catches a write that fails
    // late, as on a full disk.
    out.close();
    if (!out) {
        throw std::string("cannot write '" + path + "'");
    }
}

void Automation::FinishScript() {
    // From here on OnIdle no longer reads lines, even if input is left.
    m_script = nullptr;
    if (!m_options.screenshotPath.empty()) {
        try {
            Screenshot(m_options.screenshotPath, ScriptCommand::Target::Client);
        } catch (const std::string& reason) {
            std::fprintf(stderr, "%s: --screenshot: %s\n", m_options.programName.c_str(), reason.c_str());
            m_failed = true;
        }
    }
    // After a failure the program is not handed over but ended, even with keepRunning.
    if (m_options.keepRunning && !m_failed) {
        m_handedOver = true;  // the user has the program now
        return;
    }
    StartQuit();
}

void Automation::StartQuit() {
    m_script = nullptr;
    // OnIdle runs pending steps before QuitStep, so what is left, such as the second half of a
    // double click, is dropped.
    m_pending.clear();
    m_quitting = true;
    m_quitSteps = 0;
    if (HWND frame = MainFrame()) {
        PostMessageA(frame, WM_CANCELMODE, 0, 0);  // leaves an open menu
    }
}

// Ends every modal loop as if cancelled, then closes the main frame as its close
// box does. A program that will not end is ended after a bounded wait.
void Automation::QuitStep() {
    // Steps 1 to 200 try to close windows; the 201st ends the process with status 2.
    if (++m_quitSteps > kQuitStepLimit) {
        std::fprintf(stderr, "%s: the program did not end after the script; ending it\n",
                     m_options.programName.c_str());
        // _Exit does not flush stdio buffers, so output still waiting in stdout would be lost.
        std::fflush(stdout);
        std::_Exit(2);
    }
    HWND frame = MainFrame();
    if (HWND modal = ModalWindow(frame)) {
        SendMessageA(modal, WM_CLOSE, 0, 0);
        // One box per idle: its loop must unwind before the window beneath it can be closed.
        return;
    }
    if (frame) {
        // Posted again on each idle until the frame is gone. A question the program asks on
        // closing thus appears outside OnIdle, where a later step can cancel it.
        PostMessageA(frame, WM_CLOSE, 0, 0);
    } else {
        // With no frame left, the message loop itself is told to end.
        PostQuitMessage(ExitStatus(0));
    }
}

}  // namespace gdisuite::user::automation
