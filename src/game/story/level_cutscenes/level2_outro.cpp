/*
 * Once the boss fight has ended, shakes the camera, moves Papageno and the lift to their end marks
 * amid dust, and 2.7 s after the start lets serpent and floor fall and loads the next level.
 */
#include "game/story/level_cutscenes/level2_outro.h"

#include "game/characters/camera/camera_earthquake.h"
#include "game/enemies/boss/boss_fight.h"
#include "game/story/staging.h"

namespace sirrel {

REGISTER(Cutscene_Level2_Outro)

void Cutscene_Level2_Outro::HandleEnable() {
  Listen(BossFight_Level2_Behavior::BossFightEnded, &Cutscene_Level2_Outro::StartCutscene);
}

void Cutscene_Level2_Outro::StartCutscene() {
  if (!ReachEnd()) return;
  OnCutsceneStarted();
  StartRoutine(_WaitToFinishScene());
}

Routine Cutscene_Level2_Outro::_WaitToFinishScene() {
  // Without an end of its own, so it lasts until StopEarthquake below.
  Camera_Earthquake::InitiateEarthquake(Vec3{0.25f}, kInfinity);
  dust->Play();
  co_await Seconds(0.2f);
  PutAt(*papageno, *papagenoEndPos);
  lift->SetPosition(liftEndPos->Position());
  co_await Seconds(2.5f);
  serpent->type = fallingFloor->type = BodyType::DYNAMIC;
  Camera_Earthquake::StopEarthquake();
  LoadNextScene();
}

}  // namespace sirrel
