#include <set>

#include "engine/core/content_files.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "playtest/bot/route.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace sirrel {
namespace {

/// Builds content without waking it, and lets each component check what it names. A template is checked in each
/// scene that uses it, where it has its parameters and can find what it names outside itself.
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
    // NOLINTNEXTLINE(modernize-loop-convert): a copy may name more templates.
    for (size_t i = 0; i < spawnable.size(); ++i) const SceneBuilder copy({spawnable[i].get(), 1}, Stage::Top());
    for (const Ref<Component>& component : FindComponents<Component>(Search::ALL)) {
      component->Guarded([&] { component->Lint(); });
      placed.insert(component->ClassName());
    }
    Stage::EndEverything();
    spawnable.clear();
  }

  void CheckAllIsUsed() const {
    for (const ComponentClass* behaviour : BehaviourClasses()) {
      if (!placed.contains(behaviour->name)) ReportFault("no scene uses " + behaviour->name);
    }
    for (const std::string& name : ListContent("templates")) {
      if (!Blueprint::HasOpened("templates/" + name)) ReportFault("no scene uses the template " + name);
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
  linter.Check(Blueprint::OfScene(Node::Load("scenes/film")));
  for (const std::string& name : ListContent("routes")) linter.Guarded([&] { Route{Node::Load("routes/" + name)}; });
  linter.CheckAllIsUsed();
}

}  // namespace sirrel
