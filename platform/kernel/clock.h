// The source of GetTickCount: the display driver's clock once one runs.
#pragma once

#include <cstdint>
#include <functional>

namespace gdisuite::kernel {

// Milliseconds that GetTickCount reports; an empty function restores the
// default, monotonic milliseconds since the process started.
void SetTickSource(std::function<std::uint32_t()> source);

}  // namespace gdisuite::kernel
