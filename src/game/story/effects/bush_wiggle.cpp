/*
 * Swells a bush by 0.25 in x within 0.1 s and back again; a call during a tween restarts only the
 * leaves.
 */
#include "game/story/effects/bush_wiggle.h"

namespace sirrel {
namespace {

constexpr Vec3 kSwell{0.25f, 0, 0};

}  // namespace

REGISTER(Animation_BushWiggle)

void Animation_BushWiggle::Wiggle() {
  if (!Tween().IsRunning()) {
    Tween().ScaleBy(kSwell, {.seconds = 0.1f, .ease = Ease::IN_OUT_QUAD, .done = [this] { RevertScale(); }});
  }
  bushParticles->Play();
}

void Animation_BushWiggle::RevertScale() { Tween().ScaleBy(-kSwell, {.seconds = 0.1f, .ease = Ease::IN_OUT_QUAD}); }

}  // namespace sirrel
