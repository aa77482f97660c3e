// Runs an automation script inside the program's message loops: one command
// each time a loop of the thread falls idle.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "display/driver.h"
#include "user/automation/script_command.h"

namespace gdisuite::user::automation {

struct AutomationOptions {
    std::string programName;     // for messages on standard error
    std::string scriptPath;      // empty: no script; "-": standard input
    std::string screenshotPath;  // empty: none
    bool keepRunning = false;    // after the script the program goes on for the user (a `quit` still ends it)
};

class Automation {
public:
    // Opens the script; on failure returns nothing and fills `error`.
    static std::unique_ptr<Automation> Create(const AutomationOptions& options, std::string& error);

    void OnIdle();
    // The exit status the process ends with, given the framework's.
    int ExitStatus(int frameworkStatus) const { return m_failed ? 2 : frameworkStatus; }

private:
    Automation(AutomationOptions options, std::unique_ptr<std::istream> owned, std::istream* script);

    HWND MainFrame();
    HWND View();
    void RunNextLine();
    void Execute(const ScriptCommand& command);
    void Mouse(const ScriptCommand& command, bool down, bool up);
    void Key(const ScriptCommand& command);
    void Type(const std::string& text);
    void Screenshot(const std::string& path, ScriptCommand::Target target);
    void Dump(const std::string& path);
    void Report(int line, const std::string& reason);
    void FinishScript();
    void StartQuit();
    void QuitStep();
    void InjectKey(display::Event::Kind kind, unsigned vk, unsigned modifiers);

    AutomationOptions m_options;
    std::unique_ptr<std::istream> m_owned;
    std::istream* m_script = nullptr;
    int m_lineNumber = 0;
    HWND m_mainFrame = nullptr;
    std::deque<std::function<void()>> m_pending;  // later steps of a command (the second press of dblclick)
    bool m_inIdle = false;
    bool m_failed = false;
    bool m_quitting = false;
    bool m_handedOver = false;  // the script has ended and the program keeps running
    int m_quitSteps = 0;
    int m_waitingIdles = 0;
};

}  // namespace gdisuite::user::automation
