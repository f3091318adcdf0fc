#include "game/game_state/stardust_data.h"

#include <map>
#include <set>

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/save_file.h"
#include "game/world/checkpoint_torch.h"

namespace sirrel {
namespace {

/// One scene's stardust.
struct Hoard {
  std::string scene;
  SaveFile file;
  StardustData stardustData;

  std::vector<int>& Ids() { return stardustData.stardustIDsToDisable; }
  int Count() { return static_cast<int>(std::set(Ids().begin(), Ids().end()).size()); }
  void StoreCount() { Data_GameProgress::SetStardustNumber(Count(), scene); }

  void Load() {
    // The pieces of a damaged file can be collected again, so their count goes with them. A count that is too low is
    // left by a run that ended between the two writes of a commit.
    const bool damaged = file.Load(stardustData) == SaveFound::DAMAGED;
    if (damaged || Count() > Data_GameProgress::GetStardustNumber(scene)) StoreCount();
  }
};

RunState<std::map<std::string, Hoard>> hoards;

/// Loaded at first use, because the pieces of a level look for their ids before its keeper is enabled.
Hoard& ActiveHoard() {
  const std::string scene = Scenes::ActiveName();
  const auto [entry, isNew] = hoards->try_emplace(scene, Hoard{scene, SaveFile("/" + scene + "stardust.save"), {}});
  if (isNew) entry->second.Load();
  return entry->second;
}

}  // namespace

REGISTER(Data_StardustData)

void Data_StardustData::Enabled() {
  ActiveHoard().Load();
  DataLoaded.Raise(GetIDsToDisable());
  Listen(Checkpoint_Torch::CheckpointLitStatic, [] { AddCollectedStardust(); });
  if (deleteData) DeleteData();
}

bool Data_StardustData::AddCollectedStardust() {
  Hoard& hoard = ActiveHoard();
  hoard.Ids().insert(hoard.Ids().end(), staging->begin(), staging->end());
  const bool written = hoard.file.Save(hoard.stardustData);
  // The count goes with the pieces it counts: an outro commits pieces that no torch has counted, and a piece on file
  // can never be picked up again.
  if (!staging->empty()) hoard.StoreCount();
  staging->clear();
  return Preferences::Flush() && written;
}

const std::vector<int>& Data_StardustData::GetIDsToDisable() { return ActiveHoard().Ids(); }

void Data_StardustData::DeleteData() { ActiveHoard().file.Delete(); }

}  // namespace sirrel
