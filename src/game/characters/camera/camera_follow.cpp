#include "game/characters/camera/camera_follow.h"

#include "game/characters/playable_character.h"

namespace sirrel {

REGISTER(Camera_Follow)
REGISTER(Camera_WorldBoundaries)

void Camera_Follow::Enabled() {
  // Given the camera back after a dialog or a cutscene, it would otherwise fling off at the speed it had before.
  m_CurrentVelocity = {};
  Listen(PlayableCharacter::PlayableCharacterSet, &Camera_Follow::SetCameraToStartPos);
  Listen(PlayableCharacter::PlayableCharacterDeath, &Camera_Follow::StopFollowing);
}

void Camera_Follow::Started() {
  m_LastTargetPosition = target->Position();
  m_OffsetZ = Position().z - target->Position().z;
  followX = followY = true;
  if (followOnStart) follow = true;
}

void Camera_Follow::LateStep() {
  if (!follow || !target || Time::Delta() == 0) return;
  const Vec3 followed = target->Position();
  if (const float dx = followed.x - m_LastTargetPosition.x; std::abs(dx) > lookAheadMoveThreshold) {
    m_LookAheadPos = {lookAheadFactor * Sign(dx), 0, 0};
  } else {
    m_LookAheadPos = MoveTowards(m_LookAheadPos, Vec3{}, Time::Delta() * lookAheadReturnSpeed);
  }
  m_LastTargetPosition = followed;

  const Vec3 here = Position();
  const Vec3 aim = followed + m_LookAheadPos + Vec3{xOffset, yOffset, m_OffsetZ};
  const Vec3 next = SmoothDamp(here, aim, m_CurrentVelocity, damping, Time::Delta());
  // A held axis gathers no speed, or the camera would lurch when it is let go.
  if (!followX) m_CurrentVelocity.x = 0;
  if (!followY) m_CurrentVelocity.y = 0;
  object->SetPosition({followX ? next.x : here.x, followY ? next.y : here.y, next.z});
}

void Camera_Follow::SetCameraToStartPos() { object->SetPosition(target->Position().WithZ(Position().z)); }

void Camera_WorldBoundaries::FrameStep() {
  // The follower's target of this frame: the playground swaps characters, and the band would judge a hidden one.
  const float y = camFollow->target->Position().y;
  camFollow->followY = y >= minimumCameraPosition.y && y <= maximumCameraPosition.y;
}

}  // namespace sirrel
