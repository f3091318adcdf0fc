/*
 * Checks where speech bubbles appear, whose they are and when they hide. The first test presents
 * lines directly to one bubble across many screens, zooms and speaker positions, while the others
 * start a conversation and look at which bubbles are visible and how far they have grown.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "game/story/dialog/bubble_placement.h"
#include "story_test.h"

namespace sirrel {
namespace {

using BubbleTest = StoryTest;

Rect OnScreen(const Ref<Object>& object) { return object->Placement().Bounds(*Box::AreaOf(*object)); }
// Two opposite corners are enough, since both rectangles are aligned to the axes.
bool Holds(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

TEST_F(BubbleTest, StaysReadableAndOnTheScreenWhereverItsSpeakerIs) {
  Set();
  const Ref<DialogCanvasFunctions> bubble = The<DialogCanvasFunctions>("PapagenoDialog");
  const Ref<Text> words = bubble->textBox;
  std::string speech;
  // Seven rounds of 27 characters make a speech of 189, against the three of "Oh.".
  for (int i = 0; i < 7; ++i) speech += "On and on he goes, and on. ";

  for (const float width : {1440, 2520}) {
    for (const float zoom : {2.5f, 12.0f}) {
      // The far places put the speaker well out of view to either side, above and below, where the
      // bubble has to stay on the screen without him.
      for (const Vec2 place : {Vec2{0, 0}, {3, 1}, {-60, 0}, {60, 40}, {0, 40}, {0, -40}}) {
        for (const std::string& line : {std::string("Oh."), speech}) {
          SCOPED_TRACE(testing::Message() << width << " " << zoom << " " << place.x << "," << place.y << " " << line);
          Screen::Fit({width, Screen::kHeight});
          Camera::Main()->size = zoom;
          Named("PapagenoActor")->SetPosition({place, 0});
          bubble->Present("Papageno", line, 38);
          Pass(0.4f);

          const Rect screen{{}, Screen::Size()}, card = OnScreen(bubble->object->Find("Card"));
          EXPECT_TRUE(Holds(screen, card) && Holds(screen, OnScreen(bubble->object->Find("Ribbon"))));
          // Uses the size the text wants, not that of its box, so words spilling over the card are
          // caught.
          EXPECT_TRUE(Holds(card, Rect::Around(words->Position().XY(), words->PreferredSize())));
          EXPECT_EQ(words->object->Placement().x, (Vec2{1, 0})) << "neither scaled nor mirrored";
          EXPECT_FALSE(card.Contains(Canvas::ToScreen(*Named("PapagenoActor"), {0, 0.6f}))) << "over his face";
        }
      }
    }
  }
}

TEST_F(BubbleTest, OfTwoFiguresOfOneSpeakerTheOneInViewSpeaks) {
  Set("- {use: story/actors/tamino, name: Double, at: [50, 0]}");
  // Joins the names of the figures whose bubbles are showing, so two bubbles at once would give
  // both names and fail the comparison.
  const auto speakers = [] {
    Pass(0.5f);
    std::string names;
    for (const auto& each : FindComponents<Dialog_BubblePlacement>()) {
      if (each->Get<DialogCanvasFunctions>()->IsVisible() && each->Get<Canvas>()->IsEnabled()) {
        names += each->speaker->Parent()->name;
      }
    }
    return names;
  };
  Chat();
  EXPECT_EQ(speakers(), "TaminoActor");
  // With the first figure gone the line passes to the double, and with both gone no bubble is
  // left.
  Named("TaminoActor")->SetActive(false);
  EXPECT_EQ(speakers(), "Double");
  Named("Double")->Destroy();
  EXPECT_EQ(speakers(), "");
}

TEST_F(BubbleTest, FreezesInAPauseAndDoesNotComeUpAfterItsConversation) {
  Set();
  const Ref<Object> holder = The<DialogCanvasFunctions>("TaminoDialog")->bubbleHolder;
  Chat();
  Ticks(3);
  Time::SetScale(0);
  const Vec3 partGrown = holder->LocalScale();
  Pass(1);
  EXPECT_EQ(holder->LocalScale(), partGrown);
  // Guards the check above: a bubble already at full size would stay the same without any
  // freezing.
  EXPECT_LT(partGrown.x, 1);

  Time::SetScale(1);
  Set();
  Chat();
  // The conversation ends before its bubble has come up, and a start still pending must not show
  // it afterwards.
  Dialog_Presentation::DialogFinished.Raise();
  Pass(1);
  EXPECT_EQ(Reads("TaminoDialog"), "(hidden)");

  const Ref<DialogCanvasFunctions> hidden = The<DialogCanvasFunctions>("PapagenoDialog");
  hidden->InitiateBubbleHide();
  // Looks at each tick, because a bubble that flashed up briefly would be missed by a single check
  // at the end.
  for (int tick = 0; tick < 12; ++tick) {
    Ticks(1);
    EXPECT_EQ(hidden->bubbleHolder->LocalScale(), Vec3{0}) << "hidden again, it comes up at tick " << tick;
  }
}

}  // namespace
}  // namespace sirrel
