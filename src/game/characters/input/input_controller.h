#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/characters/input/input_system.h"

namespace sirrel {

class Enemy;
class Interactive;
class PlayableCharacter;
struct Finger;

/// Turns fingers and on-screen buttons into the two axes and the events that the characters and the world follow.
/// The left half of the screen is a floating joystick; on the right half a swipe jumps or ducks and a tap attacks.
/// Its object is the joystick, and its first child the knob; both need a `Box`.
class Input_Controller : public Behaviour {
 public:
  /// What is known about one finger.
  struct TouchInformation {
    TouchInformation(int fingerId, Vec3 position);

    int id = -1;
    /// "" until it has a role; then "ui", "interactive", "horizontal" (the joystick), "up", "down" or "enemy".
    std::string type;
    /// "left" or "right", by where it came down.
    std::string screenHalf;
    Ref<Interactive> interactiveTouched;
    /// The target of an attack, if there is one.
    Ref<Enemy> enemyTouched;
    /// On the screen: where swipes are measured from, and where it last was.
    Vec3 fp;
    Vec3 lp;
    /// A key makes its gesture.
    bool standIn = false;
  };
  /// Listeners may keep one, and tell fingers apart by comparing them.
  using Touch = std::shared_ptr<TouchInformation>;

  /// A development switch: no finger is read, and the jumping part follows `yAxis`.
  bool useKeyboard = false;
  SETTINGS(useKeyboard)
  OPERATIONS(PressedLeft, PressedRight, ReleasedLeftRight, PressedUp, PressedDown, ReleasedUpDown, ReleasedDown,
             PressedAttack)

  /// From -1 to 1.
  static inline RunState<float> xAxis;
  static inline RunState<float> yAxis;
  static inline RunState<bool> usingKeyboard;
  /// The fingers that are followed now, oldest first.
  static inline SceneState<std::vector<Touch>> TouchInformationStatic;
  /// Set while a barrier nudges the character out. It silences nothing.
  static inline SceneState<bool> disabled;

  /// "up" or "down". The touch is null when a button did it.
  static inline Event<std::string, Touch> Swiped;
  static inline Event<Touch> NewTouchAdded;
  static inline Event<Touch> TouchedUI;
  static inline Event<Touch> HorizontalTouchAdded;
  static inline Event<Touch> AttackTouchAdded;
  /// Lifted or cancelled, also while the input is silent.
  static inline Event<Touch> TouchInformationRemoved;
  static inline Event<> ReleasedDownButton;
  static inline Event<> ReleasedAxisButtons;
  Event<float, float> HorizontalTouchUpdated;

  static void DisableShortly() { disabled = true; }
  static void EnableFromDisableShortly() { disabled = false; }

  void PressedLeft();
  void PressedRight();
  void ReleasedLeftRight();
  void PressedUp();
  void PressedDown();
  void ReleasedUpDown();
  void ReleasedDown();
  void PressedAttack();

 private:
  void Enabled() override;
  void Disabled() override;
  void ChangedControlSystem(InputSystem::InputControlTypes t);

  Routine _InputLoop();
  void Follow(const Finger& finger);
  Touch Meet(const Finger& finger);
  void Release(const Touch& touch);
  void TakeJoystick(const Touch& touch);
  void UpdateActiveTouches(const Touch& touch, Vec3 position);
  void CheckXAxis(TouchInformation& touch);
  void Attack(const Touch& touch);
  void AnnounceAxes() { HorizontalTouchUpdated.Raise(xAxis, yAxis); }

  /// Off in a cutscene, and under the buttons, which leave only world objects and the keys' stand-ins to the loop.
  bool checkTouches = true;
  bool sceneFullyLoaded = false;
  /// Where the knob may go, on the screen.
  Rect stickBox;
  Ref<Object> knob;
  Ref<PlayableCharacter> playable;
  RoutineHandle loop;
};

}  // namespace sirrel
