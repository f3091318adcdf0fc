#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "game/characters/input/input_controller.h"
#include "game/characters/locomotion/jumping.h"

namespace sirrel {

class Body;
class Enemy;
class Projectile;

/// The base of the four attacks, on a child of the character. It accepts or refuses each tap and runs the cool-down.
class PlayableCharacter_Attack : public Behaviour {
 public:
  /// An enemy is aimed at only while it is less than this far above or below the character.
  float yTreshold = 3;
  Template projectile;
  /// None for those who fly.
  Ref<PlayableCharacter_Jumping> jumper;
  /// The hand of the ladies or the Queen.
  Ref<Object> handArrow;
  SETTINGS(yTreshold, projectile, jumper, handArrow)

  bool currentlyAttacking = false;

 protected:
  /// Whether a shot may go to an enemy behind the character.
  enum class Arc { AHEAD, ALL_ROUND };

  virtual void EnableStep();
  virtual void DisableStep();
  virtual Routine _Attack() = 0;

  /// A new projectile, not yet fired.
  Ref<Projectile> Place(Vec3 position) const;
  /// The way from `from` to the chosen enemy if that is a fair target, else the way that `figure` faces.
  Vec2 Aim(const Object& figure, Vec3 from, Arc arc, float band) const;
  /// Lets go of a projectile and fires it.
  void Release(Projectile& shot, Vec2 direction, float shotDamage) const;
  /// Stops the character and lightens it until `Recover`, or until the attack is cut short.
  void Brace(float gravityScale);
  /// Ends an attack, and begins the cool-down.
  void Recover();
  /// Counts a shot that the serpent shrugged off. At every third the character says one of these two remarks.
  void CountFailure(const std::string& remarks);

  float damage = 0;
  float delayTime = 0;

 private:
  void Enabled() final { EnableStep(); }
  void Disabled() final { DisableStep(); }
  void ChangeAttackTouch(const Input_Controller::Touch& ti);
  void DisableAttack();
  void RestoreGravity();
  Routine _DelayWaiter();

  Ref<Body> rb;
  Ref<Enemy> closestEnemy;
  RoutineHandle _attackHandle;
  /// The body's own gravity scale, while it is braced.
  std::optional<float> usualGravity;
  bool waitingForDelayTime = false;
  int failedAttackIndex = 0;
};

}  // namespace sirrel
