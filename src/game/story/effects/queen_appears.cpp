/*
 * Waits out a burst of particles, then grows a figure from nothing or shrinks it to nothing in 0.2
 * s, with a sound and a static event.
 */
#include "game/story/effects/queen_appears.h"

#include "engine/audio/sound_source.h"
#include "game/characters/camera/camera_earthquake.h"

namespace sirrel {

REGISTER(Animation_QueenAppears)

void Animation_QueenAppears::Enabled() {
  if (queen) return;
  queen = object->Child(0);
  queen->SetActive(false);
}

Routine Animation_QueenAppears::_Animation(bool activateQueen, bool withEarthquake) {
  if (withEarthquake) Camera_Earthquake::InitiateEarthquake(Vec3{0.1f}, 3);
  co_await Seconds(0.5f);
  appearParticles->Play();
  co_await Seconds(appearParticles->duration + 1);

  // Only a figure at rest and not at zero gives its size; one caught halfway would pass on a
  // passing size as the full one.
  if (queen->LocalScale() != Vec3{0} && !Tween(queen).IsRunning("conjuring")) fullScale = queen->LocalScale();
  TweenOptions options{.seconds = 0.2f, .ease = Ease::IN_OUT_QUAD, .name = "conjuring"};
  if (const Ref<SoundSource> sound = Get<SoundSource>()) sound->Play(activateQueen ? appearSFX : vanishSFX);
  if (activateQueen) {
    queen->SetActive(true);
    queen->SetLocalScale(Vec3{0});
    Tween(queen).ScaleTo(fullScale, options);
    QueenAppeared.Raise();
  } else {
    options.done = [this] { queen->SetActive(false); };
    // A hidden figure has nothing to shrink, but the event below is raised all the same.
    if (queen->IsActive()) Tween(queen).ScaleTo(Vec3{0}, options);
    QueenDisappeared.Raise();
  }
}

}  // namespace sirrel
