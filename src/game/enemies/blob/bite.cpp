#include "game/enemies/blob/bite.h"

#include "engine/physics/collider.h"
#include "game/enemies/blob/blob_controllers.h"
#include "game/enemies/enemy.h"
#include "game/game_state/hud/health_bar.h"

namespace sirrel {
namespace {

constexpr float kSecondsBetweenBites = 0.3f;

}  // namespace

REGISTER(SharpteethBlob_Attack)

void SharpteethBlob_Attack::Enabled() {
  enemy = GetInParents<Enemy>();
  const auto blobAnimator = enemy->GetInChildren<AnimationController_SharpteethBlob>();
  Listen(blobAnimator->AnticipationAnimationDone, [this] { attackAnticipationRunning = false; });
  Listen(blobAnimator->ShouldMakeDamage, [this] { makeDamage = true; });
}

void SharpteethBlob_Attack::TriggerEntered(Collider& other) {
  if (!other.HasTag("PlayableCharacter")) return;
  playerInside = true;
  StartAttack();
}

void SharpteethBlob_Attack::TriggerExited(Collider& other) {
  if (other.HasTag("PlayableCharacter")) playerInside = false;
}

void SharpteethBlob_Attack::StartAttack() {
  // Two routines would share the one wind-up and bite twice at each snap of a character who stepped out and back in.
  if (!IsBiting()) biting = StartRoutine(_WaitForAnimation());
}

// Dead as well as stunned: a dying blob would wind up and bite through its death clip.
bool SharpteethBlob_Attack::IsHelpless() const { return enemy->stunned || enemy->IsDead(); }

Routine SharpteethBlob_Attack::_WaitForAnimation() {
  while (playerInside) {
    // Stunned or dead before a wind-up, it would begin one.
    if (IsHelpless()) co_return;
    makeDamage = false;
    attackAnticipationRunning = true;
    AttackInitiated.Raise();
    co_await Until([this] { return !attackAnticipationRunning || IsHelpless(); });
    if (IsHelpless()) co_return;
    BlobBit.Raise();
    co_await Until([this] { return makeDamage || IsHelpless(); });
    if (IsHelpless()) co_return;
    if (playerInside) UI_HealthBar::TakeDamage(enemy->damage);
    co_await Seconds(kSecondsBetweenBites);
  }
  FinishedAttacking.Raise();
}

}  // namespace sirrel
