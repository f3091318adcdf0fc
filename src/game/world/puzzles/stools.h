#pragma once

#include <string>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

/// A perch, with a slot below it, for the bird of its own colour.
class BatStool : public Behaviour {
 public:
  std::string color;
  SETTINGS(color)

  /// Both tell whether that is the right bird.
  Event<bool> BatSet;
  Event<bool> BatLeft;

 private:
  void Enabled() override;
  bool Suits(const Object& sitter) const;
};

/// Judges the stools that are its children each time the last of them is taken.
class StoolManager : public Behaviour {
 public:
  Action solved;
  Action failed;
  SETTINGS(solved, failed)

  /// Every bird is on its own stool.
  static inline Event<> StoolsClaimed;

  void Lint() override;

 private:
  void Started() override;
  void AddClaimedStool(bool batPlacedCorrectly);
  void RemoveClaimedStool(bool wasCorrect);
  void CheckStools();

  /// For each taken stool, whether it has the right bird.
  std::vector<bool> batPlacingOnStools;
};

}  // namespace sirrel
