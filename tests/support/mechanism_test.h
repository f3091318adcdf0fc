#pragma once

#include "game/characters/input/input_system.h"
#include "support/character_test.h"

namespace sirrel {

/// A character on a meadow among things to act on.
class MechanismTest : public CharacterTest {
 protected:
  /// Runs until the character's origin has reached `x`; false if something is in the way.
  [[nodiscard]] bool RunTo(float x) {
    const float way = Sign(x - Soles().x);
    const bool arrived = PassUntil(
        [&] {
          hands.Steer(way);
          return (x - Soles().x) * way <= 0;
        },
        5);
    hands.Steer(0);
    Ticks(30);
    return arrived;
  }

  /// A point on the screen, a little above an object's origin.
  static Vec2 Over(std::string_view name, float height = 0.6f) {
    return Hands::OnScreen(Named(name)->Position().XY() + Vec2{0, height});
  }
  static float HeightOf(std::string_view name) { return Named(name)->Position().y; }
};

/// The same, under the control scheme that is the test's parameter.
class MechanismSchemesTest : public MechanismTest, public testing::WithParamInterface<int> {
 protected:
  void Enter(const std::string& character, const std::string& world, int index = kPlayground) {
    CharacterTest::Enter(character, kMeadow + world, index);
    The<InputSystem>()->ChangeInputSystem(GetParam());
    Ticks(2);
  }
};

}  // namespace sirrel
