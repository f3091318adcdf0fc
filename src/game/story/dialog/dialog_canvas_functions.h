#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/timing/curve.h"
#include "engine/ui/text.h"

namespace sirrel {

/// A speech bubble that grows in and shrinks away. Its object carries a `CanvasGroup`, and its name holds the key of
/// its speaker.
class DialogCanvasFunctions : public Behaviour {
 public:
  enum class State { IDLE, APPEARING, DISAPPEARING };

  /// Is scaled and turned.
  Ref<Object> bubbleHolder;
  /// Opacity and scale, and degrees, over the share of the animation that has passed.
  Curve bubbleShowCurve;
  Curve bubbleHideCurve;
  Curve showRotCurve;
  float showTime = 0.3f;
  float hideTime = 0.15f;
  Ref<Text> textBox;
  SETTINGS(bubbleHolder, bubbleShowCurve, bubbleHideCurve, showRotCurve, showTime, hideTime, textBox)
  OPERATIONS(HideBubble, InitiateBubbleHide, BubbleAlreadyActive, PurgeText)

  State animationState = State::IDLE;
  /// It has been given a line to show.
  Event<> Spoke;

  /// Shows the line if it is this bubble's speaker who says it, and else makes way. Returns whether it was.
  bool Present(const std::string& character, const std::string& line, int fontSize);
  /// Empties and hides it, unless it is out of sight already.
  void Dismiss();

  /// An empty text changes nothing.
  void ShowThisBubbleWithText(const std::string& textToShow);
  void SetText(const std::string& textString) { textBox->text = textString; }
  void PurgeText() { textBox->text.clear(); }
  void HideBubble();
  void InitiateBubbleHide() { animationState = State::DISAPPEARING; }
  /// Full size and upright at once.
  void BubbleAlreadyActive() { Pose(1, 0); }
  void SetCanvasVisibility(float canvasAlphaValue);
  bool IsVisible() const { return bubbleHolder->LocalScale() != Vec3{0}; }

 private:
  void FrameStep() override;
  void Appear();
  void Disappear();
  void Rest(float presence);
  void Pose(float scale, float degrees);

  float _tempTimer = 0;
};

}  // namespace sirrel
