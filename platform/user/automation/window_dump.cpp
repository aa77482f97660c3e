/*
 * Takes a text snapshot of the windows on screen for automation to read. DumpWindows walks the
 * top-level list, writes a line for each visible window and hands it to DumpControls, which
 * appends the controls below it to the same string. Titles and control texts pass through
 * EscapeDumpText, so a quote or line feed in them cannot end the field or the line early.
 */
#include "user/automation/window_dump.h"

#include <vector>

namespace gdisuite::user::automation {
namespace {

std::string WindowText(HWND hwnd) {
    int length = GetWindowTextLengthA(hwnd);
    // One byte more than the reported length leaves room for the terminator GetWindowTextA writes.
    // For "OK" the buffer has 3 bytes, 2 are copied, and the resize drops the rest.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    int copied = GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

std::string ClassName(HWND hwnd) {
    char name[256] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// Controls without an id of their own carry 0xFFFF from their 16-bit template field.
int ControlId(HWND control) {
    int id = GetDlgCtrlID(control);
    return id == 0xFFFF ? -1 : id;
}

bool IsDefaultButton(HWND control) {
    // The class must match first: the low style bits mean something else in other window classes.
    if (lstrcmpiA(ClassName(control).c_str(), "Button") != 0) {
        return false;
    }
    return (static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

void DumpControls(HWND parent, std::string& out) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Skipping a hidden control also skips everything inside it, because the recursion is at
        // the end of the loop body.
        if (!IsWindowVisible(child)) {
            continue;
        }
        out += "  control id=" + std::to_string(ControlId(child)) + " class=" + ClassName(child) + " text=\"" +
               EscapeDumpText(WindowText(child)) + "\"";
        if (GetFocus() == child) {
            out += " focus";
        }
        if (!IsWindowEnabled(child)) {
            out += " disabled";
        }
        if (IsDefaultButton(child)) {
            out += " default";
        }
        out += "\n";
        // Nested controls follow their parent at the same indent, so the depth does not show in
        // the dump.
        DumpControls(child, out);
    }
}

BOOL CALLBACK CollectTopLevel(HWND hwnd, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
    return TRUE;
}

}  // namespace

std::string EscapeDumpText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    // EnumWindows returns after the last callback, so passing the address of the local vector is
    // enough.
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string DumpWindows() {
    std::string out;
    // Null when this thread has no active window; then no line is marked active.
    HWND active = GetActiveWindow();
    for (HWND hwnd : TopLevelWindows()) {
        if (!IsWindowVisible(hwnd)) {
            continue;
        }
        out += "window \"" + EscapeDumpText(WindowText(hwnd)) + "\" class=" + ClassName(hwnd);
        if (hwnd == active) {
            out += " active";
        }
        if (!IsWindowEnabled(hwnd)) {
            out += " disabled";
        }
        out += "\n";
        DumpControls(hwnd, out);
    }
    return out;
}

}  // namespace gdisuite::user::automation
