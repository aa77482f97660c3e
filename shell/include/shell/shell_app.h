// The application class all eight programs share: start-up, the About command
// and the document commands. A program's own class derives from it and only
// names its document and view classes and its frame layout.
#pragma once

#include <afxwin.h>

#include "shell/frame_layout.h"

struct ShellProgram {
    CRuntimeClass* documentClass;
    CRuntimeClass* viewClass;
    shell::FrameLayout frame;
};

class CShellApp : public CWinApp {
public:
    explicit CShellApp(const ShellProgram& program);

    BOOL InitInstance() override;

    const shell::FrameLayout& FrameLayout() const { return m_program.frame; }

    // The running program's application object, or nullptr outside the suite.
    static CShellApp* Current();

protected:
    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()

private:
    ShellProgram m_program;
};
