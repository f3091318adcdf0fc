/*
 * Sends a spark along its track at the pull of a lever, past shutters that stand open while the
 * right tile lies in their field. A field turns its slot's events into its own, and the turner
 * answers these by switching the collider that the spark meets. A run that reaches the end opens
 * the door and leaves the spark spent. One that is lost goes through Shrink or Explode to
 * ResetParticle, which makes the lever work again.
 */
#include "game/world/puzzles/alignment.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/world/draggable/draggable_placeholder.h"

namespace sirrel {
namespace {

constexpr const char* kFlight = "movementToEnd";

}  // namespace

REGISTER(AlignmentPuzzle_Filler)
REGISTER(AlignmentPuzzle_Field)
REGISTER(AlignmentPuzzle_Turner)
REGISTER(AlignmentPuzzle_KeyParticle)

void AlignmentPuzzle_Field::Enabled() {
  const Ref<Interactive_DraggablePlaceholder> placeholder = Get<Interactive_DraggablePlaceholder>();
  Listen(placeholder->DraggableSet, &AlignmentPuzzle_Field::Set);
  Listen(placeholder->DraggableLeft, [this] { FieldEmptied.Raise(); });
}

void AlignmentPuzzle_Field::Set(const Ref<Object>& g) {
  const Ref<AlignmentPuzzle_Filler> filler = g->Get<AlignmentPuzzle_Filler>();
  if (filler && filler->fillerIndex == index) FieldFilled.Raise();
}

void AlignmentPuzzle_Turner::Enabled() {
  Listen(placeholder->FieldFilled, &AlignmentPuzzle_Turner::DeactivateMe);
  Listen(placeholder->FieldEmptied, &AlignmentPuzzle_Turner::ActivateMe);
}

void AlignmentPuzzle_Turner::Block(bool blocking) {
  const Ref<Collider> collider = Get<Collider>();
  // A wrong tile raises nothing when it is set but FieldEmptied when it leaves, so a shutter that
  // already blocks can be told to block again. It must not sound and swing for that.
  if (collider->IsEnabled() == blocking) return;
  collider->SetEnabled(blocking);
  if (const Ref<SoundSource> sound = Get<SoundSource>()) sound->Play();
  if (vane) Tween(vane).TurnTo(Axes{.z = blocking ? 0.0f : 90.0f}, {.seconds = 0.4f, .ease = Ease::OUT_BACK});
}

void AlignmentPuzzle_KeyParticle::Enabled() {
  rb = Get<Body>();
  startScale = object->LocalScale();
}

void AlignmentPuzzle_KeyParticle::LeverAction() {
  if (currentlyMoving) return;
  Tween().MoveTo(endPos->Position(),
                 {.seconds = 3, .ease = Ease::IN_OUT_QUAD, .name = kFlight, .done = [this] { FinishedPuzzle(); }});
  currentlyMoving = true;
  launched.Run();
}

void AlignmentPuzzle_KeyParticle::FinishedPuzzle() {
  // Since currentlyMoving stays true too, a later pull of the lever can't launch a spark that has
  // arrived.
  spent = true;
  door->LeverAction();
  Get<Particles>()->Stop();
  solved.Run();
}

void AlignmentPuzzle_KeyParticle::TriggerEntered(Collider& other) {
  // One that has arrived, or is going out, would otherwise fall at a tile or burst a second time and reset twice.
  if (spent) return;
  if (other.HasTag("TubeParticleDestroyer")) Shrink();
  if (other.HasTag("TubeFill") && currentlyMoving) Explode();
  if (other.HasTag("ParticleTurner")) TurnDown();
}

void AlignmentPuzzle_KeyParticle::Shrink() {
  spent = true;
  Tween().ScaleTo(Vec3{0}, {.seconds = 0.5f, .ease = Ease::IN_OUT_QUAD, .done = [this] { ResetParticle(); }});
  lost.Run();
}

void AlignmentPuzzle_KeyParticle::Explode() {
  spent = true;
  Hover();
  // Left running, the flight would carry the burst spark on to the end and open the door.
  Tween().Stop();
  explosionParticles->Play();
  Get<Particles>()->Stop(Reach::ALONE);
  lost.Run();
  StartRoutine(_WaitToReset());
}

void AlignmentPuzzle_KeyParticle::TurnDown() {
  // From here gravity moves the spark, not the flight. It still counts as moving, so the lever
  // stays dead and a touch of TubeFill on the way down bursts it.
  Tween().Stop(kFlight);
  rb->gravityScale = 1;
}

void AlignmentPuzzle_KeyParticle::Hover() {
  rb->gravityScale = 0;
  // Without gravity a spark that was already falling would still drift on at its last speed.
  rb->velocity = {};
}

Routine AlignmentPuzzle_KeyParticle::_WaitToReset() {
  while (explosionParticles->IsPlaying()) co_await NextFrame();
  ResetParticle();
}

void AlignmentPuzzle_KeyParticle::ResetParticle() {
  Hover();
  object->SetLocalScale(startScale);
  object->SetPosition(startPos->Position());
  Get<Particles>()->Play(Reach::ALONE);
  currentlyMoving = spent = false;
}

}  // namespace sirrel
