#include "engine/scene/behaviour.h"

namespace sirrel {

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string_view tag) {
  return Routines::Start(std::move(routine), *this, object, tag);
}

RoutineHandle Behaviour::StartLastingRoutine(Routine routine, std::string_view tag) {
  return Routines::Start(std::move(routine), *this, nullptr, tag);
}

void TellBehaviours(Object& object, const std::function<void(Behaviour&)>& hook) {
  // NOLINTNEXTLINE(modernize-loop-convert): a hook may add components.
  for (size_t i = 0, count = object.Components().size(); i < count; ++i) {
    // Not a dynamic_cast: contacts ask this of every object that they touch, every tick.
    if (Component& component = *object.Components()[i]; component.IsBehaviour()) {
      auto& behaviour = static_cast<Behaviour&>(component);
      behaviour.Guarded([&] { hook(behaviour); });
    }
  }
}

}  // namespace sirrel
