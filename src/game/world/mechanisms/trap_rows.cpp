/*
 * Runs a row of traps as one endless routine. The character's entry starts it under the row's tag,
 * and his exit kills whatever runs under that tag. In between, `_Cycle` walks the list that the
 * subclass gathered in `Enabled` and springs each trap through the virtual `Spring`.
 */
#include "game/world/mechanisms/trap_rows.h"

#include "game/enemies/turret.h"
#include "game/world/contact.h"
#include "game/world/mechanisms/spike_mechanism.h"

namespace sirrel {
namespace {

constexpr float kBeat = 0.5f;

}  // namespace

REGISTER(Level6_SpikeMechanismController)
REGISTER(Level6_FireshooterController)

void TrapRow::TriggerEntered(Collider& other) {
  if (IsCharacter(other)) StartRoutine(_Cycle(), routineTag);
}

void TrapRow::TriggerExited(Collider& other) {
  if (IsCharacter(other)) Routines::KillTagged(routineTag);
}

Routine TrapRow::_Cycle() {
  while (true) {
    for (size_t trap = 0; trap < TrapCount(); ++trap) {
      Spring(trap);
      co_await Seconds(kBeat);
    }
    // One more beat closes the round, so three traps repeat every 2 seconds. In an empty row it is
    // the only wait, and without it the loop would never yield.
    co_await Seconds(kBeat);
  }
}

void Level6_SpikeMechanismController::Enabled() { mechanisms = object->GetAllInChildren<SpikeMechanism>(); }
void Level6_SpikeMechanismController::Spring(size_t trap) { mechanisms[trap]->GoDownAndAutomaticallyRetrieve(); }

void Level6_FireshooterController::Enabled() { shooters = object->GetAllInChildren<Fireball_Shooter>(); }
void Level6_FireshooterController::Spring(size_t trap) { shooters[trap]->FireOneProjectile(); }

}  // namespace sirrel
