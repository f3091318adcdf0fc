#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/characters/playable_character.h"
#include "playtest/hands.h"
#include "support/scene_test.h"

namespace sirrel {

/// One of the real levels, watched and played by fingers.
///
/// To show that a cutscene can be skipped at any moment, derive from `CutsceneMomentTest`, start the cutscene, call
/// `SkipAt(GetParam())` and then `ExpectPlay` or `ExpectCompletedOnce`, and instantiate it with a table of seconds.
class LevelTest : public SceneTest {
 protected:
  /// A moment that no cutscene lasts until.
  static constexpr float kNever = 300;

  /// From 1 to 6.
  explicit LevelTest(int level);

  /// Opens the level with whatever progress there is: at first, with its intro.
  void Open();
  /// Opens it past its intro as a torch at that place would, and waits for the controls.
  void OpenAt(Vec2 place);

  /// Taps through conversations until the cutscene or the level is over, for at most that long.
  void Watch(float seconds = kNever);
  /// Watches for so long, and then presses the skip button twice if it is there. Returns whether it was.
  bool SkipAt(float seconds);

  /// Waits for the cutscene's end. The intro must count as watched, and the player have the character in view and in
  /// hand.
  void ExpectPlay();
  /// Waits for the menu. The outro's flag and the unlock must be saved, and the completion have been reported once.
  void ExpectCompletedOnce();

  /// How often the level has been reported as started.
  int StartsReported() const { return Reports("start"); }
  static Ref<PlayableCharacter> Hero() { return The<PlayableCharacter>(); }

  const int level;
  Hands hands{Tick};
  int cutscenesEnded = 0;
  /// Every line of a remark so far.
  std::vector<std::string> remarks;

 private:
  bool IsInLevel() const;
  bool StoryHasControl() const;
  int Reports(std::string_view status) const;
};

/// Its parameter is how many seconds into a cutscene the player skips.
class CutsceneMomentTest : public LevelTest, public testing::WithParamInterface<float> {
 protected:
  using LevelTest::LevelTest;
};

}  // namespace sirrel
