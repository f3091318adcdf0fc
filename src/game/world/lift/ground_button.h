#pragma once

#include "engine/audio/sound_clip.h"
#include "game/world/interactive/interactive.h"

namespace sirrel {

/// What a floor button works while it is held down.
class GroundButton_Action : public Behaviour {
 public:
  virtual void SteppedOnButton() = 0;
  virtual void SteppedOffButton() = 0;
};

/// A floor button that is down for as long as the character touches it.
class Interactive_GroundButton : public Interactive {
 public:
  /// Gives way along its own y axis.
  Ref<Object> topPart;
  Ref<GroundButton_Action> action;
  SoundClip pressSound;
  SoundClip releaseSound;
  SETTINGS(topPart, action, pressSound, releaseSound)

  void InteractPlayableCharacter() override {}
  void InteractPapageno() override;
  void InteractSpirits() override {}
  void Lint() override;

 private:
  void Woken() override { topRest = topPart->LocalPosition(); }
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void CollisionBegan(Collider& other) override { TriggerEntered(other); }
  void CollisionEnded(Collider& other) override { TriggerExited(other); }
  void MoveTop(float depth, SoundClip sound);

  Vec3 topRest;
};

}  // namespace sirrel
