/*
 * Ties the sounds of the ladies and the Queen to game events. Each class first lets the base find
 * its sources, then sets the volume of its flight and subscribes. Flight loops on the movement
 * source while either axis is in motion, and everything else shares the effects source.
 */
#include "game/characters/sound/flyer_sounds.h"

#include "game/characters/attacks/magic_attack.h"
#include "game/characters/attacks/spear_attack.h"
#include "game/characters/locomotion/flying.h"
#include "game/enemies/enemy.h"
#include "game/game_state/hud/health_bar.h"
#include "game/world/draggable/draggable_object.h"

namespace sirrel {

REGISTER(AudioController_Ladies)
REGISTER(AudioController_Queen)

void AudioController_Ladies::Enabled() {
  // Must come first, since the next line needs the source that it finds.
  CharacterSounds::Enabled();
  SetCustomVolume(movementSource, 0.4f);
  Listen(PlayableCharacter_Flying::ChangedMovement, [this](float x, float y) { KeepMoving(x != 0 || y != 0, flying); });
  Listen(UI_HealthBar::HealthReachedZero, [this] { PlayEffect(death); });
  Listen(PlayableCharacter_Attack_Ladies::AttackInitiated, [this] { PlayEffect(spearReady, 0.3f, 0.8f, 1.2f); });
  Listen(Enemy::StrongAttackTriggered, [this] { PlayEffect(strongAttackReady, 0.3f); });
}

void AudioController_Queen::Enabled() {
  CharacterSounds::Enabled();
  SetCustomVolume(movementSource, 0.9f);
  Listen(PlayableCharacter_Flying::ChangedMovement, [this](float x, float y) { KeepMoving(x != 0 || y != 0, flying); });
  Listen(object->Parent()->GetInChildren<PlayableCharacter_Attack_Queen>()->FiredMagic,
         [this] { PlayEffect(magic, 0.1f, 0.9f, 1.1f); });
  Listen(Interactive_DraggableObject::DragStartedStatic, [this] {
    PlayEffect(telekinesis, 0.15f, 0.9f, 1.1f);
    // Set after PlayEffect, which turns looping off; the sound then lasts as long as the drag.
    effectsSource->loop = true;
  });
  Listen(Interactive_DraggableObject::DragEndedStatic, [this] {
    effectsSource->Stop();
    effectsSource->clip = {};
    // Leaves the source without a loop or clip once the object is let go.
    effectsSource->loop = false;
  });
  if (outroCutscene) Listen(outroCutscene->ShouldPlayEvilLaugh, [this] { PlayEffect(laugh, 0.5f); });
}

}  // namespace sirrel
