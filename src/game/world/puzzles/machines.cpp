#include "game/world/puzzles/machines.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/audio/sound_source.h"
#include "engine/particles/particles.h"
#include "game/story/dialog/dialog_data.h"
#include "game/story/dialog/dialog_presentation.h"

namespace sirrel {
namespace {

constexpr std::string_view kRecipe[] = {"liquid", "fire", "ice"};
constexpr const char* kSpoiled = "MachinePuzzle";
constexpr float kWorkingSeconds = 2;

}  // namespace

REGISTER(Interactive_Machine)
REGISTER(MachineController)

// For good, from waking: dropped when the room is switched off and never made again, the slot's flask would go unheard.
void Interactive_Machine::Woken() {
  particles = GetInChildren<Particles>();
  const Ref<Interactive_DraggablePlaceholder> placeholder = GetInChildren<Interactive_DraggablePlaceholder>();
  Subscribe(placeholder->DraggableSet,
            [this](const Ref<Object>& g) { draggable = g->Get<Interactive_DraggableObject>(); });
  Subscribe(placeholder->DraggableLeft, [this] { draggable = nullptr; });
}

void Interactive_Machine::InteractPlayableCharacter() {
  if (draggable) {
    held = draggable;
    held->SetEnabled(false);
  }
  Get<SoundSource>()->Play();
  particles->Play();
  if (wheel) Tween(wheel).TurnBy({0, 0, -720}, {.seconds = kWorkingSeconds, .ease = Ease::IN_OUT_QUAD});
  if (draggable) MachineCompletedAction.Raise(action);
  // A second touch begins the time again, or the first one's end would free the flask while the machine still works.
  working.Kill();
  working = StartRoutine(After(kWorkingSeconds, [this] { FinishWork(); }));
}

void Interactive_Machine::FinishWork() {
  particles->Stop();
  const Ref<Interactive_DraggableObject> flask = std::exchange(held, nullptr);
  if (!flask) return;
  // Enabling would make the slot its home, and a flask that floats home there only looks as if it were set.
  const Vec3 home = flask->startPosition;
  flask->SetEnabled(true);
  flask->startPosition = home;
}

void MachineController::Lint() { Dialog_Loader::Require(kSpoiled, {0}); }

// For good, from waking: dropped at a switch-off and never made again, the machines' reports would go unheard.
void MachineController::Woken() {
  for (const Ref<Interactive_Machine>& machine : object->GetAllInChildren<Interactive_Machine>()) {
    Subscribe(machine->MachineCompletedAction, &MachineController::AddPuzzleAction);
  }
}

void MachineController::AddPuzzleAction(const std::string& action) {
  const auto done = [this](std::string_view step) { return std::ranges::count(machineActions, step) > 0; };
  if ((action == "fire" || action == "ice") && !done("liquid")) return;
  if (!done(action)) machineActions.push_back(action);
  if (machineActions.size() == std::size(kRecipe)) CheckIfActionsCorrect();
}

void MachineController::CheckIfActionsCorrect() {
  if (std::ranges::equal(machineActions, kRecipe)) return MachineSuccess.Raise();
  machineActions.clear();
  Dialog_Presentation::StartDialog(kSpoiled, 0);
  MachineFailed.Raise();
}

}  // namespace sirrel
