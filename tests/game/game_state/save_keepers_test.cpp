/*
 * Follows three keepers that hold the player's state, the lit torches and the collected stardust,
 * each with a file of its own. Entering a level loads the files, and lighting a torch saves all
 * three. The records are static and can outlive a change of scene, so Relaunch comes first where a
 * test wants the data to come from disk. Tests cut, delete or block the files between those steps
 * and compare the files with the records in memory.
 */
#include <gmock/gmock.h>

#include "engine/core/build_kind.h"
#include "engine/core/log.h"
#include "game/game_state/checkpoint_system.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/player_data_object.h"
#include "game/game_state/stardust_data.h"
#include "game/world/checkpoint_torch.h"
#include "support/data_files.h"
#include "support/fingers.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kPlayerFile = "gamesave.save";
const std::string kTorchFile = "checkpoints.save";
const std::string kStardustFile = "Scene_Level1stardust.save";

class SaveKeepersTest : public SceneTest {
 protected:
  // Damaged files and failed writes are provoked on purpose here, so logging is off. The
  // destructor turns it on again for the tests that follow.
  SaveKeepersTest() { SetLogEnabled(false); }
  ~SaveKeepersTest() override { SetLogEnabled(true); }

  static void EnterLevel(int level = 1) {
    // Scene numbers are two ahead of levels: level 1 is scene 3.
    Play("- {name: Keepers, PlayerDataObject: {}, CheckpointSystem: {}, Data_StardustData: {}}", level + 2);
  }

  /// Saves as a torch does; whether its own two files were written.
  static bool LightTorch(float x, std::vector<int> stardust) {
    // Staging has to be filled before the signal is raised, because the signal is what commits it.
    // The returned result leaves the stardust out.
    Data_StardustData::staging = std::move(stardust);
    PlayerDataObject::UpdateStartingPosition({x, -2, 9});
    const bool playerSaved = PlayerDataObject::UpdateAndSave();
    const bool torchSaved = CheckpointSystem::AddObjectToList({x, 0, 0});
    Checkpoint_Torch::CheckpointLitStatic.Raise();
    return playerSaved && torchSaved;
  }

  static int StoredCount() { return Data_GameProgress::GetStardustNumber("Scene_Level1"); }
};

TEST_F(SaveKeepersTest, AFirstRunWritesDefaultsAndALaterOneFindsWhatTheTorchesSaved) {
  EnterLevel();
  // Health 3, position 0, 0 and scene 3, which is level 1.
  EXPECT_EQ(DecodeSave<PlayerData>(DataFile(kPlayerFile)), (PlayerData{3, 0, 0, 3}));
  EXPECT_EQ(DecodeSave<CheckpointList>(DataFile(kTorchFile)), CheckpointList{});
  EXPECT_EQ(DecodeSave<StardustData>(DataFile(kStardustFile)), StardustData{});

  EXPECT_TRUE(LightTorch(1, {4}));
  EXPECT_TRUE(LightTorch(1.5f, {4, 7}));
  EXPECT_THAT(*Data_StardustData::staging, IsEmpty());
  Relaunch();
  EnterLevel();
  // z comes back as 0, not 9, since the record stores just x and y.
  EXPECT_EQ(PlayerDataObject::playerData->StartingPosition(), Vec3(1.5f, -2, 0));
  EXPECT_EQ(*CheckpointSystem::activatedCheckpoints, (CheckpointList{{1, 0, 0}, {1.5f, 0, 0}}));
  // The second torch adds 4 again. The list keeps the duplicate, while the count is of different
  // ids: 4 and 7 make 2.
  EXPECT_THAT(Data_StardustData::GetIDsToDisable(), ElementsAre(4, 4, 7));
  EXPECT_EQ(StoredCount(), 2);
}

