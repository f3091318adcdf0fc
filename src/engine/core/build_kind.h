#pragma once

namespace sirrel {

/// Whether the development aids (wipe switches, debug keys, the way into the playground) are on.
bool IsDevelopmentBuild();

}  // namespace sirrel
