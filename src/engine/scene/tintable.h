#pragma once

#include "engine/core/math.h"

namespace sirrel {

/// A component that colour and fade tweens reach. A sprite offers its material colour, an image or text its own.
class Tintable {
 public:
  virtual Color Tint() const = 0;
  virtual void SetTint(Color tint) = 0;

 protected:
  ~Tintable() = default;
};

}  // namespace sirrel
