/*
 * Turns what a player means to do into presses, moves and lifts on InputFeed: keys on a laptop,
 * fingers on a touch screen. The free functions choose where to touch, while Hands remembers what
 * stays down between calls, as held keys or as a Grip for each lasting finger. Steer and Duck only
 * renew or end such a hold and leave the ticking to the caller, whereas Drag and Strike, and the
 * taps built on them, run ticks themselves so that the game sees each stage.
 */
#include "playtest/hands.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/characters/input/input_controller.h"
#include "game/characters/input/input_system.h"
#include "game/world/interactive/interactive.h"

namespace sirrel {
namespace {

using enum KeyboardKey;

// The pointer keeps this one id, and the counter below starts just above it, at 101, and only goes
// up, so a grip and the pointer can be down together.
constexpr int kPointer = 100;
/// Every other finger is a new one, so that none has to wait for an earlier one to be gone.
RunState<int> nextFinger(kPointer + 1);

/// As far as the joystick of `hud/controls` goes.
constexpr float kStickReach = 72;
constexpr Vec2 kSwipe{0, 160};

bool UnderButtons() { return InputSystem::GetControlType() == InputSystem::InputControlTypes::BUTTONS; }

// Without a main camera the point has no place in the world, so it counts as touching nothing.
bool TouchesAnObject(Vec2 point) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return false;
  const auto takesTouches = [](const Ref<Collider>& collider) {
    const Ref<Interactive> interactive = collider->Get<Interactive>();
    return interactive && interactive->TakesTouches();
  };
  return std::ranges::any_of(Physics::AtPoint(camera->ScreenToWorld(point)), takesTouches);
}

bool IsClear(Vec2 point) { return !Canvas::HitAt(point).widget && !TouchesAnObject(point); }

/// A point with nothing under it, in the half of the screen that begins at that share of its width.
Vec2 ClearSpot(float half) {
  // The x shares stay under 0.5, so a candidate cannot leave its half. With `half` 0.5 the first
  // row tries 0.75, 0.6 and 0.9 of the width at 0.3 of the height, and then come the rows at 0.7
  // and 0.5.
  for (const float y : {0.3f, 0.7f, 0.5f}) {
    for (const float x : {0.25f, 0.1f, 0.4f}) {
      if (const Vec2 point = Screen::Size() * Vec2{half + x, y}; IsClear(point)) return point;
    }
  }
  // With all nine covered, the first candidate is used regardless, so the result may lie on
  // something.
  return Screen::Size() * Vec2{half + 0.25f, 0.3f};
}

Vec2 LeftSpot() { return ClearSpot(0); }
Vec2 RightSpot() { return ClearSpot(0.5f); }

Ref<Button> FindButton(std::string_view name) {
  const Ref<InputSystem> system = FindComponent<InputSystem>();
  return system ? system->buttonsBG->Find(name)->Get<Button>() : nullptr;
}

void PressButton(int finger, std::string_view name) {
  const Ref<Button> button = FindButton(name);
  if (!button) return;
  // An object behind the button would take the touch as well, so the corners are tried after the
  // middle. If none is free, the middle has to do.
  for (const Vec2 offset : {Vec2{}, Vec2{-50, -50}, Vec2{50, -50}, Vec2{-50, 50}, Vec2{50, 50}}) {
    if (!TouchesAnObject(button->Middle() + offset)) return InputFeed::Press(finger, button->Middle() + offset);
  }
  InputFeed::Press(finger, button->Middle());
}

// Leaves the finger down at the end of the swipe: Jump lifts it at once, and Duck holds it in its
// grip.
void SwipeAndHold(int finger, Vec2 way) {
  const Vec2 from = RightSpot();
  InputFeed::Press(finger, from);
  InputFeed::Move(finger, from + way);
}

bool IsJoystick(int finger) {
  return std::ranges::any_of(*Input_Controller::TouchInformationStatic, [finger](const auto& touch) {
    return touch->id == finger && touch->type == "horizontal";
  });
}

// A push of zero gives an empty Control, which for a name is the empty string that HoldButton
// takes as no button.
template <class Control>
Control ControlFor(float push, Control less, Control more) {
  return push < 0 ? less : push > 0 ? more : Control{};
}

// Does nothing for a key that is already held, so steering in every tick does not press it anew.
// The old key goes up before the new one goes down.
void HoldKey(KeyboardKey& held, KeyboardKey key) {
  if (held == key) return;
  InputFeed::ReleaseKey(std::exchange(held, key));
  InputFeed::PressKey(key);
}

void TapKey(KeyboardKey key) {
  InputFeed::PressKey(key);
  InputFeed::ReleaseKey(key);
}

}  // namespace

