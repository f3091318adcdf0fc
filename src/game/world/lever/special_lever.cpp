#include "game/world/lever/special_lever.h"

#include "engine/graphics/camera.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/locomotion/flying.h"
#include "game/characters/locomotion/running.h"
#include "game/game_state/hud/health_bar.h"

namespace sirrel {
namespace {

constexpr float kPanSeconds = 2.5f;

}  // namespace

REGISTER(Level3_SpecialLever)

void Level3_SpecialLever::ActivateHandle() {
  ThrowHandle();
  StartRoutine(_StartSpecialLever());
}

void Level3_SpecialLever::PanTo(const Object& marker) {
  const Ref<Object> camera = Camera::Main()->object;
  Tween(camera).MoveTo(marker.Position().WithZ(camera->Position().z),
                       {.seconds = kPanSeconds, .ease = Ease::IN_OUT_QUAD});
}

Routine Level3_SpecialLever::_StartSpecialLever() {
  const Ref<Camera_Follow> follow = Camera::Main()->Get<Camera_Follow>();
  PlayableCharacter_Running::StopMovement(true);
  PlayableCharacter_Flying::StopMovement();
  follow->StopFollowing();
  UI_HealthBar::invincible = true;
  PanTo(*whereToMoveCamera);
  co_await Seconds(delay);

  leverAction->LeverAction();
  co_await Seconds(0.5f);
  PanTo(*whereToReturnCamera);
  co_await Seconds(kPanSeconds);

  PlayableCharacter_Running::EnableMovement();
  PlayableCharacter_Flying::EnableMovement();
  follow->StartFollowing();
  UI_HealthBar::invincible = false;
}

}  // namespace sirrel