TEST_F(SaveKeepersTest, EveryTruncationIsSetAsideAndTheGameGoesOnWithTheDefault) {
  int loads = 0;
  Count(PlayerDataObject::DataLoaded, loads);
  Count(CheckpointSystem::CheckpointDataLoaded, loads);
  Count(Data_StardustData::DataLoaded, loads);
  EnterLevel();
  const std::string names[] = {kPlayerFile, kTorchFile, kStardustFile};
  LightTorch(1, {4});
  LightTorch(2, {7});
  const std::string whole[] = {DataFile(names[0]), DataFile(names[1]), DataFile(names[2])};

  for (size_t length = 0; length < std::max({whole[0].size(), whole[1].size(), whole[2].size()}); ++length) {
    // The remainder keeps the cut shorter than the file, also for files smaller than the longest:
    // one of 100 bytes is cut to 30 at length 130. Length 0 tries an empty file.
    const auto cut = [&](int file) { return whole[file].substr(0, length % whole[file].size()); };
    for (const int file : {0, 1, 2}) PutDataFile(names[file], cut(file));
    loads = 0;
    EnterLevel();
    // Each keeper still raises its signal after a damaged load, so listeners are not left waiting.
    ASSERT_EQ(loads, 3) << length;
    // The damaged bytes are kept under another name, exactly as they were found.
    for (const int file : {0, 1, 2}) ASSERT_EQ(DataFile(names[file] + ".damaged"), cut(file));
    ASSERT_EQ(*PlayerDataObject::playerData, PlayerData{});
    ASSERT_THAT(*CheckpointSystem::activatedCheckpoints, IsEmpty());
    ASSERT_THAT(Data_StardustData::GetIDsToDisable(), IsEmpty());
  }
  EXPECT_EQ(StoredCount(), 0) << "The pieces can be collected again, and must not count twice";
}

TEST_F(SaveKeepersTest, OnAFullDiskTheOldFilesStayAndADeathStillRestartsAtTheLastTorch) {
  EnterLevel();
  LightTorch(1, {4});
  const std::string before = DataFile(kPlayerFile) + DataFile(kTorchFile) + DataFile(kStardustFile);
  bool saved = true;
  {
    const FullDisk full;
    // The stardust is tried once more by hand, since LightTorch does not report it. Entering the
    // level then stands for the restart after a death.
    saved = LightTorch(2, {7}) || Data_StardustData::AddCollectedStardust();
    EnterLevel();
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(DataFile(kPlayerFile) + DataFile(kTorchFile) + DataFile(kStardustFile), before);
  // The position that could not be written is still in memory, and the restart must prefer it to
  // the older file.
  EXPECT_EQ(PlayerDataObject::playerData->startingPositionX, 2);
  EXPECT_EQ(CheckpointSystem::activatedCheckpoints->size(), 2u);

  EnterLevel();
  // With room on the disk again, entering the level writes what could not be written before.
  EXPECT_EQ(DecodeSave<StardustData>(DataFile(kStardustFile)), (StardustData{{4, 7}}));
}

TEST_F(SaveKeepersTest, StagedStardustEndsWithItsSceneAndAnOutroCountsWhatItCommits) {
  EnterLevel(1);
  Data_StardustData::staging = {1, 2};
  EXPECT_TRUE(Data_StardustData::AddCollectedStardust());
  EXPECT_EQ(StoredCount(), 2);

  Data_StardustData::staging = {3};
  EnterLevel(2);
  // The staged 3 went with its scene, so this commit has nothing to add.
  Data_StardustData::AddCollectedStardust();
  EXPECT_THAT(Data_StardustData::GetIDsToDisable(), IsEmpty());

  RemoveFile(DataPath("preferences.json"));  // As if the run had ended between the commit's two writes.
  Relaunch();
  EnterLevel(1);
  EXPECT_THAT(Data_StardustData::GetIDsToDisable(), ElementsAre(1, 2));
  // The count is restored from the ids in the stardust file.
  EXPECT_EQ(StoredCount(), 2);
}

TEST_F(SaveKeepersTest, DeletingResetsTheRecordsOnlyIfThereWasAFile) {
  EnterLevel();
  LightTorch(1, {4});
  PlayerDataObject::DeleteData();
  CheckpointSystem::DeleteData();
  EXPECT_FALSE(HasDataFile(kPlayerFile) || HasDataFile(kTorchFile));
  EXPECT_EQ(*PlayerDataObject::playerData, PlayerData{});
  EXPECT_THAT(*CheckpointSystem::activatedCheckpoints, IsEmpty());

  // Changes the record in memory without making a file, so the deletion after it finds none and
  // leaves the health at 1.
  PlayerDataObject::UpdateHP(1);
  PlayerDataObject::DeleteData();
  EXPECT_EQ(PlayerDataObject::playerData->currentHP, 1);
}

TEST_F(SaveKeepersTest, TheDeleteKeyWipesOnlyInADevelopmentBuildAndNeverTheStardust) {
  EnterLevel();
  TapKey(KeyboardKey::DELETE);
  // Not equal means that the file is gone in a development build and still there in another.
  EXPECT_NE(HasDataFile(kPlayerFile), IsDevelopmentBuild());
  EXPECT_NE(HasDataFile(kTorchFile), IsDevelopmentBuild());
  EXPECT_TRUE(HasDataFile(kStardustFile));
}

}  // namespace
}  // namespace sirrel
