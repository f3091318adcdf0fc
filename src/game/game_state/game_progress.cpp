/*
 * Keeps the game's progress in preferences, where a flag is set when its key holds 1 and amounts
 * are stored as plain numbers. Keys for levels and drainers are built from a number by one
 * function each, so that reading and writing agree on the name. Writes that must wait for a
 * checkpoint are queued as functions and run when a torch is lit. The deletions for single levels
 * work from fixed lists of keys.
 */
#include "game/game_state/game_progress.h"

#include "engine/storage/preferences.h"
#include "game/world/checkpoint_torch.h"

namespace sirrel {
namespace {

std::string UnlockKey(int level) { return "UnlockedLevel" + std::to_string(level); }
std::string DrainerKey(int index) { return "Level3_LightningDrainer" + std::to_string(index); }

void DeleteKeys(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) Preferences::Delete(key);
}

// These keys carry no level number, so deleting the progress of one level takes the abilities away
// for the whole game.
void DeleteAbilities() { DeleteKeys({"PapagenoDraggableEnabled", "ChildrenDraggableEnabled", "TaminoShieldEnabled"}); }

}  // namespace

REGISTER(Data_GameProgress)

void Data_GameProgress::Enabled() {
  CheckUnlockedLevels();
  Listen(Checkpoint_Torch::CheckpointLitStatic, &Data_GameProgress::CallDueFunctions);
  if (deleteData) DeleteAllProgress();
}

void Data_GameProgress::CheckUnlockedLevels() const {
  // Level 1 needs no key, so the list is never empty. With only level 3 unlocked it holds 1 and 3.
  std::vector<int> unlockedLevels{1};
  for (int level = 2; level <= kLevelCount; ++level) {
    if (allLevelsUnlocked || GetIsLevelUnlocked(level)) unlockedLevels.push_back(level);
  }
  CheckedUnlockedLevels.Raise(unlockedLevels);
}

void Data_GameProgress::CallOnCheckpoint(const Tracked& owner, std::function<void()> write) {
  // Holds the owner's life and checks it at the checkpoint, so a write whose owner has gone by
  // then is skipped.
  functionsToCallOnCheckpoint->push_back([owner = owner.Life(), write = std::move(write)] {
    if (owner.Alive()) write();
  });
}

void Data_GameProgress::CallDueFunctions() {
  // The queue is emptied before the functions run. One that queues another write adds it to the
  // new list, for the next checkpoint, and does not disturb the list being walked.
  for (const std::function<void()>& function : std::exchange(*functionsToCallOnCheckpoint, {})) Guarded(function);
}

bool Data_GameProgress::CheckKey(std::string_view key) { return Preferences::Get(key) == 1; }
void Data_GameProgress::SetValueToPrefs(std::string_view key) { Preferences::Set(key, 1); }
void Data_GameProgress::DeleteValueInPrefs(std::string_view key) { Preferences::Delete(key); }
void Data_GameProgress::DeleteAllProgress() { Preferences::DeleteAll(); }

bool Data_GameProgress::GetIsLevelUnlocked(int level) { return CheckKey(UnlockKey(level)); }
void Data_GameProgress::SetLevelUnlocked(int level) { SetValueToPrefs(UnlockKey(level)); }
bool Data_GameProgress::Level3_LightningDrainerTurnedOff(int index) { return CheckKey(DrainerKey(index)); }
void Data_GameProgress::Level3_SetLightningDrainerTurnedOff(int index) { SetValueToPrefs(DrainerKey(index)); }

int Data_GameProgress::Level6_GetNumberOfSetStones() { return Preferences::Get("SetStones"); }
// Replaces the stored number, so the caller passes the new total and not an increase.
void Data_GameProgress::Level6_SetStones(int stoneNum) { Preferences::Set("SetStones", stoneNum); }
int Data_GameProgress::GetCertificateCoinAmount() { return Preferences::Get("CertificateCoinAmount"); }
void Data_GameProgress::SetCertificateCoinAmount(int amount) { Preferences::Set("CertificateCoinAmount", amount); }

// Also serves as the key of a level's stardust: the total below looks for level 2 under
// Scene_Level2. A count saved under another name is left out of it.
std::string Data_GameProgress::SceneNameOf(int level) { return "Scene_Level" + std::to_string(level); }
int Data_GameProgress::GetStardustNumber(std::string_view levelName) { return Preferences::Get(levelName); }

void Data_GameProgress::SetStardustNumber(int stadrustNumber, std::string_view levelName) {
  Preferences::Set(levelName, stadrustNumber);
}

int Data_GameProgress::GetTotalCollectedStardustNumber() {
  int64_t total = 0;  // The file can be edited to hold any counts at all.
  for (int level = 1; level <= kLevelCount; ++level) total += GetStardustNumber(SceneNameOf(level));
  // Two counts of 2,000,000,000 add up to 4,000,000,000 and come out as the largest int; a
  // negative sum comes out as 0.
  return static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max()));
}

void Data_GameProgress::DeleteLevel1Progress() {
  DeleteKeys({"Level1_Intro", "Level1_SerpentEncounter", "Level1_Outro"});
  DeleteAbilities();
}

void Data_GameProgress::DeleteLevel2Progress() {
  DeleteKeys(
      {"Level2_Intro", "Level2_PapagenoSerpentAnimation", "Level2_SerpentDeath", "Level2_IntroToBoss", "Level2_Outro"});
  DeleteAbilities();
}

void Data_GameProgress::DeleteLevel3Progress() {
  DeleteKeys(
      {"Level3_Intro", "Level3_LadiesSerpentAnimation", "Level3_SerpentDeath", "Level3_BossIntro", "Level3_Outro"});
  // A drainer with another index needs its key added here, or it stays turned off after the
  // deletion. The built strings live until this statement ends, long enough for the views that
  // DeleteKeys takes.
  DeleteKeys({DrainerKey(1), DrainerKey(2), DrainerKey(3)});
  DeleteAbilities();
}

void Data_GameProgress::DeleteLevel4Progress() { DeleteKeys({"Level4_QueenIntro", "Level4_LadiesCutscene"}); }

void Data_GameProgress::DeleteLevel5Progress() {
  DeleteKeys({"Level5_Intro", "Level5_Outro"});
  DeleteAbilities();
}

void Data_GameProgress::DeleteLevel6Progress() {
  DeleteKeys({"Level6_Intro", "Level6_FirstStoneDialog", "Level6_FreedSpirits", "Level6_Outro"});
  // Of the three abilities only the children's is deleted here, so DeleteAbilities would take too
  // much.
  DeleteKeys({"PickedUpStone1", "PickedUpStone2", "PickedUpStone3", "SetStones", "ChildrenDraggableEnabled"});
}

}  // namespace sirrel
