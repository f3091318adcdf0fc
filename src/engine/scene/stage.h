#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace sirrel {

class Behaviour;

/// Holds the objects that exist now, and takes their components through their lives.
class Stage {
 public:
  /// The hidden parent of all roots: the place to start a search of the whole scene.
  static Object& Top();

  // The tick's phases. Behaviours step in the order in which they were first enabled.
  static void StartNewBehaviours();
  static void StepPhysics();
  static void StepFrame();
  static void StepLate();
  static void DestroyDoomed();

  /// Ends every object but those that are kept across scenes.
  static void EndScene();
  static void EndEverything();
  /// Whether one of those two is under way.
  static bool IsClearing();

 private:
  friend class Object;
  friend class Component;
  friend class SceneBuilder;

  /// Wakes, enables or disables each component as it now should be: the runtime's own first, then the behaviours.
  static void Refresh(const std::vector<Ref<Component>>& components);
  static void NoteEnabled(Component& component);
  static void Doom(Object& object, float seconds);
  static void Doom(Component& component);
  static void End(const std::vector<Ref<Component>>& components);
  static void End(const std::vector<Ref<Object>>& objects);
  static void Step(std::vector<Ref<Behaviour>>& list, void (Behaviour::*step)(), bool Behaviour::*wanted);
};

/// The first active object of that name, or with that tag.
Ref<Object> FindObject(std::string_view name);
Ref<Object> FindTagged(std::string_view tag);
std::vector<Ref<Object>> FindAllTagged(std::string_view tag);
/// Of the active objects with that name or id, the one nearest to `place`: a level has many blobs. Empty if none.
Ref<Object> FindNearest(std::string_view nameOrId, Vec2 place);

/// The first component of that kind in the scene. These searches walk every object, so keep what they find.
template <class T>
Ref<T> FindComponent(Search search = Search::ACTIVE) {
  return Stage::Top().GetInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ACTIVE) {
  return Stage::Top().GetAllInChildren<T>(search);
}

}  // namespace sirrel
