#pragma once

#include "engine/physics/physics.h"
#include "engine/runtime/runtime.h"
#include "game/characters/playable_character.h"
#include "playtest/hands.h"
#include "support/scene_test.h"

namespace sirrel {

/// One of the real characters in a small world, under the real controls, HUD and camera.
class CharacterTest : public SceneTest {
 protected:
  /// Ground whose top runs through those points, from left to right; its tag says what it is made of.
  static std::string Ground(const std::string& top, const std::string& tag) {
    return "- {layer: Walkable, tag: " + tag + ", OutlineCollider: {}, Outline: {points: [" + top +
           ", [39, -90], [-39, -90]]}}\n";
  }
  static std::string Ground(const std::string& top) { return Ground(top, "Grass"); }
  static std::string Block(const std::string& at, const std::string& size, const std::string& more = "") {
    return "- {name: Block, layer: Walkable, tag: Wood, at: [" + at + "], BoxCollider: {size: [" + size + "]" + more +
           "}}\n";
  }

  /// Level ground at height 0, from -40 to 40.
  static inline const std::string kMeadow = Ground("[-40, 0], [40, 0]");

  /// Opens the scene, and waits until the character at (0, 2) stands and the controls are awake.
  void Enter(const std::string& character, const std::string& world, int index = kPlayground) {
    hands.LetGo();
    const bool flies = character == "ladies" || character == "queen";
    Play("- use: kit/systems\n- use: hud/controls\n- use: hud/hud\n" + world +
             "- {use: camera/main, with: {target: /hero}}\n- {id: hero, at: [0, 2], use: characters/" + character +
             (flies ? ", PlayableCharacter_Flying: {fliesAtOnce: true}" : "") + "}\n- use: kit/keepers\n",
         index);
    Pass(3);
  }

  static Ref<PlayableCharacter> Hero() { return The<PlayableCharacter>(); }
  /// The middle of the bottom of the character's box.
  static Vec2 Soles() { return {Hero()->Position().x, Hero()->Get<Collider>()->Bounds().min.y}; }

  void Steer(float x, float y, float seconds) {
    hands.Steer(x, y);
    Pass(seconds);
    hands.Steer(0);
    Ticks(2);
  }

  Hands hands{Tick};
};

}  // namespace sirrel
