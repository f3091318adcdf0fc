#include "game/world/hazards/player_killer.h"

#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/shield/shield.h"
#include "game/enemies/enemy.h"
#include "game/game_state/hud/health_bar.h"
#include "game/world/contact.h"

namespace sirrel {

REGISTER(WorldObject_PlayerKiller)

void WorldObject_PlayerKiller::Touched(const Collider& other) {
  if (IsCharacter(other)) {
    playerInside = true;
    // A quick way out and back in would otherwise leave two beats running, and each would hit.
    checking.Kill();
    checking = StartRoutine(_ContinualPlayerChecking(other.GetInChildren<Tamino_Shield>()));
  } else if (killPlayer && other.object->layer == "Enemy") {
    const Ref<Enemy> enemy = other.Get<Enemy>();
    if (enemy && !enemy->IsDead()) enemy->TakeDamage(enemy->health);
  }
}

void WorldObject_PlayerKiller::Left(const Collider& other) {
  if (IsCharacter(other)) playerInside = false;
}

Routine WorldObject_PlayerKiller::_ContinualPlayerChecking(Ref<Tamino_Shield> shield) {
  CheckPlayerAction(shield);
  // He is asked whether he is still inside only after the hit, so a step out within the half second still costs one.
  while (playerInside) {
    co_await Seconds(0.5f);
    CheckPlayerAction(shield);
  }
}

void WorldObject_PlayerKiller::CheckPlayerAction(const Ref<Tamino_Shield>& shield) {
  if (shield && shield->IsActive()) return;
  if (const Ref<SoundSource> sound = Get<SoundSource>(); sound && *UI_HealthBar::currentHP > 0) sound->Play();
  if (!killPlayer) return UI_HealthBar::TakeDamage(1);

  const Ref<Camera> camera = Camera::Main();
  if (const Ref<Camera_Follow> follower = camera ? camera->Get<Camera_Follow>() : nullptr) follower->StopFollowing();
  UI_HealthBar::InstantDeath();
  KilledPlayer.Raise();
}

}  // namespace sirrel
