/*
 * Maintains the scene's tree: who owns whom, and what is active. A parent owns its children, and
 * the hidden object from Stage::Top owns the roots, so a move is a Detach followed by an Adopt. A
 * change of activity first settles the flags of the whole subtree and only then passes the
 * components concerned to Stage::Refresh. Destruction is handed to Stage as well.
 */
#include "engine/scene/object.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/stage.h"

namespace sirrel {

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
  Object& created = (parent ? *parent : Stage::Top()).Adopt(std::unique_ptr<Object>(new Object));
  created.name = std::move(name);
  // A new object starts with `active` false, so this is what turns it on; below an inactive parent
  // it stays off.
  created.RefreshActivity();
  return created;
}

Object::~Object() = default;

std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Object::SetActive(bool value) {
  activeSelf = value;
  RefreshActivity();
}

void Object::SpreadActivity(std::vector<Ref<Component>>& concerned) {
  const bool now = activeSelf && (parent == nullptr || parent->active);
  // Children depend on what lies above them only through this flag, so if it stays the same,
  // nothing below needs a visit. An object switched off by itself thus shields its subtree when
  // its parent turns on.
  if (now == active) return;
  active = now;
  if (active) ++activations;
  for (const auto& component : components) concerned.emplace_back(*component);
  for (const auto& child : children) child->SpreadActivity(concerned);
}

void Object::RefreshActivity() {
  // The walk is over before any component is refreshed, so a hook that changes the tree cannot
  // disturb it.
  std::vector<Ref<Component>> concerned;
  SpreadActivity(concerned);
  Stage::Refresh(concerned);
}

void Object::Destroy(float seconds) { Stage::Doom(*this, seconds); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  kept = true;
}

Ref<Object> Object::Root() { return Parent() ? parent->Root() : Ref(*this); }

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent = this;
  // A world pose worked out under an earlier parent no longer holds.
  child->MarkMoved();
  return *children.emplace_back(std::move(child));
}

// Needs a parent. The caller receives ownership and must keep it, or the subtree is destroyed;
// `parent` still names the old one until Adopt replaces it.
std::unique_ptr<Object> Object::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Object::SetParent(const Ref<Object>& newParent) {
  Object& adopter = newParent ? *newParent : Stage::Top();
  if (&adopter == parent) return;
  // Has to come before Detach: a cycle would cut the subtree off from the root, and walks up
  // through the parents would never end.
  if (adopter.IsWithin(*this)) throw Fault(Path() + " cannot become its own descendant");

  // A copy, since the pose behind World() is recomputed after the move.
  const Pose before = World();
  adopter.Adopt(Detach());
  SetPosition(before.origin);
  SetWorldRotation(before.rotation);
  const Vec3 outer = adopter.WorldScale();
  // A world scale of 2 under a parent scaled by 4 needs a local 0.5. Under a scale of 0 no local
  // value can restore it, so the old one stays.
  const auto within = [](float wanted, float given, float old) { return given == 0 ? old : wanted / given; };
  SetLocalScale({within(before.scale.x, outer.x, localScale.x), within(before.scale.y, outer.y, localScale.y),
                 within(before.scale.z, outer.z, localScale.z)});
  for (const Ref<Component>& component : GetAllInChildren<Component>(Search::ALL)) component->Reparented();
  RefreshActivity();
}

Ref<Object> Object::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> all;
  all.reserve(children.size());
  for (const auto& child : children) all.emplace_back(*child);
  return all;
}

Ref<Object> Object::Find(std::string_view descendant) const {
  for (const auto& child : children) {
    // A match deep below the first child wins over a direct child that comes later.
    if (child->name == descendant) return *child;
    if (const Ref<Object> found = child->Find(descendant)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
  // From the back, where a scene is taken apart and where what was spawned lately lies.
  int index = parent->ChildCount() - 1;
  while (parent->children[index].get() != this) --index;
  return index;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  return *components.emplace_back(std::move(component));
}

void Object::AddAndWake(std::unique_ptr<Component> component) { Stage::Refresh({Attach(std::move(component))}); }

bool Object::Offers(std::string_view operation) const {
  return std::ranges::any_of(components, [&](const auto& component) { return component->Offers(operation); });
}

bool Object::Call(std::string_view operation) {
  bool offered = false;
  // `|=` does not short-circuit, so later components are still called after one has accepted.
  for (const Ref<Component>& component : GetAll<Component>()) offered |= component->Call(operation);
  return offered;
}

}  // namespace sirrel
