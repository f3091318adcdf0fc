#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/enemies/bat/bat.h"
#include "game/enemies/projectiles/hostile_projectile.h"
#include "playtest/bot/goal.h"
#include "playtest/bot/goals/moving.h"

namespace sirrel {
namespace {

constexpr float kFlyingSpeed = 6.5f;
constexpr float kForesightSeconds = 0.6f;
/// Half the flyer's box, half a threat's, and a margin.
constexpr Vec2 kClearance{2.1f, 1.9f};
constexpr float kArrived = 0.6f;

/// Something that hurts by touch, and is taken to keep its course.
struct Threat {
  Vec2 at;
  Vec2 velocity;
};

std::vector<Threat> Threats() {
  std::vector<Threat> threats;
  for (const Ref<Body>& body : FindComponents<Body>()) {
    const bool hurts =
        body->Get<Projectile_Enemy>() || (body->Get<Enemy_StingyBat>() && body->Get<Enemy_StingyBat>()->path);
    if (hurts) threats.push_back({body->Position().XY(), body->velocity});
  }
  return threats;
}

/// How deep, soon and long the threats would come within the clearance of a flyer who holds that course.
float Danger(Vec2 from, Vec2 course, const std::vector<Threat>& threats) {
  float danger = 0;
  for (float seconds = 0.05f; seconds <= kForesightSeconds; seconds += 0.05f) {
    for (const Threat& threat : threats) {
      const Vec2 gap = threat.at + threat.velocity * seconds - from - course * (kFlyingSpeed * seconds);
      danger += std::max(0.0f, std::min(kClearance.x - std::abs(gap.x), kClearance.y - std::abs(gap.y))) / seconds;
    }
  }
  return danger;
}

bool IsWalledOff(Vec2 from, Vec2 course) {
  return course != Vec2{} && Physics::Raycast(from, Normalized(course), 2.2f * Length(course), {"Walkable"});
}

/// The safest course, and of those that are safe the one most like `wanted`.
Vec2 BestCourse(Vec2 from, Vec2 wanted) {
  const std::vector<Threat> threats = Threats();
  Vec2 best = wanted;
  float least = Danger(from, wanted, threats);
  for (const float x : {0.0f, -1.0f, 1.0f}) {
    for (const float y : {0.0f, -1.0f, 1.0f}) {
      const float cost = Danger(from, {x, y}, threats) + 0.3f * Distance({x, y}, wanted);
      if (cost >= least || IsWalledOff(from, {x, y})) continue;
      best = {x, y};
      least = cost;
    }
  }
  return best;
}

/// Flies through the places, giving way to fireballs and streaming bats.
void Weave(Bot& bot, const std::vector<Place>& places) {
  for (const Place& place : places) {
    while (Distance(bot.Locate(place), bot.Where()) > kArrived) {
      const Vec2 gap = bot.Locate(place) - bot.Where();
      const Vec2 course = BestCourse(bot.Where(), {Towards(gap.x), Towards(gap.y)});
      bot.Steer(course.x, course.y);
      bot.Step();
    }
  }
  bot.React();
  bot.Steer(0);
}

}  // namespace

GOAL("weave", Weave)

}  // namespace sirrel
