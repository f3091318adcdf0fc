/*
 * Turns a template name or an inline entry into a shared blueprint, and builds copies from it with
 * a `SceneBuilder`.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/scene/scene_builder.h"
#include "engine/scene/stage.h"

namespace sirrel {

Template::Template(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const Blueprint>> known;
  auto& entry = known[name];
  // If parsing throws, the entry stays null and the next use of the name tries again; a success is
  // shared from then on.
  if (!entry) entry = std::make_shared<Blueprint>(Blueprint::OfObject(Node::Parse("use: " + name, "template")));
  blueprint = entry;
}

Ref<Object> Template::Spawn(const SpawnOptions& options) const {
  if (!blueprint) throw Fault("spawned a template that is not set");
  SceneBuilder builder({blueprint.get(), 1}, options.parent ? *options.parent : Stage::Top());
  // One blueprint makes exactly one root. Place, rotation and `prepare` must come before `Wake`,
  // which runs the copy's hooks.
  const Ref<Object> copy = builder.Roots().front();
  if (options.at) copy->SetPosition(*options.at);
  if (options.rotation) copy->SetWorldRotation(*options.rotation);
  if (options.prepare) options.prepare(*copy);
  builder.Wake();
  return copy;
}

void ReadSetting(Setting setting, Template& value) {
  // Cleared first, so an empty setting leaves the template unset.
  value = {};
  if (setting.node.IsEmpty()) return;
  try {
    value.blueprint = setting.node.IsMap() ? std::make_shared<Blueprint>(Blueprint::OfObject(setting.node))
                                           : Template(setting.Text()).blueprint;
  } catch (const Fault& fault) {
    setting.node.Reject(fault.what());
  }
  Template::Mentioned.Raise(value.blueprint);
}

}  // namespace sirrel
