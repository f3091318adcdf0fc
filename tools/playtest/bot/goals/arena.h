#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/characters/playable_character.h"
#include "game/enemies/boss/serpent.h"
#include "game/enemies/projectiles/hostile_projectile.h"
#include "playtest/bot/bot.h"

namespace sirrel {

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

}  // namespace sirrel
