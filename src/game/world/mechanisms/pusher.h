#pragma once

#include <vector>

#include "engine/particles/particles.h"
#include "game/world/lever/lever_action.h"

namespace sirrel {

/// A piston that a lever punches upward. Whoever is in its trigger rides along, and what is tagged "Enemy" is thrown.
class Level6_PusherDevice : public Lever_Action {
 public:
  /// Only their heights count: the piston at rest, at the top of its punch, and where enemies are thrown to.
  Ref<Object> startPos, endPos, pushableObjectEndPosition;
  Ref<Object> pusherObject;
  Ref<Particles> pusherDustParticles;
  SETTINGS(startPos, endPos, pushableObjectEndPosition, pusherObject, pusherDustParticles)

  /// Ignored during a punch.
  void LeverAction() override;

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void Throw(const Ref<Object>& enemy);
  void Revert();
  void Stroke(const Object& goal, std::function<void()> done);

  std::vector<Ref<Object>> objectsToPush;
  bool pushing = false;
};

}  // namespace sirrel
