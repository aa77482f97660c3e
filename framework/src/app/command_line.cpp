// The framework's command-line parser.
#include <afxwin.h>

#include <array>
#include <cstring>

#include "kernel/command_line.h"

namespace {
// The framework's switches; "p", "pt" and "dde" are matched exactly, the others in any case.
bool Is(const char* param, const char* name) {
    return std::strcmp(param, name) == 0;
}
bool IsNoCase(const char* param, const char* name) {
    return ::lstrcmpiA(param, name) == 0;
}
}  // namespace

// ParseCommandLine asks this about arguments that begin with '/'. For "/home/a.txt" it gets
// "home/a.txt", which matches no switch, so the argument stays a file name.
BOOL AFXAPI AfxIsFrameworkSwitch(LPCSTR lpszParam) {
    static constexpr std::array<const char*, 7> kSwitches = {"p",           "pt",        "dde",       "unregister",
                                                             "unregserver", "embedding", "automation"};
    for (const char* name : kSwitches) {
        if (IsNoCase(lpszParam, name)) return TRUE;
    }
    return FALSE;
}

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) {
    if (bFlag) {
        ParseParamFlag(pszParam);
    } else {
        ParseParamNotFlag(pszParam);
    }
    ParseLast(bLast);
}

// A switch that matches nothing is ignored. When several switches set the shell command, the last
// one wins.
void CCommandLineInfo::ParseParamFlag(const char* pszParam) {
    if (Is(pszParam, "pt")) {
        m_nShellCommand = FilePrintTo;
    } else if (Is(pszParam, "p")) {
        m_nShellCommand = FilePrint;
    } else if (IsNoCase(pszParam, "Unregister") || IsNoCase(pszParam, "Unregserver")) {
        m_nShellCommand = AppUnregister;
    } else if (Is(pszParam, "dde")) {
        m_nShellCommand = FileDDE;
    } else if (IsNoCase(pszParam, "Embedding")) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (IsNoCase(pszParam, "Automation")) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    }
}

// Names are taken by position: "-pt a.txt lp drv port" fills file, printer, driver and port in
// that order. The last three are taken just when "pt" came before them; further names are dropped.
void CCommandLineInfo::ParseParamNotFlag(const char* pszParam) {
    if (m_strFileName.IsEmpty()) {
        m_strFileName = pszParam;
    } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty()) {
        m_strPrinterName = pszParam;
    } else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty()) {
        m_strDriverName = pszParam;
    } else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty()) {
        m_strPortName = pszParam;
    }
}

void CCommandLineInfo::ParseLast(BOOL bLast) {
    if (!bLast) return;
    // This waits for the last argument because a switch may follow the name: "a.txt" alone becomes
    // FileOpen, while "a.txt -p" is FilePrint by now and stays so.
    if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    const auto& args = gdisuite::kernel::CommandLineArguments();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // '/' also starts absolute paths here: it makes a switch only for the framework's own names.
        bool flag = !arg.empty() && (arg[0] == '-' || (arg[0] == '/' && AfxIsFrameworkSwitch(arg.c_str() + 1)));
        // The switch character is removed here, so the parser sees "p" for both "-p" and "/p". The
        // last argument is marked so that ParseLast runs once; with no arguments it does not run
        // at all.
        rCmdInfo.ParseParam(flag ? arg.c_str() + 1 : arg.c_str(), flag, i + 1 == args.size());
    }
}
