// Several registry calls that reach the file as one change: one exclusive
// lock, one read, one write and one rename, so that processes ending at the
// same moment never interleave their changes.
#pragma once

#include <functional>

namespace gdisuite::registry {

// Runs `calls` (any Reg* calls of this thread) as one change of the file.
// False when that change could not be written.
bool WriteAsOne(const std::function<void()>& calls);

}  // namespace gdisuite::registry
