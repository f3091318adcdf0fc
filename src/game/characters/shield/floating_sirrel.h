#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace sirrel {

/// The instrument that floats behind Tamino and gives off notes while the shield is up. It is his grandchild.
class Tamino_SirrelAnimation : public Behaviour {
 public:
  /// Made to be shown at a scale of 0.01 to 0.02.
  Template note;
  /// What turns when he turns.
  Ref<Object> animationTransform;
  SETTINGS(note, animationTransform)

 private:
  void Enabled() override;
  void FrameStep() override;
  void StartAnimation();
  void StopAnimation();
  void ScaleTo(float scale);
  Routine _CreateNotes();
  void FinishMovement(const Ref<Object>& risen);

  Vec3 startScale;
  bool startedAnim = false;
  /// Its offset from him.
  float xValue = 0;
};

}  // namespace sirrel
