#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// The gauge that a finger held anywhere fills, to skip the rest of a conversation. It is its object's image; the first
/// text below says what is happening.
class Button_SkipDialog : public Behaviour {
 public:
  /// Hundredths of the gauge a second.
  float speed = 100;
  SETTINGS(speed)

  static inline Event<> ShouldSkipDialog;

 private:
  void Enabled() override;
  void FrameStep() override;
  void BeginHold();
  void EndHold();
  void ColorizeObjects(float value);
  void Fill(float amount);

  bool touchedScreen = false;
  float currentFillAmount = 0;
};

}  // namespace sirrel
