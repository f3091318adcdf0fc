#pragma once

namespace sirrel {

/// On a clock that only ever goes forwards.
double WallSeconds();

/// What the process has used so far.
struct Usage {
  double wallSeconds = 0;
  double cpuSeconds = 0;
  /// Of the calling thread alone.
  double threadSeconds = 0;
  double mostResidentMegabytes = 0;

  static Usage Now();
};

/// Since the process was started, to a hundredth of a second.
double SecondsSinceLaunch();

}  // namespace sirrel
