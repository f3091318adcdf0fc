#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/rotation.h"
#include "engine/scene/layer.h"

namespace sirrel {

class Component;
class Object;

/// Whether a search also looks at objects that are not active.
enum class Search { ACTIVE, ALL };

/// A node of the scene's tree: a name, a pose, components and children.
///
/// Positions, angles and scales are in world space unless they say "local". A half turn about y mirrors an object,
/// its children and their colliders. Searches go depth first, in child order, starting with the object itself.
class Object final : public Tracked {
  // What moving an object touches comes first, to share a cache line.
  /// Roots hang under one hidden object, which alone has no parent.
  Object* parent = nullptr;
  Vec3 localPosition;
  mutable bool stale = true;
  bool activeSelf = true;
  bool active = false;

 public:
  /// A new, empty, active object; a root unless it has a parent.
  static Ref<Object> Create(std::string name, const Ref<Object>& parent = nullptr);
  ~Object();

  std::string name;
  std::string tag;
  Layer layer;

  /// A second name, for references in content, where the name cannot be unique.
  const std::string& Id() const { return id; }
  /// The names from its root down, for messages.
  std::string Path() const;

  bool IsActiveSelf() const { return activeSelf; }
  /// Whether it and all its ancestors are active.
  bool IsActive() const { return active; }
  /// How often it has become active: tells whether it has been so all along.
  int Activations() const { return activations; }
  void SetActive(bool value);
  /// It goes at the end of the tick (or of the first tick `seconds` of game time on), with all below it.
  void Destroy(float seconds = 0);
  /// Makes it a root that outlives scene changes.
  void KeepAcrossScenes();

  Ref<Object> Parent() const { return parent != nullptr && parent->parent != nullptr ? parent : nullptr; }
  Ref<Object> Root();
  /// Keeps the world pose and becomes the last child. An empty parent makes it a root.
  void SetParent(const Ref<Object>& newParent);
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Empty where there is no such child.
  Ref<Object> Child(int index) const;
  std::vector<Ref<Object>> Children() const;
  /// The first descendant of that name, active or not.
  Ref<Object> Find(std::string_view descendant) const;
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const;
  int SiblingIndex() const;

  /// Visits this object and its descendants until `visit` returns false. It must not change the tree.
  template <class Visit>
  bool Walk(Search search, Visit&& visit) {
    if (!visit(*this)) return false;
    for (const auto& child : children) {
      if ((search == Search::ALL || child->activeSelf) && !child->Walk(search, visit)) return false;
    }
    return true;
  }

  Vec3 LocalPosition() const { return localPosition; }
  Rotation LocalRotation() const { return localRotation; }
  Vec3 LocalAngles() const { return localRotation.Angles(); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(const Rotation& value);
  void SetLocalAngles(Vec3 degrees) { SetLocalRotation(Rotation::FromAngles(degrees)); }
  void SetLocalScale(Vec3 value);

  Vec3 Position() const { return World().origin; }
  Rotation WorldRotation() const { return World().rotation; }
  Vec3 Angles() const { return World().rotation.Angles(); }
  /// The product of the local scales, which is exact unless a turned child lies under an uneven scale.
  Vec3 WorldScale() const { return World().scale; }
  void SetPosition(Vec3 value);
  void SetWorldRotation(const Rotation& value);
  void SetAngles(Vec3 degrees) { SetWorldRotation(Rotation::FromAngles(degrees)); }
  /// Moves along its own axes, whatever its scale.
  void MoveBy(Vec3 amount) { SetPosition(Position() + WorldRotation() * amount); }
  /// Turns about its own axes.
  void TurnBy(Vec3 degrees) { SetLocalRotation(localRotation * Rotation::FromAngles(degrees)); }

  Vec3 ToWorld(Vec3 localPoint) const;
  /// An axis that a scale of zero has flattened reads 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// From its own plane to the world's, as the camera and the colliders see it.
  Affine Placement() const { return {World().x.XY(), World().y.XY(), World().origin.XY()}; }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// The first component that is a `T`, which may be an interface.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (const Ref<T> found = Cast<T>(component)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    Gather(all);
    return all;
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ACTIVE) {
    Ref<T> found;
    Walk(search, [&](Object& each) { return !(found = each.Get<T>()); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ACTIVE) {
    std::vector<Ref<T>> all;
    Walk(search, [&](Object& each) {
      each.Gather(all);
      return true;
    });
    return all;
  }
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || parent == nullptr ? found : parent->GetInParents<T>();
  }

  /// Adds a component, which wakes at once if the object is active.
  template <class T>
  Ref<T> Add() {
    const Ref<T> added = new T;
    AddAndWake(std::unique_ptr<Component>(added.Pointer()));
    return added;
  }

  /// Whether a component lists that operation.
  bool Offers(std::string_view operation) const;
  /// Runs the operation on every component that lists it, enabled or not; false if none does.
  bool Call(std::string_view operation);

 private:
  friend class Stage;
  friend class SceneBuilder;

  struct Pose {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin;
    Rotation rotation;
    Vec3 scale{1};
  };

  Object() = default;

  template <class T, class Base>
  static Ref<T> Cast(const std::unique_ptr<Base>& component) {
    return {dynamic_cast<T*>(component.get()), component->Life()};
  }
  template <class T>
  void Gather(std::vector<Ref<T>>& all) const {
    for (const auto& component : components) {
      if (const Ref<T> found = Cast<T>(component)) all.push_back(found);
    }
  }

  const Pose& World() const {
    if (stale) Recompute();
    return world;
  }
  void Recompute() const;
  void MarkMoved();
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  Component& Attach(std::unique_ptr<Component> component);
  void AddAndWake(std::unique_ptr<Component> component);
  /// Brings `active` up to date here and below, and gathers the components that this concerns.
  void SpreadActivity(std::vector<Ref<Component>>& concerned);
  void RefreshActivity();

  bool kept = false;
  int activations = 0;
  Rotation localRotation;
  Vec3 localScale{1};
  mutable Pose world;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::string id;
};

}  // namespace sirrel
