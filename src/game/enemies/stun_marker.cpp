#include "game/enemies/stun_marker.h"

#include "engine/graphics/sprite.h"

namespace sirrel {
namespace {

/// How far above the enemy's origin the stars circle.
constexpr float kHeight = 0.5f;
/// How far they swing to either side, and up and down.
constexpr Vec2 kOrbit{0.5f, 0.3f};
constexpr float kRadiansPerSecond = 10;
/// How many radians the other stars follow the first.
constexpr float kLag = 1.86f;

}  // namespace

REGISTER(WorldObject_Stunned)

void WorldObject_Stunned::StartStun() {
  StunStarted.Raise();
  ShowStars(true);
  if (!circling.IsRunning()) circling = StartRoutine(_Circle());
}

void WorldObject_Stunned::EndStun() {
  StunEnded.Raise();
  ShowStars(false);
  circling.Kill();
}

void WorldObject_Stunned::ShowStars(bool shown) {
  for (const Ref<Object>& star : object->Children()) star->Get<Sprite>()->SetEnabled(shown);
}

Routine WorldObject_Stunned::_Circle() {
  for (float alpha = 0;; alpha += Time::Delta() * kRadiansPerSecond) {
    const Vec2 centre = object->Parent()->Position().XY() + Vec2{0, kHeight};
    for (int i = 0; i < object->ChildCount(); ++i) {
      const float angle = i == 0 ? alpha : alpha - kLag;
      object->Child(i)->SetPosition({centre + kOrbit * Vec2{std::cos(angle), std::sin(angle)}, Position().z});
    }
    co_await NextFrame();
  }
}

}  // namespace sirrel
