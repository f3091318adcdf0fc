/*
 * Stuns a bird with bolts, drags it by touch to a place and drops it there.
 */
#include "game/world/draggable/draggable_object.h"
#include "engine/timing/time.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/goal.h"

namespace sirrel {
namespace {

constexpr int kTicksBetweenBolts = 20;
constexpr float kCarrySeconds = 0.6f;

struct Seating {
  std::string bird;
  Place on;
  FIELDS(bird, on)
};

/// Casts bolts from where it hovers until the bird is stunned, snatches it, and carries it to the stool.
void Seat(Bot& bot, const Seating& seating) {
  const Ref<Interactive_DraggableObject> bird = bot.Need(seating.bird)->Get<Interactive_DraggableObject>();
  // A press that does not start a drag leads back here: the finger lifts and the bolts begin
  // again.
  while (!bird->dragging) {
    bot.hands.Lift();
    // Bolts go out on ticks 0, 20, 40 and so on, until the bird can be dragged.
    for (int tick = 0; !bird->IsEnabled(); ++tick) {
      if (tick % kTicksBetweenBolts == 0) bot.hands.Attack();
      bot.Step();
    }
    bot.React();
    bot.hands.Press(bot.Aim(Hands::OnScreen(bird->Position().XY())));
    bot.Wait(0.05f);
  }
  const Vec2 from = Hands::OnScreen(bird->Position().XY());
  const Vec2 to = bot.Aim(Hands::OnScreen(bot.Locate(seating.on) - Vec2{0, Interactive_DraggableObject::kHover}));
  // At 0.3 s the finger is halfway; from 0.6 s the clamp holds it on the target until release.
  for (float spent = 0; spent < kCarrySeconds + 0.2f; spent += Time::kTick) {
    bot.hands.Move(Lerp(from, to, Clamp01(spent / kCarrySeconds)));
    bot.Step();
  }
  bot.hands.Lift();
  bot.Wait(0.6f);
}

}  // namespace

GOAL("seat", Seat)

}  // namespace sirrel
