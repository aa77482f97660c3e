// The call trace for people learning and porting: GDISUITE_TRACE names the
// families to trace (gdi, user, kernel, registry, or all, comma-separated),
// and each call of those writes one line, its arguments and its result, to
// standard error or to the file GDISUITE_TRACE_FILE names. The wrappers that
// call this are generated from the public headers (tools/make_trace_wrappers.cpp)
// and put in front of every function by the linker (--wrap); off, a call costs
// one predictable branch on `g_tracedFamilies`.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <type_traits>

namespace gdisuite::trace {

enum class Family : unsigned { Kernel = 1, Gdi = 2, User = 4, Registry = 8 };

// The families traced, set from the environment before main runs.
extern unsigned g_tracedFamilies;

inline bool Traced(Family family) {
    return (g_tracedFamilies & static_cast<unsigned>(family)) != 0;
}

// The families a GDISUITE_TRACE value names; a name it does not know is
// reported on standard error and left out.
unsigned ParseFamilies(const char* value);

struct NoResult {};

// How each kind of argument and result is written.
void Put(std::string& out, NoResult);
void Put(std::string& out, const char* text);
void Put(std::string& out, const wchar_t* text);
void Put(std::string& out, const RECT* rect);
void Put(std::string& out, const void* pointer);
void Put(std::string& out, POINT point);
void Put(std::string& out, SIZE size);
void Put(std::string& out, double value);
void Put(std::string& out, std::int64_t value);
void Put(std::string& out, std::uint64_t value);

template <class T>
void Put(std::string& out, T* pointer) {
    Put(out, static_cast<const void*>(pointer));
}

template <class R, class... A>
void Put(std::string& out, R (*function)(A...)) {
    Put(out, reinterpret_cast<const void*>(function));
}

template <class T>
requires std::is_integral_v<T>
void Put(std::string& out, T value) {
    if constexpr (std::is_signed_v<T>) {
        Put(out, static_cast<std::int64_t>(value));
    } else {
        Put(out, static_cast<std::uint64_t>(value));
    }
}

// One traced call: calls made while it runs are written one step further in.
// A call's line comes when it returns, so those inner calls come before it.
class Call {
public:
    Call();
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    template <class Result, class... Args>
    void done(const char* name, const Result& result, const Args&... args) {
        std::string line(static_cast<std::size_t>(m_depth) * 2, ' ');
        line += name;
        line += '(';
        bool first = true;
        ((line += first ? "" : ", ", first = false, Put(line, args)), ...);
        line += ')';
        if constexpr (!std::is_same_v<Result, NoResult>) {
            line += " = ";
            Put(line, result);
        }
        Write(line);
    }

private:
    static void Write(std::string& line);
    int m_depth;
};

}  // namespace gdisuite::trace
