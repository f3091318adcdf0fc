/*
 * Turns the SIRREL_DEVELOPMENT macro, fixed at compile time, into a plain bool.
 */
#include "engine/core/build_kind.h"

namespace sirrel {

bool IsDevelopmentBuild() { return SIRREL_DEVELOPMENT != 0; }

}  // namespace sirrel
