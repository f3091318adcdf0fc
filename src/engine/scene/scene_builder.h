#pragma once

#include <span>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

namespace sirrel {

/// Turns blueprints into objects: first the whole tree, then the settings, so that a reference can point anywhere.
/// Whatever is wrong is reported with its file and line, and left out.
class SceneBuilder {
 public:
  /// Builds below `parent`. Nothing wakes until `Wake`.
  SceneBuilder(std::span<const Blueprint> blueprints, Object& parent);

  const std::vector<Ref<Object>>& Roots() const { return roots; }
  /// Wakes and enables what is active, in file order.
  void Wake();

  /// The descendants of `scope` with that name or id that lie least deep.
  static std::vector<Object*> Shallowest(Object& scope, std::string_view name);

 private:
  struct Pending {
    Component* component;
    const Node* settings;
  };

  Object& Create(const Blueprint& blueprint, Object& parent);
  static void SetProperty(Object& object, const Node& property);
  static void Configure(const Pending& each);

  std::vector<Ref<Object>> roots;
  std::vector<Pending> pending;
};

}  // namespace sirrel
