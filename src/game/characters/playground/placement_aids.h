#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A development aid: the character starts at this object, whatever was saved. It comes before the camera in a scene.
class Helper_SpawnMeWherever : public Behaviour {
 private:
  void Woken() override;
  void Disabled() override;
  void Set(Object& ply) { ply.SetPosition(Position()); }
};

/// Puts its object at `startPos` when it starts.
class CustomCharacterMove : public Behaviour {
 public:
  Vec3 startPos;
  SETTINGS(startPos)

 private:
  void Started() override { object->SetPosition(startPos); }
};

}  // namespace sirrel
