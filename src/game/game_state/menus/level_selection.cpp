/*
 * Runs the level menu on two events. CheckedUnlockedLevels brings the list of open levels, by
 * which the buttons dim themselves and the first selection is shown; SelectedLevelChanged, raised
 * when an unlocked button is touched, moves the highlight, the description and the stardust count
 * together. The description also stores the choice in selectedLevel for the code that loads the
 * level.
 */
#include "game/game_state/menus/level_selection.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_state/game_progress.h"

namespace sirrel {
namespace {

constexpr int kLastLevel = Data_GameProgress::kLevelCount;
constexpr int kTouchesThatUnlockAll = 5;
constexpr Color kSelected = Color::FromBytes(255, 173, 51);

// Searches down from 6: with 1 to 3 unlocked it passes 6, 5 and 4 and returns 3. Level 1 is the
// answer when nothing is unlocked.
int HighestUnlockedLevel() {
  int level = kLastLevel;
  while (level > 1 && !Data_GameProgress::GetIsLevelUnlocked(level)) --level;
  return level;
}

}  // namespace

REGISTER(Button_SelectLevel)
REGISTER(LevelDescriptionController)
REGISTER(Text_Stardust_LevelCount)

void Button_SelectLevel::Enabled() {
  // Only a single digit is read: a name ending in '4' gives 4.
  level = object->name.back() - '0';
  Listen(SelectedLevelChanged, &Button_SelectLevel::CheckWhichLevelIsSelected);
  Listen(Data_GameProgress::CheckedUnlockedLevels, &Button_SelectLevel::StartBricksOut);
}

void Button_SelectLevel::OnTouched() {
  const Ref<SoundSource> aSource = Get<SoundSource>();
  aSource->PlayOnce(unlocked ? aSource->clip : lockedSound);
  if (unlocked) SelectedLevelChanged.Raise(level);
  // Touches count even while the level is locked, and the equality lets the unlocking run just
  // once, on the fifth.
  if (level == kLastLevel && ++touchIndexDebug == kTouchesThatUnlockAll) UnlockEveryLevel();
}

void Button_SelectLevel::StartBricksOut(const std::vector<int>& unlockedLevels) {
  // The size serves as the highest level, {1, 2, 3} giving 3, which holds while the unlocked
  // levels have no gap.
  CheckWhichLevelIsSelected(static_cast<int>(unlockedLevels.size()));
  SetUnlocked(std::ranges::count(unlockedLevels, level) > 0);
}

void Button_SelectLevel::CheckWhichLevelIsSelected(int lvl) {
  GetInChildren<Text>()->SetTint(lvl == level ? kSelected : kWhite);
}

void Button_SelectLevel::SetUnlocked(bool value) {
  unlocked = value;
  const Ref<Image> spriteIn = object->Child(0)->Get<Image>();
  spriteIn->SetTint(spriteIn->Tint().WithAlpha(unlocked ? 1 : 0.5f));
}

void Button_SelectLevel::UnlockEveryLevel() {
  for (int each = 1; each <= kLastLevel; ++each) Data_GameProgress::SetLevelUnlocked(each);
  for (const auto& button : object->Parent()->GetAllInChildren<Button_SelectLevel>()) button->SetUnlocked(true);
}

void LevelDescriptionController::Enabled() {
  Data_GameProgress::Set_Gameplay_LevelSessionInactive();
  Listen(Button_SelectLevel::SelectedLevelChanged, &LevelDescriptionController::ChangeLevelDescription);
  // Gives selectedLevel a usable value before any touch; it starts at -1, which ResetLevel
  // refuses.
  ChangeLevelDescription(HighestUnlockedLevel());
}

void LevelDescriptionController::ChangeLevelDescription(int level) {
  selectedLevel = level;
  int each = 0;
  for (const Ref<Object>& description : {lvl1, lvl2, lvl3, lvl4, lvl5, lvl6}) description->SetActive(++each == level);
}

void Text_Stardust_LevelCount::Enabled() {
  Listen(Data_GameProgress::CheckedUnlockedLevels, &Text_Stardust_LevelCount::FirstTimeText);
  Listen(Button_SelectLevel::SelectedLevelChanged, &Text_Stardust_LevelCount::ChangeText);
  ChangeText(HighestUnlockedLevel());
}

void Text_Stardust_LevelCount::FirstTimeText(const std::vector<int>& unlockedLevels) {
  ChangeText(static_cast<int>(unlockedLevels.size()));
}

void Text_Stardust_LevelCount::ChangeText(int level) {
  // An empty list of unlocked levels arrives as 0 and would index totals at -1.
  if (level < 1 || level > kLastLevel) return;
  const int totals[] = {startdustLevel1Count, startdustLevel2Count, startdustLevel3Count,
                        startdustLevel4Count, startdustLevel5Count, startdustLevel6Count};
  const int found = Data_GameProgress::GetStardustNumber(Data_GameProgress::SceneNameOf(level));
  Get<Text>()->text = std::to_string(found) + "/" + std::to_string(totals[level - 1]);
}

}  // namespace sirrel
