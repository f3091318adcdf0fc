#include "game/characters/shield/shield_button.h"

#include "game/characters/playable_character.h"
#include "game/characters/shield/shield.h"

namespace sirrel {

REGISTER(Button_SpecialSirrel)

void Button_SpecialSirrel::Enabled() {
  Listen(PlayableCharacter::PlayableInstanceSet,
         [this](PlayableCharacter& p) { shield = p.GetInChildren<Tamino_Shield>(); });
  Listen(Tamino_Shield::ShieldActivated, [this] { Fill(1, 0, Tamino_Shield::shieldDuration); });
  Listen(Tamino_Shield::ShieldDelayStarted, [this](int seconds) { Fill(0, 1, static_cast<float>(seconds)); });
}

bool Button_SpecialSirrel::HasShield() const { return shield && shield->object->IsActiveSelf(); }

void Button_SpecialSirrel::FrameStep() {
  // A control with nothing to do is not drawn: before the shield is given, a button that did nothing would puzzle him.
  presence->interactable = presence->blocksTouches = HasShield();
  presence->alpha = HasShield() ? 1 : 0;
  readySign->SetActive(HasShield() && shield->canActivate);
}

void Button_SpecialSirrel::OnTouched() {
  // Else the dead hero would still raise his shield over his grave.
  if (PlayableCharacter::HasDied()) return;
  if (HasShield() && !shield->IsActive() && shield->canActivate) shield->ActivateShield();
}

void Button_SpecialSirrel::Fill(float from, float to, float seconds) {
  const Tweener ring = Tween(fillImage->object);
  ring.Stop("buttonFade");
  ring.Value(from, to, [this](float value) { fillImage->fillAmount = value; },
             {.seconds = seconds, .name = "buttonFade"});
}

}  // namespace sirrel
