// Declares a program of the suite in one line: its document class, its
// application class on the shared shell, and the one global application
// object `theApp`.
//
//   SHELL_PROGRAM(CPellorinApp, CPellorinDoc, CPellorinView, shell::FrameLayout::Fixed(510, 380));
#pragma once

#include "shell/shell_app.h"
#include "shell/shell_document.h"

#define SHELL_PROGRAM(AppClass, DocClass, ViewClass, Layout)                                                        \
    SHELL_DECLARE_DOCUMENT(DocClass);                                                                               \
    SHELL_IMPLEMENT_DOCUMENT(DocClass)                                                                              \
    class AppClass : public CShellApp {                                                                             \
    public:                                                                                                         \
        AppClass() : CShellApp(::shell::ShellProgram{RUNTIME_CLASS(DocClass), RUNTIME_CLASS(ViewClass), Layout}) {} \
    };                                                                                                              \
    AppClass theApp
