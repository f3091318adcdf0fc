/*
 * Spawns the pieces at one point and parts them by a random force of up to 3 either way on each
 * axis.
 */
#include "game/world/rock_pieces.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"

namespace sirrel {

void ScatterRockPieces(const Template& piece, Vec3 at, float leastScale, float greatestScale) {
  constexpr int kPieces = 5;
  for (int i = 0; i < kPieces; ++i) {
    const Ref<Object> copy = piece.Spawn({.at = at, .rotation = Rotation{}});
    // One number serves all axes, so no piece is distorted.
    copy->SetLocalScale(Vec3{Chance().Between(leastScale, greatestScale)});
    copy->Get<Body>()->AddForce({Chance().Between(-3, 3), Chance().Between(-3, 3)});
  }
}

}  // namespace sirrel
