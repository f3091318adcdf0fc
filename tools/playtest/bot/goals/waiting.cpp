#include "playtest/bot/goals/waiting.h"

#include "game/characters/playable_character.h"
#include "game/story/sentences/sentence_presentation.h"
#include "playtest/bot/goal.h"

namespace sirrel {
namespace {

void StandBy(Bot& bot, float seconds) { bot.Wait(seconds); }

/// Waits for each in turn: "low, then high" catches a platform as it arrives.
void Await(Bot& bot, const std::vector<Sighting>& sightings) {
  for (const Sighting& sighting : sightings) bot.WaitUntil([&] { return sighting.Holds(bot); });
  bot.React();
}

/// Waits for the talk to end, since nothing can be touched while a remark is showing.
void HearOut(Bot& bot, float pause) {
  bot.Steer(0);
  for (float quiet = 0; quiet < pause; quiet += Time::kTick) {
    if (*Sentence_Presentation::currentlyActive) quiet = 0;
    bot.Step();
  }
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
GOAL("quiet", HearOut)
GOAL("await", Await)

}  // namespace sirrel
