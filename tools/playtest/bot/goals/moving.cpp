/*
 * Brings the character to places by holding a direction and checking its position as the game
 * advances. Walkers steer on x and wait for footing, while flyers close both axes. `RunPast` and
 * `FlyPast` return without releasing the controls, so the caller decides whether to `Halt`.
 */
#include "playtest/bot/goals/moving.h"

#include "game/characters/locomotion/jumping.h"
#include "playtest/bot/goal.h"

namespace sirrel {
namespace {

constexpr float kNearEnough = 0.12f;

void Halt(Bot& bot) {
  bot.React();
  bot.Steer(0);
}

void AwaitFooting(Bot& bot) {
  bot.WaitUntil([&] { return bot.Legs()->grounded && !bot.Legs()->jumping; });
}

/// Goes on in one direction until it has passed the place, and does not stop there.
void RunPast(Bot& bot, const Place& place) {
  const float way = Towards(bot.Locate(place).x - bot.Where().x);
  if (way == 0) return;
  bot.Steer(way);
  // Any change of sign ends the run, so skipping over the near zone in one tick still counts. The
  // place is located again each time because it may move.
  bot.WaitUntil([&] { return Towards(bot.Locate(place).x - bot.Where().x) != way; });
}

// Unlike `RunPast`, this turns back after an overshoot, and ends only when both axes are near
// enough at once.
void FlyPast(Bot& bot, const Place& place) {
  const auto course = [&] { return Towards(bot.Locate(place) - bot.Where()); };
  for (Vec2 way = course(); way != Vec2{}; way = course()) {
    bot.Steer(way.x, way.y);
    bot.Step();
  }
}

void FlyThrough(Bot& bot, const std::vector<Place>& places) {
  for (const Place& place : places) FlyPast(bot, place);
  Halt(bot);
}

/// Ducks where it stands, does `meanwhile`, and stands up again.
void Ducked(Bot& bot, const std::function<void()>& meanwhile) {
  bot.Steer(0);
  AwaitFooting(bot);
  bot.Step();
  bot.hands.Duck(true);
  bot.Wait(0.1f);
  meanwhile();
  bot.hands.Duck(false);
  bot.WaitUntil([&] { return !bot.Legs()->ducking; });
}

void Crawl(Bot& bot, const Place& place) {
  Ducked(bot, [&] { GoTo(bot, place); });
}

void Duck(Bot& bot, float seconds) {
  Ducked(bot, [&] { bot.Wait(seconds); });
}

}  // namespace

float Towards(float gap) { return std::abs(gap) < kNearEnough ? 0 : Sign(gap); }

void GoTo(Bot& bot, const Place& place) {
  bot.Legs() ? RunPast(bot, place) : FlyPast(bot, place);
  Halt(bot);
  if (bot.Legs()) AwaitFooting(bot);
}

void Jump(Bot& bot, const Leap& leap) {
  AwaitFooting(bot);
  // The direction stays held through the reaction time, so the leap starts on the run. `RunPast`
  // ignores the y of 0.
  if (leap.from) RunPast(bot, {.name = {}, .point = {*leap.from, 0}});
  bot.React();
  bot.hands.Jump();
  bot.Step();
  // An absent option counts as already done, which keeps the loop from reading an empty optional.
  bool cleared = !leap.clear;
  bool jumpedAgain = !leap.again;
  // The first 0.1 s always counts as flight, since the legs may still report the ground just after
  // the press.
  for (float aloft = 0; aloft < 0.1f || bot.Legs()->jumping || !bot.Legs()->grounded; aloft += Time::kTick) {
    cleared = cleared || bot.Where().y >= *leap.clear;
    bot.Steer(leap.to && cleared ? Towards(bot.Locate(*leap.to).x - bot.Where().x) : 0);
    if (!jumpedAgain && aloft >= *leap.again) {
      jumpedAgain = true;
      bot.React();
      bot.hands.Jump();
    }
    bot.Step();
  }
  bot.Steer(0);
}

GOAL("run", GoTo)
GOAL("fly", FlyThrough)
GOAL("jump", Jump)
GOAL("crawl", Crawl)
GOAL("duck", Duck)

}  // namespace sirrel
