#include "game/characters/attacks/attack.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/characters/facing.h"
#include "game/characters/playable_character.h"
#include "game/characters/projectiles/projectile.h"
#include "game/enemies/enemy.h"
#include "game/story/sentences/sentence_presentation.h"
#include "game/story/sentences/sentence_selector.h"

namespace sirrel {

void PlayableCharacter_Attack::EnableStep() {
  damage = GetInParents<PlayableCharacter>()->damage;
  rb = GetInParents<Body>();
  Listen(Input_Controller::AttackTouchAdded, &PlayableCharacter_Attack::ChangeAttackTouch);
  Listen(PlayableCharacter::PlayableCharacterDeath, &PlayableCharacter_Attack::DisableAttack);
}

// Hidden in mid-attack, the character would come back light and refusing every tap.
void PlayableCharacter_Attack::DisableStep() {
  DisableAttack();
  currentlyAttacking = waitingForDelayTime = false;
}

void PlayableCharacter_Attack::DisableAttack() {
  _attackHandle.Kill();
  // An attack cut short gives back the weight it took, or the dead would drift down to the ground like a feather.
  RestoreGravity();
}

void PlayableCharacter_Attack::ChangeAttackTouch(const Input_Controller::Touch& ti) {
  if (waitingForDelayTime) return;
  closestEnemy = ti->enemyTouched;
  // The dead would draw and shoot again, since their death has only stopped the attack under way.
  if (currentlyAttacking || (jumper && jumper->ducking) || GetInParents<PlayableCharacter>()->IsDead()) return;
  currentlyAttacking = true;
  _attackHandle = StartRoutine(_Attack());
}

Ref<Projectile> PlayableCharacter_Attack::Place(Vec3 position) const {
  return projectile.Spawn({.at = position, .rotation = Rotation{}})->Get<Projectile>();
}

Vec2 PlayableCharacter_Attack::Aim(const Object& figure, Vec3 from, Arc arc, float band) const {
  const Vec2 ahead = Ahead(figure);
  if (!closestEnemy || std::abs(object->Parent()->Position().y - closestEnemy->Position().y) >= band) return ahead;
  const Vec2 way = Normalized((closestEnemy->Position() - from).XY());
  return (arc == Arc::ALL_ROUND ? way != Vec2{} : Dot(way, ahead) > 0) ? way : ahead;
}

void PlayableCharacter_Attack::Release(Projectile& shot, Vec2 direction, float shotDamage) const {
  shot.whoFiredMe = object->Parent();
  shot.damage = shotDamage;
  shot.object->SetParent(nullptr);
  shot.object->SetWorldRotation(Projectile::Along(direction));
  shot.Get<Collider>()->SetEnabled(true);
  shot.Fire(direction);
}

void PlayableCharacter_Attack::Brace(float gravityScale) {
  rb->velocity = {};
  usualGravity = std::exchange(rb->gravityScale, gravityScale);
}

void PlayableCharacter_Attack::RestoreGravity() {
  if (usualGravity && rb) rb->gravityScale = *usualGravity;
  usualGravity.reset();
}

void PlayableCharacter_Attack::Recover() {
  RestoreGravity();
  currentlyAttacking = false;
  StartRoutine(_DelayWaiter());
}

Routine PlayableCharacter_Attack::_DelayWaiter() {
  constexpr float kStep = 0.1f;
  waitingForDelayTime = true;
  for (float left = delayTime; left > 0; left -= kStep) co_await Seconds(kStep);
  waitingForDelayTime = false;
}

void PlayableCharacter_Attack::CountFailure(const std::string& remarks) {
  // Each shot's own glance counts, so that the remark comes at every third, however many shots are in the air.
  if (++failedAttackIndex <= 2) return;
  failedAttackIndex = 0;
  if (!*Sentence_Presentation::currentlyActive) Sentence_Selector::ShowSentence(remarks, Chance().Below(1, 3));
}

}  // namespace sirrel
