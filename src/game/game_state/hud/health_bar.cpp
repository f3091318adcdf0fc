/*
 * Keeps the player's health in static values and shows it on the berries of the enabled bar. The
 * changes made here go through SetHealth, and the events are raised after it, so that listeners
 * read the new value.
 */
#include "game/game_state/hud/health_bar.h"

#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"

namespace sirrel {

REGISTER(UI_HealthBar)

void UI_HealthBar::Enabled() {
  instance = Ref<UI_HealthBar>(this);
  invincible = false;
  berryStartSize = object->Child(0)->LocalScale();
  maxHP = maxHealth;
  // instance must be set by now, as SetHealth draws through it.
  SetHealth(maxHealth);
}

void UI_HealthBar::TakeDamage(float /*damage*/) {
  // A hit at zero health is dropped, so it cannot raise HealthReachedZero again.
  if (invincible || currentHP <= 0) return;
  SetHealth(currentHP - 1);
  (currentHP <= 0 ? HealthReachedZero : PlayerTakenDamage).Raise();
}

void UI_HealthBar::InstantDeath() {
  SetHealth(0);
  HealthReachedZero.Raise();
}

void UI_HealthBar::RestoreHealth(int /*amount*/) { SetHealth(std::min(currentHP + 1, *maxHP)); }

void UI_HealthBar::HealthFullAnimation() {
  UI_HealthBar& bar = **instance;
  bar.Get<SoundSource>()->Play();
  for (const Ref<Object>& berry : bar.object->Children()) {
    const auto shrink = [&bar, berry] { bar.ScaleToNormal(berry); };
    bar.Tween(berry).ScaleTo(bar.berryStartSize + Vec3{0.2f}, {.seconds = 0.3f, .name = "healthFull", .done = shrink});
  }
}

void UI_HealthBar::ScaleToNormal(const Ref<Object>& berry) {
  Tween(berry).ScaleTo(berryStartSize, {.seconds = 0.5f, .name = "healthFull"});
}

void UI_HealthBar::SetHealth(float units) {
  currentHP = units;
  for (const Ref<Object>& berry : instance->object->Children()) {
    // With 2 units of 3, berries 0 and 1 are opaque and berry 2 is at half opacity.
    berry->Get<Image>()->SetTint(kWhite.WithAlpha(static_cast<float>(berry->SiblingIndex()) < units ? 1 : 0.5f));
  }
}

}  // namespace sirrel
