#include "game/extras/tutorial/double_jump_hint.h"

namespace sirrel {

REGISTER(Level2_Tutorial_DoubleJump)

// Its place in the panel, not in the world: the panel's anchor moves with the screen, and would leave the hand behind.
void Level2_Tutorial_DoubleJump::Enabled() {
  startPosition = object->LocalPosition();
  FirstMove();
}

// Back to its start when hidden: hidden mid-rise, the hand would take that height for its start at the next showing.
void Level2_Tutorial_DoubleJump::Disabled() {
  Tween().Stop();
  object->SetLocalPosition(startPosition);
}

void Level2_Tutorial_DoubleJump::FirstMove() {
  Rise(0, [this] { MoveAgain(); });
}

void Level2_Tutorial_DoubleJump::MoveAgain() {
  Rise(0.5f, [this] { Reset(); });
}

void Level2_Tutorial_DoubleJump::Reset() {
  object->SetLocalPosition(startPosition);
  FirstMove();
}

void Level2_Tutorial_DoubleJump::Rise(float delay, std::function<void()> done) {
  Tween().MoveBy({0, 200, 0}, {.delay = delay, .ease = Ease::IN_OUT_QUAD, .realTime = true, .done = std::move(done)});
}

}  // namespace sirrel
