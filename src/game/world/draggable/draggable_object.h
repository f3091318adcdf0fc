#pragma once

#include <vector>

#include "engine/particles/particles.h"
#include "game/world/draggable/draggable_placeholder.h"
#include "game/world/interactive/interactive.h"

namespace sirrel {

/// A thing that the Queen moves by telekinesis, from any distance. It needs a body, or slots cannot notice it.
class Interactive_DraggableObject : public Interactive {
 public:
  using Slot = Ref<Interactive_DraggablePlaceholder>;

  /// How far above the finger it hangs, so that it can be seen.
  static constexpr float kHover = 1.5f;

  /// A drop outside any slot sends it back.
  bool resetToStartPos = false;
  Ref<Particles> telekinesisParticles;
  Ref<Particles> preDraggingParticles;
  float returnSpeed = 2.5f;
  SETTINGS(resetToStartPos, telekinesisParticles, preDraggingParticles, returnSpeed)

  /// Where it was when it was last enabled.
  Vec3 startPosition;
  bool dragging = false;

  static inline Event<> DragStartedStatic;
  static inline Event<> DragEndedStatic;
  Event<> DragStarted;
  Event<> DragEnded;
  Event<Slot> SetIntoPlaceholder;
  Event<Slot> LeftPlaceholder;
  Event<Slot> AddedNewPlaceholder;

  /// From any distance, and switched off too: then the touch is spent on it, and neither steers nor shoots.
  bool TakesTouches() const override { return true; }
  void OnTouched() override;
  void OnReleased() override;
  void ReturnToStartPos();

  void InteractPlayableCharacter() override {}
  void InteractPapageno() override {}
  void InteractSpirits() override {}
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

 protected:
  void OnEnableOverride() override;
  void OnDisableOverride() override;
  void FrameStep() override;

 private:
  void CheckIfInteractiveTouchRemoved(const Input_Controller::Touch& touch);
  void EndDrag();
  void PlaceIntoPlaceholder();
  void DraggableSet();

  /// It was sent into a slot, and takes no notice of others until it is touched again.
  bool setting = false;
  /// The free slots that it overlaps, in order of entry; a drop lands in the last.
  std::vector<Slot> placeholders;
};

}  // namespace sirrel
