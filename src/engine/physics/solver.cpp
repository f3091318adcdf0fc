/*
 * Keeps a Box2D world that follows the game's objects and writes its results back to them. Follow
 * takes in objects that were moved from outside, refits changed colliders and shifts riders; Step
 * then pushes velocities, forces and settings in, solves, and pulls positions out. An entry's pose
 * records where object and solver last agreed, so whatever moves an object here must renew it, or
 * the next Follow takes that for an outside move. PreSolve is called back during the solving and
 * rules on single contacts, and GatherContacts reads the outcome.
 */
#include "engine/physics/solver.h"

#include "engine/physics/bearing.h"
#include "engine/physics/fixtures.h"
#include "engine/physics/physics.h"

namespace sirrel {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 6;
/// What moves further in one tick has been put somewhere else, and leaves its riders behind.
constexpr float kLongestRide = 1;
/// How far below a one-way platform's top a body's feet may be and still be lifted onto it.
constexpr float kOneWayDepth = 0.15f;
/// A ceiling that has come this far into a body passes over it, and does not press it through the floor.
constexpr float kCrushDepth = 0.2f;
constexpr float kSeamHeight = 0.12f;
constexpr float kGrip = 20;

b2BodyType TypeOf(const Body& body) {
  if (body.type == BodyType::DYNAMIC) return b2_dynamicBody;
  return body.type == BodyType::KINEMATIC ? b2_kinematicBody : b2_staticBody;
}

bool IsDynamic(const b2Body& body) { return body.GetType() == b2_dynamicBody; }
// PreSolve clears the enabled flag and Box2D sets it again at the contact's next update, so this
// gives the outcome of the last step.
bool Blocks(const b2Contact& contact) { return contact.IsTouching() && contact.IsEnabled(); }

/// Whether they differ by no more than rounding does.
bool Alike(const Shape& a, const Shape& b) {
  // Points come here by way of world space, so a body that has merely moved may give slightly
  // different ones. Without the tolerance its fixtures, and with them its contacts, would be
  // rebuilt.
  constexpr float kRounding = 1e-3f;
  return std::abs(a.radius - b.radius) < kRounding &&
         std::ranges::equal(a.points, b.points, [](Vec2 p, Vec2 q) { return Distance(p, q) < kRounding; });
}

void WakeWithNeighbours(b2Body& body) {
  body.SetAwake(true);
  // Moving a body does not wake what sleeps on it, which could then stay in mid-air.
  for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) edge->other->SetAwake(true);
}

bool IsAgainstWall(b2Body& body) {
  for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
    if (!Blocks(*edge->contact) || IsDynamic(*edge->other)) continue;
    if (const Bearing bearing(*edge->contact, body); !bearing.IsFloor() && !bearing.IsCeiling()) return true;
  }
  return false;
}

bool ComesDownOnto(const b2Body& platform, const b2Body& body, b2Contact& contact) {
  const Bearing bearing(contact, body);
  const float leaving = Dot(FromSolver(body.GetLinearVelocity() - platform.GetLinearVelocity()), bearing.normal);
  // A body that leaves faster than 1 is on its way up through the platform and is let go, unless
  // it is hardly deeper than the skin: at speed 3 and depth 0.1 it passes.
  return bearing.IsFloor() && bearing.depth < kOneWayDepth && (leaving < 1 || bearing.depth < 2 * b2_polygonRadius);
}

b2AABB BoundsOf(const b2Fixture& fixture, int child) {
  b2AABB bounds;
  fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), child);
  return bounds;
}

/// Whether an upright body has only caught the very top of something, as at the seam between two platforms.
bool Stumbles(const Presence& own, b2Contact& contact, const Bearing& bearing) {
  if (!own.holder->IsFixedRotation() || std::abs(bearing.normal.y) > 0.1f) return false;
  b2AABB a = BoundsOf(*contact.GetFixtureA(), contact.GetChildIndexA());
  b2AABB b = BoundsOf(*contact.GetFixtureB(), contact.GetChildIndexB());
  // From here `a` is the body's own box. With its feet at 1.00, a top at 1.05 is a seam and one at
  // 1.30 a wall.
  if (contact.GetFixtureA()->GetBody() != own.holder) std::swap(a, b);
  return b.upperBound.y < a.lowerBound.y + kSeamHeight;
}

