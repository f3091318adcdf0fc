#pragma once

namespace sirrel {

/// The game's clock. One tick is both one frame and one physics step; nothing here reads the machine's time.
class Time {
 public:
  static constexpr int kTicksPerSecond = 60;
  static constexpr float kTick = 1.0f / kTicksPerSecond;
  /// To the nearest whole tick.
  static int TicksIn(float seconds);

  /// Game seconds in this tick: 0 while paused.
  static float Delta();
  /// Game seconds since the run began.
  static double Now();
  /// The same, pauses included.
  static double RealNow();
  static int Frame();
  /// Whether `Now` is at or past `moment`, forgiving the rounding of a float duration.
  static bool HasReached(double moment) { return Now() >= moment - kSlack; }
  static constexpr double kSlack = 1e-4;

  /// At 0 physics stops, and frames go on with no game time. A change counts from the next tick.
  static float Scale();
  static void SetScale(float scale);

  /// The tick's first phase.
  static void Advance();
};

}  // namespace sirrel
