/*
 * Plays the ring's part in a spear throw. A tap shows the sprite, starts its clip and turns the
 * figure to the target; while the aiming clip runs, a routine moves and rotates the ring in each
 * frame. The routine ends with that clip, but the ring stays visible and refuses taps until
 * OnFinishedThrowingAnimation hides it and clears busy. That call also goes out as an event, on
 * which the ladies' attack accepts its next tap.
 */
#include "game/characters/animation/spear_drawn.h"

#include "engine/animation/animator.h"
#include "game/characters/facing.h"
#include "game/enemies/enemy.h"

namespace sirrel {
namespace {

constexpr std::string_view kAimClip = "Ladies_Aim_Spear";

}  // namespace

REGISTER(Animation_Spear_Drawn)

void Animation_Spear_Drawn::Enabled() {
  anim = Get<Animator>();
  sr = Get<Sprite>();
  sr->color = kWhite.WithAlpha(0);
  // A throw cut short by hiding never reaches its end, and the ring would refuse every tap after it.
  busy = false;
  Listen(Input_Controller::AttackTouchAdded, &Animation_Spear_Drawn::NewAttackTouch);
}

void Animation_Spear_Drawn::NewAttackTouch(const Input_Controller::Touch& ti) {
  // Tests and sets in one step, so a second tap during a throw starts no second routine.
  if (std::exchange(busy, true) || ladiesPC->IsDead()) return;
  // Far enough ahead that they cannot fly past it, and so be turned round, in the middle of a throw.
  constexpr float kFarAhead = 20;
  const Vec3 ahead = animationSprite->Position() + Vec3{Ahead(*animationSprite) * kFarAhead, 0};
  // The target is passed as a position, so the ring aims where the enemy was at the tap and does
  // not follow it.
  StartRoutine(_HandleAttackAnimation(ti->enemyTouched ? ti->enemyTouched->Position() : ahead));
}

Routine Animation_Spear_Drawn::_HandleAttackAnimation(Vec3 towardsPosition) {
  bool left = false;
  const auto turnToTarget = [&] {
    left = towardsPosition.x < ladiesPC->Position().x;
    Face(*animationSprite, left);
  };
  const auto withdraw = [&] {
    object->SetLocalPosition(left ? leftPositionWhileAnimating : rightPositionWhileAnimating);
  };

  anim->SetTrigger("MakeSpear");
  object->SetLocalRotation({});
  sr->color = kWhite;
  turnToTarget();
  // Must come after turnToTarget, which sets the side that withdraw reads.
  withdraw();
  while (anim->CurrentClip() != kAimClip) co_await NextFrame();
  while (anim->CurrentClip() == kAimClip) {
    turnToTarget();
    AimAt(towardsPosition, left);
    co_await NextFrame();
  }
  withdraw();
}

void Animation_Spear_Drawn::AimAt(Vec3 towardsPosition, bool left) {
  const float angle = Heading((towardsPosition - Position()).XY());
  // Only the aim to the right is limited: an angle of 30 becomes -10, and -100 becomes -80.
  Vec3 goal = left ? Vec3{180, 0, -angle} : Vec3{0, 0, std::clamp(angle, -80.0f, -10.0f)};
  if (dontRotate) goal = left ? Vec3{0, 180, 0} : Vec3{0, 0, object->LocalAngles().z};
  object->SetLocalPosition(left ? leftPosition : rightPosition);
  // At 50 frames a second the factor is 25 * 0.02 = 0.5, so a frame covers half of the turn that
  // remains.
  object->SetWorldRotation(Slerp(object->WorldRotation(), Rotation::FromAngles(goal), 25 * Time::Delta()));
}

void Animation_Spear_Drawn::OnFinishedThrowingAnimation() {
  busy = false;
  sr->color = kWhite.WithAlpha(0);
  anim->ResetTrigger("MakeSpear");
  anim->ResetTrigger("ThrowSpear");
  FinishedThrowingAnimation.Raise();
}

}  // namespace sirrel
