#pragma once

#include <list>
#include <vector>

#include "engine/physics/solver.h"

namespace sirrel {

/// All running colliders and bodies. Only those that change are looked at again, so idle ones cost nothing.
class PhysicsWorld {
 public:
  static PhysicsWorld& Current();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Body& body);
  void Remove(Body& body);
  void NoteChange(Presence& presence);
  void Ignore(Collider& a, Collider& b, bool ignore);

  /// Those that may reach into `area`, in the order in which they were enabled.
  std::vector<Presence*> Near(const Rect& area);
  void FollowObjects();
  void Step(float seconds);

  Contacts contacts;

 private:
  void NoteCollidersOf(const Body& body);
  /// Brings the shapes and the tree up to date with the objects.
  void Refresh();
  /// Box2D's sensors are silent unless one side is dynamic, so triggers are found here.
  void GatherOverlaps(std::vector<Contact>& found);

  Solver solver{contacts};
  b2DynamicTree tree;
  std::list<Presence> presences;
  int enabledSoFar = 0;

  // Those that have changed since the last refresh, solver step and search for overlaps.
  std::vector<Presence*> stale;
  std::vector<Presence*> unsolved;
  std::vector<Presence*> unscanned;
};

}  // namespace sirrel
