#pragma once

#include "game/characters/pickups/collectable.h"

namespace sirrel {

/// One of the three stones that the temple's statue lacks. Taking it is stored at once, not at the next torch.
class Collectable_ChildrenStone : public Collectable {
 public:
  /// From 1 to 3.
  int stoneId = 0;
  SETTINGS(stoneId)

  void Lint() override;

 private:
  void Enabled() override;
  void Collect() override;
};

}  // namespace sirrel
