/*
 * Holds the player record in memory and moves it to and from one file; the setters need a later
 * UpdateAndSave to reach the disk.
 */
#include "game/game_state/player_data_object.h"

#include "game/game_state/save_file.h"
#include "game/game_state/wipe_key.h"

namespace sirrel {
namespace {

RunState<SaveFile> file{SaveFile("/gamesave.save")};

}  // namespace

REGISTER(PlayerDataObject)

void PlayerDataObject::Woken() {
  file->Load(*playerData);
  DataLoaded.Raise();
  // Listeners to DataLoaded have already seen the loaded record when this wipes it.
  if (deleteData) DeleteData();
}

void PlayerDataObject::FrameStep() {
  if (WipeKeyPressed()) DeleteData();
}

void PlayerDataObject::UpdateStartingPosition(Vec3 pos) {
  playerData->StartingPositionX(pos.x);
  playerData->StartingPositionY(pos.y);
}

bool PlayerDataObject::UpdateAndSave() { return file->Save(*playerData); }

bool PlayerDataObject::UpdateAndSave(float hp, int /*berriesNum*/, int /*stardustNum*/, Vec3 pos) {
  UpdateHP(hp);
  UpdateStartingPosition(pos);
  // Only health, x and y are stored here.
  return UpdateAndSave();
}

void PlayerDataObject::DeleteData() {
  if (file->Delete()) playerData = PlayerData{};
}

}  // namespace sirrel
