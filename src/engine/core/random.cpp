/*
 * Draws repeatable numbers from a 64-bit state that Next advances and mixes. Two separate
 * generators are seeded together, so draws from Looks never shift the sequence of Chance.
 */
#include "engine/core/random.h"

#include "engine/core/fault.h"
#include "engine/core/math.h"
#include "engine/core/run_state.h"

namespace sirrel {
namespace {

RunState<Random> chance;
RunState<Random> looks;

}  // namespace

uint64_t Random::Next() {
  uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

float Random::Between(float least, float most) {
  constexpr float kLargest = (1 << 24) - 1;
  // The top 24 bits fit a float exactly, and the largest divides to 1, so `most` can be reached.
  return Lerp(least, most, static_cast<float>(Next() >> 40) / kLargest);
}

// Below(3, 7) adds 0 to 3 to 3; an empty range draws nothing and leaves the state alone.
int Random::Below(int least, int end) { return end <= least ? least : least + static_cast<int>(Index(end - least)); }

size_t Random::Index(size_t count) {
  if (count == 0) throw Fault("picked from an empty list");
  return Next() % count;
}

Random& Chance() { return *chance; }
Random& Looks() { return *looks; }

void SeedChance(uint64_t seed) {
  chance = Random(seed);
  looks = Random(~seed);
}

}  // namespace sirrel
