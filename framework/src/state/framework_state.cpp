/*
 * Provides the shared FrameworkState, built on the first call to State.
 */
#include "state/framework_state.h"

namespace gdisuite::framework {

FrameworkState& State() {
    static FrameworkState state;
    return state;
}

}  // namespace gdisuite::framework
