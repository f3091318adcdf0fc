#pragma once

#include "engine/scene/component.h"

namespace sirrel {

struct Grade;

/// Changes the colours of the whole world, but not of the canvas, by as much as its weight. It costs no extra pass.
class ColorGrade : public Component {
 public:
  float weight = 1;
  /// Multiplies every colour, as does `brightness`, which may be up to 2.
  Color tint;
  float brightness = 1;
  /// Is added to every colour: haze, or the glow of a fire.
  Color lift = kBlack;
  SETTINGS(weight, tint, brightness, lift)

  /// What all running grades come to, one after the other.
  static Grade Combined();

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace sirrel
