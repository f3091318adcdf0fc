/*
 * Turns fingers into joystick axes, swipes, attacks and touches on world objects. Once a frame the
 * loop hands each finger to `Follow`, which finds or makes its touch in a static list, gives it a
 * role through its `type`, and drops it when the finger is over. A touch on the left may become
 * the joystick; one on the right swipes, or attacks if it ends without a role. The `Pressed` and
 * `Released` methods set the same axes without the loop.
 */
#include "game/characters/input/input_controller.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas_input.h"
#include "game/characters/attacks/close_enemy_collector.h"
#include "game/characters/playable_character.h"
#include "game/enemies/enemy.h"
#include "game/game_state/scene_flow/loader.h"
#include "game/story/cutscene.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/world/interactive/interactive.h"

namespace sirrel {
namespace {

using Touch = Input_Controller::Touch;

/// In world units, so that it follows the camera's zoom.
constexpr float kSwipeThreshold = 0.5f;
constexpr float kDeadZone = 0.25f;
/// The share of the knob's size at which an axis is full.
constexpr float kFullPush = 0.45f;

std::vector<Touch>& Touches() { return Input_Controller::TouchInformationStatic; }

Touch FindTouch(int id) {
  const auto found = std::ranges::find(Touches(), id, [](const Touch& touch) { return touch->id; });
  return found != Touches().end() ? *found : nullptr;
}

bool IsJoystick(const Touch& touch) { return touch->type == "horizontal"; }

std::vector<Ref<Collider>> CollidersUnder(const Finger& finger, Vec2 point, LayerSet layers = LayerSet::All()) {
  const Ref<Camera> camera = Camera::Main();
  if (finger.standIn || !camera) return {};
  return Physics::AtPoint(camera->ScreenToWorld(point), layers);
}

// Passes over colliders that have no `Interactive` or whose object takes no touches now, so these
// don't hide one beneath them.
Ref<Interactive> InteractiveUnder(const Finger& finger, Vec2 point) {
  for (const Ref<Collider>& collider : CollidersUnder(finger, point)) {
    const Ref<Interactive> interactive = collider->Get<Interactive>();
    if (interactive && interactive->TakesTouches()) return interactive;
  }
  return nullptr;
}

// The camera's size is half the height it shows. At size 5 a swipe needs a twentieth of the
// screen's height, at size 10 a fortieth.
float SwipeThresholdOnScreen() {
  const Ref<Camera> camera = Camera::Main();
  return kSwipeThreshold * Screen::kHeight / (2 * (camera ? camera->size : Camera::kUsualSize));
}

// For a knob 100 wide the axis is full at an offset of 45. An offset of 18 gives 0.4, while 9
// gives 0.2, which falls in the dead zone and counts as 0.
float Axis(float offset, float knobSize) {
  const float value = std::clamp(offset / (knobSize * kFullPush), -1.0f, 1.0f);
  return std::abs(value) < kDeadZone ? 0 : value;
}

bool IsAttackTap(const Input_Controller::TouchInformation& touch) {
  return touch.type.empty() && touch.screenHalf == "right" && !Cutscene::cutsceneActive &&
         !Dialog_Presentation::dialogActive;
}

}  // namespace

REGISTER(Input_Controller)

Input_Controller::TouchInformation::TouchInformation(int fingerId, Vec3 position)
    : id(fingerId), screenHalf(position.x < std::floor(Screen::Width() / 2) ? "left" : "right") {}

void Input_Controller::Enabled() {
  // The list is static, so touches from before would otherwise linger and could keep the joystick
  // taken.
  Touches().clear();
  knob = object->Child(0);
  usingKeyboard = useKeyboard;
  // Enabled again, it must not have two loops following the same fingers.
  loop.Kill();
  if (useKeyboard) {
    Log("WARNING::Input_Controller => using keyboard for controls");
  } else {
    loop = StartRoutine(_InputLoop());
  }
  Listen(Loader::LoadedScene, [this] { sceneFullyLoaded = true; });
  Listen(PlayableCharacter::PlayableInstanceSet, [this](PlayableCharacter& pc) { playable = pc; });
  Listen(Cutscene::CutsceneStarted, [this] { checkTouches = false; });
  Listen(Cutscene::CutsceneEnded, [this] { checkTouches = true; });
  Listen(InputSystem::UpdatedControlSystem, &Input_Controller::ChangedControlSystem);
}

void Input_Controller::Disabled() { xAxis = yAxis = 0; }

void Input_Controller::ChangedControlSystem(InputSystem::InputControlTypes t) {
  checkTouches = t != InputSystem::InputControlTypes::BUTTONS;
}

Routine Input_Controller::_InputLoop() {
  while (true) {
    for (const Finger& finger : Input::Fingers()) Guarded([&] { Follow(finger); });
    co_await NextFrame();
  }
}

void Input_Controller::Follow(const Finger& finger) {
  Touch touch = FindTouch(finger.id);
  // Under the buttons the loop stays awake outside cutscenes, for world objects (see `Meet`).
  const bool silent = !sceneFullyLoaded || (!checkTouches && Cutscene::cutsceneActive);
  if (silent) {
    // Also while silent, or a lifted finger would stay listed, and if it held the joystick, the
    // axes would keep their push and no other touch could take it.
    if (touch && finger.IsOver()) Release(touch);
    return;
  }
  if (!touch) touch = Meet(finger);
  if (!touch) return;

  const Vec3 position{finger.position, 0};
  if (touch->type == "ui") {
    touch->lp = position;
  } else {
    const bool mayTakeJoystick = touch->screenHalf == "left" && touch->type != "interactive";
    // Asked every frame and not just at first contact, so a second finger resting on the left
    // takes over once the first lets go.
    if (mayTakeJoystick && std::ranges::none_of(Touches(), IsJoystick)) TakeJoystick(touch);
    UpdateActiveTouches(touch, position);
    if (IsJoystick(touch)) CheckXAxis(*touch);
  }
  // Comes after the update, so that a swipe completed in this very frame has its type already and
  // isn't taken for a tap.
  if (finger.phase == Finger::Phase::ENDED && IsAttackTap(*touch)) Attack(touch);
  if (finger.IsOver()) Release(touch);
}

Touch Input_Controller::Meet(const Finger& finger) {
  // A swipe may come and go between two ticks, and a key may have been held since before the input woke.
  const Vec3 first{finger.isNew || finger.standIn ? finger.start : finger.position, 0};
  const Ref<Interactive> touched = InteractiveUnder(finger, first.XY());
  // Under the buttons, objects must take touches before any cutscene ends: a level whose intro is watched has none.
  if (!checkTouches && !finger.standIn && !(touched && finger.isNew)) return nullptr;

  Touch touch = Touches().emplace_back(std::make_shared<TouchInformation>(finger.id, first));
  touch->fp = touch->lp = first;
  touch->standIn = finger.standIn;
  if (CanvasInput::Caught(finger.id)) {
    touch->type = "ui";
    TouchedUI.Raise(touch);
    // The UI has heard of the touch by now, but a collider on this layer frees it again to steer,
    // swipe or attack.
    if (!CollidersUnder(finger, first.XY(), {"InputController_IgnoreUI"}).empty()) touch->type = "";
  }
  if (touched) {
    touch->interactiveTouched = touched;
    touched->Guarded([&] { touched->OnTouched(); });
    // Set after the UI check, so a world object under the finger wins over the UI.
    touch->type = "interactive";
    xAxis = 0;
  }
  // Listeners find "ui" or "interactive" already settled; the joystick is given out only
  // afterwards, in `Follow`.
  NewTouchAdded.Raise(touch);
  return touch;
}

// Pass a copy of the pointer, as `Follow` does, and not a reference into the list: the erasing
// would change it before the event is raised. Listeners find the touch already gone from the list.
void Input_Controller::Release(const Touch& touch) {
  if (IsJoystick(touch)) xAxis = yAxis = 0;
  std::erase(Touches(), touch);
  TouchInformationRemoved.Raise(touch);
}

void Input_Controller::TakeJoystick(const Touch& touch) {
  object->SetPosition(touch->fp);
  // Fixed around the point of first contact for as long as this touch steers, even though `fp`
  // moves on later.
  stickBox = Rect::Around(touch->fp.XY(), Get<Box>()->Area().Size() * Vec2{0.5f, 1});
  touch->type = "horizontal";
  HorizontalTouchAdded.Raise(touch);
}

void Input_Controller::UpdateActiveTouches(const Touch& touch, Vec3 position) {
  touch->lp = position;
  if (touch->type != "interactive") {
    const float rise = position.y - touch->fp.y;
    // Leaves `fp` alone, so a slow swipe adds up over frames. With a threshold of 50 and a start
    // at 100, 130 does nothing and 160 is "up".
    if (std::abs(rise) <= SwipeThresholdOnScreen()) return;
    if (touch->screenHalf == "right") {
      touch->type = rise > 0 ? "up" : "down";
      Swiped.Raise(touch->type, touch);
    }
  }
  // Starting afresh from here lets one finger swipe again without lifting: after "up" at 160,
  // going back to 100 is "down". The joystick keeps the x of its centre.
  touch->fp = IsJoystick(touch) ? position.WithX(Position().x) : position;
}

void Input_Controller::CheckXAxis(TouchInformation& touch) {
  // Written back into the touch, so that others who read it, such as the arrows above the finger,
  // stop at the edge as well.
  touch.lp.x = std::clamp(touch.lp.x, stickBox.min.x, stickBox.max.x);
  touch.lp.y = std::clamp(touch.lp.y, stickBox.min.y, stickBox.max.y);
  knob->SetPosition(touch.lp);
  const Vec2 knobSize = knob->Get<Box>()->Area().Size();
  // The joystick was moved to the first contact, so the knob's local position is its offset from
  // there.
  xAxis = Axis(knob->LocalPosition().x, knobSize.x);
  yAxis = Axis(knob->LocalPosition().y, knobSize.y);
  AnnounceAxes();
}

void Input_Controller::Attack(const Touch& touch) {
  touch->type = "enemy";
  const auto distance = [this](const Ref<Enemy>& enemy) {
    return std::abs(enemy->Position().x - playable->Position().x);
  };
  // Picks the nearest by x alone; the first wins a tie. With the character at 2, an enemy at 0 is
  // chosen over one at 5. With none close, the event is still raised, without an enemy.
  for (const Ref<Enemy>& enemy : *PlayableCharacter_CloseEnemyCollector::closeEnemies) {
    if (enemy && (!touch->enemyTouched || distance(enemy) < distance(touch->enemyTouched))) touch->enemyTouched = enemy;
  }
  AttackTouchAdded.Raise(touch);
}

void Input_Controller::PressedLeft() {
  xAxis = -1;
  AnnounceAxes();
}

void Input_Controller::PressedRight() {
  xAxis = 1;
  AnnounceAxes();
}

void Input_Controller::ReleasedLeftRight() {
  xAxis = 0;
  AnnounceAxes();
  ReleasedAxisButtons.Raise();
}

void Input_Controller::PressedUp() {
  yAxis = 1;
  AnnounceAxes();
  // No touch stands behind a button, so whoever listens to `Swiped` must accept a null one.
  Swiped.Raise("up", nullptr);
}

void Input_Controller::PressedDown() {
  yAxis = -1;
  AnnounceAxes();
  Swiped.Raise("down", nullptr);
}

void Input_Controller::ReleasedUpDown() {
  yAxis = 0;
  AnnounceAxes();
  ReleasedAxisButtons.Raise();
}

void Input_Controller::ReleasedDown() {
  yAxis = 0;
  ReleasedDownButton.Raise();
  ReleasedAxisButtons.Raise();
}

void Input_Controller::PressedAttack() {
  // This touch is not put in the list, so the loop neither follows nor releases it.
  Attack(std::make_shared<TouchInformation>(static_cast<int>(Touches().size()), Vec3{}));
}

}  // namespace sirrel
