#include "game/world/puzzles/rock_teether.h"

#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace sirrel {
namespace {

constexpr int kPieces = 5;

}  // namespace

REGISTER(Level4_Puzzle_RockTeether)
REGISTER(Level4_Puzzle_Gong)

void Level4_Puzzle_RockTeether::CollisionBegan(Collider& other) {
  if (other.object->layer != "Walkable") return bounced.Run();
  for (int i = 0; i < kPieces; ++i) {
    const Ref<Object> piece = rockPiece.Spawn({.at = Position(), .rotation = Rotation{}});
    piece->SetLocalScale(Vec3{Chance().Between(0.05f, 0.1f)});
    piece->Get<Body>()->AddForce({Chance().Between(-3, 3), Chance().Between(-3, 3)});
  }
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
