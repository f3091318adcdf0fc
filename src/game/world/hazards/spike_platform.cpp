/*
 * Runs an endless cycle in which sinking in and coming out each start the other when their tweens
 * end. The sign of `startPosY` carries the side from one round to the next.
 */
#include "game/world/hazards/spike_platform.h"

#include "engine/audio/sound_source.h"

namespace sirrel {

REGISTER(WorldObject_SpikePlatform)

// Tweens only pause while their object is inactive, so the cycle is begun once and not at every enabling.
void WorldObject_SpikePlatform::Woken() {
  for (const Ref<Object>& child : object->Children()) {
    // The first child on another layer ends the search, so spikes placed after it are not found.
    if (child->layer != "Default") break;
    spikes.push_back(child);
  }
  startScaleY = object->Child(0)->LocalScale().y;
  startPosY = object->Child(0)->LocalPosition().y;
  ScaleDown();
}

void WorldObject_SpikePlatform::ScaleDown() {
  MoveSpikes(0, 0, [this] { ScaleUp(); });
}

void WorldObject_SpikePlatform::ScaleUp() {
  // From 0.5 the first rise goes to -0.5, turned by 180 degrees, and the next to 0.5, upright.
  startPosY = -startPosY;
  Get<SoundSource>()->Play();
  for (const Ref<Object>& spike : spikes) spike->SetAngles({0, 0, startPosY < 0 ? 180.0f : 0.0f});
  MoveSpikes(startPosY, startScaleY, [this] { ScaleDown(); });
}

void WorldObject_SpikePlatform::MoveSpikes(float y, float scaleY, const std::function<void()>& then) {
  for (const Ref<Object>& spike : spikes) {
    TweenOptions options{.seconds = time, .delay = delay, .ease = Ease::IN_OUT_QUAD, .local = true};
    Tween(spike).MoveTo(Axes{.y = y}, options);
    // One spike alone reports the end; if all did, each would start the next phase. The move above
    // was given its options without the callback.
    if (spike == spikes.front()) options.done = then;
    Tween(spike).ScaleTo(Axes{.y = scaleY}, options);
  }
}

}  // namespace sirrel
