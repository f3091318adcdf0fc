/*
 * Each gesture goes into `InputFeed` and is followed by `Tick()`. Compound gestures are chained
 * from the single ones, so their cost adds up: a tap takes two ticks and a swipe six.
 */
#include "support/fingers.h"

#include "engine/input/input_feed.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"

namespace sirrel {

// An object without a box area counts as an empty rectangle, which leaves its own origin as the
// point.
Vec2 ScreenPointOf(const Ref<Object>& object) {
  return Canvas::ToScreen(*object, Box::AreaOf(*object).value_or(Rect{}).Centre());
}

void PressFinger(Vec2 point, int id) {
  InputFeed::Press(id, point);
  Tick();
}

void MoveFinger(Vec2 point, int id) {
  InputFeed::Move(id, point);
  Tick();
}

void LiftFinger(int id) {
  InputFeed::Lift(id);
  Tick();
}

void Tap(Vec2 point, int id) {
  PressFinger(point, id);
  LiftFinger(id);
}

void Tap(const Ref<Object>& object, int id) { Tap(ScreenPointOf(object), id); }

void Swipe(Vec2 from, Vec2 to, int id) {
  constexpr int kSteps = 4;
  PressFinger(from, id);
  // The fractions are 1/4, 2/4, 3/4 and 1, so the finger has reached `to` before it lifts.
  for (int step = 1; step <= kSteps; ++step) MoveFinger(Lerp(from, to, static_cast<float>(step) / kSteps), id);
  LiftFinger(id);
}

void PressKey(KeyboardKey key) {
  InputFeed::PressKey(key);
  Tick();
}

void ReleaseKey(KeyboardKey key) {
  InputFeed::ReleaseKey(key);
  Tick();
}

void TapKey(KeyboardKey key) {
  PressKey(key);
  ReleaseKey(key);
}

void TypeText(std::string_view text) {
  InputFeed::Type(std::string(text));
  Tick();
}

}  // namespace sirrel
