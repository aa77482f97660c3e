// The arguments the bad-argument sweep passes: for each rule, what a handle, a
// pointer and a plain value of each declared type become.
#pragma once

#include <windows.h>

#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace gdisuite::api_sweep {

enum class ArgumentRule {
    Zero,         // every argument zero: null handles, null pointers, 0
    Stale,        // handles never given out, null pointers, -1 and all-ones numbers
    Foreign,      // a live window's handle for every handle, zeroed buffers, 1
    Deleted,      // handles of each kind given out and then destroyed, null pointers, 0
    Live,         // a live handle of each kind, null pointers, -1 and all-ones numbers
    LiveBuffers,  // a live handle of each kind, zeroed buffers, 1
};

// One handle of each kind the headers name; what is missing is a made-up value.
struct HandleSet {
    HWND window = nullptr;
    HDC dc = nullptr;
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;
    HRGN region = nullptr;
    HMENU menu = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HINSTANCE instance = nullptr;
    HKEY key = nullptr;
    HGLOBAL memory = nullptr;
    HANDLE file = nullptr;
};

// What the rules hand out; set up by the test before it calls.
struct SweepObjects {
    HandleSet live;
    HandleSet deleted;
    void* zeroedBuffer = nullptr;
};
SweepObjects& Objects();

inline constexpr std::uintptr_t kNeverGivenOut = 0x7ead0;

template <class T>
T OfKind(const HandleSet& set) {
    if constexpr (std::is_same_v<T, HWND>) return set.window;
    if constexpr (std::is_same_v<T, HDC>) return set.dc;
    if constexpr (std::is_same_v<T, HPEN> || std::is_same_v<T, HGDIOBJ>) return reinterpret_cast<T>(set.pen);
    if constexpr (std::is_same_v<T, HBRUSH>) return set.brush;
    if constexpr (std::is_same_v<T, HFONT>) return set.font;
    if constexpr (std::is_same_v<T, HBITMAP>) return set.bitmap;
    if constexpr (std::is_same_v<T, HRGN>) return set.region;
    if constexpr (std::is_same_v<T, HMENU>) return set.menu;
    if constexpr (std::is_same_v<T, HICON>) return set.icon;
    if constexpr (std::is_same_v<T, HCURSOR>) return set.cursor;
    if constexpr (std::is_same_v<T, HINSTANCE>) return set.instance;
    if constexpr (std::is_same_v<T, HKEY>) return set.key;
    if constexpr (std::is_same_v<T, HANDLE>) return set.file;
    if constexpr (std::is_same_v<T, HGLOBAL>) return set.memory;
    return reinterpret_cast<T>(kNeverGivenOut);
}

template <class T>
T SweepHandle(ArgumentRule rule) {
    switch (rule) {
        case ArgumentRule::Zero:
            return T{};
        case ArgumentRule::Stale:
            return reinterpret_cast<T>(kNeverGivenOut);
        case ArgumentRule::Foreign:
            return reinterpret_cast<T>(Objects().live.window);
        case ArgumentRule::Deleted:
            return OfKind<T>(Objects().deleted);
        case ArgumentRule::Live:
        case ArgumentRule::LiveBuffers:
            return OfKind<T>(Objects().live);
    }
    return T{};
}

// A message's parameters may carry a pointer, which is never made up.
template <class T>
T SweepMessageParameter(ArgumentRule rule) {
    return rule == ArgumentRule::Stale || rule == ArgumentRule::Live ? T(-1) : T{};
}

template <class T>
T SweepValue(ArgumentRule rule) {
    const bool buffers = rule == ArgumentRule::Foreign || rule == ArgumentRule::LiveBuffers;
    const bool extremes = rule == ArgumentRule::Stale || rule == ArgumentRule::Live;
    if constexpr (std::is_pointer_v<T>) {
        // A function pointer is never made up: calling one is the caller's promise.
        if constexpr (std::is_function_v<std::remove_pointer_t<T>>) {
            return nullptr;
        } else {
            return buffers ? static_cast<T>(Objects().zeroedBuffer) : nullptr;
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (buffers) return T{1};
        if (!extremes) return T{};
        return std::is_signed_v<T> ? T(-1) : std::numeric_limits<T>::max();
    } else {
        return T{};  // structures passed by value
    }
}

struct SweepCall {
    const char* name;
    void (*call)(ArgumentRule rule);
};

const std::vector<SweepCall>& AllCalls();

}  // namespace gdisuite::api_sweep
