/*
 * Twinkles and bobs a star by two separate tweens begun at each enabling: a ping-pong move, and a
 * fade whose end starts the next.
 */
#include "game/world/effects/queen_star.h"

#include "engine/core/random.h"
#include "engine/graphics/sprite.h"

namespace sirrel {

REGISTER(Queen_Star_Particle)

void Queen_Star_Particle::Enabled() {
  // The draw is the starting alpha: from 0 the star fades to 1, then back to 0, as each fade hands
  // on 1 - alpha.
  FadeFrom(static_cast<float>(Looks().Below(0, 2)));
  Tween().MoveBy({0, Looks().Between(0.05f, 0.1f), 0},
                 {.delay = Looks().Between(0.1f, 1.1f), .ease = Ease::IN_OUT_QUAD, .loop = Loop::PING_PONG});
}

void Queen_Star_Particle::FadeFrom(float alpha) {
  const Ref<Sprite> sr = Get<Sprite>();
  sr->color.a = alpha;
  Tween().Value(alpha, 1 - alpha, [sr](float a) { sr->color.a = a; },
                {.seconds = Looks().Between(0.5f, 1.5f),
                 .delay = Looks().Between(0.5f, 1.5f),
                 .ease = Ease::IN_OUT_QUAD,
                 .done = [this, alpha] { FadeFrom(1 - alpha); }});
}

}  // namespace sirrel
