#include "playtest/bot/goals/waiting.h"

#include "game/characters/playable_character.h"
#include "playtest/bot/goal.h"

namespace sirrel {
namespace {

void StandBy(Bot& bot, float seconds) { bot.Wait(seconds); }

/// Waits for each in turn: "low, then high" catches a platform as it arrives.
void Await(Bot& bot, const std::vector<Sighting>& sightings) {
  for (const Sighting& sighting : sightings) bot.WaitUntil([&] { return sighting.Holds(bot); });
  bot.React();
}

}  // namespace

bool Sighting::Holds(const Bot& bot) const {
  const Ref<Object> seen = object.empty() ? bot.Character().object : bot.Find(object);
  if (!seen || gone) return !seen && gone;
  const auto between = [](std::optional<float> least, float value, std::optional<float> most) {
    return value > least.value_or(-kInfinity) && value < most.value_or(kInfinity);
  };
  return between(rightOf, seen->Position().x, leftOf) && between(above, seen->Position().y, below) &&
         between(tallerThan, seen->WorldScale().y, shorterThan);
}

GOAL("wait", StandBy)
GOAL("await", Await)

}  // namespace sirrel