/// Finds how much of its way down a rider's foot can go before it meets a floor other than the one that carries it.
struct FloorFinder : b2RayCastCallback {
  FloorFinder(const Contacts& rules, const Collider& rider, const b2Body& carrier)
      : rules(rules), rider(rider), carrier(carrier) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& /*point*/, const b2Vec2& normal, float fraction) override {
    const b2Body& body = *fixture->GetBody();
    const bool isFloor = &body != &carrier && !IsDynamic(body) && normal.y > Bearing::kFloor;
    if (isFloor && rules.MayMeet(rider, PresenceOf(fixture).collider)) share = fraction;
    // Box2D cuts the ray at the returned share, so later reports can only be nearer; for anything
    // that is not a floor, the old share leaves the cut as it was.
    return share;
  }

  const Contacts& rules;
  const Collider& rider;
  const b2Body& carrier;
  float share = 1;
};

/// A body that is frozen on both axes turns as on an axle: it keeps its own inertia, but nothing can shift it.
float MassToShift(const Body& body) { return body.freezeX && body.freezeY && !body.freezeRotation ? 1e6f : body.mass; }

void SetMass(b2Body& body, float mass, float massToShift) {
  body.ResetMassData();
  b2MassData data;
  body.GetMassData(&data);
  // The fixtures' inertia is scaled to the wanted mass: fixtures of mass 2 and inertia 3 under a
  // mass of 4 give 6.
  data.I = data.mass > 0 && !body.IsFixedRotation() ? data.I * mass / data.mass : 0;
  data.mass = massToShift;
  // SetMassData takes mass times the centre's squared distance off the inertia, which a mass of
  // 1e6 could drive below 0 if the centre were not at the origin.
  if (massToShift != mass) data.center.SetZero();
  body.SetMassData(&data);
}

}  // namespace

Solver::Pose Solver::Pose::Of(const Object& object) {
  // Reading the turned up axis ignores mirroring: half a turn about y leaves it at (0, 1) and the
  // angle at 0.
  const Vec3 up = object.WorldRotation() * Vec3{0, 1, 0};
  return {object.Position().XY(), up.x == 0 && up.y >= 0 ? 0 : std::atan2(-up.x, up.y)};
}

// The world keeps `this` as its listener, so a solver must not change its address.
Solver::Solver(const Contacts& rules) : rules(rules), world({0, -Physics::kGravity}) { world.SetContactListener(this); }

Solver::Entry* Solver::Find(const Body* body) {
  const auto found = std::ranges::find(entries, body, &Entry::body);
  return found != entries.end() ? &*found : nullptr;
}

void Solver::Add(Body& body) {
  const Pose pose = Pose::Of(*body.object);
  b2BodyDef definition;
  definition.type = TypeOf(body);
  definition.position = ToSolver(pose.position);
  definition.angle = pose.angle;
  entries.push_back({&body, world.CreateBody(&definition), pose});
}

void Solver::Remove(Body& body) {
  // The body must have been added. Its fixtures are released through their presences first, or
  // those would keep pointers into a destroyed body.
  b2Body* solved = Find(&body)->solved;
  while (solved->GetFixtureList() != nullptr) Release(PresenceOf(solved->GetFixtureList()));
  world.DestroyBody(solved);
  std::erase_if(entries, [&](const Entry& entry) { return entry.body == &body; });
}

void Solver::Release(Presence& presence) {
  if (presence.holder == nullptr) return;
  // Has to come before the fixtures go, as the contacts that name the neighbours go with them.
  WakeWithNeighbours(*presence.holder);
  for (b2Fixture* fixture : presence.fixtures) presence.holder->DestroyFixture(fixture);
  if (presence.ownsHolder) world.DestroyBody(presence.holder);
  presence.fixtures.clear();
  presence.holder = nullptr;
}

void Solver::Wake(const Presence& presence) {
  if (presence.holder != nullptr) WakeWithNeighbours(*presence.holder);
}

void Solver::Follow(const std::vector<Presence*>& changed) {
  for (Entry& entry : entries) {
    entry.solved->SetType(TypeOf(*entry.body));
    const Pose pose = Pose::Of(*entry.body->object);
    // Compared with the object's own last pose and not with the solver's, so rounding and angles
    // past half a turn do not count as moves.
    entry.placed = pose != std::exchange(entry.pose, pose);
    if (entry.placed) Place(*entry.solved, pose);
  }
  // Fit reads the entries' new poses and types, so it follows the loop; both can collect rides,
  // which are handed out last.
  for (Presence* presence : changed) Fit(*presence);
  CarryRiders();
}

void Solver::Step(float seconds) {
  for (Entry& entry : entries) Push(entry);
  world.Step(seconds, kVelocityIterations, kPositionIterations);
  for (Entry& entry : entries) Pull(entry);
}

