#pragma once

namespace sirrel {

/// A question that is answered with one of two buttons.
class IAreYouSureObject {
 public:
  virtual void PressedYes() = 0;
  virtual void PressedNo() = 0;

 protected:
  ~IAreYouSureObject() = default;
};

}  // namespace sirrel
