/*
 * Keeps a list of what lies in the slots, adding at each setting and erasing at each removal, and
 * judges it when it reaches five entries. The right order opens the door; a wrong one sends the
 * pieces back to where they started.
 */
#include "game/world/puzzles/moons.h"

#include <limits>

#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"

namespace sirrel {
namespace {

constexpr const char* kRemarks = "MoonPuzzle";
constexpr size_t kMoons = 5;

}  // namespace

REGISTER(MoonPuzzle_Moon)
REGISTER(MoonPuzzle_Controller)

void MoonPuzzle_Controller::Lint() { Sentence_Loader::Require(kRemarks, {0, 2}); }

void MoonPuzzle_Controller::Enabled() {
  for (const auto& placeholder : object->GetAllInChildren<Interactive_DraggablePlaceholder>()) {
    Listen(placeholder->DraggableSet, &MoonPuzzle_Controller::AddedMoon);
    Listen(placeholder->DraggableLeft, &MoonPuzzle_Controller::RemovedMoon);
  }
}

void MoonPuzzle_Controller::AddedMoon(const Ref<Object>& g) {
  moons.push_back(g);
  if (moons.size() == kMoons) AreInOrder() ? Success() : Failed();
}

bool MoonPuzzle_Controller::AreInOrder() const {
  int previous = std::numeric_limits<int>::min();
  for (const Ref<Object>& piece : moons) {
    const Ref<MoonPuzzle_Moon> moon = piece->Get<MoonPuzzle_Moon>();
    // Equal indices pass: 0, 1, 1, 2, 3 is in order, while 0, 2, 1 fails at the last. A piece that
    // is no moon fails the whole row.
    if (!moon || moon->moonIndex < previous) return false;
    previous = moon->moonIndex;
  }
  return true;
}

void MoonPuzzle_Controller::Success() {
  Sentence_Selector::ShowSentence(kRemarks, 2);
  door->LeverAction();
  solved.Run();
}

void MoonPuzzle_Controller::Failed() {
  Sentence_Selector::ShowSentence(kRemarks, 0);
  for (const Ref<Object>& piece : moons) piece->Get<Interactive_DraggableObject>()->ReturnToStartPos();
  failed.Run();
}

}  // namespace sirrel
