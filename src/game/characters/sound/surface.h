#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A trigger at a walker's soles that tells what the ground is made of, by its tag.
class AudioController_Surface : public Behaviour {
 public:
  NESTED_ENUM(Surface, STONE, WOOD, GRASS, DIRT, NONE)

  /// That of the ground last entered.
  Surface currentSurface = Surface::STONE;
  SETTINGS(currentSurface)

  Event<> SurfaceChanged;

 private:
  void TriggerEntered(Collider& other) override;
};

}  // namespace sirrel
