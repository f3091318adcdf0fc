/*
 * Shifts child layers sideways as the main camera moves, each by an amount that depends on its
 * depth. The layers and their factors are gathered once at the start; each frame then compares the
 * camera's x with the one kept from before.
 */
#include "game/world/effects/parallaxing.h"

#include "engine/graphics/camera.h"
#include "game/story/cutscene.h"

namespace sirrel {

REGISTER(Parallaxing)

// At every enabling: heard only from waking until a switch-off, layers switched on again would slide in cutscenes.
void Parallaxing::Enabled() {
  Listen(Cutscene::CutsceneStarted, &Parallaxing::DisableParalaxing);
  Listen(Cutscene::CutsceneEnded, &Parallaxing::EnableParalaxing);
}

void Parallaxing::Started() {
  for (const Ref<Object>& piece : object->Children()) backgrounds.push_back({piece, -piece->Position().z});
  if (const Ref<Camera> camera = Camera::Main()) previousCamPos = camera->Position();
}

void Parallaxing::FrameStep() {
  const Ref<Camera> camera = Camera::Main();
  if (!shouldParallax || !camera) return;
  // Without a kept position the difference is 0, and nothing moves in that frame.
  const float moved = camera->Position().x - previousCamPos.value_or(camera->Position()).x;
  previousCamPos = camera->Position();
  if (moved == 0) return;

  for (const Background& background : backgrounds) {
    const Vec3 position = background.piece->Position();
    const float across = camera->WorldToViewport(position.XY()).x;
    // Layers out of view stay put. One at 1.2 across is skipped, but still moves on a front plane,
    // which allows -1.5 to 1.5.
    if (isFrontPlane ? std::abs(across) > 1.5f : across < 0 || across > 1) continue;
    // At z = 5 the factor is -5, so a camera step of 0.2 gives +1 and the layer goes along with
    // the camera; at z = -5 it goes against it.
    const float parallax = -moved * background.parallaxScale;
    background.piece->SetPosition(position.WithX(position.x + parallax * Clamp01(smoothing * Time::Delta())));
  }
}

}  // namespace sirrel
