#pragma once

namespace sirrel {

/// Whatever a touch can reach, in the world or on the canvas.
class ITouchable {
 public:
  virtual void OnTouched() = 0;

 protected:
  ~ITouchable() = default;
};

}  // namespace sirrel
