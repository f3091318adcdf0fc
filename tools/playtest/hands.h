#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace sirrel {

class Button;

/// A player's hands. They play by fingers and keys alone, under whichever control scheme is chosen, in any scene that
/// has the `hud/controls` template. Like a player, they keep their fingers off buttons and objects that they do not
/// mean.
class Hands {
 public:
  /// On a laptop, keys do all that they can, and the mouse is the only finger.
  enum Device { TOUCH_SCREEN, LAPTOP };

  /// `tick` moves the game on by one tick. Only the operations that say so call it.
  explicit Hands(std::function<void()> tick, Device device = TOUCH_SCREEN) : tick(std::move(tick)), device(device) {}

  /// Holds a direction, each axis from -1 to 1, until the next call; zero lets go. `y` is for flyers. The buttons know
  /// only the sign. Call it in every tick to have it take hold again after a cutscene, a reload or a touch.
  void Steer(float x, float y = 0);
  /// These count in the next tick.
  void Jump();
  void Attack();
  /// Holds the duck, or lets it go. Nobody ducks at a full run.
  void Duck(bool down);

  /// One more finger, for the world and the HUD. Points are on the screen.
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Lift();
  static Vec2 OnScreen(Vec2 worldPoint);

  /// These tick until the finger or key is up again.
  void Tap(Vec2 point) { Hold(point, 0); }
  void Hold(Vec2 point, float seconds);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);
  void Strike(KeyboardKey key);
  /// Strikes the button's key if there is one, and otherwise taps that point of it.
  void Tap(const Button& button, Vec2 point);
  /// Enter, or a tap that is meant for no button.
  void TapAnywhere();

  /// Lifts every finger and key, without an attack.
  void LetGo();

 private:
  /// A finger that stays down.
  struct Grip {
    /// Its new id.
    int Begin();
    void End();
    bool WasSeen() const;

    std::optional<int> finger;
    int beganAt = 0;
    std::string_view button;
  };

  void SteerByStick(Vec2 course);
  /// Keeps the grip on the button of that name, or on none.
  static void HoldButton(Grip& grip, std::string_view button, float axis);

  std::function<void()> tick;
  Device device;
  KeyboardKey sideKey = KeyboardKey::NONE, heightKey = KeyboardKey::NONE, duckKey = KeyboardKey::NONE;
  Grip stick, side, height, duck;
  Vec2 stickCentre;
};

}  // namespace sirrel
