#include <array>

#include "engine/core/random.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_feed.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/timing/time.h"
#include "engine/ui/button.h"
#include "playtest/bot/journey.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/levels.h"

namespace sirrel {
namespace {

constexpr float kUsualSeconds = 60;
/// How long the monkey may stay in the other scenes that it stumbles into.
constexpr float kSecondsAstray = 12;

/// A finger that taps, holds, swipes and drags anywhere, and now and then is cancelled.
class RestlessFinger {
 public:
  void Step(int id, Random& whim) {
    if (down) {
      position += velocity;
      velocity *= 0.9f;
      if (whim.Below(0, 40) == 0) velocity = Direction(whim.Between(0, 360)) * whim.Between(0, 40);
      InputFeed::Move(id, position);
    }
    if (--ticksLeft > 0) return;
    down = !down;
    if (!down) {
      (whim.Below(0, 20) == 0 ? InputFeed::Cancel : InputFeed::Lift)(id);
      ticksLeft = whim.Below(1, 50);
      return;
    }
    position = {whim.Between(0, Screen::Width()), whim.Between(0, Screen::kHeight)};
    const bool taps = whim.Below(0, 2) == 0;
    // A lean to the right takes the monkey further into a level.
    velocity = taps ? Vec2{} : Vec2{whim.Between(-15, 30), whim.Between(-25, 25)};
    ticksLeft = taps ? whim.Below(1, 8) : whim.Below(10, 200);
    InputFeed::Press(id, position);
  }

 private:
  bool down = false;
  int ticksLeft = 0;
  Vec2 position;
  Vec2 velocity;
};

/// Random touches seldom find the way through the pause menu to a restart or another control scheme.
void PokeAButton(Random& whim) {
  constexpr int kPokingFinger = 3;
  std::vector<Ref<Button>> buttons = FindComponents<Button>();
  std::erase_if(buttons, [](const Ref<Button>& button) { return !button->IsWithinReach(); });
  if (buttons.empty()) return;
  InputFeed::Press(kPokingFinger, whim.Pick(buttons)->Middle());
  InputFeed::Lift(kPokingFinger);
}

}  // namespace

void Monkey(Driver& driver) {
  const int scene = driver.SubjectScene();
  Bot bot(driver);
  if (driver.options.fromTorch > 0) {
    EnterLevel(bot, LevelOfScene(scene));
  } else {
    if (driver.options.at && IsLevelScene(scene)) SaveRestartAt(scene, *driver.options.at);
    OpenScene(scene);
  }
  Random whim(driver.options.seed);
  std::array<RestlessFinger, 3> fingers;
  float lastAtHome = driver.Seconds();
  for (const float end = driver.Seconds() + driver.options.seconds.value_or(kUsualSeconds); driver.Seconds() < end;) {
    for (int id = 0; id < std::ssize(fingers); ++id) fingers[id].Step(id, whim);
    if (whim.Below(0, 30 * Time::kTicksPerSecond) == 0) Screen::Fit({whim.Between(800, 2600), 900});
    if (whim.Below(0, (Time::Scale() == 0 ? 1 : 15) * Time::kTicksPerSecond) == 0) PokeAButton(whim);
    if (Scenes::ActiveIndex() == scene) lastAtHome = driver.Seconds();
    if (driver.Seconds() > lastAtHome + kSecondsAstray && Time::Scale() == 1) Scenes::Load(scene);
    driver.Tick();
  }
  InputFeed::LetGo();
  ReturnToMenu(bot);
}

}  // namespace sirrel
