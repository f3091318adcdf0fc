#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace sirrel {

struct Blueprint;

/// Where and how a copy of a template comes to be. What is left out stays as the template has it.
struct SpawnOptions {
  /// In world space.
  std::optional<Vec3> at{};
  std::optional<Rotation> rotation{};
  Ref<Object> parent{};
  /// Runs on the finished copy before it wakes: the place to hand it values that its hooks need.
  std::function<void(Object&)> prepare{};
};

/// A setting from which behaviours make objects: a file of content/templates by name, or an object's entry in full.
class Template {
 public:
  /// Content has named a template in a setting. This is how the play-tester finds all that can be spawned.
  static inline Event<const std::shared_ptr<const Blueprint>&> Mentioned;

  Template() = default;
  /// Throws a `Fault` if there is no such file.
  explicit Template(const std::string& name);

  explicit operator bool() const { return blueprint != nullptr; }
  /// Makes a copy, which wakes inside this call unless it is inactive. Throws a `Fault` if the template is not set.
  Ref<Object> Spawn(const SpawnOptions& options = {}) const;

 private:
  friend void ReadSetting(Setting setting, Template& value);

  std::shared_ptr<const Blueprint> blueprint;
};

}  // namespace sirrel
