/*
 * Plays a short scene when the lever is thrown. Movement, camera following and damage are switched
 * off, the camera pans out, the action runs, and the camera pans back before all of them are
 * restored.
 */
#include "game/world/lever/special_lever.h"

#include "engine/graphics/camera.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/locomotion/flying.h"
#include "game/characters/locomotion/running.h"
#include "game/game_state/hud/health_bar.h"
#include "game/story/staging.h"

namespace sirrel {
namespace {

constexpr float kPanSeconds = 2.5f;

}  // namespace

REGISTER(Level3_SpecialLever)

void Level3_SpecialLever::ActivateHandle() {
  // The base `ActivateHandle` would also run the action, before the camera has got there.
  ThrowHandle();
  StartRoutine(_StartSpecialLever());
}

void Level3_SpecialLever::PanTo(const Object& marker) {
  Tween(Camera::Main()->object).MoveTo(PlaceOf(marker), Glide(kPanSeconds));
}

Routine Level3_SpecialLever::_StartSpecialLever() {
  PlayableCharacter_Running::StopMovement(true);
  PlayableCharacter_Flying::StopMovement();
  Follower()->StopFollowing();
  UI_HealthBar::invincible = true;
  PanTo(*whereToMoveCamera);
  // At the default 2.5 seconds the action starts just as the pan ends; a shorter delay starts it
  // during the pan.
  co_await Seconds(delay);

  leverAction->LeverAction();
  co_await Seconds(0.5f);
  PanTo(*whereToReturnCamera);
  // The follower must not take the camera back while the pan still moves it.
  co_await Seconds(kPanSeconds);

  PlayableCharacter_Running::EnableMovement();
  PlayableCharacter_Flying::EnableMovement();
  Follower()->StartFollowing();
  UI_HealthBar::invincible = false;
}

}  // namespace sirrel
