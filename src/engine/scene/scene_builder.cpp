/*
 * Builds an object tree below a parent in three passes: the constructor creates all objects and
 * bare components, then applies the component settings, then calls `Built` on each component.
 * `pending` carries each component with its settings node from the first pass to the other two.
 * Waking is a separate call, which leaves the caller room to change the finished objects first.
 */
#include "engine/scene/scene_builder.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/stage.h"

namespace sirrel {
namespace {

template <class Work>
void Reporting(Work&& work) {
  try {
    work();
  } catch (const Fault& fault) {
    ReportFault(fault.what());
  }
}

}  // namespace

SceneBuilder::SceneBuilder(std::span<const Blueprint> blueprints, Object& parent) {
  for (const Blueprint& blueprint : blueprints) roots.emplace_back(Create(blueprint, parent));
  for (const Pending& each : pending) Configure(each);
  for (const Pending& each : pending) {
    try {
      each.component->Built();
    } catch (const SettingFault& fault) {
      // The report points at the entry the fault names; if that setting was left out, the place of
      // the whole component serves instead.
      const Node* setting = each.settings->Find(fault.setting);
      ReportFault((setting ? setting : each.settings)->Place() + ": " + each.component->Describe() + ": " +
                  fault.what());
    } catch (const Fault& fault) {
      ReportFault(each.settings->Place() + ": " + each.component->Describe() + ": " + fault.what());
    }
  }
}

void SceneBuilder::Wake() {
  std::vector<Ref<Component>> concerned;
  // The components of all roots are gathered before any is refreshed, so the order that
  // `Stage::Refresh` keeps holds across roots.
  for (const Ref<Object>& root : roots) root->SpreadActivity(concerned);
  Stage::Refresh(concerned);
}

Object& SceneBuilder::Create(const Blueprint& blueprint, Object& parent) {
  Object& object = parent.Adopt(std::unique_ptr<Object>(new Object));
  object.name = blueprint.Name();
  for (const Node& property : blueprint.properties) Reporting([&] { SetProperty(object, property); });
  for (const Node& settings : blueprint.components) {
    // "Door#2" gives "Door"; without a '#', `find` returns npos and the whole key is the class.
    const std::string className = settings.key.substr(0, settings.key.find('#'));
    if (const ComponentClass* registered = FindClass(className)) {
      // Only addresses are kept, so the blueprints must outlive the constructor.
      pending.push_back({&object.Attach(std::unique_ptr<Component>(registered->create())), &settings});
    } else {
      ReportFault(settings.Place() + ": unknown class '" + className + "'");
    }
  }
  for (const Blueprint& child : blueprint.children) Create(child, object);
  return object;
}

void SceneBuilder::SetProperty(Object& object, const Node& property) {
  const Setting setting{property};
  const std::string& key = property.key;
  if (key == "id") ReadSetting(setting, object.id);
  if (key == "tag") ReadSetting(setting, object.tag);
  if (key == "layer") ReadSetting(setting, object.layer);
  if (key == "active") ReadSetting(setting, object.activeSelf);
  if (key == "at") ReadSetting(setting, object.localPosition);
  if (key == "scale") ReadSetting(setting, object.localScale);
  if (key == "turn") {
    object.SetLocalAngles(property.IsScalar() ? Vec3{0, 0, ReadAs<float>(property)} : ReadAs<Vec3>(property));
  }
}

void SceneBuilder::Configure(const Pending& each) {
  if (!each.settings->IsMap() && !each.settings->IsEmpty()) {
    return ReportFault(each.settings->Place() + ": expected a map of settings");
  }
  for (const Node& entry : each.settings->items) {
    // Each entry is guarded by itself, so a fault in one setting does not keep the later ones from
    // being applied.
    Reporting([&] {
      if (!each.component->Set({entry, each.component->object.Pointer()})) {
        entry.Reject(each.component->ClassName() + " has no setting '" + entry.key + "'");
      }
    });
  }
}

std::vector<Object*> SceneBuilder::Shallowest(Object& scope, std::string_view name) {
  std::vector<Object*> found;
  // Goes down one whole level at a time. `found` is tested between levels, so all matches at the
  // least depth are returned and none from below; `scope` itself is not compared.
  for (std::vector<Object*> level{&scope}; !level.empty() && found.empty();) {
    for (const Object* parent : std::exchange(level, {})) {
      for (const auto& child : parent->children) {
        if (child->name == name || child->id == name) found.push_back(child.get());
        if (!child->children.empty()) level.push_back(child.get());
      }
    }
  }
  return found;
}

}  // namespace sirrel
