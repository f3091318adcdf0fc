#include "engine/ui/button.h"

#include "engine/audio/sound_source.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/timing/time.h"
#include "engine/ui/canvas.h"

namespace sirrel {
namespace {

constexpr int kKeyFinger = std::numeric_limits<int>::min();
constexpr float kSpringBackSeconds = 0.12f;

RunState<std::vector<Ref<Button>>> keyed;
RunState<Ref<SoundSource>> speaker;

void PlayClick(SoundClip sound) {
  // One source serves all buttons, on an object of its own, so a click sounds on when its button
  // goes.
  if (!*speaker) {
    const Ref<Object> object = Object::Create("ButtonSounds");
    object->KeepAcrossScenes();
    speaker = object->Add<SoundSource>();
    speaker->ignoresPause = true;
  }
  speaker->PlayOnce(sound);
}

void RunAll(const std::vector<Action>& actions) {
  for (const Action& action : actions) action.Run();
}

}  // namespace

REGISTER(Button)

void Button::Built() {
  if (!keys.empty()) keyed->emplace_back(this);
}

Vec2 Button::Middle() const { return Canvas::ToScreen(*object, Area().Centre()); }

bool Button::IsWithinReach() const {
  if (!IsRunning()) return false;
  // Whatever the canvas finds at the middle takes the press, so a button covered there by another
  // widget is out of reach.
  const Canvas::Hit hit = Canvas::HitAt(Middle());
  return hit.widget.Pointer() == this && hit.interactable;
}

void Button::HandDown(Inherited& inherited) const {
  // Released 0.03 seconds ago, the depth is 0.75, and a `pressScale` of 0.93 draws it at 0.9475.
  // `releasedAt` starts at -1, long enough ago for a new button to rest at full size.
  const float depth = IsHeld() ? 1 : Clamp01(1 - static_cast<float>(Time::RealNow() - releasedAt) / kSpringBackSeconds);
  if (depth == 0) return;
  const float scale = Lerp(1.0f, pressScale, depth);
  const Vec2 centre = object->Placement().Point(Area().Centre());
  // The shift keeps the centre in place: at 100 with a scale of 0.9, it goes to 90 and the shift
  // adds the missing 10.
  inherited.nudge = inherited.nudge * Affine::Of(centre * (1 - scale), 0, {scale, scale});
}

bool Button::Catches(Vec2 localPoint) const {
  const Rect area = Area();
  return Rect::Around(area.Centre(), {std::max(area.Width(), minTouchSize), std::max(area.Height(), minTouchSize)})
      .Contains(localPoint);
}

void Button::FingerCame(const Finger& finger) {
  if (IsHeld()) return;
  holder = finger.id;
  if (sound) PlayClick(sound);
  PointerDown.Raise(finger);
  RunAll(pressed);
}

void Button::FingerLeft(const Finger& finger, bool over) {
  if (holder != finger.id) return;
  // Freed before the event and the actions, which thus see a button that is no longer held.
  holder.reset();
  releasedAt = Time::RealNow();
  PointerUp.Raise(finger);
  RunAll(released);
  if (over) RunAll(clicked);
}

Finger Button::KeyFinger() const {
  return {.id = kKeyFinger, .position = Middle(), .start = Middle(), .standIn = true};
}

void Button::FollowKeys() {
  std::erase(*keyed, nullptr);
  // All are chosen before any is pressed, so that one key cannot also press the button that it has just brought up.
  std::vector<Ref<Button>> struck;
  for (const Ref<Button>& button : *keyed) {
    if (std::ranges::any_of(button->keys, Input::KeyPressed) && button->IsWithinReach()) struck.push_back(button);
  }
  for (const Ref<Button>& button : struck) button->FingerCame(button->KeyFinger());
  // A copy, because the actions may create a button with keys, and its entry in `keyed` would
  // upset the walk.
  for (const Ref<Button>& button : std::vector(*keyed)) {
    if (button->holder != kKeyFinger) continue;
    // With two keys, the button stays down until both are up.
    if (button->IsRunning() && std::ranges::any_of(button->keys, Input::KeyHeld)) continue;
    button->FingerLeft(button->KeyFinger(), button->IsWithinReach());
  }
}

}  // namespace sirrel
