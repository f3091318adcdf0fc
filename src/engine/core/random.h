#pragma once

#include <cstdint>
#include <iterator>

namespace sirrel {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state(seed) {}

  uint64_t Next();
  /// From `least` to `most`, both included.
  float Between(float least, float most);
  /// From `least` up to `end`, which is excluded; `least` if there is no such number.
  int Below(int least, int end);

  /// One of the elements, of which there must be some.
  template <class Elements>
  const auto& Pick(const Elements& elements) {
    return elements[Index(std::size(elements))];
  }

 private:
  size_t Index(size_t count);

  uint64_t state;
};

/// The generator for whatever can change the game.
Random& Chance();
/// The generator for what is only seen or heard.
Random& Looks();
void SeedChance(uint64_t seed);

}  // namespace sirrel
