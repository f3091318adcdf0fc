#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace sirrel {

class Fireball_Shooter;
class SpikeMechanism;

/// Springs the traps below it one after another, round and round, while the character is in its trigger.
class TrapRow : public Behaviour {
 protected:
  /// Leaving any row stops all that share its `routineTag`, so their triggers must not overlap.
  explicit TrapRow(std::string_view routineTag) : routineTag(routineTag) {}

 private:
  virtual size_t TrapCount() const = 0;
  virtual void Spring(size_t trap) = 0;

  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  Routine _Cycle();

  std::string_view routineTag;
};

/// A row of crushers.
class Level6_SpikeMechanismController : public TrapRow {
 public:
  Level6_SpikeMechanismController() : TrapRow("looper") {}

 private:
  void Enabled() override;
  size_t TrapCount() const override { return mechanisms.size(); }
  void Spring(size_t trap) override;

  std::vector<Ref<SpikeMechanism>> mechanisms;
};

/// A row of fireball shooters.
class Level6_FireshooterController : public TrapRow {
 public:
  Level6_FireshooterController() : TrapRow("shooter") {}

 private:
  void Enabled() override;
  size_t TrapCount() const override { return shooters.size(); }
  void Spring(size_t trap) override;

  std::vector<Ref<Fireball_Shooter>> shooters;
};

}  // namespace sirrel
