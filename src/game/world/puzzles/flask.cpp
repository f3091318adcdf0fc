/*
 * Colours the liquid in a flask after the work of the machine into whose slot the flask was set.
 * Setting the flask down subscribes to that machine, and its report leads through DecideAction to
 * a blend or, for fire and ice on an empty flask, to a remark. When the controller reports a
 * failure, ClearUp empties the flask.
 */
#include "game/world/puzzles/flask.h"

#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"

namespace sirrel {

REGISTER(Level4_Puzzle_FlaskLiquid)
REGISTER(Flask)
REGISTER(Level4_FillInFlask)

void Level4_Puzzle_FlaskLiquid::Lint() {
  Sentence_Loader::Require("FireMachine", {0});
  Sentence_Loader::Require("IceMachine", {0});
}

// For good, from waking: dropped when the flask is switched off and never made again, it would stay the colour it was.
void Level4_Puzzle_FlaskLiquid::Woken() {
  // A liquid that starts out visible counts as filled, so fire and ice work on it from the
  // beginning.
  full = Get<Sprite>()->color.a > 0;
  Subscribe(GetInParents<Interactive_DraggableObject>()->SetIntoPlaceholder,
            &Level4_Puzzle_FlaskLiquid::CheckColorChange);
  Subscribe(machineController->MachineFailed, &Level4_Puzzle_FlaskLiquid::ClearUp);
}

void Level4_Puzzle_FlaskLiquid::CheckColorChange(const Interactive_DraggableObject::Slot& p) {
  // Otherwise the flask would still hear the machine it was in before.
  ForgetMachine();
  currentMachine = p->GetInParents<Interactive_Machine>();
  if (currentMachine) Subscribe(currentMachine->MachineCompletedAction, &Level4_Puzzle_FlaskLiquid::DecideAction);
}

void Level4_Puzzle_FlaskLiquid::DecideAction(const std::string& machineType) {
  if (!currentMachine) return;  // The controller heard of this action first, and it has spoiled the brew.
  // One report for each setting down: a second run of the same machine changes nothing until the
  // flask is set again.
  ForgetMachine();
  if (machineType == "fire") {
    full ? BlendTo(fireColor) : Sentence_Selector::ShowSentence("FireMachine", 0);
  } else if (machineType == "ice") {
    full ? BlendTo(iceColor) : Sentence_Selector::ShowSentence("IceMachine", 0);
  } else if (!full) {
    full = true;
    BlendTo(liquidColor);
  }
}

void Level4_Puzzle_FlaskLiquid::ClearUp() {
  ForgetMachine();
  full = false;
  // Only the alpha changes, so the liquid fades out in the colour it has at that moment.
  BlendTo(Get<Sprite>()->color.WithAlpha(0), 0.2f);
}

void Level4_Puzzle_FlaskLiquid::ForgetMachine() {
  if (currentMachine) Unsubscribe(currentMachine->MachineCompletedAction);
  currentMachine = nullptr;
}

void Level4_Puzzle_FlaskLiquid::BlendTo(Color color, float seconds) {
  const Ref<Sprite> sr = Get<Sprite>();
  Tween().Stop("blending");
  // Starts from the colour shown now, so a blend cut off halfway goes on from there without a
  // jump. At a share of 0.25 the sprite is a quarter of the way to the new colour.
  Tween().Value(0, 1, [sr, from = sr->color, color](float share) { sr->color = Lerp(from, color, share); },
                {.seconds = seconds, .name = "blending"});
}

void Level4_FillInFlask::CollisionBegan(Collider& other) {
  if (other.HasTag("DraggablePlaceholder")) Log("Heere");
}

}  // namespace sirrel
