/*
 * Hunts enemies and gathers stardust, advancing the game through the bot while it watches
 * positions. `Defeat` runs `Shoot`, waits until the enemy's object is inactive, then gives
 * `Collect` a radius based on the last distance it saw. A walker gains height by jumping, whereas
 * a flyer steers on both axes.
 */
#include "playtest/bot/goals/fighting.h"

#include "game/characters/locomotion/jumping.h"
#include "game/characters/pickups/stardust.h"
#include "game/enemies/enemy.h"
#include "playtest/bot/goal.h"
#include "playtest/bot/goals/moving.h"

namespace sirrel {
namespace {

/// From further off, the bot closes in before it shoots.
constexpr float kShootingRange = 8;
/// Shots are aimed only at what is less than 3 above or below.
constexpr float kAimableHeight = 2.6f;
constexpr float kHighestReachStanding = 1.6f;
constexpr int kTicksBetweenTaps = 8;
/// The bot means the enemy that it can see, not a namesake further on.
constexpr float kSightRange = 24;

// `within` shrinks to the best distance so far: with a limit of 9.5 and pieces at 6, 4 and 5, it
// takes the first, then the second, and passes over the third.
Ref<Collectable_Stardust> NearestStardust(Bot& bot, float within) {
  Ref<Collectable_Stardust> nearest;
  for (const Ref<Collectable_Stardust>& piece : FindComponents<Collectable_Stardust>()) {
    const float distance = Distance(piece->Position().XY(), bot.Where());
    if (!piece->Counts() || distance >= within) continue;
    nearest = piece;
    within = distance;
  }
  return nearest;
}

void Fetch(Bot& bot, const Ref<Collectable_Stardust>& piece) {
  while (piece && !piece->IsTaken()) {
    const Vec2 gap = piece->Position().XY() - bot.Where();
    bot.Steer(Towards(gap.x), bot.Legs() ? 0 : Towards(gap.y));
    const bool overhead = bot.Legs() && std::abs(gap.x) < 1 && gap.y > kHighestReachStanding;
    // While still rising from one jump it does not press for another.
    if (overhead && bot.Velocity().y < 1) bot.hands.Jump();
    bot.Step();
  }
  bot.Steer(0);
  // The piece may be taken in mid-air, so a walker lands before the next goal starts.
  if (bot.Legs()) bot.WaitUntil([&] { return bot.Legs()->grounded; });
}

/// Shoots it, waits for it to burst, and picks up what it leaves.
void Defeat(Bot& bot, const std::string& name) {
  const Ref<Object> enemy = bot.Find(name);
  float reach = kShootingRange;
  if (enemy && Distance(enemy->Position().XY(), bot.Where()) < kSightRange) {
    const Ref<Enemy> creature = enemy->GetInChildren<Enemy>();
    Shoot(bot, name);
    // `Shoot` can return at death, while the object is still active. The last distance measured
    // here sets how far to look for stardust.
    for (; creature && creature->object->IsActive(); bot.Step())
      reach = Distance(creature->Position().XY(), bot.Where());
  }
  Collect(bot, reach + 1.5f);
}

}  // namespace

void Face(Bot& bot, float x) {
  bot.Steer(Sign(x - bot.Where().x));
  bot.Wait(2 * Time::kTick);
  bot.Steer(0);
}

void Shoot(Bot& bot, const std::string& name) {
  const Ref<Object> target = bot.Find(name);
  if (!target || Distance(target->Position().XY(), bot.Where()) > kSightRange) return;
  const Ref<Enemy> enemy = target->GetInChildren<Enemy>();
  bot.React();
  float facing = 0;
  for (int tick = 0; enemy && !enemy->IsDead() && enemy->object->IsActive(); ++tick) {
    const Vec2 gap = enemy->Position().XY() - bot.Where();
    // `facing` starts at 0, so the first pass turns to an enemy on either side; later ones turn
    // only when it changes sides.
    if (std::exchange(facing, Sign(gap.x)) != Sign(gap.x)) Face(bot, enemy->Position().x);
    const bool inRange = std::abs(gap.x) <= kShootingRange;
    bot.Steer(inRange ? 0 : facing, !bot.Legs() && std::abs(gap.y) > 1 ? Sign(gap.y) : 0);
    // For an enemy 4 above, the walker jumps, and may attack once it has risen more than 1.4 and
    // the gap is below 2.6.
    if (inRange && bot.Legs() && bot.Legs()->grounded && gap.y > kAimableHeight) bot.hands.Jump();
    if (inRange && gap.y < kAimableHeight && tick % kTicksBetweenTaps == 0) bot.hands.Attack();
    bot.Step();
  }
  bot.Steer(0);
}

// The distance is measured afresh from where the bot stands after each piece, so a trail can lead
// it further than `within` from its start.
void Collect(Bot& bot, float within) {
  while (const Ref<Collectable_Stardust> piece = NearestStardust(bot, within)) Fetch(bot, piece);
}

GOAL("shoot", Shoot)
GOAL("defeat", Defeat)
GOAL("collect", Collect)

}  // namespace sirrel
