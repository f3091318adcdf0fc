/*
 * Hurts the character on entry and drives her back against the velocity she came in with. The
 * entry notes that velocity and starts a routine that takes control away for 0.4 seconds, while
 * the physics step pushes according to two flags: one for being inside, one for the length of the
 * routine.
 */
#include "game/world/hazards/lightning_barrier.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "game/characters/input/input_controller.h"
#include "game/characters/locomotion/flying.h"
#include "game/game_state/hud/health_bar.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(WorldObject_LightningBarrier)

void WorldObject_LightningBarrier::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  if (!rb) rb = other.Get<Body>();
  vel = rb->velocity;
  UI_HealthBar::TakeDamage(10);
  if (zapSound) Get<SoundSource>()->PlayOnce(zapSound);
  inside = true;
  // Control comes back even if the barrier is switched off meanwhile.
  StartLastingRoutine(_PushBack());
}

void WorldObject_LightningBarrier::TriggerExited(Collider& other) {
  if (IsCharacter(other)) inside = false;
}

void WorldObject_LightningBarrier::PhysicsStep() {
  // With `vel` at (120, 0), each step adds (-15, 0) while she is inside and (-8, 0) during the
  // push, so (-23, 0) when both hold.
  if (inside) rb->AddImpulse(-vel / 8);
  if (afterPush) rb->AddImpulse(-vel / 15);
}

Routine WorldObject_LightningBarrier::_PushBack() {
  Input_Controller::DisableShortly();
  PlayableCharacter_Flying::StopMovement();
  afterPush = true;
  co_await Seconds(0.4f);
  afterPush = false;
  Input_Controller::EnableFromDisableShortly();
  PlayableCharacter_Flying::EnableMovement();
}

}  // namespace sirrel
