#include <set>

#include "engine/core/content_files.h"
#include "engine/core/strings.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace sirrel {
namespace {

/// Builds content without waking it, and lets each component check what it names.
class Linter : public Listener {
 public:
  Linter() {
    Subscribe(Template::Mentioned, [this](const std::shared_ptr<const Blueprint>& blueprint) {
      if (std::ranges::count(spawnable, blueprint) == 0) spawnable.push_back(blueprint);
    });
  }

  /// What the scene's behaviours can spawn is checked inside it, as it would be in play.
  void Check(const std::vector<Blueprint>& blueprints) {
    const SceneBuilder scene(blueprints, Stage::Top());
    for (size_t i = 0; i < spawnable.size(); ++i) const SceneBuilder copy({spawnable[i].get(), 1}, Stage::Top());
    for (const Ref<Component>& component : FindComponents<Component>(Search::ALL)) {
      component->Guarded([&] { component->Lint(); });
      placed.insert(component->ClassName());
    }
    Stage::EndEverything();
    spawnable.clear();
  }

  /// A template on its own cannot find what it names outside itself; the scenes that use it check that.
  void CheckTemplate(const std::string& name) {
    std::vector<std::string> faults = TakeFaults();
    Guarded([&] {
      const Node& file = Node::Load("templates/" + name);
      const bool several = file.IsList() || file.Find("objects") != nullptr;
      Check(Blueprint::OfScene(Node::Parse((several ? "- include: templates/" : "- use: ") + name, "lint")));
    });
    std::vector<std::string> found = TakeFaults();
    if (std::ranges::any_of(found, [](const auto& fault) { return Contains(fault, "no object '"); })) {
      std::erase_if(found,
                    [](const auto& fault) { return Contains(fault, "no object '") || Contains(fault, "empty ref"); });
    }
    faults.insert(faults.end(), found.begin(), found.end());
    for (const std::string& fault : faults) ReportFault(fault);
  }

  void CheckAllArePlaced() const {
    for (const ComponentClass* behaviour : BehaviourClasses()) {
      if (!placed.contains(behaviour->name)) ReportFault("no scene or template uses " + behaviour->name);
    }
  }

 private:
  std::vector<std::shared_ptr<const Blueprint>> spawnable;
  std::set<std::string> placed;
};

}  // namespace

void Lint(Driver& driver) {
  Linter linter;
  if (!driver.options.subject.empty()) return linter.Check(Scenes::BlueprintsOf(driver.SubjectScene()));
  for (int index = 0; index < Scenes::Count(); ++index) linter.Check(Scenes::BlueprintsOf(index));
  for (const std::string& name : ListContent("templates")) linter.CheckTemplate(name);
  linter.CheckAllArePlaced();
}

}  // namespace sirrel
