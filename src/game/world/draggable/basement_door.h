#pragma once

#include "game/world/draggable/draggable_object.h"

namespace sirrel {

/// The trapdoor to the Queen's workroom. It can only be lifted, and only once the stool puzzle is solved.
class Draggable_BasementDoor : public Interactive_DraggableObject {
 public:
  void OnTouched() override;
  void Lint() override;

 private:
  void Woken() override;
  void FrameStep() override;

  float startX = 0;
  float startY = 0;
};

}  // namespace sirrel
