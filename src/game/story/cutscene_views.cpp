/*
 * Bars and a skip panel answer the events of cutscenes and conversations, while a trigger moves
 * the camera. Neither view counts what is running: an event starts a tween or sets the panel
 * outright, so the latest one decides what is seen.
 */
#include "game/story/cutscene_views.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas_group.h"
#include "game/characters/camera/camera_follow.h"
#include "game/story/cutscene.h"
#include "game/world/contact.h"
#include "game/world/props/dialog_initiator.h"

namespace sirrel {

REGISTER(UI_Cutscene)
REGISTER(Cutscene_SkipCanvas)
REGISTER(Cutscene_Starter)

void UI_Cutscene::Enabled() {
  // A height of 0 hides the bars. Width and depth stay at 1, since the tweens change the height
  // alone.
  for (const int bar : {0, 1}) object->Child(bar)->SetLocalScale({1, 0, 1});
  Listen(Cutscene::CutsceneStarted, &UI_Cutscene::ActivateBlacks);
  Listen(Cutscene::CutsceneEnded, &UI_Cutscene::DeactivateBlakcs);
  Listen(Interactive_DialogInitiator::DialogInitiated, &UI_Cutscene::ActivateBlacks);
  Listen(Interactive_DialogInitiator::DialogEnded, &UI_Cutscene::DeactivateBlakcs);
}

void UI_Cutscene::ScaleBars(float height) {
  for (const int bar : {0, 1}) Tween(object->Child(bar)).ScaleTo(Axes{.y = height}, {.seconds = 2, .realTime = true});
}

void Cutscene_SkipCanvas::Enabled() { Listen(Cutscene::CutsceneEnded, &Cutscene_SkipCanvas::DisableSkipper); }

void Cutscene_SkipCanvas::Show(bool shown) {
  const Ref<CanvasGroup> skipGroup = GetInChildren<CanvasGroup>();
  skipGroup->alpha = shown ? 1 : 0;
  // Alpha alone would leave an unseen button that still takes touches.
  skipGroup->interactable = skipGroup->blocksTouches = shown;
}

void Cutscene_Starter::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  const Ref<Camera> camera = Camera::Main();
  // Following stops first, or it and the tween would both move the camera.
  camera->Get<Camera_Follow>()->StopFollowing();
  Tween(camera->object).MoveTo(position, {.seconds = time, .ease = Ease::IN_OUT_QUAD});
}

}  // namespace sirrel
