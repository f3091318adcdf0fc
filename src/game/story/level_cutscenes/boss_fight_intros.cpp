/*
 * Starts the music of two boss fights and a second later shows the opening remark and records the
 * intro as watched. If that record is already set on waking, each class waits until the playable
 * character is announced, moves it to the arena and stops waiting. The record governs only this
 * placement: music and remark come again with each BossFightStarted.
 */
#include "game/story/level_cutscenes/boss_fight_intros.h"

#include "game/characters/playable_character.h"
#include "game/enemies/boss/boss_fight.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/music.h"
#include "game/game_state/stardust_data.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/story/staging.h"

namespace sirrel {
namespace {

// Under either key, remark 0 opens the fight; 1 and 2 are for shots that glance off the serpent.
constexpr const char* kPapagenoRemarks = "bossfight";
constexpr const char* kLadiesRemarks = "SerpentBossFight";

constexpr float kCliffMusicVolume = 0.5f;
constexpr float kCavernMusicVolume = 0.4f;

}  // namespace

REGISTER(Cutscene_Level2_BossFightIntro)
REGISTER(Cutscene_Level3_BossFightIntro)

void Cutscene_Level2_BossFightIntro::Woken() {
  // Without the record nothing is subscribed, so a first visit leaves him where the level puts
  // him.
  if (!Data_GameProgress::Level2_WatchedIntroToBossFight()) return;
  Subscribe(PlayableCharacter::PlayableCharacterSet, &Cutscene_Level2_BossFightIntro::SetPapagenoToStart);
}

void Cutscene_Level2_BossFightIntro::HandleEnable() {
  Listen(BossFight_Level2_Behavior::BossFightStarted, [this] { StartRoutine(_PapagenoSentences()); });
}

void Cutscene_Level2_BossFightIntro::Lint() { Sentence_Loader::Require(kPapagenoRemarks, {0, 1, 2}); }

void Cutscene_Level2_BossFightIntro::SetPapagenoToStart(Object& papageno) {
  PutAt(papageno, *papagenoStartPos);
  // One placement is enough; a further announcement of the character would throw him back to the
  // start.
  Unsubscribe(PlayableCharacter::PlayableCharacterSet);
}

Routine Cutscene_Level2_BossFightIntro::_PapagenoSentences() {
  Audio_OSTController::PlayOST(bossfightTrack, kCliffMusicVolume);
  co_await Seconds(1);
  Sentence_Selector::ShowSentence(kPapagenoRemarks, 0);
  // Recorded last, so a routine cut off within its first second leaves the intro unwatched.
  Data_GameProgress::Level2_SetWatchedIntroToBossFight();
}

void Cutscene_Level3_BossFightIntro::Woken() {
  if (!Data_GameProgress::Level3_WatchedBossFightIntro()) return;
  Subscribe(PlayableCharacter::PlayableCharacterSet, &Cutscene_Level3_BossFightIntro::SetLadiesToStartOfBossfight);
}

void Cutscene_Level3_BossFightIntro::Enabled() {
  Listen(BossFight_Level2_Behavior::BossFightStarted, &Cutscene_Level3_BossFightIntro::InitiateCutscene);
}

void Cutscene_Level3_BossFightIntro::Lint() { Sentence_Loader::Require(kLadiesRemarks, {0, 1, 2}); }

void Cutscene_Level3_BossFightIntro::SetLadiesToStartOfBossfight(Object& ladies) {
  // Here the music already starts with the placement, whereas the cliff's waits for the fight.
  // _LadiesSentence later asks for the same track at the same volume.
  Audio_OSTController::PlayOST(bossFightMusic, kCavernMusicVolume);
  PutAt(ladies, *ladiesStartPos);
  Unsubscribe(PlayableCharacter::PlayableCharacterSet);
}

void Cutscene_Level3_BossFightIntro::InitiateCutscene() {
  // Done ahead of the routine's one-second wait, so the stardust does not depend on the remark
  // being reached.
  Data_StardustData::AddCollectedStardust();
  StartRoutine(_LadiesSentence());
}

Routine Cutscene_Level3_BossFightIntro::_LadiesSentence() {
  Audio_OSTController::PlayOST(bossFightMusic, kCavernMusicVolume);
  co_await Seconds(1);
  Sentence_Selector::ShowSentence(kLadiesRemarks, 0);
  Data_GameProgress::Level3_SetWatchedBossFightIntro();
}

}  // namespace sirrel
