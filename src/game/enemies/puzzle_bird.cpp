#include "game/enemies/puzzle_bird.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/timing/tween_path.h"
#include "game/enemies/death_burst.h"
#include "game/enemies/stun_marker.h"
#include "game/world/puzzles/stools.h"

namespace sirrel {
namespace {

constexpr const char* kFlight = "batMovement";

}  // namespace

REGISTER(Enemy_Bird)

void Enemy_Bird::Lint() { TweenPath::Find(path); }

void Enemy_Bird::Enabled() {
  preDraggableParticles->Stop();
  draggableParticles->Stop();
  DisableCollider();
  draggable = Get<Interactive_DraggableObject>();
  draggable->SetEnabled(false);
  lastX = Position().x;

  const Ref<WorldObject_Stunned> stunner = GetInChildren<WorldObject_Stunned>();
  Listen(Interactive::InteractiveTouched, &Enemy_Bird::StartMovement);
  Listen(StoolManager::StoolsClaimed, &Enemy_Bird::Burn);
  Listen(stunner->StunStarted, &Enemy_Bird::EnableDraggable);
  Listen(stunner->StunEnded, &Enemy_Bird::DisableDraggable);
  // A touch may have set a stunned bird flying again, and that flight would tear it from the finger frame by frame.
  Listen(draggable->DragStarted, &Enemy_Bird::StopMovement);
  Listen(draggable->DragEnded, &Enemy_Bird::DecideAfterDrag);
}

void Enemy_Bird::DisableCollider() { Get<Collider>()->SetEnabled(false); }

void Enemy_Bird::LateStep() {
  const float step = Position().x - lastX;
  lastX = Position().x;
  if (std::abs(step) > 0.005f) figure->object->SetLocalScale({Sign(step), 1, 1});
  figure->object->SetAngles({});
}

void Enemy_Bird::StartMovement() {
  // The finger moves a bird in its grip each frame, and a flight would tear it away again each frame.
  if (draggable->dragging) return;
  StopMovement();
  const auto speed = static_cast<float>(Chance().Below(3, 5));
  Tween().MoveAlong(TweenPath::Find(path),
                    {.speed = speed, .ease = Ease::LINEAR, .loop = Loop::PING_PONG, .name = kFlight}, true);
  Get<Collider>()->SetEnabled(true);
  figure->SetBool("Flying", true);
}

void Enemy_Bird::StopMovement() {
  Tween().Stop(kFlight);
  object->SetAngles({});
  figure->SetBool("Flying", false);
}

void Enemy_Bird::TakeDamage(float /*damage*/) {
  if (!claimedStool) BecomeStunned();
}

void Enemy_Bird::EnableDraggable() {
  StopMovement();
  draggable->SetEnabled(true);
  preDraggableParticles->Play();
  if (const Ref<SoundSource> voice = Get<SoundSource>()) voice->Play();
}

void Enemy_Bird::DisableDraggable() {
  if (draggable->dragging || claimedStool) return;
  StartMovement();
  draggable->SetEnabled(false);
  preDraggableParticles->Stop();
}

void Enemy_Bird::DecideAfterDrag() {
  if (!claimedStool) {
    StartMovement();
    draggable->SetEnabled(false);
    return;
  }
  const Ref<Interactive_DraggableObject> sitter = draggablePlaceholder->placedDraggable;
  if (sitter && sitter != draggable) draggable->ReturnToStartPos();
}

void Enemy_Bird::TriggerEntered(Collider& other) {
  if (!other.HasTag("DraggablePlaceholder")) return;
  draggablePlaceholder = other.Get<Interactive_DraggablePlaceholder>();
  claimedStool = true;
}

void Enemy_Bird::TriggerExited(Collider& other) {
  // A quick drag can enter the next slot in the step in which it leaves the last: leaving would drop the new claim,
  // and the bird let go over that stool would fly off.
  if (!claimedStool || other.Get<Interactive_DraggablePlaceholder>() != draggablePlaceholder) return;
  draggablePlaceholder = nullptr;
  claimedStool = false;
}

Routine Enemy_Bird::_Burn() {
  co_await Seconds(1);
  GetInChildren<Enemy_DeathExplosion>()->Explode();
  co_await Seconds(0.2f);
  object->Destroy();
}

}  // namespace sirrel
