#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/enemies/bat/bat.h"
#include "game/enemies/projectiles/hostile_projectile.h"
#include "playtest/bot/goal.h"
#include "playtest/bot/goals/moving.h"

namespace sirrel {
namespace {

/// How far a flyer gets in a tick, on each axis.
constexpr float kStride = kPace * Time::kTick;
constexpr int kForesightTicks = 48;
constexpr float kRoomFromRock = 1.8f;
constexpr Vec2 kSwerves[] = {{0, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}};
/// Half the flyer's box, half a threat's, and a margin.
constexpr Vec2 kClearance{2.1f, 1.9f};
constexpr float kArrived = 0.6f;
/// How far it may fall back from the nearest it has come to a place, giving way, before it only presses on.
constexpr float kMostGivenWay = 3;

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

/// How deeply the threats are within the clearance of a flyer who is at that point `seconds` from now.
float Danger(Vec2 point, float seconds, const std::vector<Threat>& threats) {
  float danger = 0;
  for (const Threat& threat : threats) {
    const Vec2 gap = threat.at + threat.velocity * seconds - point;
    danger += std::max(0.0f, std::min(kClearance.x - std::abs(gap.x), kClearance.y - std::abs(gap.y)));
  }
  return danger;
}

/// The danger of swerving that way for so many ticks and then making for the goal.
float DangerOfSwerve(Vec2 from, Vec2 swerve, int ticks, Vec2 goal, const std::vector<Threat>& threats) {
  float danger = 0;
  for (int tick = 0; tick < kForesightTicks; ++tick) {
    // After a swerve up or down it keeps to its new lane.
    const Vec2 onwards = Towards(goal - from) * Vec2{1, ticks > 0 && swerve.y != 0 ? 0.0f : 1.0f};
    from += (tick < ticks ? swerve : onwards) * kStride;
    danger += Danger(from, static_cast<float>(tick + 1) * Time::kTick, threats);
  }
  return danger;
}

/// Straight for the goal if that is safe, and else the least swerve that is. Once it has given way far enough, it
/// swerves only up, down or onwards: a stream keeps coming, and one that it flies along with would carry it off.
Vec2 BestCourse(Vec2 from, Vec2 goal, bool mayFallBack) {
  const std::vector<Threat> threats = Threats();
  const Vec2 wanted = Towards(goal - from);
  Vec2 best = wanted;
  float least = DangerOfSwerve(from, wanted, 0, goal, threats);
  for (const Vec2 swerve : kSwerves) {
    if (!mayFallBack && swerve.x * wanted.x < 0) continue;
    for (const int ticks : {6, 14, 24, 36}) {
      const float detour = 0.01f * static_cast<float>(ticks) * (0.2f + Distance(swerve, wanted));
      if (detour >= least) break;
      const float reach = (static_cast<float>(ticks) * kStride + kRoomFromRock) * Length(swerve);
      if (reach > 0 && Physics::Raycast(from, Normalized(swerve), reach, {"Walkable"})) break;
      const float cost = detour + DangerOfSwerve(from, swerve, ticks, goal, threats);
      if (cost >= least) continue;
      best = swerve;
      least = cost;
    }
  }
  return best;
}

/// Flies through the places, giving way to hostile shots and streaming bats.
void Weave(Bot& bot, const std::vector<Place>& places) {
  for (const Place& place : places) {
    float nearest = Distance(bot.Locate(place), bot.Where());
    for (;;) {
      const Vec2 goal = bot.Locate(place);
      const float distance = Distance(goal, bot.Where());
      if (distance <= kArrived) break;
      nearest = std::min(nearest, distance);
      const Vec2 course = BestCourse(bot.Where(), goal, distance < nearest + kMostGivenWay);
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
