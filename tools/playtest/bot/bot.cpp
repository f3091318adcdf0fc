/*
 * Plays the game through simulated hands. `Step` is the pulse of ordinary play: it sits out
 * cutscenes, keeps the course steered, spends patience and checks that the character lives. Below
 * it, `Tick` advances the driver and keeps the statistics. Trouble leaves as an exception:
 * `TimeIsUp`, `LifeEnded` or `Fault`. `BeginLife` has to run first, since most of the other
 * methods use the character that it finds.
 */
#include "playtest/bot/bot.h"

#include <bit>
#include <cstdio>

#include "engine/graphics/screen.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/characters/locomotion/jumping.h"
#include "game/characters/playable_character.h"
#include "game/characters/shield/shield_button.h"
#include "game/game_state/hud/health_bar.h"
#include "game/game_state/menus/pause_menu.h"
#include "game/game_state/scene_flow/loader.h"
#include "game/world/checkpoint_torch.h"
#include "playtest/story.h"

namespace sirrel {
namespace {

constexpr float kSlowestReaction = 0.15f;
// The farthest that a sloppy tap lands from its target.
constexpr float kWorstAim = 30;
/// No cutscene, skip or hint may keep control for good.
constexpr float kLongestCutscene = 240;

}  // namespace

// A scalar that starts with a letter is an object's name, and anything else is read as a point.
// The cast is needed because `std::isalpha` is undefined for negative values.
void ReadSetting(Setting setting, Place& place) {
  const bool isName = setting.node.IsScalar() && std::isalpha(static_cast<unsigned char>(setting.Text()[0])) != 0;
  isName ? ReadSetting(setting, place.name) : ReadSetting(setting, place.point);
}

// The hands are given the bot's own `Tick`, so time spent inside a gesture also counts towards the
// limit, the play time and the fingerprint.
Bot::Bot(Driver& driver)
    : driver(driver),
      hands([this] { Tick(); }, driver.options.keys ? Hands::LAPTOP : Hands::TOUCH_SCREEN),
      clumsiness(driver.options.seed) {
  Subscribe(PlayableCharacter::PlayableCharacterDeath, [this] { Trace("died, for time " + std::to_string(++deaths)); });
  Subscribe(UI_HealthBar::PlayerTakenDamage, [this] { Trace("was hit, for time " + std::to_string(++hits)); });
  Subscribe(Checkpoint_Torch::CheckpointLitStatic, [this] { Trace("lit torch " + std::to_string(++torches)); });
  // From here until `LoadedScene` no play time is counted, and `BeginLife` goes on waiting.
  Subscribe(Scenes::Opened, [this] { fadedIn = false; });
  Subscribe(Loader::LoadedScene, [this] { fadedIn = true; });
}

void Bot::Tick() {
  // Only the "play" command has a time limit. Without a given number of seconds it is infinite.
  if (driver.options.command == "play" && driver.Seconds() >= driver.options.seconds.value_or(kInfinity)) {
    throw TimeIsUp{};
  }
  if (character && fadedIn && !character->IsDead() && !StoryHasControl()) playSeconds += Time::Delta();
  driver.Tick();
  // A running hash over the exact bits of the position's sum, so two runs that drift apart even
  // slightly end with different numbers.
  if (character) fingerprint = fingerprint * 31 + std::bit_cast<uint32_t>(Where().x + Where().y);
}

void Bot::Pass(float seconds) {
  for (const float end = driver.Seconds() + seconds; driver.Seconds() < end;) Tick();
}

// The character is looked up afresh for each life, and before the wait, because every `Step`
// throws `LifeEnded` without one.
void Bot::BeginLife() {
  hands.LetGo();
  course = {};
  Allow(10);
  character = FindComponent<PlayableCharacter>(Search::ALL);
  legs = character->GetInChildren<PlayableCharacter_Jumping>(Search::ALL);
  WaitUntil([this] { return fadedIn && character->IsRunning(); });
  Step();
}

void Bot::CheckLife() const {
  if (!character || character->IsDead()) throw LifeEnded{};
}

void Bot::Step() {
  CheckLife();
  if (StoryHasControl()) {
    // At a laptop the other hand taps, so the keys stay down.
    driver.options.keys ? hands.Lift() : hands.LetGo();
    // Uses `Watch` and not `Step`, so a cutscene costs no patience but has a limit of its own. The
    // character's life is checked after every round.
    for (const float end = driver.Seconds() + kLongestCutscene; StoryHasControl(); CheckLife()) {
      if (driver.Seconds() > end) throw Fault("a cutscene or dialog does not give control back");
      Watch();
    }
  }
  // Time stands still although the pause menu is not open, so this button has to be pressed before
  // play can go on.
  if (Time::Scale() == 0 && !Button_Pause::paused) Press<Button_SpecialSirrel>();
  if ((patience -= Time::kTick) < 0) throw Fault("it takes too long");
  hands.Steer(course.x, course.y);
  Tick();
  CheckLife();
}

void Bot::Watch() {
  Tick();
  if (driver.Seconds() < nextTap) return;
  // Taps stay at least `reading` seconds apart, however often this is called.
  nextTap = driver.Seconds() + driver.options.reading;
  const Ref<Button> skip = driver.options.skipCutscenes ? SkipButton() : nullptr;
  if (skip) hands.Tap(*skip, Aim(skip->Middle()));
  // A finger on the button is a tap anywhere as well; its key is not.
  if (!skip || driver.options.keys) hands.TapAnywhere();
}

// Adds its own length to the patience, so waiting on purpose does not use it up. A cutscene sat
// out within a `Step` counts as a single tick here.
void Bot::Wait(float seconds) {
  patience += seconds;
  for (int ticks = Time::TicksIn(seconds); ticks > 0; --ticks) Step();
}

void Bot::WaitUntil(const std::function<bool()>& condition) {
  while (!condition()) Step();
}

void Bot::React() {
  if (driver.options.sloppy) Wait(clumsiness.Between(0, kSlowestReaction));
}

// A random direction and a random distance up to `kWorstAim`. Without the sloppy option the point
// stays exact.
Vec2 Bot::Aim(Vec2 point) {
  if (!driver.options.sloppy) return point;
  return point + Direction(clumsiness.Between(0, 360)) * clumsiness.Between(0, kWorstAim);
}

void Bot::Steer(float x, float y) {
  // Remembered so that `Step` can steer the same way again after a cutscene has made the hands let
  // go.
  course = {x, y};
  hands.Steer(x, y);
}

Vec2 Bot::Where() const { return character->Position().XY(); }
Vec2 Bot::Velocity() const { return character->Get<Body>()->velocity; }

Ref<Object> Bot::Find(const std::string& name) const { return FindNearest(name, Where()); }

Ref<Object> Bot::Need(const std::string& name) const {
  const Ref<Object> found = Find(name);
  if (!found) throw Fault("there is no active object '" + name + "'");
  return found;
}

// A name wins over the point, which counts only when the name is empty.
Vec2 Bot::Locate(const Place& place) const {
  return place.name.empty() ? place.point : Need(place.name)->Position().XY();
}

Vec2 Bot::OnScreen(const Place& place) const {
  const Vec2 point = Hands::OnScreen(Locate(place));
  if (!Rect{{}, Screen::Size()}.Contains(point)) throw Fault("'" + place.name + "' is not on the screen");
  return point;
}

// The object may be a part of the button, such as its label, so the search goes up through its
// parents. Waiting takes plain ticks because `Step` itself presses a button while time stands
// still.
void Bot::Press(const Ref<Object>& object) {
  const Ref<Button> button = object->GetInParents<Button>();
  for (const float end = driver.Seconds() + 10; !button->IsWithinReach(); Tick()) {
    if (driver.Seconds() > end) throw Fault("the button " + object->Path() + " cannot be reached");
  }
  hands.Tap(*button, Aim(button->Middle()));
}

void Bot::Trace(const std::string& line) const {
  if (!driver.options.trace) return;
  // There is no character before the first life, so such lines show the origin.
  const Vec2 at = character ? Where() : Vec2{};
  std::printf("%7.2f s  (%6.1f, %5.1f)  %s\n", driver.Seconds(), at.x, at.y, line.c_str());
  // Flushed at once, so that the trace is complete up to the moment of a crash.
  std::fflush(stdout);
}

}  // namespace sirrel
