#pragma once

#include "engine/particles/particles.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

/// A bush that shivers and sheds leaves when a squirrel dives into it.
class Animation_BushWiggle : public Behaviour {
 public:
  Ref<Particles> bushParticles;
  SETTINGS(bushParticles)
  OPERATIONS(Wiggle)

  void Wiggle();

 private:
  void RevertScale();
};

}  // namespace sirrel
