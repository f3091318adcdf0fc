/*
 * Plays a scene for each of two solved puzzles, in which a conjured gift flies to the Queen and
 * shrinks away. Both start with TakeControl and share _HandOver. The first gives control back at
 * its end; the second never does, because it ends by loading the next level. puzzleState is set
 * before either routine starts, so a reader of ReturnStateOfPuzzle sees the new state while the
 * scene is still running.
 */
#include "game/story/level_cutscenes/level4_outro.h"

#include "engine/audio/sound_source.h"
#include "engine/graphics/camera.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/locomotion/flying.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_presentation.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/story/staging.h"
#include "game/world/puzzles/stools.h"

namespace sirrel {
namespace {

constexpr const char* kRemarks = "BasementDoor";

// Whoever calls this must undo all three steps, as _SolvedStoolPuzzle does in its last lines, or
// leave the level.
void TakeControl() {
  Follower()->StopFollowing();
  Cutscene::OnCutsceneStarted();
  PlayableCharacter_Flying::StopMovement();
}

}  // namespace

REGISTER(Cutscene_Level4_Outro)

void Cutscene_Level4_Outro::Lint() { Sentence_Loader::Require(kRemarks, {0}); }

void Cutscene_Level4_Outro::HandleEnable() {
  Listen(StoolManager::StoolsClaimed, &Cutscene_Level4_Outro::SolvedStoolPuzzle);
  Listen(machineController->MachineSuccess, &Cutscene_Level4_Outro::SolvedFlaskPuzzle);
}

void Cutscene_Level4_Outro::SolvedStoolPuzzle() {
  puzzleState = 1;
  StartRoutine(_SolvedStoolPuzzle());
}

void Cutscene_Level4_Outro::SolvedFlaskPuzzle() {
  // Asked before the state changes, so a refused call leaves puzzleState as it was.
  if (!ReachEnd()) return;
  puzzleState = 2;
  StartRoutine(_SolvedFlaskPuzzle());
}

Routine Cutscene_Level4_Outro::_SolvedStoolPuzzle() {
  TakeControl();
  Tween(Camera::Main()->object).MoveTo(PlaceOf(*sirrelCameraPos), Glide(1));
  Tween(queen).MoveTo(PlaceOf(*sirrelQueenPos), Glide(2));
  sirrelAppearAnim->QueenAppear(false);
  // Outlasts the camera's one second and the Queen's two. She must be at rest by now, since
  // _HandOver reads her position just once, when the gift sets off.
  co_await Seconds(3.5f);

  co_await _HandOver(sirrelAppearAnim->queen);
  // Shrinking the whole apparition would drag the Sirrel back to where it was conjured; it shrinks into the Queen.
  Tween(sirrelAppearAnim->queen).ScaleTo(Vec3{0}, Glide(0.5f));
  co_await Seconds(0.5f);
  sirrelAppearAnim->object->SetActive(false);

  Sentence_Selector::ShowSentence(kRemarks, 0);
  // Control stays with the scene until the remark is over.
  co_await Sentence_Presentation::Silence();
  PlayableCharacter_Flying::EnableMovement();
  Follower()->StartFollowing();
  OnCutsceneEnded();
}

Routine Cutscene_Level4_Outro::_SolvedFlaskPuzzle() {
  TakeControl();
  waterParticles->Play();
  co_await Seconds(1);
  Tween(water).ScaleTo(Vec3{0}, {.seconds = 0.2f});
  // The bells need not be active when this returns, so the loop below looks each frame, and the
  // two seconds count from their appearance.
  bellsAppearAnim->QueenAppear(false);
  while (!bellsObject->IsActive()) co_await NextFrame();
  co_await Seconds(2);

  co_await _HandOver(bellsObject);
  Tween(bellsObject).ScaleTo(Vec3{0}, {.seconds = 0.2f});
  co_await Seconds(0.2f);

  // The apparition has a place of its own and is brought to the Queen first, so that she vanishes
  // where she stands.
  queenAppearAnim->object->SetPosition(queen->Position());
  queenAppearAnim->QueenDisappear(true);
  co_await Seconds(1.5f);
  // Raised 1.5 seconds into the vanishing; the 4.5 that follow leave listeners time before the
  // level is left.
  ShouldPlayEvilLaugh.Raise();
  co_await Seconds(4.5f);
  LoadNextLevel(CompletionReport::LAST);
}

Routine Cutscene_Level4_Outro::_HandOver(Ref<Object> gift) {
  // Takes as long as the wait below, so the sound marks the arrival.
  Tween(gift).MoveTo(queen->Position(), Glide(1.5f));
  co_await Seconds(1.5f);
  if (const Ref<SoundSource> sound = Get<SoundSource>()) sound->Play();
}

}  // namespace sirrel
