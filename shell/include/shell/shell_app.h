// The application class all eight programs share: start-up, the About command
// and the document commands. A program's own class derives from it and only
// names its document and view classes and its frame layout.
#pragma once

#include <afxwin.h>

#include "shell/frame_layout.h"

namespace shell {

// What one program hands to the shared application class.
struct ShellProgram {
    CRuntimeClass* documentClass;
    CRuntimeClass* viewClass;
    FrameLayout frame;
};

}  // namespace shell

class CShellApp : public CWinApp {
public:
    explicit CShellApp(const shell::ShellProgram& program);

    BOOL InitInstance() override;

    const shell::FrameLayout& FrameLayout() const { return m_program.frame; }

    // The running program's application object, or nullptr outside the suite.
    static CShellApp* Current();

protected:
    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()

private:
    shell::ShellProgram m_program;
};
