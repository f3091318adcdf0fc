/*
 * Launches a shot and drives it through its flight. The firing methods set its motion and meet in
 * `Launch`, which fetches the body, starts the check for shots never seen and announces the shot.
 * Unless the body is left in control, each physics step then reapplies `movementVector` until the
 * shot falls or `rb` is cleared.
 */
#include "game/characters/projectiles/projectile.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/physics/body.h"

namespace sirrel {
namespace {

/// How long a shot may fly without coming into view.
constexpr float kUnseenSeconds = 1.5f;

}  // namespace

void Projectile::EnableStep() {
  rb = Get<Body>();
  audioSource = Get<SoundSource>();
}

void Projectile::Fire(Vec2 movementVec) {
  movementVector = movementVec * speed;
  Launch();
}

void Projectile::Fire() {
  if (target) {
    movementVector = (Normalized(target->Position() - Position()) * speed).XY();
    SetUpRotation();
  }
  Launch();
}

void Projectile::FireControllerByRB(Vec2 initialPush) {
  controlledByRB = true;
  Get<Body>()->velocity = initialPush;
  Launch();
}

void Projectile::SetUpRotation() {
  object->SetWorldRotation(Rotation::AboutZ(Heading((target->Position() - Position()).XY())));
}

void Projectile::Launch() {
  // Fetched here as well, because a subclass may override `EnableStep` with nothing, as the
  // Queen's bolt does.
  rb = Get<Body>();
  StartRoutine(After(kUnseenSeconds, [this] {
    // A shot that never came into view cannot leave it, so `BecameInvisible` would not remove it.
    if (!wasVisible && Camera::Shown()) DestroyMe();
  }));
  OnProjectileShot();
}

void Projectile::PhysicsStep() {
  if (controlledByRB || !rb) return;
  if (!shouldFall) rb->velocity = movementVector;
  // Without velocity there is no heading, so the last rotation stays.
  if (!shouldRotate && rb->velocity != Vec2{}) object->SetWorldRotation(Along(rb->velocity));
}

void Projectile::PlayProjectileHitEffect(std::string_view tag) {
  if (!audioSource) return;
  if (tag == "Blob" || tag == "Martyr") {
    audioSource->volume = 0.4f;
    audioSource->pitch = 1;
    audioSource->clip = tag == "Blob" ? hitBlob : hitMartyr;
  } else if (tag == "Bat") {
    audioSource->volume = 0.2f;
    audioSource->pitch = Chance().Between(0.8f, 1.2f);
    audioSource->clip = hitBat;
  }
  audioSource->Play();
}

}  // namespace sirrel
