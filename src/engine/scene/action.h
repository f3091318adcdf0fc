#pragma once

#include <string>

#include "engine/scene/object.h"

namespace sirrel {

/// A setting that calls an operation: `Operation` on the same object, or `Some/Object.Operation`.
class Action {
 public:
  /// Does nothing if it is not set or its object is gone.
  void Run() const;

 private:
  friend void ReadSetting(Setting setting, Action& value);

  Ref<Object> target;
  std::string operation;
};

}  // namespace sirrel
