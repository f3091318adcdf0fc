#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "game/story/dialog/dialog_canvas_functions.h"

namespace sirrel {

class AnimationController_SerpentChase;
class Body;

/// The serpent that chases the hero out of the forest. It creeps to the right at `speed`, and is carried along
/// whenever the camera would leave it behind, so he can never shake it off.
class SerpentChase_SerpentBehavior : public Behaviour {
 public:
  /// Where it glides to before it roars.
  float startX = 0;
  float speed = 3;
  Template fireball;
  /// Carries the `Cutscene_Level1_Serpent`.
  Ref<Object> cutsceneTurner;
  Ref<DialogCanvasFunctions> characterBubble;
  SETTINGS(startX, speed, fireball, cutsceneTurner, characterBubble)

  bool startedChase = false;

  Event<> SerpentStartedChasing;

  /// The chase proper, without the glide and the roar.
  void InitializeChase();
  void Stop();
  /// Rises to `y`. It never sinks to it.
  void ChangeYPosition(float y);
  void Lint() override;

 private:
  void Enabled() override;
  void PhysicsStep() override;

  void StartChasing();
  void StartChase();
  Routine _StartChase();
  void Fire();
  void HurryToEnd();
  Routine _ChangeY(float y);

  Ref<Body> rb;
  Ref<AnimationController_SerpentChase> serpentAnim;
  /// A stop, the dash to the end and a new rise each end this one, or it would lift a stopped serpent, pull against the
  /// dash, or carry it on past a lower height.
  RoutineHandle rise;
};

}  // namespace sirrel
