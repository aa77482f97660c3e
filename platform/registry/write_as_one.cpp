/*
 * Hands the calls to Store() and returns its result unchanged.
 */
#include "registry/write_as_one.h"

#include "registry/registry_file.h"

namespace gdisuite::registry {

bool WriteAsOne(const std::function<void()>& calls) {
    return Store().modify_as_one(calls);
}

}  // namespace gdisuite::registry
