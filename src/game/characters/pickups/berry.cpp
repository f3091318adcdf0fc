#include "game/characters/pickups/berry.h"

#include "game/game_state/hud/health_bar.h"

namespace sirrel {

REGISTER(Collectable_Berry)

void Collectable_Berry::Collect() {
  // The dead may still fall on it, and a heart would light up over them.
  if (*UI_HealthBar::currentHP <= 0) return;
  if (*UI_HealthBar::currentHP >= *UI_HealthBar::maxHP) return UI_HealthBar::HealthFullAnimation();
  UI_HealthBar::RestoreHealth(1);
  Vanish();
  StartRoutine(_DestroyWhenQuiet());
}

}  // namespace sirrel
