/*
 * Ties the blob's animation and sounds to its bite: `AttackInitiated` starts the attack clip, then
 * `BlobBit` both resets the attack and sounds the snap, so the bite is heard only once the wind-up
 * is over.
 */
#include "game/enemies/blob/blob_controllers.h"

#include "game/enemies/blob/bite.h"
#include "game/enemies/creature.h"

namespace sirrel {

REGISTER(AnimationController_SharpteethBlob)
REGISTER(AudioController_SharpteethBlob)

void AnimationController_SharpteethBlob::Enabled() {
  AnimationController_Creature::Enabled();
  const Ref<SharpteethBlob_Attack> blobAttack = creature->GetInChildren<SharpteethBlob_Attack>();
  Listen(blobAttack->AttackInitiated, [this] { SetAttack(); });
  Listen(blobAttack->BlobBit, [this] { ResetAttack(); });
}

void AudioController_SharpteethBlob::Enabled() {
  Accompany(movement, death, 1);
  Listen(creature->GetInChildren<SharpteethBlob_Attack>()->BlobBit, [this] { Cry(bite); });
}

}  // namespace sirrel
