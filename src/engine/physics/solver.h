#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/presence.h"

namespace sirrel {

/// Keeps Box2D's world in step with the bodies and the solid colliders. Triggers never reach it.
class Solver : private b2ContactListener {
 public:
  explicit Solver(const Contacts& rules);

  void Add(Body& body);
  void Remove(Body& body);
  /// Takes away the collider's fixtures.
  void Release(Presence& presence);
  static void Wake(const Presence& presence);

  /// Takes in the bodies and the `changed` colliders as they are now, and moves along whoever stands on them.
  void Follow(const std::vector<Presence*>& changed);
  /// Solves, and moves the bodies' objects.
  void Step(float seconds);
  void GatherContacts(std::vector<Contact>& contacts);

 private:
  /// Where an object stands in the plane, whatever its scale and mirroring.
  struct Pose {
    Vec2 position;
    float angle = 0;

    static Pose Of(const Object& object);
    bool operator==(const Pose&) const = default;
  };

  struct Entry {
    Body* body;
    b2Body* solved;
    /// The object's, when the two last agreed.
    Pose pose;
    /// The solver's, before this step.
    b2Vec2 start{0, 0};
    float startAngle = 0;
    /// Its object was moved since the last step: as a lift's child, it has had its ride.
    bool placed = false;
  };

  /// A body that stands on something which has been moved.
  struct Ride {
    b2Body* rider;
    b2Vec2 shift;
  };

  Entry* Find(const Body* body);
  void Place(b2Body& solved, const Pose& pose);
  void Fit(Presence& presence);
  void CarryRiders();
  static void Push(Entry& entry);
  static void Pull(Entry& entry);
  void PreSolve(b2Contact* contact, const b2Manifold* before) override;

  const Contacts& rules;
  b2World world;
  std::vector<Entry> entries;
  std::vector<Ride> rides;
};

}  // namespace sirrel
