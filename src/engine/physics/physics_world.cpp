/*
 * Notes which colliders have changed and does the work on them when an answer is needed. A noted
 * presence waits in `stale` until Refresh recomputes its shape, body and tree box and passes it on
 * to `unsolved` and `unscanned`. These two drain apart: FollowObjects hands the first to the
 * solver, and GatherOverlaps searches for triggers with the second. Step runs both around the
 * solver and reports their contacts together.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/run_state.h"

namespace sirrel {
namespace {

/// The solver rests bodies a skin's breadth apart; a trigger reaches across that gap.
constexpr float kSkin = 2 * b2_polygonRadius;
/// A collider that has shrunk below this is nowhere.
constexpr float kSmallest = 1e-3f;

RunState<PhysicsWorld> current;

b2AABB BoxOf(const Rect& area) { return {ToSolver(area.min), ToSolver(area.max)}; }

// The flag mirrors the list, so a presence that changes five times before the next refresh waits
// in it once.
void Enlist(Presence& presence, bool Presence::*listed, std::vector<Presence*>& list) {
  if (!std::exchange(presence.*listed, true)) list.push_back(&presence);
}

std::vector<Presence*> Take(std::vector<Presence*>& list, bool Presence::*listed) {
  for (Presence* presence : list) presence->*listed = false;
  return std::exchange(list, {});
}

// Asking for different bodies also drops the presence itself, which Near returns along with its
// neighbours.
bool MayOverlap(const Presence& a, const Presence& b) {
  return (a.collider.IsTrigger() || b.collider.IsTrigger()) && a.body != b.body;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return *current; }

void PhysicsWorld::Add(Collider& collider) {
  // The list's nodes never move, which matters because the collider, the tree and the fixtures'
  // user data all keep this address.
  collider.presence = &presences.emplace_back(Presence{collider, ++enabledSoFar});
  NoteChange(*collider.presence);
}

void PhysicsWorld::Remove(Collider& collider) {
  Presence* presence = std::exchange(collider.presence, nullptr);
  solver.Release(*presence);
  if (presence->proxy != b2_nullNode) tree.DestroyProxy(presence->proxy);
  for (std::vector<Presence*>* list : {&stale, &unsolved, &unscanned}) std::erase(*list, presence);
  presences.remove_if([&](const Presence& each) { return &each == presence; });
}

void PhysicsWorld::Add(Body& body) {
  solver.Add(body);
  NoteCollidersOf(body);
}

void PhysicsWorld::Remove(Body& body) {
  solver.Remove(body);
  NoteCollidersOf(body);
}

void PhysicsWorld::NoteCollidersOf(const Body& body) {
  for (const Ref<Collider>& collider : body.object->GetAllInChildren<Collider>()) collider->Moved();
}

void PhysicsWorld::NoteChange(Presence& presence) { Enlist(presence, &Presence::stale, stale); }

void PhysicsWorld::Ignore(Collider& a, Collider& b, bool ignore) {
  contacts.Ignore(a, b, ignore);
  if (a.presence == nullptr) return;
  // Marking one side is enough: GatherOverlaps drops a standing overlap if either side is
  // unscanned, and tests the pair anew. Waking it makes Box2D call PreSolve again, which it does
  // not do for a sleeping pair.
  NoteChange(*a.presence);
  Solver::Wake(*a.presence);
}

void PhysicsWorld::Refresh() {
  for (Presence* presence : Take(stale, &Presence::stale)) {
    presence->shape = presence->collider.WorldShape();
    presence->body = presence->collider.AttachedBody();
    const Rect bounds = presence->shape.Bounds();
    if (presence->shape.points.empty() || Length(bounds.Size()) < kSmallest) {
      presence->shape = {};
    } else if (presence->proxy == b2_nullNode) {
      presence->proxy = tree.CreateProxy(BoxOf(bounds), presence);
    } else {
      tree.MoveProxy(presence->proxy, BoxOf(bounds), {0, 0});
    }
    Enlist(*presence, &Presence::unsolved, unsolved);
    Enlist(*presence, &Presence::unscanned, unscanned);
  }
}

std::vector<Presence*> PhysicsWorld::Near(const Rect& area) {
  Refresh();
  struct {
    const b2DynamicTree& tree;
    std::vector<Presence*> found{};

    bool QueryCallback(int proxy) {
      found.push_back(static_cast<Presence*>(tree.GetUserData(proxy)));
      return true;
    }
  } gatherer{tree};
  tree.Query(&gatherer, BoxOf(area));
  std::ranges::sort(gatherer.found, {}, &Presence::serial);
  return std::move(gatherer.found);
}

void PhysicsWorld::GatherOverlaps(std::vector<Contact>& found) {
  Refresh();
  const auto unchanged = [](const Ref<Collider>& collider) {
    return collider && collider->presence != nullptr && !collider->presence->unscanned;
  };
  for (const Contact& contact : contacts.Standing()) {
    if (contact.trigger && unchanged(contact.first) && unchanged(contact.second)) found.push_back(contact);
  }
  // Flags fall one at a time, not all at once as in Take, so that a pair in which both changed is
  // found once: A skips B as still unscanned, and B then finds A.
  for (Presence* presence : std::exchange(unscanned, {})) {
    presence->unscanned = false;
    if (presence->shape.points.empty()) continue;
    for (const Presence* other : Near(presence->shape.Bounds().Grown(kSkin))) {
      // One that is still to be scanned will find this pair itself.
      if (!other->unscanned && MayOverlap(*presence, *other) && contacts.MayMeet(presence->collider, other->collider) &&
          presence->shape.Touches(other->shape, kSkin)) {
        found.emplace_back(*presence, *other, true);
      }
    }
  }
}

void PhysicsWorld::FollowObjects() {
  Refresh();
  solver.Follow(Take(unsolved, &Presence::unsolved));
}

void PhysicsWorld::Step(float seconds) {
  FollowObjects();
  solver.Step(seconds);
  std::vector<Contact> found;
  solver.GatherContacts(found);
  // Refreshes again, so that objects which the solver has moved are tested at their new places.
  GatherOverlaps(found);
  contacts.Report(std::move(found));
}

}  // namespace sirrel
