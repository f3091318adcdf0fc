/*
 * Drags objects by finger and checks where they come to rest: in a slot, back where they started
 * or where they were let go. Each test runs twice, with parameter 0 and 1. Besides places, the
 * tests count events of slots and drags and read the flag that is off while the queen drags
 * something.
 */
#include "game/characters/locomotion/flying.h"
#include "game/story/level_cutscenes/level4_outro.h"
#include "game/story/sentences/sentence_presentation.h"
#include "game/world/draggable/draggable_object.h"
#include "support/mechanism_test.h"

namespace sirrel {
namespace {

// Rock goes home if no slot takes it; Other, with returns off, stays where it is dropped in the
// open.
const std::string kRocksAndSlots = R"(
- {use: world/draggable, at: [-5, 6]}
- {use: world/draggable, name: Other, at: [-2, 7], with: {returns: false}}
- {use: world/slot, name: Left, at: [4, 5]}
- {use: world/slot, name: Right, at: [6.5, 5]}
)";

class DraggableTest : public MechanismSchemesTest {
 protected:
  /// Where the finger must be for a draggable to hang at that point.
  static Vec2 Beneath(Vec2 point) { return Hands::OnScreen(point - Vec2{0, Interactive_DraggableObject::kHover}); }
  void Carry(std::string_view name, Vec2 to, float thenWait = 2) {
    hands.Drag(Over(name, 0), Beneath(to));
    Pass(thenWait);
  }
  static Vec2 PlaceOf(std::string_view name) { return Named(name)->Position().XY(); }
  static Ref<Interactive_DraggablePlaceholder> Slot(std::string_view name) {
    return The<Interactive_DraggablePlaceholder>(name);
  }
};

TEST_P(DraggableTest, SettlesInTheLastFreeSlotOrReturnsOrStays) {
  Enter("queen", kRocksAndSlots);
  int settled = 0, left = 0;
  Count(Slot("Right")->DraggableSet, settled);
  Count(Slot("Right")->DraggableLeft, left);

  hands.Press(Over("Rock", 0));
  Ticks(2);
  // At x = 5.2 the rock is 1.2 from Left and 1.3 from Right, yet Right takes it: the slot reached
  // last wins, not the nearest.
  for (const float x : {4.0f, 5.2f}) {
    hands.Move(Beneath({x, 5}));
    Ticks(3);
  }
  EXPECT_FALSE(*PlayableCharacter_Flying::canFly);
  EXPECT_EQ(Slot("Left")->srs[0]->color.a, 0);
  EXPECT_GT(Slot("Right")->srs[0]->color.a, 0);
  hands.Lift();
  Pass(0.7f);
  EXPECT_TRUE(*PlayableCharacter_Flying::canFly);
  EXPECT_EQ(PlaceOf("Rock"), PlaceOf("Right"));
  EXPECT_EQ(settled, 1);

  Carry("Other", {7.9f, 6.4f});
  EXPECT_LT(Distance(PlaceOf("Other"), {7.9f, 6.4f}), 0.05f);
  EXPECT_EQ(Slot("Right")->placedDraggable->object, Named("Rock"));

  // The way home leads to where the rock began, not to the slot it was lifted from.
  Carry("Rock", {0, 6});
  EXPECT_EQ(PlaceOf("Rock"), (Vec2{-5, 6}));
  EXPECT_FALSE(Slot("Right")->HasDomino());
  EXPECT_EQ(left, 1);

  int settledLeft = 0;
  Count(Slot("Left")->DraggableSet, settledLeft);
  hands.Drag(Over("Other", 0), Beneath({4, 5}));
  // Short enough that Other is caught before it arrives, so Left must not report it as set.
  Pass(0.2f);
  hands.Press(Over("Other", 0));  // On its way into the slot.
  Ticks(2);
  hands.Move(Beneath({0, 7}));
  Ticks(3);
  EXPECT_LT(Distance(PlaceOf("Other"), {0, 7}), 0.05f);
  EXPECT_EQ(Slot("Left")->srs[0]->color.a, 0);
  hands.Lift();
  Pass(1);
  EXPECT_EQ(settledLeft, 0);
  EXPECT_LT(Distance(PlaceOf("Other"), {0, 7}), 0.05f);
}

// Left goes to the first one dropped; Other ends where it began, although its returns is off.
TEST_P(DraggableTest, TwoDroppedAtOnceDoNotShareASlot) {
  Enter("queen", kRocksAndSlots);
  hands.Drag(Over("Rock", 0), Beneath({4, 5}), 0.15f);
  hands.Drag(Over("Other", 0), Beneath({4, 5}), 0.15f);
  Pass(2);
  EXPECT_EQ(PlaceOf("Rock"), PlaceOf("Left"));
  EXPECT_EQ(PlaceOf("Other"), (Vec2{-2, 7}));
}

// Switching off must end the drag by itself, and the lift that follows must not count as a second
// end.
TEST_P(DraggableTest, SwitchedOffInMidDragItFreesTheQueen) {
  Enter("queen", kRocksAndSlots);
  int ends = 0;
  Count(Interactive_DraggableObject::DragEndedStatic, ends);
  hands.Press(Over("Rock", 0));
  Ticks(3);
  The<Interactive_DraggableObject>("Rock")->SetEnabled(false);
  hands.Lift();
  Ticks(3);
  EXPECT_TRUE(*PlayableCharacter_Flying::canFly);
  EXPECT_EQ(ends, 1);
}

TEST_P(DraggableTest, TheTrapdoorWaitsForTheStoolsAndThenOnlyRises) {
  Enter("queen", "- {use: story/systems, with: {level: 4}}\n- {use: world/trapdoor, at: [5, 2]}\n");
  Carry("Trapdoor", {7, 6}, 0);
  EXPECT_EQ(PlaceOf("Trapdoor"), (Vec2{5, 2}));
  EXPECT_TRUE(*Sentence_Presentation::currentlyActive);

  Cutscene_Level4_Outro::puzzleState = 1;
  // Sets the puzzle's state by hand. From now on only the height follows the finger, and not below
  // the start: (7, 6) gives (5, 6), and (3, 1) gives (5, 2).
  Carry("Trapdoor", {7, 6}, 0);
  EXPECT_LT(Distance(PlaceOf("Trapdoor"), {5, 6}), 0.05f);
  Carry("Trapdoor", {3, 1}, 0);
  EXPECT_EQ(PlaceOf("Trapdoor"), (Vec2{5, 2}));
}

INSTANTIATE_TEST_SUITE_P(EitherScheme, DraggableTest, testing::Values(0, 1));

}  // namespace
}  // namespace sirrel
