#pragma once

#include "game/characters/playable_character.h"

namespace sirrel {

/// The number over the character's head, which shows for a moment whenever the stardust count changes.
class PlayableCharacter_Stardust : public Behaviour {
 public:
  Ref<PlayableCharacter> pc;
  SETTINGS(pc)

  static inline Event<int> StardustNumberChanged;

 private:
  void Enabled() override;
  void ChangeAmount(int oldAmount, int newAmount);
  void FadeTo(float value);
  Routine _ChangeText(int newAmount);
  void UpdateStardustDataOnCP() const;

  static constexpr float kTextDelay = 0.4f;
  /// When the newest change shows.
  double textDue = 0;
};

}  // namespace sirrel
