/*
 * Moves the bot between scenes by ticking the game until the wanted one is active, and throws a
 * Fault when that takes too long. A level is entered through the menu and then played by a Route,
 * until enough torches are lit or the scene changes. Waits are measured in the driver's game
 * seconds, which keep counting across relaunches, so a deadline does not depend on the speed of
 * the machine.
 */
#include "playtest/bot/journey.h"

#include "engine/input/input_feed.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/menus/level_selection.h"
#include "game/game_state/menus/pause_menu.h"
#include "game/game_state/menus/scene_buttons.h"
#include "playtest/bot/route.h"
#include "playtest/levels.h"

namespace sirrel {
namespace {

constexpr float kLongestWait = 90;

// The scene is tested before the first tick, so a wanted scene that is already open returns at
// once.
void AwaitScene(Bot& bot, const std::function<bool(int)>& wanted, const char* what) {
  for (const float end = bot.driver.Seconds() + kLongestWait; !wanted(Scenes::ActiveIndex());) {
    if (bot.driver.Seconds() > end) throw Fault(std::string(what) + " does not open");
    Scenes::ActiveIndex() == kOpeningScene ? bot.Watch() : bot.Tick();
  }
}

void AwaitMenu(Bot& bot) {
  AwaitScene(
      bot, [](int scene) { return scene == kMenuScene; }, "the menu");
  for (int level = 2; level <= kLevelCount; ++level) {
    if (Data_GameProgress::GetIsLevelUnlocked(level)) bot.Trace("level " + std::to_string(level) + " is unlocked");
  }
}

// Returns true only if it pressed, and false for a null object, so that calls can be chained until
// one finds something to press. The button may sit on a parent of the object.
bool PressIfThere(Bot& bot, const Ref<Object>& object) {
  const Ref<Button> button = object ? object->GetInParents<Button>() : nullptr;
  if (!button || !button->IsWithinReach()) return false;
  bot.Press(object);
  return true;
}

template <class T>
bool PressIfThere(Bot& bot) {
  const Ref<T> component = FindComponent<T>();
  return component && PressIfThere(bot, component->object);
}

}  // namespace

void LaunchGame(Bot& bot) {
  bot.hands.LetGo();
  bot.driver.Relaunch();
  OpenScene(kOpeningScene);
  AwaitScene(
      bot, [](int scene) { return scene == kMenuScene || IsLevelScene(scene); }, "the game");
}

void StartLevel(Bot& bot, int level) {
  AwaitMenu(bot);
  bot.Pass(2);
  for (const Ref<Button_SelectLevel>& button : FindComponents<Button_SelectLevel>()) {
    if (button->object->name.ends_with(std::to_string(level))) bot.Press(button->object);
  }
  bot.Pass(0.5f);
  bot.Press<Button_LoadLevel>();
  AwaitScene(
      bot, [level](int scene) { return scene == SceneOfLevel(level); }, "the level");
}

void PlayLevel(Bot& bot, std::optional<int> untilTorches) {
  const std::string& own = bot.driver.options.route;
  Route route(own.empty() ? Node::Load("routes/level" + std::to_string(LevelOfScene(Scenes::ActiveIndex())))
                          : Driver::ReadYaml(own));
  const int torchesBefore = bot.torches;
  // Torches count from the start of this call: with 3 lit before and 2 asked for, it holds at 5.
  // Without a number it stays false, and the route runs on until the scene changes.
  const auto enough = [&] { return untilTorches && bot.torches - torchesBefore >= *untilTorches; };
  route.Follow(bot, enough);
  // Follow also returns when the scene changes, so the count is tested again.
  if (untilTorches && !enough()) throw Fault("the route does not light that many torches");
  if (!untilTorches) AwaitMenu(bot);
}

void AskForCertificate(Bot& bot) {
  bot.Pass(2);
  bot.Press(FindObject("CertificateButton"));
  bot.Pass(1);
  for (const auto& [field, words] :
       {std::pair{"FirstName", "Tamino"}, {"LastName", "Bot"}, {"Address", "bot@example.test"}}) {
    bot.hands.Tap(FindObject(field)->Position().XY());
    InputFeed::Type(words);
    bot.hands.Strike(KeyboardKey::ENTER);
    bot.Pass(0.5f);
  }
  bot.Press(FindObject("SendIt"));
  bot.Pass(4);
  if (ReadPng(DataPath("Certificate.png")).Empty()) throw Fault("no certificate was drawn");
}

void ReturnToMenu(Bot& bot) {
  for (const float end = bot.driver.Seconds() + kLongestWait; Scenes::ActiveIndex() != kMenuScene; bot.Pass(0.6f)) {
    if (bot.driver.Seconds() > end) throw Fault("there is no way back to the menu");
    // At most one of these is pressed in a round, since a press may bring up the menu that holds
    // the next button.
    if (!PressIfThere(bot, FindObject("Leave")) && !PressIfThere<Button_MainMenu>(bot) &&
        !PressIfThere<Button_Pause>(bot)) {
      bot.hands.TapAnywhere();
    }
  }
}

void EnterLevel(Bot& bot, int level) {
  // Only the campaign earns its way to a level.
  Data_GameProgress::SetLevelUnlocked(level);
  Data_GameProgress::SetFirstTimeCinematic();
  OpenScene(kMenuScene);
  bot.Tick();
  StartLevel(bot, level);
  if (bot.driver.options.fromTorch == 0) return;
  PlayLevel(bot, bot.driver.options.fromTorch);
  // The relaunch keeps the data folder, so it is the saved progress that must bring the level
  // back.
  LaunchGame(bot);
  if (Scenes::ActiveIndex() != SceneOfLevel(level)) throw Fault("a new run does not resume the level");
}

}  // namespace sirrel
