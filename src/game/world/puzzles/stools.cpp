/*
 * Each stool turns what happens in its slot into a yes or no, whether the sitter's colour fits,
 * and the manager gathers these answers from its children. Once there are as many answers as
 * children it judges them: a single no starts a dialog, otherwise the puzzle is solved.
 */
#include "game/world/puzzles/stools.h"

#include <algorithm>

#include "game/enemies/puzzle_bird.h"
#include "game/story/dialog/dialog_data.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/world/draggable/draggable_placeholder.h"

namespace sirrel {
namespace {

constexpr const char* kWrongSeats = "BatPuzzle";

}  // namespace

REGISTER(BatStool)
REGISTER(StoolManager)

// At every enabling: heard only from waking until a switch-off, a stool switched on again would not tell its bird.
void BatStool::Enabled() {
  const Ref<Interactive_DraggablePlaceholder> draggablePlaceholder = GetInChildren<Interactive_DraggablePlaceholder>();
  Listen(draggablePlaceholder->DraggableSet, [this](const Ref<Object>& g) { BatSet.Raise(Suits(*g)); });
  Listen(draggablePlaceholder->DraggableLeft, [this](const Ref<Object>& g) { BatLeft.Raise(Suits(*g)); });
}

// A sitter that is no bird still takes up the stool, but counts as a wrong one.
bool BatStool::Suits(const Object& sitter) const {
  const Ref<Enemy_Bird> bird = sitter.Get<Enemy_Bird>();
  return bird && bird->color == color;
}

void StoolManager::Lint() { Dialog_Loader::Require(kWrongSeats, {0}); }

void StoolManager::Started() {
  for (const Ref<Object>& child : object->Children()) {
    const Ref<BatStool> stool = child->Get<BatStool>();
    Listen(stool->BatSet, &StoolManager::AddClaimedStool);
    Listen(stool->BatLeft, &StoolManager::RemoveClaimedStool);
  }
}

void StoolManager::AddClaimedStool(bool batPlacedCorrectly) {
  batPlacingOnStools.push_back(batPlacedCorrectly);
  if (std::ssize(batPlacingOnStools) == object->ChildCount()) CheckStools();
}

void StoolManager::RemoveClaimedStool(bool wasCorrect) {
  // Entries do not say which stool they came from, so erasing any equal one keeps the tally right:
  // {true, false, true} less a true leaves one of each.
  const auto entry = std::find(batPlacingOnStools.begin(), batPlacingOnStools.end(), wasCorrect);
  if (entry != batPlacingOnStools.end()) batPlacingOnStools.erase(entry);
}

void StoolManager::CheckStools() {
  // The entries stay after a failure, so taking one bird off and setting it elsewhere leads to a
  // new judgement.
  if (std::count(batPlacingOnStools.begin(), batPlacingOnStools.end(), false) > 0) {
    Dialog_Presentation::StartDialog(kWrongSeats, 0);
    failed.Run();
  } else {
    StoolsClaimed.Raise();
    solved.Run();
  }
}

}  // namespace sirrel
