/*
 * Keeps the lit torches in a static list and mirrors it in one save file, which is read on
 * enabling and rewritten from the whole list at each addition.
 */
#include "game/game_state/checkpoint_system.h"

#include "game/game_state/save_file.h"
#include "game/game_state/wipe_key.h"

namespace sirrel {
namespace {

RunState<SaveFile> file{SaveFile("/checkpoints.save")};

}  // namespace

REGISTER(CheckpointSystem)

void CheckpointSystem::Enabled() {
  file->Load(*activatedCheckpoints);
  CheckpointDataLoaded.Raise();
  if (deleteData) DeleteData();
}

void CheckpointSystem::FrameStep() {
  if (WipeKeyPressed()) DeleteData();
}

bool CheckpointSystem::AddObjectToList(Checkpoint_Position torchPos) {
  activatedCheckpoints->push_back(torchPos);
  return file->Save(*activatedCheckpoints);
}

void CheckpointSystem::DeleteData() {
  // The list is emptied only when the deletion reports success.
  if (file->Delete()) activatedCheckpoints->clear();
}

}  // namespace sirrel
