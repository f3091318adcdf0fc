#include "engine/physics/physics.h"
#include "game/characters/locomotion/jumping.h"
#include "game/enemies/arena_devices/cannon.h"
#include "game/enemies/blob/blob.h"
#include "game/world/lever/lever.h"
#include "playtest/bot/goal.h"
#include "playtest/bot/goals/arena.h"
#include "playtest/bot/goals/moving.h"

namespace sirrel {
namespace {

/// Papageno keeps to a ledge, from which he stones the blobs, and leaves it only for a rush or the lever.
class CliffFight : Arena {
 public:
  using Arena::Arena;

  void Win() {
    GoTo(bot, {.name = {}, .point = origin + Vec2{3.1f, 0}});
    for (; !serpent->IsDead(); bot.Step()) {
      Notice(BeamThreatens() || RushThreatens());
      const bool onPlatform = cannon->readyToFire && Soles() > PlaceOf(*lever->object).y - 0.3f;
      if (Grounded() && SecondsToFireball() < 0.45f) {
        Dodge();
      } else if (IsPerchedOnABlob()) {
        bot.Steer(Here().x > 3 ? -1 : 1);
        bot.Wait(0.4f);
      } else if (RushThreatens() && !onPlatform) {
        KeepLow();
      } else if (cannon->readyToFire && (onPlatform || !BeamThreatens())) {
        GoForTheLever();
      } else if (Grounded() && std::abs(Soles() - kLedgeHeight - 1.1f) < 0.8f && DistanceToBlob(Here().x) < 3) {
        Jump();  // The sinking platform would take him down among the blobs.
      } else {
        Climb(NearerLedge());
        if (Soles() > 1 && Pose() != "Idle") StoneBlobs();
      }
    }
    bot.Steer(0);
  }

 private:
  static constexpr float kLedgeHeight = 2.65f;

  /// The right one gives more time to see a fireball coming, and is the nearer from most places.
  Vec2 NearerLedge() const { return {Here().x < 1.5f && Soles() < 1 ? -0.4f : 6.6f, kLedgeHeight}; }
  float Soles() const { return bot.Character().Get<Collider>()->Bounds().min.y - origin.y; }
  bool Grounded() const { return bot.Legs()->grounded && !bot.Legs()->jumping; }

  bool IsPerchedOnABlob() const {
    return !bot.Legs()->grounded && Soles() < 1.8f && std::abs(bot.Velocity().y) < 0.5f &&
           DistanceToBlob(Here().x) < 1.2f;
  }

  /// Until one would hit him where he stands.
  float SecondsToFireball() const {
    const std::vector<Missile> balls = Fireballs();
    for (int tenths = 0; tenths < 20; ++tenths) {
      for (const Missile& ball : balls) {
        if (Clearance(ball, Here(), tenths / 10.0f) < 0.3f) return tenths / 10.0f;
      }
    }
    return kInfinity;
  }

  void Jump() {
    bot.hands.Jump();
    bot.Wait(0.1f);
  }

  /// Ducks under a fireball that comes at his head, and jumps any other.
  void Dodge() {
    const auto comesHigh = [this](const Missile& ball) {
      const float seconds = (Here().x - ball.at.x) / ball.velocity.x;
      return seconds > 0 && seconds < 0.8f && ball.at.y + ball.velocity.y * seconds > Here().y + 0.75f;
    };
    const bool duck = std::ranges::any_of(Fireballs(), comesHigh);
    if (duck) bot.Steer(0);
    bot.React();
    if (!duck) return Jump();
    bot.Step();
    bot.hands.Duck(true);
    bot.Wait(0.65f);
    bot.hands.Duck(false);
    bot.Step();
  }

  void Climb(Vec2 footing) {
    const float gap = footing.x - Here().x;
    bot.Steer(std::abs(gap) > 0.6f ? Sign(gap) : 0);
    const bool below = Soles() < footing.y - 0.2f;
    const bool atBrink = !Physics::Raycast(bot.Where() + Vec2{Sign(gap) * 0.5f, 0}, {0, -1}, 1.5f, {"Walkable"});
    if (Grounded() ? (below && std::abs(gap) < 6) || (atBrink && std::abs(gap) > 2) : below && bot.Velocity().y < 0) {
      Jump();
    }
  }

  void GoForTheLever() {
    if (Grounded()) onTheWayUp = Soles() > 1;
    // He does not leap for the platform across the path of a high fireball.
    const auto flyingHigh = [this](const Missile& ball) { return ball.at.x < Here().x && ball.velocity.y > -0.8f; };
    const bool waits = Grounded() && Soles() < kLedgeHeight + 1 && std::ranges::any_of(Fireballs(), flyingHigh);
    Climb(onTheWayUp && !waits ? PlaceOf(*lever->object) : NearerLedge());
    // In these poses the serpent will still be out when the ball arrives, and no beam can meet the sinking platform.
    if (lever->inRange && Grounded() && (Pose() == "Spit" || Pose() == "Exhale" || Pose() == "Emerge")) {
      bot.Steer(0);
      bot.hands.Tap(bot.Aim(Hands::OnScreen(lever->Position().XY() + Vec2{0, 1})));
    }
  }

  /// Drops between the ledges where the blobs are furthest off, and keeps out of their reach.
  void KeepLow() {
    const auto room = [this](float x) { return std::min(DistanceToBlob(x), 6.0f) - 0.6f * std::abs(x - Here().x); };
    const float refuge = std::max({-3.6f, 3.1f, 9.7f}, [&](float a, float b) { return room(a) < room(b); });
    if (Soles() > 1) return bot.Steer(Towards(refuge - Here().x));
    const float away = DistanceToBlob(Here().x + 0.5f) > DistanceToBlob(Here().x - 0.5f) ? 1 : -1;
    const bool backsOff = DistanceToBlob(Here().x) < 2.2f && Here().x + away < 10.5f;
    bot.Steer(backsOff ? away : 0);
    if (!backsOff) StoneBlobs();
  }

  void StoneBlobs() {
    const bool atLeisure = Grounded() && std::abs(bot.Velocity().x) < 0.1f && SecondsToFireball() > 0.9f;
    if (atLeisure && DistanceToBlob(Here().x) < 9 && ++ticks % 4 == 0) bot.hands.Attack();
  }

  float DistanceToBlob(float x) const {
    float least = kInfinity;
    for (const Ref<Enemy_SharptheethBlob>& blob : FindComponents<Enemy_SharptheethBlob>()) {
      if (!blob->IsDead()) least = std::min(least, std::abs(PlaceOf(*blob->object).x - x));
    }
    return least;
  }

  const Ref<BossFight_Canon> cannon = FindComponent<BossFight_Canon>();
  const Ref<Interactive_Lever> lever = FindComponent<BossFight_LeverPlatform>()->GetInChildren<Interactive_Lever>();
  /// He has gained a ledge, from which the platform is in reach.
  bool onTheWayUp = false;
  int ticks = 0;
};

/// Enters the arena of the serpent of that name, and ends when it is dead.
void CannonFight(Bot& bot, const std::string& name) { CliffFight(bot, name).Win(); }

}  // namespace

GOAL("cannon_fight", CannonFight)

}  // namespace sirrel
