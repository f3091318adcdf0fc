#pragma once

namespace sirrel {

/// Decides how many ticks go with each picture, so that the game keeps real time. Times are in seconds.
class Pacer {
 public:
  /// Beyond this the game slows down, instead of leaping ahead after a stall.
  static constexpr int kMostTicks = 6;

  /// What to do before the next picture.
  struct Turn {
    double sleep = 0;
    int ticks = 1;
  };

  Turn Next(double now);

 private:
  /// When the next tick should run; negative before the first.
  double due = -1;
};

}  // namespace sirrel
