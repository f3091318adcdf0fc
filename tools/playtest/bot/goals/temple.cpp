#include "game/story/sentences/sentence_presentation.h"
#include "playtest/bot/goal.h"

namespace sirrel {
namespace {

/// Waits for the talk to end, since nothing can be touched while a remark is showing.
void HearOut(Bot& bot, float pause) {
  bot.Steer(0);
  for (float quiet = 0; quiet < pause; quiet += Time::kTick) {
    if (*Sentence_Presentation::currentlyActive) quiet = 0;
    bot.Step();
  }
}

}  // namespace

GOAL("quiet", HearOut)

}  // namespace sirrel
