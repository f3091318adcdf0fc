#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Moves the camera smoothly after the character, looking ahead the way it runs.
class Camera_Follow : public Behaviour {
 public:
  Ref<Object> target;
  /// About how many seconds it lags.
  float damping = 0.6f;
  /// How far it looks ahead while the target moves more than `lookAheadMoveThreshold` in a frame, and how many units
  /// a second it comes back afterwards.
  float lookAheadFactor = 3;
  float lookAheadReturnSpeed = 0.5f;
  float lookAheadMoveThreshold = 0.1f;
  float yOffset = 2;
  float xOffset = 0;
  bool followOnStart = false;
  SETTINGS(target, damping, lookAheadFactor, lookAheadReturnSpeed, lookAheadMoveThreshold, yOffset, xOffset,
           followOnStart)

  bool follow = false;
  bool followX = false;
  bool followY = false;

  void StartFollowing() { follow = followX = followY = true; }
  void StopFollowing() { follow = followX = followY = false; }
  void StartFollowingX() { followX = true; }
  void StartFollowingY() { followY = true; }
  void StopFollowingX() { followX = false; }
  void StopFollowingY() { followY = false; }
  OPERATIONS(StartFollowing, StopFollowing)

 private:
  void Enabled() override;
  void Started() override;
  /// Late, so that a lift has already moved its rider.
  void LateStep() override;
  void SetCameraToStartPos();

  float m_OffsetZ = 0;
  Vec3 m_LastTargetPosition;
  Vec3 m_CurrentVelocity;
  Vec3 m_LookAheadPos;
};

/// Lets the camera follow up and down only while the character is within a band of heights.
class Camera_WorldBoundaries : public Behaviour {
 public:
  /// Only their y counts.
  Vec2 minimumCameraPosition;
  Vec2 maximumCameraPosition;
  SETTINGS(minimumCameraPosition, maximumCameraPosition)

 private:
  void Enabled() override { camFollow = Get<Camera_Follow>(); }
  void FrameStep() override;

  Ref<Camera_Follow> camFollow;
};

}  // namespace sirrel
