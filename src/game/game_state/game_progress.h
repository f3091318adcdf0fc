#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Defines the two accessors of a flag.
#define PROGRESS_FLAG(key, Getter, Setter)       \
  static bool Getter() { return CheckKey(key); } \
  static void Setter() { SetValueToPrefs(key); }

/// All the progress that lasts, which lives in the preferences. The component tells the menu which levels are unlocked,
/// and in a level makes the writes that wait for a torch.
class Data_GameProgress : public Behaviour {
 public:
  /// A development switch: wipes the preferences when it is enabled.
  bool deleteData = false;
  /// A development switch: lists every level as unlocked.
  bool allLevelsUnlocked = false;
  SETTINGS(deleteData, allLevelsUnlocked)

  static constexpr int kLevelCount = 6;

  /// The numbers of the unlocked levels, ascending; raised when the component is enabled.
  static inline Event<const std::vector<int>&> CheckedUnlockedLevels;

  /// The writes that wait for the next lit torch, in this scene or a later one. They run in the order they came, each
  /// as often as it is listed, and the list is emptied.
  static inline RunState<std::vector<std::function<void()>>> functionsToCallOnCheckpoint;
  /// Lists `write` unless `owner` is gone by the torch, as it is once its scene has ended.
  static void CallOnCheckpoint(const Tracked& owner, std::function<void()> write);

  PROGRESS_FLAG("LevelSessionActive", Gameplay_LevelSessionActive, Set_Gameplay_LevelSessionActive)
  PROGRESS_FLAG("FirstTimeCinematic", GetFirstTimeCinematic, SetFirstTimeCinematic)
  PROGRESS_FLAG("WatchedCinematic", GetWatchedCinematic, SetWatchedCinematic)
  PROGRESS_FLAG("Level1_Intro", Level1_WatchedIntro, Level1_SetWatchedIntro)
  PROGRESS_FLAG("Level1_SerpentEncounter", Level1_WatchedSerpentEncounter, Level1_SetWatchedSerpentEncounter)
  PROGRESS_FLAG("Level1_Outro", Level1_WatchedOutro, Level1_SetWatchedOutro)
  PROGRESS_FLAG("Level2_Intro", Level2_WatchedIntro, Level2_SetWatchedIntro)
  PROGRESS_FLAG("Level2_PapagenoSerpentAnimation", Level2_WatchedPapagenoSerpentAnimation,
                Level2_SetWatchedPapagenoSerpentAnimation)
  PROGRESS_FLAG("Level2_SerpentDeath", Level2_WatchedSerpentDeath, Level2_SetWatchedSerpentDeath)
  PROGRESS_FLAG("Level2_IntroToBoss", Level2_WatchedIntroToBossFight, Level2_SetWatchedIntroToBossFight)
  PROGRESS_FLAG("Level2_Outro", Level2_WatchedOutro, Level2_SetWatchedOutro)
  PROGRESS_FLAG("Level3_Intro", Level3_WatchedIntro, Level3_SetWatchedIntro)
  PROGRESS_FLAG("Level3_LadiesSerpentAnimation", Level3_WatchedLadiesSerpentAnimation,
                Level3_SetWatchedLadiesSerpentAnimation)
  PROGRESS_FLAG("Level3_SerpentDeath", Level3_WatchedSerpentDeath, Level3_SetWatchedSerpentDeath)
  PROGRESS_FLAG("Level3_BossIntro", Level3_WatchedBossFightIntro, Level3_SetWatchedBossFightIntro)
  PROGRESS_FLAG("Level3_Outro", Level3_WatchedOutro, Level3_SetWatchedOutro)
  PROGRESS_FLAG("Level4_QueenIntro", Level4_WatchedQueenIntro, Level4_SetWatchedQueenIntro)
  PROGRESS_FLAG("Level4_LadiesCutscene", Level4_WatchedLadiesCutscene, Level4_SetWatchedLadiesCutscene)
  PROGRESS_FLAG("Level4_Outro", Level4_WatchedOutro, Level4_SetWatchedOutro)
  PROGRESS_FLAG("Level5_Intro", Level5_WatchedIntro, Level5_SetWatchedIntro)
  PROGRESS_FLAG("Level5_Outro", Level5_WatchedOutro, Level5_SetWatchedOutro)
  PROGRESS_FLAG("Level6_Intro", Level6_WatchedIntro, Level6_SetWatchedIntro)
  PROGRESS_FLAG("Level6_FirstStoneDialog", Level6_WatchedFirstStoneDialog, Level6_SetWatchedFirstStoneDialog)
  PROGRESS_FLAG("Level6_FreedSpirits", Level6_FreedSpirits, Level6_SetFreedSpirits)
  PROGRESS_FLAG("Level6_Outro", Level6_WatchedOutro, Level6_SetWatchedOutro)
  PROGRESS_FLAG("PickedUpStone1", Level6_PickedUpStone1, Level6_SetPickedUpStone1)
  PROGRESS_FLAG("PickedUpStone2", Level6_PickedUpStone2, Level6_SetPickedUpStone2)
  PROGRESS_FLAG("PickedUpStone3", Level6_PickedUpStone3, Level6_SetPickedUpStone3)
  PROGRESS_FLAG("PapagenoDraggableEnabled", PapagenoDraggableEnabled, SetPapagenoDraggableEnabled)
  PROGRESS_FLAG("ChildrenDraggableEnabled", ChildrenDraggableEnabled, SetChildrenDraggableEnabled)
  PROGRESS_FLAG("TaminoShieldEnabled", TaminoShieldEnabled, SetTaminoShieldEnabled)
  PROGRESS_FLAG("DontShowCertificate", GetDontShowCertificateInputDialog, SetDontShowCertificateInputDialog)

  static void Set_Gameplay_LevelSessionInactive() { DeleteValueInPrefs("LevelSessionActive"); }
  static void ResetDontShowCertificateInputDialog() { DeleteValueInPrefs("DontShowCertificate"); }

  static bool GetIsLevelUnlocked(int level);
  static void SetLevelUnlocked(int level);
  static bool Level3_LightningDrainerTurnedOff(int index);
  static void Level3_SetLightningDrainerTurnedOff(int index);

  /// The name of a level's scene, which is the `levelName` of its stardust.
  static std::string SceneNameOf(int level);
  static int GetStardustNumber(std::string_view levelName);
  static void SetStardustNumber(int stadrustNumber, std::string_view levelName);
  static int GetTotalCollectedStardustNumber();
  static int Level6_GetNumberOfSetStones();
  static void Level6_SetStones(int stoneNum);
  static int GetCertificateCoinAmount();
  static void SetCertificateCoinAmount(int amount);

  static void DeleteValueInPrefs(std::string_view key);
  static void DeleteAllProgress();

  // What a fresh start of each level forgets. Unlocks and stardust are never among it.
  static void DeleteLevel1Progress();
  static void DeleteLevel2Progress();
  static void DeleteLevel3Progress();
  static void DeleteLevel4Progress();
  static void DeleteLevel5Progress();
  static void DeleteLevel6Progress();

 private:
  void Enabled() override;
  void CheckUnlockedLevels() const;
  void CallDueFunctions();

  static bool CheckKey(std::string_view key);
  static void SetValueToPrefs(std::string_view key);
};

#undef PROGRESS_FLAG

}  // namespace sirrel
