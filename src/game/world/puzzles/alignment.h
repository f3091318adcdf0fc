#pragma once

#include "engine/particles/particles.h"
#include "engine/scene/action.h"
#include "game/world/lever/lever_action_move.h"

namespace sirrel {

class Body;

/// A draggable tile that belongs in the field of the same index.
class AlignmentPuzzle_Filler : public Behaviour {
 public:
  int fillerIndex = 0;
  SETTINGS(fillerIndex)
};

/// A slot that tells when it gets the one tile that it wants.
class AlignmentPuzzle_Field : public Behaviour {
 public:
  int index = 0;
  SETTINGS(index)

  Event<> FieldFilled;
  /// Whichever tile has left.
  Event<> FieldEmptied;

 private:
  void Enabled() override;
  void Set(const Ref<Object>& g);
};

/// A shutter, tagged "ParticleTurner", that knocks the spark down unless its field holds the right tile.
class AlignmentPuzzle_Turner : public Behaviour {
 public:
  Ref<AlignmentPuzzle_Field> placeholder;
  /// Swings a quarter turn out of the way.
  Ref<Object> vane;
  SETTINGS(placeholder, vane)

  void ActivateMe() { Block(true); }
  void DeactivateMe() { Block(false); }

 private:
  void Enabled() override;
  void Block(bool blocking);
};

/// The spark that a lever sends along a straight track, and that opens the door if it gets to the end.
class AlignmentPuzzle_KeyParticle : public Lever_Action {
 public:
  Ref<Object> endPos;
  Ref<Object> startPos;
  Ref<Particles> explosionParticles;
  Ref<LeverAction_Move> door;
  Action launched;
  Action lost;
  Action solved;
  SETTINGS(endPos, startPos, explosionParticles, door, launched, lost, solved)

  void LeverAction() override;

 private:
  void Enabled() override;
  void TriggerEntered(Collider& other) override;
  void FinishedPuzzle();
  void Shrink();
  void Explode();
  void TurnDown();
  void Hover();
  Routine _WaitToReset();
  void ResetParticle();

  Ref<Body> rb;
  Vec3 startScale;
  bool currentlyMoving = false;
  /// It is going out or has arrived, and nothing touches it.
  bool spent = false;
};

}  // namespace sirrel
