/*
 * Loads small scenes written as text, moves the hero by setting his x coordinate, and reads what a
 * tutorial hint then shows. The fixture subscribes its counter before a test enters a scene, so
 * the endings of lessons are counted from the start. The checks combine that counter with the
 * opacity of the hint's card and hand and with the hand's place on the screen. Explicit waits let
 * time run, and their length decides whether a fade is seen finished or half done.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/characters/input/input_system.h"
#include "game/characters/shield/shield.h"
#include "game/extras/tutorial/children_party_button.h"
#include "game/extras/tutorial/drag_hints.h"
#include "game/game_state/game_progress.h"
#include "game/world/interactive/interactive.h"
#include "support/character_test.h"
#include "support/fingers.h"

namespace sirrel {
namespace {

// A scene number, handed to Enter as its last argument: level 1 is scene 3, so level 5 is scene 7.
constexpr int kLevel5 = 7;

class TutorialTest : public CharacterTest {
 protected:
  TutorialTest() { Count(TutorialActivator::ShouldDeactivateTutorial, lessonsOver); }

  static void GoTo(float x, float seconds = 0.7f) {
    // Keeps the height and changes x alone. The default 0.7 seconds let a fade finish, while 0.2
    // seconds catch it before its end.
    Hero()->object->SetPosition(Hero()->Position().WithX(x));
    Pass(seconds);
  }
  static float CardOpacity(std::string_view hint = "HintScreen") {
    return Named(hint)->Find("Card")->Get<Image>()->color.a;
  }
  static float HandOpacity() { return The<Tutorial_TapAnimation>()->Get<Image>()->color.a; }
  // In screen units, like ScreenPointOf, so that the distance between the two has a meaning.
  static Vec2 Fingertip() { return Canvas::ToScreen(*The<Tutorial_TapAnimation>()->object); }
  /// Whether the hand gets to that object, which may move on the screen meanwhile.
  static bool Reaches(std::string_view name) {
    return PassUntil([name] { return Distance(Fingertip(), ScreenPointOf(Named(name))) < 15; }, 6);
  }

  int lessonsOver = 0;
};

TEST_F(TutorialTest, AMovementHintShowsInsideItsZoneAndClosesForGoodBehindTheCharacter) {
  // The added collider starts inactive, lies 7 to the right of its zone and is 8 wide, so it
  // covers offsets 3 to 11.
  Enter("tamino", kMeadow + R"(
- use: hints/jump
  at: [10, 2]
  set: {Zone: {Body: {type: static}, children: [{at: [7, 0], active: false, BoxCollider: {size: 8, trigger: true}}]}}
- {use: hints/duck, name: Passed, at: [0, 30]}
)");
  EXPECT_FALSE(Named("Passed")->Find("Zone")->IsActive());
  // The sum of the two opacities is 0 when both are hidden and 2 when both are fully shown, so one
  // check covers card and hand.
  EXPECT_EQ(CardOpacity() + HandOpacity(), 0);

  GoTo(13.5f);
  EXPECT_EQ(CardOpacity() + HandOpacity(), 2);
  const float lifted = Fingertip().y;
  // The y coordinate has to fall by more than 150 and then return to within 20 of its start, which
  // a hand that stayed at the end of its swipe would not do.
  EXPECT_TRUE(PassUntil([&] { return Fingertip().y < lifted - 150; }, 1));
  EXPECT_TRUE(PassUntil([&] { return Fingertip().y > lifted - 20; }, 1)) << "it swipes again";

  GoTo(19);
  EXPECT_EQ(lessonsOver, 0) << "the child widens the zone";
  GoTo(30);
  EXPECT_EQ(lessonsOver, 1);
  EXPECT_FALSE(The<Tutorial_FromActivator>()->object->IsActive());
  // Back in the zone of a finished lesson, the hint has to stay hidden.
  GoTo(10);
  EXPECT_EQ(CardOpacity() + HandOpacity(), 0);
}

TEST_F(TutorialTest, AnotherLessonsEndLeavesNoPanelHalfFaded) {
  Enter("tamino", kMeadow + "- {use: hints/jump, at: [10, 2]}\n- {use: hints/duck, at: [20, 2]}\n");
  GoTo(10);
  // 0.2 seconds leave the second panel in mid fade when the hero moves on.
  GoTo(20, 0.2f);
  GoTo(30);
  for (const auto& panel : FindComponents<Tutorial_FromActivator>(Search::ALL)) EXPECT_FALSE(panel->IsRunning());
}

TEST_F(TutorialTest, AnotherLessonsEndHaltsAPanelThatIsFadingIn) {
  Enter("tamino", kMeadow + "- {use: hints/jump, at: [10, 2]}\n- {use: hints/duck, name: Far, at: [60, 2]}\n");
  GoTo(10, 0.2f);
  // Ends the far lesson by a direct call, so the hero stays in the first zone and the first
  // panel's fade is the one interrupted.
  Named("Far")->Find("Zone")->Get<TutorialActivator>()->OnShouldDeactivateTutorial();
  const float halted = CardOpacity();
  Pass(1);
  EXPECT_GT(halted, 0);
  EXPECT_LT(halted, 1);
  EXPECT_EQ(CardOpacity(), halted);
  EXPECT_TRUE(The<Tutorial_FromActivator>()->object->IsActive());
  GoTo(20);
  EXPECT_FALSE(The<Tutorial_FromActivator>()->object->IsActive()) << "its own lesson's end still closes it";
}

TEST_F(TutorialTest, TheButtonsHideTheSwipesAndLeaveWordsForBoth) {
  std::string hints;
  int x = 10;
  for (const std::string hint : {"run", "jump", "double_jump", "duck", "fly", "shoot"}) {
    hints += "- {use: hints/" + hint + ", at: [" + std::to_string(x) + ", 2]}\n";
    x += 20;
  }
  Enter("tamino", kMeadow + hints);
  const auto schemes = FindComponents<UI_ControlSystemDependantTutorial>(Search::ALL);
  // Without a scheme the sums below would be 0 and prove nothing.
  ASSERT_FALSE(schemes.empty());
  const auto seen = [&] {
    float alpha = 0;
    for (const auto& scheme : schemes) alpha += scheme->Get<CanvasGroup>()->alpha;
    return alpha;
  };
  EXPECT_EQ(seen(), schemes.size());
  The<InputSystem>()->ChooseButtons();
  // Entering the first zone starts its panel's fade, which must not bring the swipes back.
  GoTo(10);
  EXPECT_EQ(seen(), 0) << "whatever the panel's fade has set";
  EXPECT_EQ(CardOpacity(), 1);
  for (const auto& words : FindComponents<Text>(Search::ALL)) {
    // Words inside a swipe scheme would vanish with it once buttons are chosen.
    for (const auto& scheme : schemes) EXPECT_FALSE(words->object->IsWithin(*scheme->object)) << words->text;
  }
  The<InputSystem>()->ChooseSwipes();
  EXPECT_EQ(seen(), schemes.size());
}

TEST_F(TutorialTest, TheShootingHintEndsTwoSecondsAfterATapInsideIt) {
  Enter("tamino", kMeadow + "- {use: hints/shoot, at: [10, 2]}\n");
  GoTo(10, 3);
  hands.Attack();
  Pass(1);
  // Leaves one second after the shot, before the two seconds are up, so the lesson must not end.
  GoTo(20, 3);
  EXPECT_EQ(lessonsOver + CardOpacity(), 0);

  GoTo(10);
  EXPECT_EQ(CardOpacity() + HandOpacity(), 2);
  hands.Attack();
  // Two seconds of waiting plus 0.7 for the fade.
  Pass(2.7f);
  EXPECT_EQ(lessonsOver, 1);
  EXPECT_EQ(CardOpacity() + HandOpacity(), 0);
}

TEST_F(TutorialTest, TheTouchHintEndsAtATouchMadeInsideIt) {
  Enter("tamino", kMeadow + "- {use: hints/touch, at: [10, 2]}\n");
  // Two visits that end outside. A listener left behind by either would answer the touch raised
  // next.
  for (const float x : {10, 20, 10, 20}) GoTo(x);
  Interactive::InteractiveTouched.Raise();
  EXPECT_EQ(lessonsOver, 0);
  GoTo(10);
  Interactive::InteractiveTouched.Raise();
  // The second touch finds the lesson over and must not count again.
  Interactive::InteractiveTouched.Raise();
  EXPECT_EQ(lessonsOver, 1);
}

TEST_F(TutorialTest, TheShieldHintStopsTimeOnlyForAShieldThatCanBeRaised) {
  Enter("tamino", kMeadow + R"(
- use: hud/shield_button
- {use: hints/shield, at: [10, 2]}
- {use: hints/shield, at: [20, 2]}
- {use: hints/shield, at: [30, 2]}
)",
        kLevel5);
  GoTo(10, 2);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(CardOpacity() + HandOpacity(), 2);
  Tap(Named("ShieldButton"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(The<Tamino_Shield>()->IsActive());

  // The second zone is entered while the shield is up, and the third about a second after it has
  // run out. Neither may leave time stopped, yet their lessons count as over too, hence 3.
  GoTo(20, Tamino_Shield::shieldDuration + 1);
  EXPECT_FALSE(The<Tamino_Shield>()->IsActive());
  GoTo(30);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(lessonsOver, 3);
}

TEST_F(TutorialTest, ThePartyHintDragsFromTheButtonUntilThePlayerDoes) {
  Data_GameProgress::SetPapagenoDraggableEnabled();
  Enter("tamino", kMeadow + R"(
- use: hud/party
- {name: Goal, at: [14, 1]}
- {use: hints/party, at: [10, 2], with: {to: /Goal}}
)");
  GoTo(10);
  EXPECT_EQ(CardOpacity() + HandOpacity(), 2);
  // The && starts a leg only after the one before has arrived, so this proves two drags from
  // button to goal, in that order.
  EXPECT_TRUE(Reaches("ButtonPapageno") && Reaches("Goal") && Reaches("ButtonPapageno") && Reaches("Goal"));
  Swipe(ScreenPointOf(Named("ButtonPapageno")), {900, 900});
  GoTo(30);
  // Four seconds give the hint ample time to show again if it were not over.
  GoTo(10, 4);
  EXPECT_EQ(CardOpacity() + HandOpacity(), 0);
}

TEST_F(TutorialTest, TheTelekinesisHandLetsGoShortOfItsAimAndEndsOnlyWithItsOwnRock) {
  // Spot lies on the straight line from Taught to Aim: the offsets (-8, 4) and (-13.76, 6.88) have
  // the same slope of -0.5.
  Enter("queen", kMeadow + R"(
- {use: world/draggable, name: Taught, at: [6, 2]}
- {use: world/draggable, name: Other, at: [-5, 2]}
- {name: Spot, at: [-2, 6]}
- {name: Aim, at: [-7.76, 8.88]}
- {use: hints/telekinesis, at: [3, 2], with: {from: /Taught, to: /Aim}}
)");
  // Dragging the other rock must leave the lesson running, as the hand's next moves show.
  hands.Drag(ScreenPointOf(Named("Other")), {900, 900});
  EXPECT_TRUE(Reaches("Taught") && Reaches("Spot"));
  // Half a second later the hand is still there, so it has stopped and is not just passing.
  Pass(0.5f);
  EXPECT_LT(Distance(Fingertip(), ScreenPointOf(Named("Spot"))), 15) << "it lets go three short of its aim";
  EXPECT_EQ(HandOpacity(), 1);
  hands.Drag(ScreenPointOf(Named("Taught")), {900, 900});
  Pass(4);
  EXPECT_EQ(HandOpacity(), 0);
}

TEST_F(TutorialTest, TheSpiritsButtonIsShownOffOnceAndATapSendsItHome) {
  const std::string hud = kMeadow + "- {use: hud/party, with: {spirits: true}}\n- use: hints/spirits_button\n";
  Enter("tamino", hud);
  const Ref<Object> seat = Named("SpiritsSeat");
  const Vec3 home = seat->Position();
  Data_GameProgress::SetChildrenDraggableEnabled();
  Data_GameProgress::Level6_SetFreedSpirits();
  seat->SetActive(true);
  The<Tutorial_ChildrenPartyButton>()->ShowNewPartyButton();
  // A tap right after the start does not dismiss the hint: three seconds later it is still up,
  // with the seat moved to it.
  Tap({1500, 300});
  Pass(3);
  EXPECT_EQ(CardOpacity("SpiritsHint"), 1);
  EXPECT_LT(Distance(seat->Position(), Named("SpiritsHint")->Position()), 0.01f);

  Tap({1500, 300});
  Pass(1.1f);
  EXPECT_LT(Distance(seat->Position(), home), 0.01f);
  EXPECT_FALSE(Named("SpiritsHint")->IsActive());
  // The same scene again, with the progress kept, must not show the hint a second time.
  Enter("tamino", hud);
  EXPECT_FALSE(Named("SpiritsHint")->IsActive());
}

}  // namespace
}  // namespace sirrel
