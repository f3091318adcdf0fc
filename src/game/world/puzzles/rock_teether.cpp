/*
 * A falling rock bounces off everything but walkable ground, where it bursts into pieces, and the
 * gong opens its door only for one still whole.
 */
#include "game/world/puzzles/rock_teether.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/world/rock_pieces.h"

namespace sirrel {

REGISTER(Level4_Puzzle_RockTeether)
REGISTER(Level4_Puzzle_Gong)

void Level4_Puzzle_RockTeether::CollisionBegan(Collider& other) {
  if (other.object->layer != "Walkable") return bounced.Run();
  ScatterRockPieces(rockPiece, Position());
  // The gong tells a burst rock by its disabled sprite, so hiding it is part of the logic too.
  Get<Sprite>()->SetEnabled(false);
  burst.Run();
  object->Destroy(0.55f);
}

void Level4_Puzzle_Gong::TriggerEntered(Collider& other) {
  // A rock that has burst rolls on unseen for a moment.
  if (!other.Get<Level4_Puzzle_RockTeether>() || !other.Get<Sprite>()->IsEnabled()) return;
  door->LeverAction();
  Tween().Shake({0.2f, 0.05f, 0}, {.seconds = 1.2f});
  struck.Run();
}

}  // namespace sirrel
