/*
 * Owns the object tree through a hidden top object and drives components from enabling to
 * destruction. Enabled behaviours wait in `starting`, move to the three step lists when they
 * start, and leave a list once they no longer want that step. Destruction is only noted by `Doom`
 * and carried out in `DestroyDoomed`, so running hooks do not lose objects under their feet. The
 * lists hold `Ref`s, which are tested before use because their targets may be gone.
 */
#include "engine/scene/stage.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"

namespace sirrel {
namespace {

struct DoomedObject {
  Ref<Object> object;
  double due;
};

struct State {
  std::unique_ptr<Object> top;
  std::vector<Ref<Behaviour>> starting;
  std::vector<Ref<Behaviour>> physicsSteppers;
  std::vector<Ref<Behaviour>> frameSteppers;
  std::vector<Ref<Behaviour>> lateSteppers;
  std::vector<DoomedObject> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  bool clearing = false;
};

RunState<State> state;

std::vector<Ref<Object>> TakeDueObjects() {
  std::vector<Ref<Object>> due;
  std::erase_if(state->doomedObjects, [&](const DoomedObject& doomed) {
    // An entry whose object is already gone is taken too, whatever its time, so that it does not
    // linger in the list.
    if (doomed.object && !Time::HasReached(doomed.due)) return false;
    due.push_back(doomed.object);
    return true;
  });
  return due;
}

std::vector<Ref<Object>> FindAll(std::string Object::*field, std::string_view value, size_t most) {
  std::vector<Ref<Object>> found;
  Stage::Top().Walk(Search::ACTIVE, [&](Object& each) {
    if (each.*field == value) found.emplace_back(each);
    // With `most` at 1, the first match already makes this false.
    return found.size() < most;
  });
  return found;
}

Ref<Object> FindFirst(std::string Object::*field, std::string_view value) {
  const std::vector<Ref<Object>> found = FindAll(field, value, 1);
  return found.empty() ? nullptr : found.front();
}

}  // namespace

Object& Stage::Top() {
  if (!state->top) {
    state->top.reset(new Object);
    state->top->active = true;
  }
  return *state->top;
}

void Stage::Refresh(const std::vector<Ref<Component>>& components) {
  // Two passes over the same list. Each `Ref` is tested in each pass, since refreshing one
  // component may run code that removes another.
  for (const bool behaviours : {false, true}) {
    for (const Ref<Component>& component : components) {
      if (component && component->IsBehaviour() == behaviours) component->Refresh();
    }
  }
}

void Stage::NoteEnabled(Component& component) {
  if (!component.IsBehaviour()) return;
  auto& behaviour = static_cast<Behaviour&>(component);
  // A behaviour that has started once stays in the step lists while disabled, so enabling it again
  // must not queue it again.
  if (behaviour.begun) return;
  state->starting.emplace_back(behaviour);
  if (ComponentClass* registered = FindClass(typeid(behaviour))) registered->everEnabled = true;
}

void Stage::StartNewBehaviours() {
  // `Started` may enable further behaviours. They land in the fresh `starting` list, not the one
  // being walked, and the outer loop takes them in the same call.
  while (!state->starting.empty()) {
    for (const Ref<Behaviour>& behaviour : std::exchange(state->starting, {})) {
      // `begun` is set only if the behaviour is running. One that was disabled before its start is
      // dropped here with `begun` still false, so enabling it later queues it anew; one queued
      // twice is started once.
      if (!behaviour || !behaviour->IsRunning() || std::exchange(behaviour->begun, true)) continue;
      state->physicsSteppers.push_back(behaviour);
      state->frameSteppers.push_back(behaviour);
      state->lateSteppers.push_back(behaviour);
      behaviour->Guarded([&] { behaviour->Started(); });
    }
  }
}

void Stage::Step(std::vector<Ref<Behaviour>>& list, void (Behaviour::*step)(), bool Behaviour::*wanted) {
  StartNewBehaviours();
  // Steps and prunes in one pass. A behaviour that is not running is skipped but keeps its place.
  // The `wanted` flag is read after the step, through the same raw pointer, so a step must not
  // delete its own behaviour at once. Nor may it add to this list; newly enabled behaviours go to
  // `starting` instead.
  std::erase_if(list, [&](const Ref<Behaviour>& entry) {
    Behaviour* behaviour = entry.Pointer();
    if (behaviour != nullptr && behaviour->IsRunning()) behaviour->Guarded([&] { (behaviour->*step)(); });
    return behaviour == nullptr || !(behaviour->*wanted);
  });
}

void Stage::StepPhysics() { Step(state->physicsSteppers, &Behaviour::PhysicsStep, &Behaviour::stepsPhysics); }
void Stage::StepFrame() { Step(state->frameSteppers, &Behaviour::FrameStep, &Behaviour::stepsFrames); }
void Stage::StepLate() { Step(state->lateSteppers, &Behaviour::LateStep, &Behaviour::stepsLate); }

void Stage::Doom(Object& object, float seconds) { state->doomedObjects.push_back({object, Time::Now() + seconds}); }
void Stage::Doom(Component& component) { state->doomedComponents.emplace_back(component); }

void Stage::End(const std::vector<Ref<Component>>& components) {
  std::vector<Ref<Component>> ending;
  for (const Ref<Component>& component : components) {
    // Setting `ending` here drops duplicates and components that another call is already ending,
    // so `Destroyed` runs at most once for each.
    if (component && !std::exchange(component->ending, true)) ending.push_back(component);
  }
  // Behaviours go first, so that their last words find the runtime's parts in working order.
  std::stable_partition(ending.begin(), ending.end(),
                        [](const Ref<Component>& component) { return component->IsBehaviour(); });
  // All are disabled before the first `Destroyed` runs. A component that never woke gets no
  // `Destroyed`.
  for (const Ref<Component>& component : ending) component->Disable();
  for (const Ref<Component>& component : ending) {
    if (component->woken) component->Guarded([&] { component->Destroyed(); });
  }
}

void Stage::End(const std::vector<Ref<Object>>& objects) {
  // Last words may put something new below a dying object, which then ends too.
  for (bool more = true; more;) {
    std::vector<Ref<Component>> components;
    for (const Ref<Object>& object : objects) {
      if (!object) continue;
      for (const Ref<Component>& component : object->GetAllInChildren<Component>(Search::ALL)) {
        if (!component->ending) components.push_back(component);
      }
    }
    End(components);
    more = !components.empty();
  }
  // Detaching waits until no component is left to end. It goes backwards through the list and
  // tests each `Ref` again, as an object may be gone by its turn.
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    if (*object) (*object)->Detach();
  }
}

