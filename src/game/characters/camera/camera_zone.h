#pragma once

#include "engine/scene/behaviour.h"

namespace sirrel {

class Camera_Follow;

/// A trigger that reframes the camera when the character enters. Its values hold until the next zone.
class Camera_ChangeValues : public Behaviour {
 public:
  float ortographicSize = 7;
  float zoomTime = 1;
  float yOffset = 0;
  float xOffset = 0;
  float offsetChangeTime = 0.4f;
  /// Follows on the axes below, or else glides to `stickPosition` and stays.
  bool followPlayer = true;
  bool followX = true;
  bool followY = false;
  Vec2 stickPosition;
  /// Takes the place of `stickPosition`, for a zone in a template that can be put anywhere.
  Ref<Object> stickTo;
  float stickTransitionTime = 2;
  SETTINGS(ortographicSize, zoomTime, yOffset, xOffset, offsetChangeTime, followPlayer, followX, followY, stickPosition,
           stickTo, stickTransitionTime)

 private:
  void Enabled() override;
  void TriggerEntered(Collider& other) override;
  void Zoom();
  void ChangeOffset(float Camera_Follow::*offset, float to, std::string name);
  void ChangeFollowMode();

  /// Its tweens end when another zone is entered.
  static inline SceneState<Ref<Object>> lastEntered;

  Ref<Camera_Follow> camFollow;
};

}  // namespace sirrel
