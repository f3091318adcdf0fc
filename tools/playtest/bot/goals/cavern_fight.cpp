#include <map>

#include "game/characters/facing.h"
#include "game/characters/pickups/amplifier.h"
#include "game/enemies/bat/bat.h"
#include "playtest/bot/goal.h"
#include "playtest/bot/goals/arena.h"
#include "playtest/bot/goals/moving.h"

namespace sirrel {
namespace {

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

/// Enters the arena of the serpent of that name, and ends when it is dead.
void SpearFight(Bot& bot, const std::string& name) { CavernFight(bot, name).Win(); }

}  // namespace

GOAL("spear_fight", SpearFight)

}  // namespace sirrel
