// GetTickCount and Sleep.
#include <windows.h>

#include <chrono>
#include <thread>

#include "kernel/clock.h"

namespace gdisuite::kernel {
namespace {

// Taken on first use, so a call during static initialisation sees a sane start.
std::chrono::steady_clock::time_point process_start() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

std::uint32_t monotonic_ms() {
    auto elapsed = std::chrono::steady_clock::now() - process_start();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

std::function<std::uint32_t()>& tick_source() {
    static std::function<std::uint32_t()> source;
    return source;
}

}  // namespace

void SetTickSource(std::function<std::uint32_t()> source) {
    tick_source() = std::move(source);
}

}  // namespace gdisuite::kernel

extern "C" DWORD WINAPI GetTickCount(void) {
    auto& source = gdisuite::kernel::tick_source();
    return source ? source() : gdisuite::kernel::monotonic_ms();
}

extern "C" void WINAPI Sleep(DWORD ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