void Solver::Place(b2Body& solved, const Pose& pose) {
  if (solved.GetPosition() == ToSolver(pose.position) && solved.GetAngle() == pose.angle) return;
  const b2Transform now(ToSolver(pose.position), b2Rot(pose.angle));
  // Must run before SetTransform, while the contacts and GetLocalPoint still tell of the old
  // place. In Box2D a body that is not dynamic touches only dynamic ones, so a rider has an entry
  // for CarryRiders to find.
  for (b2ContactEdge* edge = solved.GetContactList(); edge != nullptr && !IsDynamic(solved); edge = edge->next) {
    if (!Blocks(*edge->contact)) continue;
    const Bearing bearing(*edge->contact, *edge->other);
    const b2Vec2 foot = ToSolver(bearing.point);
    const b2Vec2 shift = b2Mul(now, solved.GetLocalPoint(foot)) - foot;
    if (!bearing.IsFloor() || shift.Length() >= kLongestRide) continue;
    // What sinks past another floor sets its rider down there.
    b2Contact& contact = *edge->contact;
    const Presence& rider =
        PresenceOf(contact.GetFixtureA()->GetBody() == &solved ? contact.GetFixtureB() : contact.GetFixtureA());
    FloorFinder floor(rules, rider.collider, solved);
    if (shift.y < -b2_linearSlop) world.RayCast(&floor, foot, foot + shift);
    // When a lift sinks by 0.5 and another floor lies 0.2 below the foot, the share is 0.4 and the
    // rider goes down by 0.2.
    rides.push_back({edge->other, floor.share * shift});
  }
  solved.SetTransform(now.p, pose.angle);
  WakeWithNeighbours(solved);
}

void Solver::Fit(Presence& presence) {
  const Collider& collider = presence.collider;
  if (collider.IsTrigger()) return Release(presence);

  const Entry* entry = presence.body ? Find(presence.body.Pointer()) : nullptr;
  const Pose pose = entry != nullptr ? entry->pose : Pose::Of(*collider.object);
  const bool dynamic = entry != nullptr && IsDynamic(*entry->solved);
  const Affine toHolder = Affine::Of(pose.position, Degrees(pose.angle)).Inverse();
  Shape shape = presence.shape;
  for (Vec2& point : shape.points) point = toHolder.Point(point);

  // A static collider that has moved takes its own body along first, so that a shape which is
  // otherwise unchanged keeps its fixtures.
  if (presence.holder != nullptr && presence.ownsHolder) Place(*presence.holder, pose);
  const bool held = entry != nullptr ? presence.holder == entry->solved : presence.holder && presence.ownsHolder;
  if (held && dynamic == presence.fittedAsDynamic && Alike(shape, presence.fitted)) return;

  Release(presence);
  b2BodyDef own;
  own.position = ToSolver(pose.position);
  own.angle = pose.angle;
  presence.ownsHolder = entry == nullptr;
  presence.holder = presence.ownsHolder ? world.CreateBody(&own) : entry->solved;
  b2FixtureDef model;
  model.density = 1;
  model.userData.pointer = reinterpret_cast<uintptr_t>(&presence);
  presence.fixtures = CreateFixtures(*presence.holder, shape, model);
  presence.fitted = std::move(shape);
  presence.fittedAsDynamic = dynamic;
  presence.holder->SetAwake(true);
  if (presence.fixtures.empty()) Release(presence);
}

void Solver::CarryRiders() {
  for (const Ride& ride : std::exchange(rides, {})) {
    Entry& entry = *std::ranges::find(entries, ride.rider, &Entry::solved);
    // A body whose own object was moved, or which another platform has already carried, gets no
    // second ride.
    if (std::exchange(entry.placed, true)) continue;
    ride.rider->SetTransform(ride.rider->GetPosition() + ride.shift, ride.rider->GetAngle());
    Object& object = *entry.body->object;
    object.SetPosition({FromSolver(ride.rider->GetPosition()), object.Position().z});
    entry.pose = Pose::Of(object);
  }
}

