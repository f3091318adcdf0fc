/*
 * Turns each line of a route file into a leg and plays the legs in order, one life at a time. Live
 * picks the leg to go on with from where the character stands, and Follow catches the exception
 * that ends a life and starts the next. The index of the current leg outlives the exception, so
 * that a fault can name the goal that failed.
 */
#include "playtest/bot/route.h"

#include "engine/scene/scenes.h"
#include "game/characters/playable_character.h"
#include "game/game_state/menus/pause_menu.h"
#include "playtest/bot/goals/moving.h"

namespace sirrel {
namespace {

constexpr int kMostLives = 11;
/// A character that appears this near a restart has restarted there.
constexpr float kRestartRadius = 4;
constexpr float kLongestEnding = 30;

// Nested items are joined with commas: a key torch with the items 3 and 4 gives "torch: 3, 4".
std::string Summary(const Node& node) {
  std::string text = node.key.empty() ? node.text : node.key + ": " + node.text;
  for (const Node& item : node.items) text += (&item == &node.items.front() ? "" : ", ") + Summary(item);
  return text;
}

/// What a player does who has got stuck.
void RestartFromPauseMenu(Bot& bot) {
  bot.hands.LetGo();
  bot.Press<Button_Pause>();
  bot.Press<Button_Reload>();
  ++bot.deaths;
}

}  // namespace

Route::Route(const Node& file) {
  for (const Node& line : Setting{file}.Items(Node::Kind::LIST)) legs.push_back(ReadLeg(line));
}

Route::Leg Route::ReadLeg(const Node& line) {
  Leg leg{.description = line.Place() + ": " + Summary(line), .goal = {}, .restart = {}, .onlyIf = {}};
  for (const Node& entry : Setting{line}.Items(Node::Kind::MAP)) {
    if (entry.key == "within") {
      leg.within = ReadAs<float>(entry);
    } else if (entry.key == "if") {
      leg.onlyIf = ReadAs<Sighting>(entry);
    } else if (entry.key == "torch" || entry.key == "restart") {
      // A torch is both a goal and a restart. A restart alone leaves the goal empty, so Live
      // passes over the leg while Resumption still uses its position.
      leg.restart = ReadAs<Vec2>(entry);
      if (entry.key == "torch") leg.goal = [place = Place{{}, *leg.restart}](Bot& bot) { GoTo(bot, place); };
    } else if (std::exchange(leg.goal, ReadGoal(entry))) {
      entry.Reject("one goal to a line");
    }
  }
  return leg;
}

// No match gives 0, the first leg. Of several matches the first is taken, and a later one only if
// that leg has been begun: with one torch at legs 2 and 7, the result is 3 while furthest is 5,
// but 8 once it is 7.
size_t Route::Resumption(Vec2 where) {
  size_t next = 0;
  for (size_t i = 0; i < legs.size(); ++i) {
    const bool here = legs[i].restart && Distance(*legs[i].restart, where) < kRestartRadius;
    // A route may pass one torch twice.
    if (here && (next == 0 || i <= furthest)) next = i + 1;
  }
  return next;
}

void Route::Live(Bot& bot, const std::function<bool()>& enough) {
  bot.BeginLife();
  for (current = Resumption(bot.Where()); current < legs.size(); ++current) {
    furthest = std::max(furthest, current);
    const Leg& leg = legs[current];
    if (!leg.goal || (leg.onlyIf && !leg.onlyIf->Holds(bot))) continue;
    bot.Trace(leg.description);
    bot.Allow(leg.within);
    leg.goal(bot);
    if (enough()) return;
  }
  bot.Allow(kLongestEnding);
  bot.WaitUntil([] { return false; });
}

void Route::Follow(Bot& bot, const std::function<bool()>& enough) {
  const int scene = Scenes::ActiveIndex();
  for (int life = 0; Scenes::ActiveIndex() == scene; ++life) {
    const auto doing = [this] { return current < legs.size() ? legs[current].description : "after the last goal"; };
    // Lives 0 to 10 are played, and the twelfth attempt throws.
    if (life == kMostLives) throw Fault(doing() + ": the bot dies too often");
    const Ref<PlayableCharacter> character = FindComponent<PlayableCharacter>(Search::ALL);
    try {
      return Live(bot, enough);
    } catch (const LifeEnded&) {
      bot.hands.LetGo();
    } catch (const Fault& fault) {
      const std::string why = doing() + ": " + fault.what() + ", at " + std::to_string(bot.Where().x) + ", " +
                              std::to_string(bot.Where().y);
      if (!bot.driver.options.sloppy) throw Fault(why);
      bot.Trace(why);
      RestartFromPauseMenu(bot);
    }
    // The character found before this life must be gone before the next begins, or Live would
    // resume from where the old one stands.
    for (const float end = bot.driver.Seconds() + 10; character; bot.Tick()) {
      if (bot.driver.Seconds() > end) throw Fault(doing() + ": the level does not restart");
    }
  }
}

}  // namespace sirrel
