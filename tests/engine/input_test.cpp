/*
 * Feeds fingers and keys in and reads them back through Input, whose state moves on tick by tick.
 * The helpers for fingers and keys let the change be seen at once, while direct calls to InputFeed
 * wait for the next tick.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "support/fingers.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using InputTest = SceneTest;
using Phase = Finger::Phase;

TEST_F(InputTest, AFingerGoesThroughItsPhases) {
  PressFinger({10, 20}, 7);
  EXPECT_EQ(Input::FindFinger(7)->phase, Phase::BEGAN);
  EXPECT_TRUE(Input::PointerPressed());
  MoveFinger({30, 40}, 7);
  EXPECT_EQ(Input::FindFinger(7)->phase, Phase::MOVED);
  EXPECT_EQ(Input::PointerPosition(), (Vec2{30, 40}));
  Ticks(1);
  EXPECT_EQ(Input::FindFinger(7)->phase, Phase::STILL);
  EXPECT_TRUE(Input::PointerHeld() && !Input::PointerPressed());
  LiftFinger(7);
  EXPECT_EQ(Input::FindFinger(7)->phase, Phase::ENDED);
  EXPECT_TRUE(Input::PointerReleased());
  // A lifted finger stays listed until the next tick, so its end can be noticed.
  Ticks(1);
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, TwoClicksBetweenTicksAreBothSeen) {
  // Both clicks are queued before the first tick; merging them would lose one. Each tick must show
  // one press together with its release, at that click's own place.
  for (const float x : {1.0f, 2.0f}) {
    InputFeed::Press(0, {x, 0});
    InputFeed::Lift(0);
  }
  for (const float x : {1.0f, 2.0f}) {
    Ticks(1);
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition().x, x);
  }
}

TEST_F(InputTest, LettingGoCancelsFingersAndReleasesKeys) {
  PressFinger({1, 1});
  PressKey(KeyboardKey::LEFT);
  InputFeed::LetGo();
  Ticks(1);
  EXPECT_EQ(Input::FindFinger(0)->phase, Phase::CANCELLED);
  EXPECT_FALSE(Input::KeyHeld(KeyboardKey::LEFT));
}

TEST_F(InputTest, EnterTapsAnywhereOnceAndNotWhileTyping) {
  PressKey(KeyboardKey::ENTER);
  EXPECT_TRUE(Input::PointerPressed());
  // Enter was not released in between, so this is a repeat and no new tap.
  PressKey(KeyboardKey::ENTER);
  EXPECT_FALSE(Input::PointerPressed());
  ReleaseKey(KeyboardKey::ENTER);
  Input::SetTyping(true);
  PressKey(KeyboardKey::ENTER);
  EXPECT_FALSE(Input::PointerPressed());
  // While typing, Enter still arrives as a keystroke for the text.
  EXPECT_EQ(Input::Keystrokes().size(), 1);
}

}  // namespace
}  // namespace sirrel
