/*
 * Measures the time and memory of the running process through Linux system interfaces.
 */
#include "playtest/usage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <string>

namespace sirrel {
namespace {

double Read(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

double WallSeconds() { return Read(CLOCK_MONOTONIC); }

Usage Usage::Now() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  // Linux gives the peak resident size in kilobytes.
  return {WallSeconds(), Read(CLOCK_PROCESS_CPUTIME_ID), Read(CLOCK_THREAD_CPUTIME_ID),
          static_cast<double>(used.ru_maxrss) / 1024};
}

double SecondsSinceLaunch() {
  constexpr int kStartField = 22;
  std::ifstream status("/proc/self/stat");
  std::string field;
  for (int i = 0; i < kStartField; ++i) status >> field;
  // The start is in ticks since boot: 5000 ticks at 100 a second are 50 seconds, taken from a
  // clock that also counts from boot.
  return Read(CLOCK_BOOTTIME) - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace sirrel
