#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/characters/input/input_controller.h"
#include "game/characters/input/interactable.h"
#include "game/characters/input/touchable.h"

namespace sirrel {

/// A thing that the player acts on: by touching it while the character stands in its trigger, or by dropping a party
/// member on it from anywhere. It lights up while either is possible.
class Interactive : public Behaviour, public IInteractable, public ITouchable {
 public:
  /// Overlays that show only while it is lit up.
  std::vector<Ref<Sprite>> srs;
  SETTINGS(srs)

  Color changeToColor = Color::FromBytes(255, 255, 25, 150);
  /// A touch was accepted and is still down.
  bool activating = false;
  bool inRange = false;

  Event<> StartedTouch;
  Event<> StoppedTouch;
  static inline Event<> InteractiveTouched;

  /// Whether the input should hand it a touch that lands on it.
  virtual bool TakesTouches() const { return inRange; }
  void OnTouched() override;
  virtual void OnReleased();
  void OnTouchReleased(const Input_Controller::Touch& touch);

  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

 protected:
  virtual void OnEnableOverride();
  virtual void OnDisableOverride() {}
  /// While one interactive of an object is busy, all of them ignore touches.
  virtual bool IsBusy() const { return false; }

  void TurnToInteractive();
  void TurnFromInteractive();
  /// Switches off its box collider and itself.
  void DisableInteractive();
  void CheckIfInteractiveTouch(const Input_Controller::Touch& touch);

  /// The newest touch that any interactive took.
  Input_Controller::Touch currentInteractiveTouch;

 private:
  void Enabled() final { OnEnableOverride(); }
  void Disabled() final { OnDisableOverride(); }
};

}  // namespace sirrel
