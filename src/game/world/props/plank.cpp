/*
 * Turns a touch on the brace into a falling plank: splinters fly, the plank becomes a dynamic body
 * and is pushed, and the brace destroys itself. The plank checks its own tilt each frame and
 * starts its fade once.
 */
#include "game/world/props/plank.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/world/fade_away.h"

namespace sirrel {
namespace {

constexpr int kSplinters = 3;
/// The sine of half its tilt: about 74 degrees.
constexpr float kFallen = 0.6f;

}  // namespace

REGISTER(Interactive_BackPlank)
REGISTER(Interactive_FrontPlank)

void Interactive_BackPlank::InteractPlayableCharacter() {
  for (int i = 0; i < kSplinters; ++i) {
    const Rotation turn = Rotation::AboutZ(static_cast<float>(Chance().Below(0, 180)));
    const Vec2 impulse{Chance().Between(-5, 5), Chance().Between(-5, 5)};
    woodenPiece.Spawn({.at = Position(), .rotation = turn})->Get<Body>()->AddImpulse(impulse);
  }
  const Ref<Body> frontPlank = object->Parent()->Child(0)->Get<Body>();
  frontPlank->type = BodyType::DYNAMIC;
  // The push leads away from the brace: with the plank at x 5 and the brace at 3 it is 1, to the
  // right. At equal x neither side is away, so there is none.
  const float away = frontPlank->Position().x - Position().x;
  if (away != 0) frontPlank->AddImpulse({Sign(away), 0});
  object->Destroy();
}

void Interactive_BackPlank::InteractPapageno() { Log("Ovde Papageno treba da kazu nesto"); }

void Interactive_BackPlank::InteractSpirits() { Log("Ovde duhovi treba da kazu nesto"); }

void Interactive_FrontPlank::FrameStep() {
  // At 60 degrees z is 0.5 and the plank stays; at 80 it is about 0.64 and it fades. The absolute
  // value covers falls to either side.
  if (std::abs(object->WorldRotation().z) < kFallen) return;
  Get<WorldObject_FadeAway>()->Fade();
  SetEnabled(false);
}

}  // namespace sirrel
