#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace sirrel {

/// Sends the analytics service's events, and starts its client as it wakes.
class GameAnalyticsController : public Behaviour {
 public:
  /// `level` is "Level1" to "Level6".
  static void StartedLevel(std::string_view level);
  static void CompletedLevel(std::string_view level, int coinCount);
  static void PlayerDeath();
  static void PlayerQuit();

 private:
  void Woken() override;
};

/// Sends the active level's stored count of stardust.
class CoinAmountAnalytics {
 public:
  static void CheckCoinAmount();
};

/// Reports after which torch the character died. Its object also carries an `EventTracker`.
class PlayerDeathAnalytics : public Behaviour {
  void Enabled() override;
  void UpdatePlaceOfDeath();
};

/// Reports after which torch the player closed the game.
class PlayerQuitAnalytics : public Behaviour {
  void Enabled() override;
};

/// Fires its object's `EventTracker` if it is the first of its kind to wake since the player chose to play.
class LevelProgressionAnalytics : public Behaviour {
 public:
  static inline RunState<bool> updateLevelAnalytics;

 private:
  void Woken() override;
};

}  // namespace sirrel
