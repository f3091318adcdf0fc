/*
 * Runs the bot through one level or the whole campaign, then judges the result from the game's
 * progress and the scene it ended in. The control preference is flushed before the bot is created.
 * Running out of time is caught, so the checks and notes after the run cover an unfinished one
 * too.
 */
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/game_state/game_progress.h"
#include "playtest/bot/journey.h"
#include "playtest/commands.h"
#include "playtest/levels.h"

namespace sirrel {
namespace {

// Level 2 counts as completed once level 3 is unlocked; the last level has no successor, so its
// watched outro decides.
bool IsCompleted(int level) {
  return level < kLevelCount ? Data_GameProgress::GetIsLevelUnlocked(level + 1)
                             : Data_GameProgress::Level6_WatchedOutro();
}

void PlayCampaign(Bot& bot) {
  LaunchGame(bot);
  for (int level = 1; level <= kLevelCount; ++level) {
    // A first run goes from the film straight into the first level.
    if (level > 1) StartLevel(bot, level);
    PlayLevel(bot);
  }
  AskForCertificate(bot);
}

}  // namespace

void Play(Driver& driver) {
  const bool campaign = driver.options.subject == "campaign";
  // A campaign is judged by its last level, so the completion check below serves both cases.
  const int level = campaign ? kLevelCount : ReadAs<int>(Node::Parse(driver.options.subject, "LEVEL"));
  if (level < 1 || level > kLevelCount) throw Fault("the levels are 1 to 6");
  Preferences::Set("inputControls", driver.options.buttons ? 1 : 0);
  Preferences::Flush();

  Bot bot(driver);
  try {
    bot.Guarded([&] {
      if (campaign) return PlayCampaign(bot);
      EnterLevel(bot, level);
      PlayLevel(bot);
    });
  } catch (const TimeIsUp&) {
    ReportFault("the time ran out");
  }
  // Progress alone is not enough: the run must also have ended in the menu.
  const bool completed = IsCompleted(level) && Scenes::ActiveIndex() == kMenuScene;
  if (!completed) ReportFault("the bot did not get through");
  if (!completed && !driver.options.out.empty()) Driver::Save(driver.Picture(), driver.options.out);

  const int stardust = campaign ? Data_GameProgress::GetTotalCollectedStardustNumber()
                                : Data_GameProgress::GetStardustNumber(Data_GameProgress::SceneNameOf(level));
  driver.Note("completed", completed ? "true" : "false");
  driver.Note("deaths", std::to_string(bot.deaths));
  driver.Note("hits", std::to_string(bot.hits));
  driver.Note("torches", std::to_string(bot.torches));
  driver.Note("stardust", std::to_string(stardust));
  driver.Note("play_seconds", std::to_string(std::lround(bot.playSeconds)));
  driver.Note("fingerprint", std::to_string(bot.fingerprint));
}

}  // namespace sirrel
