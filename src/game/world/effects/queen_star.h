#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// A star sprite that twinkles and bobs.
class Queen_Star_Particle : public Behaviour {
 private:
  void Enabled() override;
  // Tweens only pause while it is off, and a second twinkle and bob beside them would lift it higher at each enabling.
  void Disabled() override { Tween().Stop(); }
  /// Rests at that alpha, fades to the opposite one, and so on for ever.
  void FadeFrom(float alpha);
};

}  // namespace sirrel
