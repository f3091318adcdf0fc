#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/behaviour.h"
#include "game/characters/input/touchable.h"

namespace sirrel {

/// One of the menu's six level buttons. The last character of its object's name is its level, and its first child is
/// the picture that is dimmed while that is locked.
class Button_SelectLevel : public Behaviour, public ITouchable {
 public:
  /// Heard in place of its sound source's own clip.
  SoundClip lockedSound;
  SETTINGS(lockedSound)
  OPERATIONS(OnTouched)

  static inline Event<int> SelectedLevelChanged;

  void OnTouched() override;

 private:
  void Enabled() override;
  void StartBricksOut(const std::vector<int>& unlockedLevels);
  void CheckWhichLevelIsSelected(int lvl);
  void SetUnlocked(bool value);
  void UnlockEveryLevel();

  int level = 0;
  bool unlocked = false;
  int touchIndexDebug = 0;
};

/// Shows the description of the selected level, and remembers which that is.
class LevelDescriptionController : public Behaviour {
 public:
  Ref<Object> lvl1, lvl2, lvl3, lvl4, lvl5, lvl6;
  SETTINGS(lvl1, lvl2, lvl3, lvl4, lvl5, lvl6)

  static inline RunState<int> selectedLevel{-1};

 private:
  void Enabled() override;
  void ChangeLevelDescription(int level);
};

/// Shows how much of the selected level's stardust has been found, as "7/20".
class Text_Stardust_LevelCount : public Behaviour {
 public:
  int startdustLevel1Count = 0, startdustLevel2Count = 0, startdustLevel3Count = 0;
  int startdustLevel4Count = 0, startdustLevel5Count = 0, startdustLevel6Count = 0;
  SETTINGS(startdustLevel1Count, startdustLevel2Count, startdustLevel3Count, startdustLevel4Count, startdustLevel5Count,
           startdustLevel6Count)

 private:
  void Enabled() override;
  void FirstTimeText(const std::vector<int>& unlockedLevels);
  void ChangeText(int level);
};

}  // namespace sirrel
