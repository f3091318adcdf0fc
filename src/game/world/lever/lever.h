#pragma once

#include "engine/audio/sound_clip.h"
#include "game/world/interactive/interactive.h"
#include "game/world/lever/lever_action.h"

namespace sirrel {

/// A lever, whose last child is its handle. Each pull throws it over or back. Throwing it over runs its action; only a
/// lift also follows it back.
class Interactive_Lever : public Interactive {
 public:
  Ref<Lever_Action> leverAction;
  /// It works once.
  bool undoableAction = false;
  /// It is stuck: a pull only rattles the handle.
  bool budge = false;
  /// The handle springs back by itself.
  bool revert = false;
  bool papagenoActivation = false;
  SoundClip budgeSound;
  SETTINGS(leverAction, undoableAction, budge, revert, papagenoActivation, budgeSound)

  bool activated = false;
  /// As a rattle turns back.
  Event<> HandleBudged;

  void InteractPlayableCharacter() override { HandleDecideAction(); }
  void InteractPapageno() override;
  void InteractSpirits() override;
  void Lint() override;

  /// A pull.
  void HandleDecideAction();
  virtual void ActivateHandle();
  virtual void DeactivateHandle();

 protected:
  /// The handle's part of `ActivateHandle`, without the action.
  void ThrowHandle();

 private:
  void CheckRevert();
  void HandleBudge();
  void RevertBudge();
  void Rattle(float direction, std::function<void()> done);
};

/// Keeps a lever's mask just in front of its parent.
class Interactive_Lever_SpriteMask : public Behaviour {
 private:
  void FrameStep() override;
};

}  // namespace sirrel
