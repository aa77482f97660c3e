// The accelerator calls of the API.
#include <windows.h>

#include <algorithm>

#include "user/accel/accelerator_match.h"
#include "user/accel/accelerator_table.h"
#include "user/menu/menu_keys.h"
#include "user/menu/menu_object.h"
#include "user/menu/resource_bytes.h"

using namespace gdisuite::user;

namespace {

bool IsDown(int vk) {
    return (GetKeyState(vk) & 0x8000) != 0;
}

AcceleratorKey KeyOf(const MSG& msg) {
    AcceleratorKey key;
    key.message = msg.message;
    key.key = static_cast<UINT>(msg.wParam);
    key.ctrl = IsDown(VK_CONTROL);
    key.shift = IsDown(VK_SHIFT);
    // The system key messages carry Alt in the context bit, whatever the key state says.
    key.alt = IsDown(VK_MENU) ||
              ((msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSCHAR) && (msg.lParam & (LPARAM{1} << 29)) != 0);
    return key;
}

// As a click on the menu would: the update handlers see the menu before the
// command goes out. False when the command's item is disabled or grayed.
bool CommandEnabledAfterInit(HWND hwnd, UINT cmd) {
    HMENU bar = GetMenu(hwnd);
    if (!bar) {
        return true;
    }
    std::vector<PopupStep> path = PathToCommand(bar, cmd);
    if (path.empty()) {
        return true;
    }
    SendMessageA(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    for (const PopupStep& step : path) {
        SendMessageA(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(step.popup), MAKELPARAM(step.index, FALSE));
    }
    UINT state = GetMenuState(path.back().popup, cmd, MF_BYCOMMAND);
    return state == 0xFFFFFFFF || (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

}  // namespace

HACCEL WINAPI LoadAcceleratorsA(HINSTANCE instance, LPCSTR name) {
    auto bytes = ResourceBytes(instance, name, RT_ACCELERATOR);
    if (bytes.empty()) {
        return nullptr;
    }
    auto entries = ParseAcceleratorResource(bytes);
    if (!entries) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return NewAcceleratorTable(std::move(*entries));
}

HACCEL WINAPI CreateAcceleratorTableA(LPACCEL accel, int count) {
    if (!accel || count <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return NewAcceleratorTable(std::vector<ACCEL>(accel, accel + count));
}

BOOL WINAPI DestroyAcceleratorTable(HACCEL accel) {
    if (!FindAcceleratorTable(accel)) {
        return FALSE;
    }
    return FreeAcceleratorTable(accel) ? TRUE : FALSE;
}

int WINAPI CopyAcceleratorTableA(HACCEL accel, LPACCEL out, int count) {
    const std::vector<ACCEL>* entries = FindAcceleratorTable(accel);
    if (!entries) {
        return 0;
    }
    if (!out) {
        return static_cast<int>(entries->size());
    }
    int n = std::min(count, static_cast<int>(entries->size()));
    std::copy_n(entries->begin(), std::max(n, 0), out);
    return std::max(n, 0);
}

int WINAPI TranslateAcceleratorA(HWND hwnd, HACCEL accel, LPMSG msg) {
    const std::vector<ACCEL>* entries = FindAcceleratorTable(accel);
    if (!entries || !msg || !IsWindow(hwnd)) {
        return 0;
    }
    UINT m = msg->message;
    if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN && m != WM_CHAR && m != WM_SYSCHAR) {
        return 0;
    }
    int index = MatchAccelerator(*entries, KeyOf(*msg));
    if (index < 0) {
        return 0;
    }
    ForgetPendingAltKey();
    UINT cmd = (*entries)[static_cast<std::size_t>(index)].cmd;
    // A disabled command swallows its key: nothing is sent, but the key counts as translated.
    if (!CommandEnabledAfterInit(hwnd, cmd)) {
        return 1;
    }
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(cmd, 1), 0);
    return 1;
}
