/*
 * Keeps the component classes under their names and finds them by name or by C++ type.
 * RegisterClass fills both maps, and the lookups return null for a class that is not registered.
 */
#include "engine/scene/class_registry.h"

#include <map>
#include <unordered_map>

#include "engine/scene/component.h"

namespace sirrel {
namespace {

struct Registry {
  std::map<std::string, ComponentClass, std::less<>> byName;
  // Points into `byName`, whose elements stay in place as the map grows.
  std::unordered_map<const std::type_info*, ComponentClass*> byType;
};

Registry& Classes() {
  // Made on first use, so classes can register during static initialization in any order.
  static Registry registry;
  return registry;
}

}  // namespace

bool detail::RegisterClass(const char* name, const std::type_info& type, bool behaviour, Component* (*create)()) {
  Classes().byType[&type] = &(Classes().byName[name] = {name, behaviour, create});
  return true;
}

ComponentClass* FindClass(std::string_view name) {
  const auto found = Classes().byName.find(name);
  return found != Classes().byName.end() ? &found->second : nullptr;
}

ComponentClass* FindClass(const std::type_info& type) {
  const auto found = Classes().byType.find(&type);
  return found != Classes().byType.end() ? found->second : nullptr;
}

std::vector<const ComponentClass*> BehaviourClasses() {
  std::vector<const ComponentClass*> classes;
  // The map is sorted, so the classes come out in order of name.
  for (const auto& [name, registered] : Classes().byName) {
    if (registered.behaviour) classes.push_back(&registered);
  }
  return classes;
}

}  // namespace sirrel
