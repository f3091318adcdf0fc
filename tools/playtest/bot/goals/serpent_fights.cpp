#include <map>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/characters/facing.h"
#include "game/characters/locomotion/jumping.h"
#include "game/characters/pickups/amplifier.h"
#include "game/characters/playable_character.h"
#include "game/enemies/arena_devices/cannon.h"
#include "game/enemies/bat/bat.h"
#include "game/enemies/blob/blob.h"
#include "game/enemies/boss/serpent.h"
#include "game/enemies/projectiles/hostile_projectile.h"
#include "game/world/lever/lever.h"
#include "playtest/bot/goal.h"
#include "playtest/bot/goals/moving.h"

namespace sirrel {
namespace {

constexpr float kPace = 6.5f;

/// Something in the air that hurts.
struct Missile {
  Vec2 at;
  Vec2 velocity;
  float radius;
};

/// What a player can see of a fight. Places are measured from the middle of the arena's floor.
class Arena {
 public:
  Arena(Bot& bot, const std::string& name)
      : bot(bot), serpent(bot.Need(name)->Get<Serpent_Branch>()), origin(serpent->object->Parent()->Position().XY()) {}

 protected:
  Vec2 PlaceOf(const Object& object) const { return object.Position().XY() - origin; }
  Vec2 Here() const { return bot.Where() - origin; }
  const std::string& Pose() const { return serpent->GetInChildren<Animator>()->CurrentClip(); }
  bool BeamThreatens() const { return Pose() == "Inhale" || Pose() == "Beam"; }
  bool RushThreatens() const { return Pose() == "Dive" || Pose() == "Hidden"; }

  std::vector<Missile> Fireballs() const {
    std::vector<Missile> seen;
    for (const Ref<Projectile_Enemy>& ball : FindComponents<Projectile_Enemy>()) {
      if (ball->Get<Collider>()->IsEnabled()) seen.push_back({PlaceOf(*ball->object), ball->movementVector, 0.45f});
    }
    return seen;
  }

  /// How far from the character's box, at `place`, the missile will be in that many seconds.
  float Clearance(const Missile& missile, Vec2 place, float seconds) const {
    const Vec2 half = bot.Character().Get<BoxCollider>()->Size() / 2;
    const Vec2 gap = missile.at + missile.velocity * seconds - place;
    return std::max(std::abs(gap.x) - half.x, std::abs(gap.y) - half.y) - missile.radius;
  }

  /// Takes a moment to react when a danger is new.
  void Notice(bool danger) {
    if (!std::exchange(alarmed, danger) && danger) bot.React();
  }

  Bot& bot;
  const Ref<Serpent_Branch> serpent;
  const Vec2 origin;

 private:
  bool alarmed = false;
};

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
    if (Grounded() ? (below && std::abs(gap) < 6) || (atBrink && std::abs(gap) > 2) : below && bot.Velocity().y < 0)
      Jump();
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

/// The Ladies weigh each of their nine courses by its dangers and by how near it brings them to what they want.
class CavernFight : Arena {
 public:
  using Arena::Arena;

  void Win() {
    while (Here().x < -2) {
      bot.Steer(1, Towards(kPost.y - Here().y));
      bot.Step();
    }
    for (; !serpent->IsDead(); bot.Step()) {
      WatchTheAir();
      Notice(Danger({}) > 0);
      const Ref<Collectable_LadiesArrowAmplifier> charm = FindComponent<Collectable_LadiesArrowAmplifier>();
      const bool armed = charm && charm->object->Parent();
      // They come to their post from the right, so as to face the serpent.
      const bool facing = Ahead(*figure).x < 0;
      const Vec2 aim = charm && !armed ? PlaceOf(*charm->object) : facing ? kPost : Here() - Vec2{1, 0};
      const Vec2 course = BestCourse(aim);
      bot.Steer(course.x, course.y);
      const bool worthAThrow = armed ? !BatIsAhead(13, 3.4f) && SerpentIsInReach() : !charm && BatIsAhead(9, 2.8f);
      if (facing && course.x <= 0 && Danger({}) == 0 && worthAThrow) bot.hands.Attack();
    }
    bot.Steer(0);
  }

