#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

namespace sirrel {

/// An object as content describes it, with its templates, parameters and overrides worked in.
/// Making one touches no scene, so it can be done on any thread; mistakes are reported as faults and left out.
struct Blueprint {
  /// Name, pose, tag and so on, in the order in which to apply them.
  std::vector<Node> properties;
  /// One map of settings for each component, keyed by "Class" or "Class#label".
  std::vector<Node> components;
  std::vector<Blueprint> children;

  /// From one object's entry.
  static Blueprint OfObject(const Node& entry);
  /// From a list of entries, or a file with `objects`.
  static std::vector<Blueprint> OfScene(const Node& file);

  /// Whether any blueprint so far has used or included that content file.
  static bool HasOpened(const std::string& path);

  const std::string& Name() const;
};

}  // namespace sirrel
