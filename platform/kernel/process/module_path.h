// Where the running program's executable lives.
#pragma once

#include <string>

namespace gdisuite::kernel {

// The absolute path of the executable (/proc/self/exe), read once.
const std::string& ModulePath();

}  // namespace gdisuite::kernel
