/*
 * Gives Tamino and Papageno their footsteps and effects. ChooseSteps picks the clip for the ground
 * whenever the surface changes, and FrameStep keeps it playing while the walker runs on the
 * ground. The subclasses add their own effects through events, once the shared set-up has found
 * the sources and the jumper.
 */
#include "game/characters/sound/walker_sounds.h"

#include "engine/core/log.h"
#include "game/characters/animation/tamino_animation.h"
#include "game/characters/attacks/rock_attack.h"
#include "game/characters/cast/papageno.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/shield/shield.h"
#include "game/game_state/hud/health_bar.h"
#include "game/story/cutscene.h"

namespace sirrel {

REGISTER(AudioController_Tamino)
REGISTER(AudioController_Papageno)

void WalkerSounds::Enabled() {
  CharacterSounds::Enabled();
  // The jumper is sought from the parent downwards, the runner upwards from here. FrameStep reads
  // both without a test, so both must exist.
  jumper = object->Parent()->GetInChildren<PlayableCharacter_Jumping>();
  runner = GetInParents<PlayableCharacter_Running>();
  // Picks a clip for the starting surface, since SurfaceChanged comes only when ground is entered.
  ChooseSteps();
  Listen(surface->SurfaceChanged, &WalkerSounds::ChooseSteps);
  Listen(UI_HealthBar::PlayerTakenDamage, [this] { PlayEffect(hurt); });
}

// Both walkers, each frame: a jump or a new ground's clip stops the steps, and no start follows a landing in mid-run.
void WalkerSounds::FrameStep() { KeepMoving(runner->currentlyRunning && jumper->grounded, steps); }

void WalkerSounds::ChooseSteps() {
  using enum AudioController_Surface::Surface;
  switch (surface->currentSurface) {
    case STONE: steps = stoneMovement; break;
    case WOOD: steps = woodMovement; break;
    case GRASS: steps = grassMovement; break;
    case DIRT: steps = dirtMovement; break;
    // Returns before the volume is set, so unknown ground keeps the last clip and loudness.
    case NONE: return Log("<color=red>Error with setting surface clip! Surface = NONE...</color>");
  }
  // Grass steps play at 0.8, the others at 0.4.
  SetCustomVolume(movementSource, surface->currentSurface == GRASS ? 0.8f : kStepVolume);
}

void AudioController_Tamino::Enabled() {
  // Set before the shared set-up, which looks among the children only for a source that is still
  // empty.
  movementSource = walkingAudioSource;
  effectsSource = effectsAudioSource;
  WalkerSounds::Enabled();
  Listen(PlayableCharacter::PlayableCharacterDeath, [this] { PlayEffect(death); });
  Listen(AnimationController_Tamino::DrawArrow, [this] { PlayEffect(arrowDraw, kNormalVolume, 0.7f, 1.1f); });
  Listen(AnimationController_Tamino::ArrowShot, [this] { PlayEffect(arrowShot); });
  Listen(Tamino_Shield::ShieldActivated, [this] { PlayEffect(shieldEffect); });
  Listen(PlayableCharacter_Jumping::Jumped, [this] { PlayEffect(jumpEffect, 0.15f, 0.9f, 1.1f); });
  // This event belongs to his own jumper, so it can be subscribed to only after
  // WalkerSounds::Enabled has found it.
  Listen(jumper->Ducked, [this] { SetCustomVolume(movementSource, 0.1f); });
  Listen(PlayableCharacter_Jumping::FinishedDucking, [this] { SetCustomVolume(movementSource, kStepVolume); });
  Listen(Cutscene::CutsceneStarted, [this] {
    movementSource->Stop();
    effectsSource->Stop();
  });
}

void AudioController_Papageno::Enabled() {
  WalkerSounds::Enabled();
  Listen(UI_HealthBar::HealthReachedZero, [this] { PlayEffect(death, 0.3f); });
  // Each jump draws a pitch between 0.8 and 1.3, so that repeated jumps do not sound alike.
  Listen(PlayableCharacter_Jumping::Jumped, [this] { PlayEffect(jumpEffect, 0.4f, 0.8f, 1.3f); });
  Listen(PlayableCharacter_Papageno::DoubleJumped, [this] { PlayEffect(wingBurst, 0.4f, 0.8f, 1.3f); });
  Listen(PlayableCharacter_Attack_Papageno::RockThrown, [this] { PlayEffect(rockAttack, 0.8f, 0.8f, 1.2f); });
}

}  // namespace sirrel
