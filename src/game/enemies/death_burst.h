#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// The puff in which an enemy ends, with its children as the flying pieces. Each of them has a sprite, a body, a
/// rotator and a disabled fade-away, and may wait inactive. Below a creature it goes off by itself.
class Enemy_DeathExplosion : public Behaviour {
 public:
  void Explode();

 private:
  void Enabled() override;
  void Scatter(const Ref<Object>& piece);
};

}  // namespace sirrel
