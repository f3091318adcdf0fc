/*
 * Makes a punch out of an up stroke and a down stroke, with `pushing` set from the pull until the
 * down stroke ends. The trigger keeps the list of enemies, and a pull throws those on it at that
 * moment, each on a tween that runs beside the strokes.
 */
#include "game/world/mechanisms/pusher.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

constexpr float kStrokeSeconds = 0.3f;
constexpr float kThrowSeconds = 0.6f;
/// Too heavy to be shouldered off the piston.
constexpr float kRiderMass = 15;

}  // namespace

REGISTER(Level6_PusherDevice)

void Level6_PusherDevice::LeverAction() {
  if (std::exchange(pushing, true)) return;
  pusherDustParticles->Play();
  if (const Ref<SoundSource> sound = Get<SoundSource>()) sound->Play();
  Stroke(*endPos, [this] { Revert(); });
  for (const Ref<Object>& enemy : objectsToPush) {
    if (enemy) Throw(enemy);
  }
}

void Level6_PusherDevice::Throw(const Ref<Object>& enemy) {
  const Ref<Body> body = enemy->Get<Body>();
  // Gravity and forces do not move a kinematic body, so they cannot fight the tween. `release`
  // hands it back to physics on arrival.
  body->type = BodyType::KINEMATIC;
  const auto lift = [enemy](float y) {
    // The enemy may be gone before the throw ends. Only its height is set, so it can still move
    // sideways meanwhile.
    if (enemy) enemy->SetPosition(Axes{.y = y}.Over(enemy->Position()));
  };
  const auto release = [body] {
    if (body) body->type = BodyType::DYNAMIC;
  };
  // The tween is the device's own, since an enemy replaces or stops those on itself whenever it takes a step.
  Tween().Value(enemy->Position().y, pushableObjectEndPosition->Position().y, lift,
                {.seconds = kThrowSeconds, .ease = Ease::OUT_QUAD, .done = release});
}

void Level6_PusherDevice::Revert() {
  Stroke(*startPos, [this] { pushing = false; });
}

void Level6_PusherDevice::Stroke(const Object& goal, std::function<void()> done) {
  Tween(pusherObject).MoveTo(Axes{.y = goal.Position().y}, {.seconds = kStrokeSeconds, .done = std::move(done)});
}

void Level6_PusherDevice::TriggerEntered(Collider& other) {
  const bool enemy = other.HasTag("Enemy");
  // The character rides as a child too, but only enemies go on to be weighted and listed for
  // throwing.
  if (enemy || IsCharacter(other)) other.object->SetParent(object);
  if (!enemy) return;
  other.Get<Body>()->mass = kRiderMass;
  objectsToPush.push_back(other.object);
}

void Level6_PusherDevice::TriggerExited(Collider& other) {
  if (other.object->Parent() == object) other.object->SetParent(nullptr);
  // The count tells whether this was a listed enemy; anything else that leaves keeps its mass.
  if (std::erase(objectsToPush, other.object) > 0) other.Get<Body>()->mass = 1;
}

}  // namespace sirrel
