#pragma once

#include "engine/particles/particles.h"
#include "game/world/interactive/interactive.h"

namespace sirrel {

/// A torch that saves the game when the character reaches it. Its first child is its flame. It must be enabled before
/// the `CheckpointSystem`, which tells it whether it was lit before.
class Checkpoint_Torch : public Interactive {
 public:
  /// Raised once the player record and the checkpoint list are saved.
  static inline Event<> CheckpointLitStatic;
  /// How many torches have been lit since the level's intro.
  static inline RunState<int> checkpointsLit;

  /// The character has just lit this one.
  Event<> ShouldActivate;
  bool alreadyActive = false;

  void ActivateCheckpoint();

  void InteractPlayableCharacter() override;
  void InteractPapageno() override;
  void InteractSpirits() override;
  void TriggerEntered(Collider& other) override;
  void Lint() override;

 private:
  void OnEnableOverride() override;
  void CheckThisTorch();
  void ActivateParticles();
  void Save() const;

  /// It has found that it is not in the list.
  bool checkedPos = false;
  bool saveFailed = false;
};

/// The beam of light that shoots up from a torch as it catches.
class Checkpoint_Activation : public Behaviour {
 public:
  Ref<Particles> particles;
  SETTINGS(particles)

 private:
  void Enabled() override;
  void Activate();
  void ScaleDown();
};

}  // namespace sirrel
