/*
 * Checks canvases from layout to touch: where boxes land, what a button reports, how text and
 * images fill their space and how input fields edit. Scenes are written as text, and fingers and
 * keys are fed in by the support helpers. ButtonLog turns a button's operations into words, and
 * Heard reads and empties that log, so the expectations in a test build on one another in order.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "support/fingers.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

/// Writes down what its button does.
class ButtonLog : public Behaviour {
 public:
  OPERATIONS(Down, Up, Click)
  std::string heard;

 private:
  void Down() { heard += "down "; }
  void Up() { heard += "up "; }
  void Click() { heard += "click "; }
};

REGISTER(ButtonLog)

class CanvasTest : public SceneTest {
 protected:
  // The inactive Veil covers the screen in front of the button until a test switches it on. The Go
  // button takes both touches and the escape key, so the two ways in can be compared.
  static void PlayButton() {
    Play(R"(
- name: Veil
  active: false
  Canvas: {order: 5}
  Box: {stretch: 1}
  Image: {blocksTouches: true}
- Canvas:
  CanvasGroup:
  children:
    - name: Go
      at: [500, 500]
      Box: {size: 40}
      Button: {pressed: Down, released: Up, clicked: Click, keys: escape, sound: ui/click}
      Image: {blocksTouches: true}
      ButtonLog:
)");
  }
  static std::string Heard() { return std::exchange(The<ButtonLog>()->heard, ""); }
};

TEST_F(CanvasTest, AnchorsFollowTheScreenWithoutUndoingAMove) {
  Play(R"(
- Canvas:
  children:
    - {name: Corner, at: [-100, -50], Box: {anchor: [1, 1]}}
    - name: Bar
      Box: {stretch: [1, 0], size: [-200, 80], pivot: [0.5, 0]}
      children: [{name: End, Box: {anchor: [1, 0.5]}}]
)");
  // On a screen of 1920 by 1080 the upper right anchor gives 1920 - 100 and 1080 - 50.
  EXPECT_EQ(Named("Corner")->Position(), (Vec3{1820, 1030, 0}));
  Named("Corner")->MoveBy({0, -30, 0});
  Screen::Fit({4, 3});
  Ticks(1);
  // The 4:3 screen is 1440 wide, so Corner moves to 1340 while its shift of -30 is kept. Bar is
  // 1440 - 200 = 1240 wide around 720, so its right end is at 1340 too, and half its height of 80
  // gives End a y of 40.
  EXPECT_EQ(Named("Corner")->Position(), (Vec3{1340, 1000, 0}));
  EXPECT_EQ(Named("End")->Position(), (Vec3{1340, 40, 0}));
}

TEST_F(CanvasTest, EveryPressIsReleasedButOnlyALiftOnTheButtonClicks) {
  PlayButton();
  Tap(Named("Go"));
  EXPECT_EQ(Heard(), "down up click ");
  // The picture reaches 20 from its centre, while this tap is 60 away on both axes.
  Tap({560, 440});
  EXPECT_EQ(Heard(), "down up click ") << "the touch area is larger than the picture";
  Swipe({500, 500}, {900, 500});
  EXPECT_EQ(Heard(), "down up ");
  Swipe({900, 500}, {500, 500});
  EXPECT_EQ(Heard(), "");

  PressFinger({500, 500});
  Tap({500, 500}, 1);
  EXPECT_EQ(Heard(), "down ") << "a second finger changes nothing";
  // A cancelled finger still has to release the button, but it must not click.
  InputFeed::Cancel(0);
  Ticks(1);
  EXPECT_EQ(Heard(), "up ");

  PressFinger({500, 500});
  Named("Go")->SetActive(false);
  Ticks(1);
  EXPECT_EQ(Heard(), "down up ");
  // The finger is still down after its button has gone, and it goes on counting as caught by the
  // canvas.
  EXPECT_TRUE(CanvasInput::Caught(0));
}

TEST_F(CanvasTest, WhatKeepsAFingerFromAButtonKeepsItsKeyToo) {
  // One way each of blocking the button: covered, not interactable, not touchable, shrunk to
  // nothing, disabled. The scene is played afresh for each, and the key is tried first to show
  // that it worked before.
  const std::vector<std::function<void()>> obstacles = {
      [] { Named("Veil")->SetActive(true); }, [] { The<CanvasGroup>()->interactable = false; },
      [] { The<CanvasGroup>()->blocksTouches = false; }, [] { Named("Go")->SetLocalScale(Vec3{0}); },
      [] { The<Button>()->SetEnabled(false); }};
  for (const auto& obstruct : obstacles) {
    PlayButton();
    TapKey(KeyboardKey::ESCAPE);
    EXPECT_EQ(Heard(), "down up click ");
    obstruct();
    Tap({500, 500});
    TapKey(KeyboardKey::ESCAPE);
    EXPECT_EQ(Heard(), "");
  }
}

TEST_F(CanvasTest, ACanvasInTheWorldIsTouchedThroughTheCamera) {
  Play(R"(
- {tag: MainCamera, at: [100, 0], Camera: {}}
- {at: [100, 3.5], scale: 0.013, Canvas: {inWorld: true}, Button: {clicked: Click}, ButtonLog: {}}
)");
  Tap({960, 540});
  EXPECT_EQ(Heard(), "");
  // 810 is 270 pixels above the middle, a quarter of the screen's height, which has to land on the
  // canvas 3.5 units above the camera's centre. The tap in the middle before it misses.
  Tap({960, 810});
  EXPECT_EQ(Heard(), "click ");
}

TEST_F(CanvasTest, TextShrinksToFitAndABubbleHugsIt) {
  Play(R"(
- name: Bubble
  Canvas:
  Box: {hug: Words, size: 20}
  children:
    - {name: Words, Box: {size: [300, 100]}, Text: {text: Oh, size: 60, shrinkTo: 10}}
    - {name: Tail, Box: {anchor: [1, 0.5]}}
)");
  const Ref<Text> words = The<Text>();
  EXPECT_EQ(words->Layout().style.size, 60);
  words->text = "A great many more words than could ever fit at the full size";
  Ticks(1);
  EXPECT_GT(words->Layout().lines, 1);
  EXPECT_LE(words->PreferredSize().y, 100);
  // Bubble is as wide as the words plus 20, so its right edge, where Tail hangs, lies half the
  // text's width plus 10 from the centre.
  EXPECT_NEAR(Named("Tail")->Position().x, words->PreferredSize().x / 2 + 10, 0.01f);
}

TEST_F(CanvasTest, AFilledImageCoversItsShare) {
  Play("- {at: [500, 500], Canvas: {}, Box: {size: 200}, Image: {}}");
  for (const Image::Fill fill : {Image::Fill::RIGHTWARDS, Image::Fill::UPWARDS, Image::Fill::CLOCKWISE}) {
    for (const float share : {0.0f, 0.125f, 0.75f, 1.0f}) {
      The<Image>()->fill = fill;
      The<Image>()->fillAmount = share;
      DrawList list;
      list.Begin(1920, 1080);
      list.SetView({{}, Screen::Size()});
      The<Canvas>()->Draw(list);
      float covered = 0;
      for (const Quad& quad : list.Quads()) {
        // Half the cross product of the diagonals is the area even of a slanted quad, as a
        // clockwise fill may need. For the full square it is (200 * 200 + 200 * 200) / 2 = 40000.
        const auto& [a, b, c, d] = quad.corners;
        covered += std::abs(Cross({c.x - a.x, c.y - a.y}, {d.x - b.x, d.y - b.y})) / 2;
      }
      EXPECT_NEAR(covered, 200 * 200 * share, 1);
    }
  }
}

TEST_F(CanvasTest, AFieldEditsWholeCharactersAndKeepsTheKeysToItself) {
  Play(R"(
- name: Window
  Canvas:
  children:
    - {name: A, at: [500, 600], Box: {size: [600, 80]}, Text: {align: left}, InputField: {label: ., next: B, maxLength: 6}}
    - {name: B, at: [500, 400], Box: {size: [600, 80]}, Text: {align: left}, InputField: {label: .}}
)");
  // No field has the focus yet, so this text must not turn up in either of them.
  TypeText("lost");
  Tap(Named("A"));
  TypeText("Zoë\r\n");
  TapKey(KeyboardKey::BACKSPACE);
  PressKey(KeyboardKey::LEFT);
  EXPECT_FALSE(Input::KeyHeld(KeyboardKey::LEFT));
  // Backspace took the whole two-byte ë and the line break was not kept, leaving Zo with the
  // cursor between its letters. Of the six é only four fit into the limit of 6, which counts
  // characters and not bytes.
  TypeText("éééééé");
  EXPECT_EQ(The<InputField>("A")->Value(), "Zééééo");
  // The field spans x 200 to 800, so this tap puts the cursor before the Z, which Delete then
  // removes.
  Tap({201, 600});
  TapKey(KeyboardKey::DELETE);
  EXPECT_EQ(The<Text>("A")->text, "ééééo");

  TapKey(KeyboardKey::TAB);
  TypeText("x");
  EXPECT_EQ(The<InputField>("B")->Value(), "x");
  // A field shrunk to nothing along with its window must give up typing, or the keys would stay
  // captured.
  Named("Window")->SetLocalScale(Vec3{0});
  Ticks(1);
  EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
}  // namespace sirrel
