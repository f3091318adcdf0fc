#include "game/characters/sound/surface.h"

#include <array>

#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace sirrel {

REGISTER(AudioController_Surface)

void AudioController_Surface::TriggerEntered(Collider& other) {
  if (other.object->layer != "Walkable") return;
  // In the order of `Surface`, so that any other tag gives NONE.
  constexpr std::array<std::string_view, 4> kTags{"Stone", "Wood", "Grass", "Dirt"};
  currentSurface = static_cast<Surface>(std::ranges::find(kTags, other.object->tag) - kTags.begin());
  if (currentSurface == Surface::NONE) {
    Log("<color=red>Error with surface! Surface = NONE...</color>" + other.object->name);
  }
  SurfaceChanged.Raise();
}

}  // namespace sirrel