void Solver::Push(Entry& entry) {
  Body& body = *entry.body;
  b2Body& solved = *entry.solved;
  // Taken out before the check, so that the repeated call finds zeroes alone and ends. One bad
  // value makes the whole sum not finite.
  const Vec2 force = std::exchange(body.force, {});
  if (!std::isfinite(body.velocity.x + body.velocity.y + body.angularVelocity + force.x + force.y)) {
    ReportFault(body.Describe() + " was given a velocity or force that is not finite");
    body.velocity = {};
    body.angularVelocity = 0;
    return Push(entry);
  }
  if (IsDynamic(solved)) {
    solved.SetFixedRotation(body.freezeRotation);
    // Box2D works the mass out anew from density when fixtures or the rotation lock change, so it
    // is compared on each step.
    if (solved.GetMass() != MassToShift(body)) SetMass(solved, body.mass, MassToShift(body));
    const float gravityScale = body.freezeY ? 0 : body.gravityScale;
    if (solved.GetGravityScale() != gravityScale) solved.SetAwake(true);
    solved.SetGravityScale(gravityScale);
    solved.SetLinearDamping(body.drag);
    solved.SetAngularDamping(body.angularDrag);
    solved.SetSleepingAllowed(!body.neverSleeps);
    solved.SetBullet(body.continuous);
    solved.ApplyForceToCenter(ToSolver(force), force != Vec2{});
  }
  // Comes after the mass and the rotation lock, because changing those can alter the velocities.
  solved.SetLinearVelocity({body.freezeX ? 0 : body.velocity.x, body.freezeY ? 0 : body.velocity.y});
  solved.SetAngularVelocity(body.freezeRotation ? 0 : Radians(body.angularVelocity));
  entry.start = solved.GetPosition();
  entry.startAngle = solved.GetAngle();
}

void Solver::Pull(Entry& entry) {
  Body& body = *entry.body;
  b2Body& solved = *entry.solved;
  const b2Vec2 velocity = solved.GetLinearVelocity();
  body.velocity = {body.freezeX ? 0 : velocity.x, body.freezeY ? 0 : velocity.y};
  body.angularVelocity = Degrees(solved.GetAngularVelocity());

  b2Vec2 position = solved.GetPosition();
  // Sideways drift is undone unless the body is against a wall, which may have pushed it out;
  // putting it back would press it in again.
  if (body.freezeX && position.x != entry.start.x && !IsAgainstWall(solved)) position.x = entry.start.x;
  if (body.freezeY) position.y = entry.start.y;
  if (position != solved.GetPosition()) solved.SetTransform(position, solved.GetAngle());

  const float turn = solved.GetAngle() - entry.startAngle;
  if (turn == 0 && position == ToSolver(entry.pose.position)) return;
  Object& object = *body.object;
  // Only the difference is applied, about the world's z axis, so a tilt or mirroring of the object
  // survives.
  if (turn != 0) object.SetWorldRotation(Rotation::AboutZ(Degrees(turn)) * object.WorldRotation());
  object.SetPosition({FromSolver(position), object.Position().z});
  entry.pose = Pose::Of(object);
}

void Solver::PreSolve(b2Contact* contact, const b2Manifold* /*before*/) {
  const Presence& a = PresenceOf(contact->GetFixtureA());
  const Presence& b = PresenceOf(contact->GetFixtureB());
  if (!rules.MayMeet(a.collider, b.collider)) return contact->SetEnabled(false);
  // Set anew on each call, so that the grip below does not outlast its cause.
  contact->SetFriction(b2MixFriction(a.collider.friction, b.collider.friction));
  contact->SetRestitution(b2MixRestitution(a.collider.bounciness, b.collider.bounciness));
  for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    if (!IsDynamic(*own->holder)) continue;
    const Bearing bearing(*contact, *own->holder);
    const bool crushed = bearing.IsCeiling() && bearing.depth > kCrushDepth && !IsDynamic(*other->holder);
    if (crushed || Stumbles(*own, *contact, bearing) ||
        (other->collider.oneWay && !ComesDownOnto(*other->holder, *own->holder, *contact))) {
      contact->SetEnabled(false);
    }
    if (own->body->freezeX && bearing.IsFloor()) contact->SetFriction(kGrip);
  }
}

void Solver::GatherContacts(std::vector<Contact>& contacts) {
  for (b2Contact* contact = world.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    const Presence& a = PresenceOf(contact->GetFixtureA());
    const Presence& b = PresenceOf(contact->GetFixtureB());
    // A crusher that no longer blocks still touches.
    const bool oneWay = a.collider.oneWay || b.collider.oneWay;
    // Passing through a one-way platform is not reported, nor is an ignored pair, whereas a seam
    // that PreSolve lets pass is.
    if (contact->IsEnabled() || (!oneWay && rules.MayMeet(a.collider, b.collider))) contacts.emplace_back(a, b, false);
  }
}

}  // namespace sirrel
