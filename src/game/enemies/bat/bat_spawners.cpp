/*
 * Releases bats from left of the view in two ways: a stream while the character is in an
 * initiator's zone, and single path flights between the boss fight's start and end events. Each
 * loop is a tagged routine and is stopped by tag, not by object, so the two tags must differ or
 * one stop would end the other's loop.
 */
#include "game/enemies/bat/bat_spawners.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/timing/tween_path.h"
#include "game/enemies/boss/boss_fight.h"

namespace sirrel {
namespace {

constexpr std::string_view kStreamTag = "spawner";
constexpr std::string_view kArenaTag = "batSpawning";

/// Off the left edge of the view, in the actors' plane.
Vec3 SpawnPoint() {
  // The upper bound is excluded and the offset subtracted: a camera at (100, 10) gives x = 80 and
  // y from 6 to 15.
  const Vec2 offset{20, static_cast<float>(Chance().Below(-5, 5))};
  return {Camera::Main()->Position().XY() - offset, 0};
}

}  // namespace

REGISTER(BatSpawner)
REGISTER(BatSpawner_Initiator)
REGISTER(BossFight_BatSpawner)

void BatSpawner::Spawn() { StartRoutine(_StartSpawning(), kStreamTag); }

void BatSpawner::StopSpawning() { Routines::KillTagged(kStreamTag); }

Routine BatSpawner::_StartSpawning() {
  while (true) {
    bat.Spawn({.at = SpawnPoint()});
    co_await Seconds(0.8f);
  }
}

void BatSpawner_Initiator::TriggerEntered(Collider& other) {
  if (other.HasTag("PlayableCharacter")) GetInParents<BatSpawner>()->Spawn();
}

void BatSpawner_Initiator::TriggerExited(Collider& other) {
  if (other.HasTag("PlayableCharacter")) BatSpawner::StopSpawning();
}

void BossFight_BatSpawner::Enabled() {
  Listen(BossFight_Level2_Behavior::BossFightStarted, &BossFight_BatSpawner::StartSpawning);
  Listen(BossFight_Level2_Behavior::BossFightEnded, &BossFight_BatSpawner::StopSpawning);
}

void BossFight_BatSpawner::StartSpawning() { StartRoutine(_BatSpawner(), kArenaTag); }

void BossFight_BatSpawner::StopSpawning() {
  // Nothing clears this, so a loop started later would end after one frame without a bat.
  bossFightEnded = true;
  Routines::KillTagged(kArenaTag);
}

Routine BossFight_BatSpawner::_BatSpawner() {
  while (true) {
    co_await NextFrame();
    if (bossFightEnded) co_return;
    const Ref<Object> bat = bossBat.Spawn({.at = SpawnPoint()});
    Tween(bat).MoveAlong(TweenPath::Find("bossBatPath" + std::to_string(Chance().Below(1, 6))),
                         {.seconds = 15, .ease = Ease::IN_OUT_QUAD, .done = [bat] { bat->Destroy(); }});
    co_await Seconds(Chance().Between(3, 6));
  }
}

}  // namespace sirrel