 private:
  static constexpr Vec2 kPost{2.5f, 8.5f};
  static constexpr Rect kRoom{{-2.5f, 1.1f}, {11.2f, 13.4f}};

  void WatchTheAir() {
    missiles = Fireballs();
    std::map<const Object*, Missile> seen;
    for (const Ref<Enemy_StingyBat>& bat : FindComponents<Enemy_StingyBat>()) {
      if (bat->IsDead()) continue;
      const Vec2 at = PlaceOf(*bat->object);
      const auto before = bats.find(bat->object.Pointer());
      const Vec2 velocity =
          before == bats.end() ? Vec2{} : (at - before->second.at) / (bot.driver.Seconds() - watchedAt);
      missiles.push_back(seen[bat->object.Pointer()] = {at, velocity, 0.8f});
    }
    bats = std::move(seen);
    watchedAt = bot.driver.Seconds();
  }

  Vec2 After(Vec2 course, float seconds) const {
    const Vec2 place = Here() + course * (kPace * std::min(seconds, 0.5f));
    return {std::clamp(place.x, kRoom.min.x, kRoom.max.x), std::clamp(place.y, kRoom.min.y, kRoom.max.y)};
  }

  /// How deep that place lies in the path of a beam or a rush.
  float Exposure(Vec2 place) const {
    if (BeamThreatens()) {
      const Vec3 inFan = serpent->beam->object->ToLocal({place + origin, 0});
      return 3 * std::max(0.0f, 2.9f + 0.14f * inFan.x - std::abs(inFan.y));
    }
    if (Pose() != "Hidden") return 0;
    return std::max(0.0f, 3 - std::abs(place.x - PlaceOf(*serpent->rushSerpent->object).x));
  }

  float Danger(Vec2 course) const {
    float danger = 0;
    for (int tenths = 1; tenths <= 8; ++tenths) {
      const float seconds = tenths / 10.0f;
      const Vec2 place = After(course, seconds);
      danger += Exposure(place);
      for (const Missile& missile : missiles) danger += 3 * std::max(0.0f, 0.6f - Clearance(missile, place, seconds));
    }
    return danger;
  }

  Vec2 BestCourse(Vec2 aim) const {
    Vec2 best;
    float least = kInfinity;
    for (const float x : {0.0f, -1.0f, 1.0f}) {
      for (const float y : {0.0f, -1.0f, 1.0f}) {
        const float cost = 10 * Danger({x, y}) + Distance(After({x, y}, 0.12f), aim);
        if (cost < least - 0.01f) std::tie(least, best) = std::pair(cost, Vec2{x, y});
      }
    }
    return best;
  }

  /// Any spear would rather fly at such a bat than at the serpent.
  bool BatIsAhead(float reach, float band) const {
    return std::ranges::any_of(bats, [&](const auto& bat) {
      const Vec2 gap = bat.second.at - Here();
      return gap.x < 0.5f && gap.x > -reach && std::abs(gap.y) < band;
    });
  }

  bool SerpentIsInReach() const {
    const bool staysOut = Pose() == "Spit" || Pose() == "Idle" || Pose() == "Exhale";
    return staysOut && Rect{{-3, 5.5f}, {6, 11.5f}}.Contains(Here());
  }

  const Ref<Object> figure = bot.Character().object->Find("Figure");
  std::vector<Missile> missiles;
  std::map<const Object*, Missile> bats;
  float watchedAt = 0;
};

// Each enters the arena of the serpent of that name, and ends when it is dead.
void CannonFight(Bot& bot, const std::string& name) { CliffFight(bot, name).Win(); }
void SpearFight(Bot& bot, const std::string& name) { CavernFight(bot, name).Win(); }

}  // namespace

GOAL("cannon_fight", CannonFight)
GOAL("spear_fight", SpearFight)

}  // namespace sirrel
