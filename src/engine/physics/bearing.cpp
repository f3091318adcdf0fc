/*
 * Reads one solver contact as `own` feels it; a contact without points leaves `depth` at 0.
 */
#include "engine/physics/bearing.h"

namespace sirrel {

Bearing::Bearing(b2Contact& contact, const b2Body& own) {
  const int count = contact.GetManifold()->pointCount;
  if (count == 0) return;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // The solver's normal points from fixture A to fixture B, so it already pushes B and is turned
  // round for A.
  normal = FromSolver(contact.GetFixtureB()->GetBody() == &own ? manifold.normal : -manifold.normal);
  point = FromSolver(manifold.points[0] + manifold.points[count - 1]) / 2;
  depth = -std::min(manifold.separations[0], manifold.separations[count - 1]);
}

}  // namespace sirrel