void Stage::DestroyDoomed() {
  // Repeats because last words may doom further objects that are due at once. Doomed components
  // are taken only once, so those added while these end wait for the next call.
  for (auto due = TakeDueObjects(); !due.empty(); due = TakeDueObjects()) End(due);

  const std::vector<Ref<Component>> components = std::exchange(state->doomedComponents, {});
  End(components);
  for (const Ref<Component>& component : components) {
    // A component may have gone with its object or be listed twice. Without this test, `find`
    // could miss it and `erase` would be handed the end iterator.
    if (!component) continue;
    auto& siblings = component->object->components;
    siblings.erase(std::ranges::find(siblings, component.Pointer(), &std::unique_ptr<Component>::get));
  }
}

void Stage::EndScene() {
  state->clearing = true;
  // Looks at the roots again after each round, since ending objects may create new ones. Roots
  // marked `kept` are filtered out, or the loop would not finish.
  for (bool more = true; more;) {
    std::vector<Ref<Object>> roots = Top().Children();
    std::erase_if(roots, [](const Ref<Object>& root) { return root->kept; });
    End(roots);
    more = !roots.empty();
  }
  state->clearing = false;
}

void Stage::EndEverything() {
  state->clearing = true;
  while (Top().ChildCount() > 0) End(Top().Children());
  state->clearing = false;
}

bool Stage::IsClearing() { return state->clearing; }

Ref<Object> FindObject(std::string_view name) { return FindFirst(&Object::name, name); }
Ref<Object> FindTagged(std::string_view tag) { return FindFirst(&Object::tag, tag); }
std::vector<Ref<Object>> FindAllTagged(std::string_view tag) { return FindAll(&Object::tag, tag, SIZE_MAX); }

Ref<Object> FindNearest(std::string_view nameOrId, Vec2 place) {
  const auto distance = [place](const Object& object) { return Distance(object.Position().XY(), place); };
  Ref<Object> nearest;
  Stage::Top().Walk(Search::ACTIVE, [&](Object& each) {
    const bool named = each.name == nameOrId || each.Id() == nameOrId;
    // Strictly less, so of two equally near objects the one met first wins.
    if (named && (!nearest || distance(each) < distance(*nearest))) nearest = each;
    return true;
  });
  return nearest;
}

}  // namespace sirrel
