#pragma once

#include <string_view>

#include "engine/core/run_state.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/timing/time.h"
#include "engine/timing/tween.h"

namespace sirrel {

class Collider;

/// A piece of the game's logic on an object. It overrides the hooks that it needs, here and in `Component`.
class Behaviour : public Component {
 public:
  /// Runs the routine up to its first wait. It ends when this behaviour is gone or its object is inactive, but not
  /// when the behaviour alone is disabled.
  RoutineHandle StartRoutine(Routine routine, std::string_view tag = {});
  /// The same, but it goes on while the object is inactive.
  RoutineHandle StartLastingRoutine(Routine routine, std::string_view tag = {});

  /// Starts, stops or asks about the tweens of `target`. Their callbacks are dropped once this behaviour is gone.
  Tweener Tween(const Ref<Object>& target) { return {*this, *target}; }
  Tweener Tween() { return Tween(object); }

  // Contacts reach the collider's object and its body's object, and disabled behaviours too.
  virtual void TriggerEntered(Collider& /*other*/) {}
  virtual void TriggerStayed(Collider& /*other*/) {}
  virtual void TriggerExited(Collider& /*other*/) {}
  virtual void CollisionBegan(Collider& /*other*/) {}
  virtual void CollisionStayed(Collider& /*other*/) {}
  virtual void CollisionEnded(Collider& /*other*/) {}

  /// A sprite of its object has come into the main camera's view, or left it.
  virtual void BecameVisible() {}
  virtual void BecameInvisible() {}
  /// A particle of its object has touched `other`.
  virtual void ParticleHit(Object& /*other*/) {}
  /// The animator of its object has entered a state of that group from outside it.
  virtual void EnteredStateGroup(std::string_view /*group*/) {}

 protected:
  /// Once, before its first step.
  virtual void Started() {}

 private:
  friend class Stage;

  // A step that is not overridden takes itself off the stage's list, so idle behaviours cost nothing.
  /// Each tick in which time runs, before the solver.
  virtual void PhysicsStep() { stepsPhysics = false; }
  /// Each tick, also while paused.
  virtual void FrameStep() { stepsFrames = false; }
  /// Each tick, after routines, tweens and animation: the place to follow something.
  virtual void LateStep() { stepsLate = false; }

  bool IsBehaviour() const final { return true; }

  bool begun = false;
  bool stepsPhysics = true;
  bool stepsFrames = true;
  bool stepsLate = true;
};

/// Calls `hook(behaviour)` for each behaviour of the object, enabled or not; a fault ends only that one's hook.
void TellBehaviours(Object& object, const std::function<void(Behaviour&)>& hook);

}  // namespace sirrel
