#include "engine/platform/key_gestures.h"

#include "engine/core/run_state.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/timing/time.h"

namespace sirrel {
namespace {

using enum KeyboardKey;
using Keys = std::initializer_list<KeyboardKey>;

constexpr int kStickFinger = -1, kUpFinger = -2, kDownFinger = -3, kTapFinger = -4;
constexpr Vec2 kStickRest{300, 300};
constexpr Vec2 kSwipe{0, 200};
/// Short of a full run, in which nobody can duck.
constexpr float kDiagonal = 0.85f;
/// A held key swipes down again and again, so that it also counts when it was pressed in mid-air.
constexpr int kTicksBetweenSwipes = 6;

RunState<Ref<KeyGestures>> current;

bool Playing() { return Time::Scale() > 0; }
bool Pressed(Keys keys) { return Playing() && std::ranges::any_of(keys, Input::KeyPressed); }
bool Held(Keys keys) { return Pressed(keys) || (Playing() && std::ranges::any_of(keys, Input::KeyHeld)); }

Vec2 RightHalf() { return Screen::Size() * Vec2{0.75f, 0.5f}; }

void Flick(int finger, Vec2 way) {
  InputFeed::PressStandIn(finger, RightHalf());
  InputFeed::Move(finger, RightHalf() + way);
  InputFeed::Lift(finger);
}

}  // namespace

REGISTER(KeyGestures)

void KeyGestures::Enabled() { current = Ref<KeyGestures>(this); }

void KeyGestures::Disabled() {
  Steer({});
  HoldSwipeDown(false);
}

void KeyGestures::Step() {
  if (!*current || !current->IsRunning()) return;
  current->Steer(current->Course());
  current->HoldSwipeDown(Held({DOWN, S}));
  if (Pressed({UP, W, SPACE})) Flick(kUpFinger, kSwipe);
  if (Pressed({F})) Flick(kTapFinger, {});
  Input::CatchUp();
}

Vec2 KeyGestures::Course() {
  if (Pressed({LEFT, A})) lastSide = -1;
  if (Pressed({RIGHT, D})) lastSide = 1;
  const auto axis = [](bool less, bool more, float both) {
    return less && more ? both : static_cast<float>(more) - static_cast<float>(less);
  };
  const Vec2 course{axis(Held({LEFT, A}), Held({RIGHT, D}), lastSide), axis(Held({DOWN, S}), Held({UP, W, SPACE}), 0)};
  return course.x != 0 && course.y != 0 ? course * kDiagonal : course;
}

void KeyGestures::Steer(Vec2 course) {
  const bool wasSteering = std::exchange(steering, course != Vec2{});
  if (steering && !wasSteering) InputFeed::PressStandIn(kStickFinger, kStickRest);
  if (steering) InputFeed::Move(kStickFinger, kStickRest + course * stickReach);
  if (!steering && wasSteering) InputFeed::Cancel(kStickFinger);
}

// It first swipes a tick after it lands, when the joystick has eased off, and is cancelled so as never to be a tap.
void KeyGestures::HoldSwipeDown(bool held) {
  if (!held) {
    if (std::exchange(ticksDown, 0) > 0) InputFeed::Cancel(kDownFinger);
    return;
  }
  if (ticksDown == 0) InputFeed::PressStandIn(kDownFinger, RightHalf());
  const int swipes = (ticksDown++ + kTicksBetweenSwipes - 1) / kTicksBetweenSwipes;
  InputFeed::Move(kDownFinger, RightHalf() - kSwipe * static_cast<float>(swipes));
}

}  // namespace sirrel
