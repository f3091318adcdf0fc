#pragma once

#include <vector>

#include "engine/physics/shape.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace sirrel {

/// Gives `holder` the fixtures that make up `shape`, each like `model`. What is too small for the solver is left out.
std::vector<b2Fixture*> CreateFixtures(b2Body& holder, const Shape& shape, const b2FixtureDef& model);

}  // namespace sirrel
