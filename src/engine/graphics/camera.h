#pragma once

#include "engine/scene/component.h"

namespace sirrel {

/// An upright, orthographic view of the world, centred on its object.
class Camera : public Component {
 public:
  static constexpr float kUsualSize = 7;

  /// Half the height of the view.
  float size = kUsualSize;
  Color background = kBlack;
  /// Of the running cameras, the one with the highest is shown. Among equals, any other comes before the main one.
  int priority = 0;
  SETTINGS(size, background, priority)

  /// The running camera that is tagged "MainCamera".
  static Ref<Camera> Main();
  static Ref<Camera> Shown();

  /// What it sees on the screen, or in a picture that is `aspect` times as wide as high.
  Rect View() const;
  Rect View(float aspect) const;

  // The viewport runs from 0 to 1 across the view; the screen is the virtual one.
  Vec2 WorldToViewport(Vec2 point) const;
  Vec2 ViewportToWorld(Vec2 point) const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const;

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace sirrel
