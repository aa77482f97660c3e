// The framework tests' application object and what the tests share.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace framework_test {

// Which target's handler ran, in order.
std::vector<std::string>& HandlerLog();

class TestApp : public CWinApp {
public:
    TestApp() : CWinApp("Testprog") {}
    afx_msg void OnAppCommand() { HandlerLog().push_back("app"); }
    afx_msg void OnSharedCommand() { HandlerLog().push_back("app shared"); }

    DECLARE_MESSAGE_MAP()
};

TestApp& App();

// A temporary folder for one test, removed with it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    std::string Path(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// Installs the headless display for tests that make windows.
void UseHeadlessDisplay();

// The texts of the message boxes shown since the last clear.
std::vector<std::string>& MessageBoxTexts();

// Runs the steps one at a time whenever a message loop is idle (modal loops too);
// a message box that comes up is answered with OK first and its text recorded.
void RunWhenIdle(std::vector<std::function<void()>> steps);
void StopIdleSteps();

}  // namespace framework_test
