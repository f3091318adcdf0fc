#include "game/world/hazards/fading_plant.h"

#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

/// The solver leaves a trace of upward speed in whoever has just landed.
constexpr float kRisingSpeed = 0.1f;

}  // namespace

REGISTER(WorldObject_FadingPlant)

// Once, at waking: taken again at an enabling while the leaves are wilted, their size would be 0 and stay so.
void WorldObject_FadingPlant::Woken() {
  bushes = object->Child(0)->Children();
  bushStartScale = object->Child(0)->Child(0)->LocalScale();
}

void WorldObject_FadingPlant::Enabled() {
  // Switching its section off has cut a countdown short.
  if (object->Activations() > 1) Grow();
}

void WorldObject_FadingPlant::CollisionBegan(Collider& other) {
  // A second countdown would take the footing from under leaves that the first has just brought back.
  if (!IsCharacter(other) || countdown.IsRunning()) return;
  if (other.Get<Body>()->velocity.y <= kRisingSpeed) countdown = StartRoutine(_StartCountdown());
}

Routine WorldObject_FadingPlant::_StartCountdown() {
  if (const Ref<Particles> shedding = Get<Particles>()) shedding->Play();
  co_await Seconds(1.5f);
  Get<SoundSource>()->Play(disaapearingLeavesSFX);
  ScaleBushes(Vec3{0}, 0.3f);
  co_await Seconds(0.2f);  // The leaves are nearly gone before the footing goes.
  Get<Collider>()->SetEnabled(false);
  co_await Seconds(1.5f);
  Get<SoundSource>()->Play(appearingLeavesSFX);
  Grow();
}

void WorldObject_FadingPlant::Grow() {
  ScaleBushes(bushStartScale, 0.2f);
  Get<Collider>()->SetEnabled(true);
}

void WorldObject_FadingPlant::ScaleBushes(Vec3 scale, float seconds) {
  for (const Ref<Object>& bush : bushes) Tween(bush).ScaleTo(scale, {.seconds = seconds, .ease = Ease::IN_OUT_QUAD});
}

}  // namespace sirrel
