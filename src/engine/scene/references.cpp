/*
 * Resolves references written in content: a path of object names, optionally followed by a colon
 * and a class name. ResolveObject follows the path from the setting's owner, or from the top of
 * the tree after a leading slash. ResolveComponents then gathers the components there and below
 * and filters them by class. Missing and ambiguous names are rejected at the setting's node.
 */
#include "engine/core/strings.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/stage.h"

namespace sirrel {
namespace {

Object* Only(const std::vector<Object*>& found, const Node& reference) {
  if (found.size() > 1) {
    reference.Reject("'" + reference.text + "' could be " + found[0]->Path() + " or " + found[1]->Path() +
                     "; give one an id");
  }
  return found.empty() ? nullptr : found.front();
}

/// Looks in `from`, then in ever wider parts of the tree around it.
Object* Nearest(Object& from, std::string_view name, const Node& reference) {
  for (Object* scope = &from; scope != nullptr; scope = scope->Parent().Pointer()) {
    if (scope->name == name) return scope;
    if (Object* found = Only(SceneBuilder::Shallowest(*scope, name), reference)) return found;
  }
  // Parent() is empty for a root, so the loop ends before the top object; this is where other
  // roots come into reach.
  return Only(SceneBuilder::Shallowest(Stage::Top(), name), reference);
}

}  // namespace

Ref<Object> detail::ResolveObject(Setting setting) {
  const std::string_view path = std::string_view(setting.Text()).substr(0, setting.Text().find(':'));
  if (setting.owner == nullptr) setting.node.Reject("a reference makes no sense outside a scene");

  bool anchored = path.starts_with('/');
  Object* place = anchored ? &Stage::Top() : setting.owner;
  for (const std::string_view name : Split(path, "/")) {
    if (name == "..") {
      // Going up from a root gives null, which is rejected below.
      place = place->Parent().Pointer();
    } else if (name != ".") {
      place =
          anchored ? Only(SceneBuilder::Shallowest(*place, name), setting.node) : Nearest(*place, name, setting.node);
    }
    if (place == nullptr) setting.node.Reject("there is no object '" + std::string(path) + "'");
    // Only the first name is sought in widening circles. "Door/Handle" finds the nearest Door,
    // then a Handle below that Door and nowhere else.
    anchored = true;
  }
  return place;
}

std::vector<Ref<Component>> detail::ResolveComponents(Setting setting) {
  // The object's own components come first, and ReadSetting takes the first that fits.
  std::vector<Ref<Component>> components = ResolveObject(setting)->GetAllInChildren<Component>(Search::ALL);
  if (const size_t colon = setting.Text().find(':'); colon != std::string::npos) {
    const std::string className = setting.Text().substr(colon + 1);
    // The match is exact: naming a base class does not find a registered subclass.
    std::erase_if(components, [&](const Ref<Component>& each) { return each->ClassName() != className; });
  }
  return components;
}

}  // namespace sirrel
