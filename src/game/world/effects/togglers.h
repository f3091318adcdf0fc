#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Switches parts of a level on, and then others off, as the character enters its trigger.
class WorldObject_SectionToggler : public Behaviour {
 public:
  std::vector<Ref<Object>> turnOns;
  std::vector<Ref<Object>> turnOffs;
  SETTINGS(turnOns, turnOffs)

 private:
  void TriggerEntered(Collider& other) override;
};

/// Starts or stops the fireflies, the particles below the main camera, as the character enters its trigger.
class ParticleToggler_Fireflies : public Behaviour {
 public:
  bool play = false;
  SETTINGS(play)

 private:
  void TriggerEntered(Collider& other) override;
};

}  // namespace sirrel
