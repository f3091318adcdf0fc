#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/input/finger.h"
#include "engine/input/key.h"
#include "engine/scene/action.h"
#include "engine/ui/widget.h"

namespace sirrel {

/// Makes its object's area answer to a finger, one at a time. Every press is followed by a release, also when the
/// finger is cancelled or the button is disabled. While disabled it lets fingers through.
class Button : public Widget {
 public:
  std::vector<Action> pressed;
  std::vector<Action> released;
  /// After `released`, if the finger was lifted on the button.
  std::vector<Action> clicked;
  /// Heard at a press, whatever then becomes of the button, and also while sound is paused.
  SoundClip sound;
  /// The size at which it is drawn while held; 1 for no feedback.
  float pressScale = 0.93f;
  /// The least width and height of the area that takes fingers.
  float minTouchSize = 130;
  /// Keys that press it, as long as a finger on its middle would.
  std::vector<KeyboardKey> keys;
  SETTINGS(pressed, released, clicked, sound, pressScale, minTouchSize, keys)

  /// Before the actions. `Input::FindFinger` follows the finger in between; a key's is a stand-in that it cannot find.
  Event<const Finger&> PointerDown;
  Event<const Finger&> PointerUp;

  bool IsHeld() const { return holder.has_value(); }
  /// The middle of its area, on the screen.
  Vec2 Middle() const;
  /// Whether a finger on its middle would press it now.
  bool IsWithinReach() const;

  void HandDown(Inherited& inherited) const override;
  bool Catches(Vec2 localPoint) const override;
  bool HearsFingers() const override { return true; }
  void FingerCame(const Finger& finger) override;
  void FingerLeft(const Finger& finger, bool over) override;

  static void FollowKeys();

 private:
  void Built() override;
  Finger KeyFinger() const;

  /// The id of the finger that holds it.
  std::optional<int> holder;
  double releasedAt = -1;
};

}  // namespace sirrel
