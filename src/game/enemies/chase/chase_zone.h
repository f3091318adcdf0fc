#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A trigger along the chase's track. The hero sets off the first of `startChase`, `fireball` and `reachEnd` that is
/// set; the serpent sets off `changeY` and `stopSerpent`.
class SerpentChase_BehaviorChanger : public Behaviour {
 public:
  bool startChase = false;
  bool fireball = false;
  bool reachEnd = false;
  bool stopSerpent = false;
  bool changeY = false;
  float yTo = 0;
  SETTINGS(startChase, fireball, reachEnd, stopSerpent, changeY, yTo)

  /// The hero stands still in the start zone.
  static inline Event<> StartChase;
  static inline Event<> FireFireball;
  static inline Event<> ReachEnd;

 private:
  void TriggerEntered(Collider& other) override;
  void OnStartChase(Object& hero);
  Routine _WaitForChase(Ref<Object> hero);
};

}  // namespace sirrel
