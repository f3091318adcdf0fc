#pragma once

#include "game/characters/pickups/stardust.h"
#include "game/enemies/creature.h"
#include "game/game_state/hud/health_bar.h"
#include "support/character_test.h"

namespace sirrel {

/// A real character among the real enemy templates.
class EnemyTest : public CharacterTest {
 protected:
  /// Brings in an enemy once the character is standing, so that a test sees all that it does.
  static Ref<Object> Place(const std::string& name, Vec2 at) {
    return Template("enemies/" + name).Spawn({.at = Vec3{at, 0}});
  }
  static void Put(Vec2 at) { Hero()->object->SetPosition({at, 0}); }
  static int HitsTaken() { return static_cast<int>(*UI_HealthBar::maxHP - *UI_HealthBar::currentHP); }

  /// Taps to attack twice a second until `gone` is; false if that takes more than `seconds`.
  bool ShootDown(const Ref<Object>& gone, float seconds = 6) {
    for (float spent = 0; gone && spent < seconds; spent += 0.5f) {
      hands.Attack();
      Pass(0.5f);
    }
    return !gone;
  }
};

}  // namespace sirrel
