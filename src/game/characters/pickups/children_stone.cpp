/*
 * Hides a stone whose pick-up is already recorded; at a touch it records it, shows the remarks and
 * makes the stone vanish. One table ties each id to its progress functions and remarks, so
 * enabling, collecting and linting agree.
 */
#include "game/characters/pickups/children_stone.h"

#include "engine/core/log.h"
#include "game/game_state/game_progress.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"

namespace sirrel {
namespace {

struct Stone {
  bool (*pickedUp)();
  void (*setPickedUp)();
  const char* remarks;
  int lastRemark;
};

constexpr Stone kStones[] = {
    {Data_GameProgress::Level6_PickedUpStone1, Data_GameProgress::Level6_SetPickedUpStone1, "FirstChildrenStone", 2},
    {Data_GameProgress::Level6_PickedUpStone2, Data_GameProgress::Level6_SetPickedUpStone2, "SecondChildrenStone", 1},
    {Data_GameProgress::Level6_PickedUpStone3, Data_GameProgress::Level6_SetPickedUpStone3, "ThirdChildrenStone", 1},
};

// Ids count from 1 and the table from 0: id 3 gives `kStones[2]`, while 4 or the default 0 gives
// null, which callers must check.
const Stone* StoneOf(int id) { return id >= 1 && id <= 3 ? &kStones[id - 1] : nullptr; }

}  // namespace

REGISTER(Collectable_ChildrenStone)

void Collectable_ChildrenStone::Enabled() {
  const Stone* stone = StoneOf(stoneId);
  if (!stone) Log("<color=yellow> Collectable_ChildrenStone => Number of children stone is not 1, 2 or 3! </color>");
  if (stone && stone->pickedUp()) object->SetActive(false);
}

void Collectable_ChildrenStone::Collect() {
  if (const Stone* stone = StoneOf(stoneId)) {
    stone->setPickedUp();
    Sentence_Selector::ShowSentence(stone->remarks, 0, stone->lastRemark);
  }
  // Done for a wrong id too: that stone vanishes with nothing stored.
  Vanish();
}

void Collectable_ChildrenStone::Lint() {
  if (const Stone* stone = StoneOf(stoneId)) Sentence_Loader::Require(stone->remarks, {0, 1, stone->lastRemark});
}

}  // namespace sirrel
