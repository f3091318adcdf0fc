#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace sirrel {

class Component;

/// A class that `REGISTER` has made known to content.
struct ComponentClass {
  std::string name;
  bool behaviour;
  Component* (*create)();
  /// Whether one has been enabled since the program started.
  bool everEnabled = false;
};

/// Null for a class that is not registered.
ComponentClass* FindClass(std::string_view name);
ComponentClass* FindClass(const std::type_info& type);
/// In the order of their names.
std::vector<const ComponentClass*> BehaviourClasses();

}  // namespace sirrel
