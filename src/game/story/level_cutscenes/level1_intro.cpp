/*
 * Glides the camera down for 12 s, lets Tamino run to its x, and on his arrival saves the start
 * and gives control back. Each step is set off by the end of the one before, first through the
 * tween's callback and then through FinishedAutoRuning.
 */
#include "game/story/level_cutscenes/level1_intro.h"

#include "engine/graphics/camera.h"
#include "game/game_state/music.h"
#include "game/story/staging.h"

namespace sirrel {
namespace {

constexpr Axes kTaminoWaits{.x = -22.82f, .y = -3.32f};
constexpr Axes kGlideBegins{.x = -3.5f, .y = 40};
constexpr float kGlideSeconds = 12;
/// From where the glide ends.
constexpr Vec3 kStart{0, -3, 0};

}  // namespace

REGISTER(Cutscene_Level1_Intro)

void Cutscene_Level1_Intro::HandleEnable() {
  if (!OpenLevel()) {
    ResumeFollowing();
    return SetEnabled(false);
  }
  Audio_OSTController::PlayOST(introTrack, 0.6f);
  PlayableCharacter_Running::StopMovement();
  tamino->SetPosition(kTaminoWaits.Over(tamino->Position()));
  OnCutsceneStarted();
  const Ref<Object> camera = Camera::Main()->object;
  camera->SetPosition(kGlideBegins.Over(camera->Position()));
  Tween(camera).MoveTo(finalCamPos,
                       {.seconds = kGlideSeconds, .ease = Ease::IN_OUT_QUAD, .done = [this] { TaminoRunsIn(); }});
}

void Cutscene_Level1_Intro::TaminoRunsIn() {
  // Listened for before the run is ordered, so that even a run that ends at once is heard.
  Listen(PlayableCharacter_Running::FinishedAutoRuning, &Cutscene_Level1_Intro::CompleteCutscene);
  plyRun->MoveTo(Camera::Main()->Position().x);
}

void Cutscene_Level1_Intro::CompleteCutscene() {
  // The start is measured from the end of the glide, so it is read before the camera follows
  // again; a camera at y 4 would give y 1.
  SaveStart(Camera::Main()->Position() + kStart);
  ResumeFollowing();
  OnCutsceneEnded();
  PlayableCharacter_Running::EnableMovement();
  MarkIntroWatched();
  ReportStart();
  SetEnabled(false);
}

}  // namespace sirrel
