#pragma once

#include <functional>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "playtest/driver.h"
#include "playtest/hands.h"

namespace sirrel {

class Button;
class PlayableCharacter;
class PlayableCharacter_Jumping;

/// Ends whatever the bot was doing: its character has died or its scene has gone.
struct LifeEnded {};
/// Ends the whole run, because `--seconds` are over.
struct TimeIsUp {};

/// Somewhere in a route: `[x, y]`, a lone x, or the name or id of an object, which may be moving.
struct Place {
  std::string name;
  Vec2 point;
};

void ReadSetting(Setting setting, Place& place);

/// A player. It may read the world, but it acts only through its hands.
class Bot : public Listener {
 public:
  explicit Bot(Driver& driver);

  Driver& driver;
  Hands hands;

  int deaths = 0;
  int hits = 0;
  int torches = 0;
  /// Spent in levels, alive, outside cutscenes and dialogs.
  float playSeconds = 0;
  /// Sums up where the character was in every tick, so that two runs can be told to be the same.
  uint32_t fingerprint = 0;

  /// Waits for a character in a freshly opened level to be the player's.
  void BeginLife();
  /// Gives the goal that begins now so long, cutscenes apart. After that `Step` throws a `Fault`.
  void Allow(float seconds) { patience = seconds; }

  /// One tick of play. It sits through any cutscene, dialog or shield lesson first, and throws `LifeEnded`.
  void Step();
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& condition);
  /// The time from seeing to doing: none, or up to 0.15 s for a sloppy bot. The fingers stay as they are.
  void React();
  /// Where a finger aimed at that point of the screen lands.
  Vec2 Aim(Vec2 point);

  /// Holds a direction until the next call, also across cutscenes.
  void Steer(float x, float y = 0);
  PlayableCharacter& Character() const { return *character; }
  Vec2 Where() const;
  Vec2 Velocity() const;
  /// Empty for a flyer.
  Ref<PlayableCharacter_Jumping> Legs() const { return legs; }

  /// The nearest active object of that name or id; empty if there is none.
  Ref<Object> Find(const std::string& name) const;
  /// The same, but throws a `Fault` if there is none.
  Ref<Object> Need(const std::string& name) const;
  Vec2 Locate(const Place& place) const;
  /// The screen point of a place. Throws a `Fault` if a player could not see it.
  Vec2 OnScreen(const Place& place) const;

  // These need no character, so they serve in menus too.
  void Tick();
  void Pass(float seconds);
  /// Taps the button on or above that object, once it can be reached.
  void Press(const Ref<Object>& object);
  /// The button on or above the first active component of that kind.
  template <class T>
  void Press() {
    Press(FindComponent<T>()->object);
  }
  /// One tick of watching a cutscene: now and then it taps, or presses the skip button.
  void Watch();
  void Trace(const std::string& line) const;
  std::string Describe() const override { return "the bot"; }

 private:
  void CheckLife() const;

  Random clumsiness;
  Ref<PlayableCharacter> character;
  Ref<PlayableCharacter_Jumping> legs;
  Vec2 course;
  bool fadedIn = false;
  float patience = kInfinity;
  float nextTap = 0;
};

}  // namespace sirrel