void Hands::Steer(float x, float y) {
  if (device == LAPTOP) {
    HoldKey(sideKey, ControlFor(x, A, D));
    HoldKey(heightKey, ControlFor(y, S, W));
    return;
  }
  // One of the two courses is always zero, which lets go of the scheme not in use. Under buttons,
  // (1, 0) gives the stick (0, 0) and holds RightButton, so a change of scheme in mid-run leaves
  // no finger behind.
  const Vec2 course{x, y}, byButtons = UnderButtons() ? course : Vec2{};
  SteerByStick(course - byButtons);
  HoldButton(side, ControlFor<std::string_view>(byButtons.x, "LeftButton", "RightButton"), Input_Controller::xAxis);
  HoldButton(height, ControlFor<std::string_view>(byButtons.y, "DownButton", "UpButton"), Input_Controller::yAxis);
}

// Only hands out the id: the caller must press it.
int Hands::Grip::Begin() {
  beganAt = Time::Frame();
  return *(finger = (*nextFinger)++);
}

// Empties the grip as it lifts, so a second call does nothing.
void Hands::Grip::End() {
  if (finger) InputFeed::Lift(*std::exchange(finger, std::nullopt));
}

// False in the frame of the press itself, when the game has had no chance to react and a missing
// joystick or a zero axis proves nothing.
bool Hands::Grip::WasSeen() const { return finger && Time::Frame() != beganAt; }

void Hands::SteerByStick(Vec2 course) {
  // A finger that the game did not see come down would make a joystick with its centre in the wrong place.
  if (course == Vec2{} || (stick.WasSeen() && !IsJoystick(*stick.finger))) stick.End();
  if (course == Vec2{}) return;
  // The centre is fixed at the press, and later moves count from it: a course of (0.5, 0) puts the
  // finger 36 to its right.
  if (!stick.finger) InputFeed::Press(stick.Begin(), stickCentre = LeftSpot());
  InputFeed::Move(*stick.finger, stickCentre + course * kStickReach);
}

// The grip stores a view of the name, not a copy, so callers must pass text that outlives it, as
// the literals in Steer do.
void Hands::HoldButton(Grip& grip, std::string_view button, float axis) {
  // A touch on an object, or a new scene, clears an axis under the finger that holds its button.
  if (std::exchange(grip.button, button) != button || (grip.WasSeen() && axis == 0)) grip.End();
  if (!grip.finger && !button.empty()) PressButton(grip.Begin(), button);
}

void Hands::Jump() {
  if (device == LAPTOP) return TapKey(SPACE);
  const int finger = (*nextFinger)++;
  UnderButtons() ? PressButton(finger, "UpButton") : SwipeAndHold(finger, kSwipe);
  InputFeed::Lift(finger);
}

void Hands::Attack() {
  if (device == LAPTOP) return TapKey(F);
  const int finger = (*nextFinger)++;
  UnderButtons() ? PressButton(finger, "AttackButton") : InputFeed::Press(finger, RightSpot());
  InputFeed::Lift(finger);
}

void Hands::Duck(bool down) {
  if (device == LAPTOP) return HoldKey(duckKey, down ? DOWN : NONE);
  if (!down) return duck.End();
  if (duck.finger) return;
  UnderButtons() ? PressButton(duck.Begin(), "DownButton") : SwipeAndHold(duck.Begin(), -kSwipe);
}

void Hands::Press(Vec2 point) { InputFeed::Press(kPointer, point); }
void Hands::Move(Vec2 point) { InputFeed::Move(kPointer, point); }
void Hands::Lift() { InputFeed::Lift(kPointer); }
Vec2 Hands::OnScreen(Vec2 worldPoint) { return Camera::Main()->WorldToScreen(worldPoint); }

void Hands::Hold(Vec2 point, float seconds) { Drag(point, point, seconds); }

// The first tick shows the game the touch at `from` before it moves. If there are no steps the
// loop is skipped, which also avoids a division by zero, and the last Move still brings the finger
// to `to`.
void Hands::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  tick();
  const int steps = Time::TicksIn(seconds);
  for (int step = 1; step <= steps; ++step) {
    Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    tick();
  }
  Move(to);
  Lift();
  tick();
}

void Hands::Tap(const Button& button, Vec2 point) {
  device == LAPTOP && !button.keys.empty() ? Strike(button.keys.front()) : Tap(point);
}

void Hands::TapAnywhere() { device == LAPTOP ? Strike(ENTER) : Tap(Screen::Size() * Vec2{0.35f, 0.8f}); }

void Hands::Strike(KeyboardKey key) {
  InputFeed::PressKey(key);
  tick();
  InputFeed::ReleaseKey(key);
  tick();
}

void Hands::LetGo() {
  Steer(0, 0);
  Duck(false);
  InputFeed::Cancel(kPointer);
}

}  // namespace sirrel
