/*
 * Records which widget caught each finger, tells that widget when the finger comes, and tells it
 * once more when the finger leaves. A step first drops the records of vanished fingers, then
 * handles new ones and follows the rest, and lets buttons and fields read the keys last. A record
 * outlives its holder, so the finger still counts as caught.
 */
#include "engine/ui/canvas_input.h"

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace sirrel {
namespace {

struct Catch {
  int finger = 0;
  /// Empty if it only blocks, or has let go.
  Ref<Widget> holder;
};

RunState<std::vector<Catch>> catches;

void Begin(const Finger& finger) {
  const Canvas::Hit hit = Canvas::HitAt(finger.start);
  if (!hit.widget.As<InputField>()) InputField::DropFocus();
  if (!hit.widget) return;
  catches->push_back({finger.id, hit.interactable ? hit.widget : nullptr});
  if (hit.interactable) hit.widget->Guarded([&] { hit.widget->FingerCame(finger); });
}

void Follow(const Finger& finger) {
  const auto found = std::ranges::find(*catches, finger.id, &Catch::finger);
  if (found == catches->end() || !found->holder) return;
  if (!finger.IsOver() && found->holder->IsRunning()) return;
  // Emptied before the call, so a holder hears FingerLeft at most once for each catch.
  const Ref<Widget> holder = std::exchange(found->holder, nullptr);
  const bool lifted = finger.phase == Finger::Phase::ENDED;
  // Without a lift the hit stays empty, so a holder that stops running is told the finger was not
  // over it.
  const Canvas::Hit hit = lifted ? Canvas::HitAt(finger.position) : Canvas::Hit{};
  holder->Guarded([&] { holder->FingerLeft(finger, hit.widget == holder && hit.interactable); });
}

}  // namespace

bool CanvasInput::Caught(int fingerId) { return std::ranges::count(*catches, fingerId, &Catch::finger) > 0; }

void CanvasInput::Step() {
  std::erase_if(*catches, [](const Catch& each) {
    const Finger* finger = Input::FindFinger(each.finger);
    // A new finger may reuse an id, and must not find the old record.
    return finger == nullptr || finger->isNew;
  });
  for (const Finger& finger : Input::Fingers()) {
    if (finger.standIn) continue;
    if (finger.isNew) Begin(finger);
    // A new finger is followed in the same tick, so a tap that is already over still gets both
    // calls.
    Follow(finger);
  }
  Button::FollowKeys();
  InputField::FollowTyping();
}

}  // namespace sirrel
