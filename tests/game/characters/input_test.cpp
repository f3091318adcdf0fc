/*
 * Feeds fingers and keys into the controls and checks what the game gets from them: the two axes,
 * swipes and attacks. The fixture writes the events as words into heard, and Heard empties it, so
 * a check covers what came since the last one. The first tests deal with the gestures, the buttons
 * and the aim; EitherSchemeTest then runs its cases under both schemes, which must give the same
 * results. Touches on objects in the world are spent there and must not steer or attack as well.
 */
#include "engine/graphics/camera.h"
#include "engine/input/input_feed.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "game/characters/attacks/close_enemy_collector.h"
#include "game/characters/input/input_controller.h"
#include "game/characters/locomotion/flying.h"
#include "game/characters/locomotion/jumping.h"
#include "game/characters/locomotion/running.h"
#include "game/enemies/enemy.h"
#include "game/game_state/scene_flow/loader.h"
#include "game/story/cutscene.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/world/draggable/draggable_object.h"
#include "game/world/interactive/interactive.h"
#include "playtest/hands.h"
#include "support/fingers.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using enum KeyboardKey;
using Touch = Input_Controller::Touch;

// One point on either side of x = 960, where the right half begins: the left one works the
// joystick, the right one swipes and attacks.
constexpr Vec2 kLeft{400, 600}, kRight{1400, 600};

/// An object that is always in range.
class Touchstone : public Interactive {
 public:
  void InteractPlayableCharacter() override {}
  void InteractPapageno() override {}
  void InteractSpirits() override {}
  void OnTouched() override { ++touches; }
  bool TakesTouches() const override { return true; }

  int touches = 0;
};

REGISTER(Touchstone)

class Scarecrow : public Enemy {
  void Attack() override {}
};

REGISTER(Scarecrow)

class ControlsTest : public SceneTest {
 protected:
  // The events are static, so these subscriptions go on working when a test opens the scene again.
  ControlsTest() {
    Open();
    ear.Subscribe(Input_Controller::Swiped, [this](const std::string& way, const Touch&) { heard += way + " "; });
    ear.Subscribe(Input_Controller::AttackTouchAdded, [this] { heard += "attack "; });
  }

  static void Open() {
    // The stone starts inactive because its box of 100 would take the touches at kLeft and kRight.
    // Tests about touching objects switch it on.
    Play(R"(
- use: hud/controls
- {tag: MainCamera, Camera: {}}
- {name: Stone, active: false, BoxCollider: {size: 100, trigger: true}, Touchstone: {}}
)");
    Loader::LoadedScene.Raise();
  }
  static Vec2 Axes() { return {Input_Controller::xAxis, Input_Controller::yAxis}; }
  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
};

TEST_F(ControlsTest, TheJoystickHasADeadZoneAndPassesToTheNextFinger) {
  PressFinger(kLeft);
  // The axes fit an offset divided by 72 and held within -1 and 1: 18 / 72 = 0.25 and -36 / 72 =
  // -0.5, while -900 and 300 end at the limits. An offset of 17 still counts as none.
  for (const auto& [offset, axes] :
       {std::pair<Vec2, Vec2>{{17, -17}, {0, 0}}, {{18, -36}, {0.25f, -0.5f}}, {{-900, 300}, {-1, 1}}}) {
    MoveFinger(kLeft + offset);
    EXPECT_LT(Distance(Axes(), axes), 1e-4f) << offset.x;
  }
  // The second finger changes nothing while the first one is down. Once that is lifted, its own
  // way of 100 to the right counts, which gives (1, 0).
  PressFinger({200, 200}, 1);
  MoveFinger({300, 200}, 1);
  EXPECT_EQ(Axes(), (Vec2{-1, 1}));
  LiftFinger(0);
  EXPECT_EQ(Axes(), (Vec2{1, 0}));
  LiftFinger(1);
  EXPECT_EQ(Axes(), Vec2{});
  EXPECT_EQ(Heard(), "");
}

TEST_F(ControlsTest, TheRightHalfSwipesOrAttacks) {
  Tap({960, 500});
  EXPECT_EQ(Heard(), "attack ");
  // The height decides: 38 up is still a tap, however far the finger goes sideways, and 40 up is a
  // swipe. The stroke of 100 down is heard twice.
  Swipe(kRight, kRight + Vec2{300, 38});
  EXPECT_EQ(Heard(), "attack ");
  Swipe(kRight, kRight + Vec2{0, 40});
  EXPECT_EQ(Heard(), "up ");
  Swipe(kRight, kRight - Vec2{0, 100});
  EXPECT_EQ(Heard(), "down down ");
  Dialog_Presentation::dialogActive = true;
  Tap(kRight);
  EXPECT_EQ(Heard(), "");
}

TEST_F(ControlsTest, FingersThatAreCancelledOrLiftedInSilenceLeaveNothingStuck) {
  int removed = 0;
  Count(Input_Controller::TouchInformationRemoved, removed);
  // The first round cancels the fingers, the second lifts them during a cutscene. Either way both
  // touches must be reported as removed, the axes return to 0, and no attack come of it.
  for (const bool inCutscene : {false, true}) {
    PressFinger(kLeft);
    MoveFinger(kLeft + Vec2{100, 0});
    PressFinger(kRight, 1);
    if (inCutscene) Cutscene::OnCutsceneStarted();
    for (const int id : {0, 1}) (inCutscene ? InputFeed::Lift : InputFeed::Cancel)(id);
    Ticks(1);
    EXPECT_EQ(Axes(), Vec2{});
    EXPECT_EQ(std::exchange(removed, 0), 2);
    EXPECT_EQ(Heard(), "");
  }
}

TEST_F(ControlsTest, TheButtonsReplaceTheGesturesAndAreRemembered) {
  // The choice has to outlast the relaunch: without a new call to ChooseButtons, the gestures stay
  // silent and the button attacks.
  The<InputSystem>()->ChooseButtons();
  Ticks(1);
  Relaunch();
  Open();
  Tap(kRight);
  Swipe(kRight, kRight + Vec2{0, 100});
  EXPECT_EQ(Heard(), "");
  Tap(Named("AttackButton"));
  EXPECT_EQ(Heard(), "attack ");

  Cutscene::OnCutsceneStarted();
  Cutscene::OnCutsceneEnded();
  Tap(Named("AttackButton"));
  EXPECT_EQ(Heard(), "attack ") << "a finger on a button is no tap as well";
}

TEST_F(ControlsTest, TheArrowsShowTheWaysThatTheCharacterCanGo) {
  // A disabled image counts as 0, like one that is fully transparent.
  const auto alpha = [](const char* arrow) { return The<Image>(arrow)->IsEnabled() ? The<Image>(arrow)->color.a : 0; };
  for (const std::string character : {"tamino", "ladies"}) {
    Play("[use: hud/controls, use: characters/" + character + "]");
    Loader::LoadedScene.Raise();
    // Both kinds of movement are enabled, so the same steps serve a walker and a flyer. Only the
    // flyer may show the arrow up.
    PlayableCharacter_Running::EnableMovement();
    PlayableCharacter_Flying::EnableMovement();
    PressFinger(kLeft);
    MoveFinger(kLeft + Vec2{60, 60});
    EXPECT_EQ(alpha("RightArrow"), 1);
    EXPECT_EQ(alpha("LeftArrow"), 0.2f);
    EXPECT_EQ(alpha("UpArrow"), character == "ladies" ? 1 : 0);
    LiftFinger();
    EXPECT_EQ(alpha("RightArrow"), 0);
  }
}

TEST_F(ControlsTest, AnAttackAimsAtTheEnemyThatIsNearestSideways) {
  Play(R"(
- use: hud/controls
- use: characters/tamino
- {name: Far, at: [5, 0], Scarecrow: {}}
- {name: Above, at: [-2, 9], Scarecrow: {}}
- {name: AsNear, at: [2, 0], Scarecrow: {}}
)");
  // The empty entry has to be skipped. Sideways, Above and AsNear are both 2 away and Far is 5;
  // height does not count, and of two equals the first in the list wins.
  PlayableCharacter_CloseEnemyCollector::closeEnemies = {nullptr, The<Enemy>("Far"), The<Enemy>("Above"),
                                                         The<Enemy>("AsNear")};
  // Subscribed after the fixture's own listener, so the name follows the word "attack ".
  ear.Subscribe(Input_Controller::AttackTouchAdded,
                [this](const Touch& touch) { heard += touch->enemyTouched->object->name; });
  The<Input_Controller>()->PressedAttack();
  EXPECT_EQ(Heard(), "attack Above");
}

/// Under the swipes (0) and the buttons (1).
class EitherSchemeTest : public ControlsTest, public testing::WithParamInterface<int> {
 protected:
  // The base constructor has already opened the scene, so the InputSystem is there to be switched.
  EitherSchemeTest() { The<InputSystem>()->ChangeInputSystem(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Controls, EitherSchemeTest, testing::Values(0, 1));

TEST_P(EitherSchemeTest, ATouchOnAnObjectReachesItAndDoesNothingElse) {
  Named("Stone")->SetActive(true);
  Swipe(kLeft, kLeft + Vec2{100, 0});
  Tap(kRight);
  EXPECT_EQ(The<Touchstone>()->touches, 2);
  EXPECT_EQ(Heard(), "");
}

TEST_P(EitherSchemeTest, ATouchOnASwitchedOffDraggableIsSpentOnIt) {
  Play(R"(
- use: hud/controls
- {tag: MainCamera, Camera: {}}
- {use: world/draggable, Interactive_DraggableObject: {enabled: false}}
)");
  Loader::LoadedScene.Raise();
  const Ref<Interactive_DraggableObject> rock = The<Interactive_DraggableObject>();
  // Puts the rock exactly under kRight, so that the second finger lands on it while the first one
  // steers.
  rock->object->SetPosition(Vec3{Camera::Main()->ScreenToWorld(kRight), 0});
  int drags = 0;
  Count(rock->DragStarted, drags);

  if (GetParam() == 0) {
    PressFinger(kLeft);
    MoveFinger(kLeft + Vec2{100, 0});
  } else {
    PressFinger(ScreenPointOf(Named("RightButton")));
  }
  ASSERT_EQ(Axes(), (Vec2{1, 0}));
  PressFinger(kRight, 1);
  EXPECT_EQ(Axes(), Vec2{}) << "as on any object";
  LiftFinger(1);
  EXPECT_EQ(Heard(), "") << "no shot";
  EXPECT_EQ(drags, 0);

  rock->SetEnabled(true);
  Tap(kRight, 1);
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(Heard(), "");
}

TEST_P(EitherSchemeTest, KeysPlayWithoutTouchingTheWorld) {
  Named("Stone")->SetActive(true);
  PressKey(RIGHT);
  EXPECT_EQ(Axes(), (Vec2{1, 0}));
  // The later key wins while both are down. Releasing A gives the direction back to RIGHT, which
  // is still held and keeps him running through the checks below.
  PressKey(A);
  EXPECT_EQ(Axes(), (Vec2{-1, 0}));
  ReleaseKey(A);
  TapKey(SPACE);
  TapKey(F);
  EXPECT_EQ(Heard(), "up attack ");
  EXPECT_EQ(The<Touchstone>()->touches, 0);

  Tap(kRight);
  EXPECT_EQ(Axes(), (Vec2{1, 0})) << "the mouse does not stop the run";
  PressKey(DOWN);
  Ticks(1);
  EXPECT_EQ(Heard(), "down ");
  EXPECT_LT(Axes().x, 0.9f) << "slow enough to duck";
  // Lets go of RIGHT and DOWN together; the release must not be heard as another swipe.
  InputFeed::LetGo();
  Ticks(1);
  EXPECT_EQ(Axes(), Vec2{});
  EXPECT_EQ(Heard(), "");
}

TEST_P(EitherSchemeTest, KeysMoveAWalkerAndAFlyer) {
  Play(R"(
- use: hud/controls
- {at: [0, -1.9], layer: Walkable, BoxCollider: {size: [60, 1]}}
- use: characters/tamino
)");
  Loader::LoadedScene.Raise();
  PressKey(D);
  Pass(0.5f);
  EXPECT_GT(Named("Tamino")->Position().x, 2);
  TapKey(SPACE);
  EXPECT_TRUE(The<PlayableCharacter_Jumping>()->jumping);
  // Held from mid-air on, the key has to take effect once he has landed, without a second press.
  PressKey(S);
  EXPECT_TRUE(PassUntil([] { return The<PlayableCharacter_Jumping>()->ducking; }, 2)) << "pressed in mid-air, at a run";
  InputFeed::LetGo();
  EXPECT_TRUE(PassUntil([] { return !The<PlayableCharacter_Jumping>()->ducking; }, 0.2f));

  Play("[use: hud/controls, use: characters/ladies]");
  Loader::LoadedScene.Raise();
  PlayableCharacter_Flying::EnableMovement();
  PressKey(UP);
  PressKey(LEFT);
  Pass(0.5f);
  EXPECT_LT(Named("Ladies")->Position().x, -1);
  EXPECT_GT(Named("Ladies")->Position().y, 1);
}

TEST_P(EitherSchemeTest, AKeyHeldThroughACutsceneCountsAfterIt) {
  Cutscene::OnCutsceneStarted();
  // Pressed while input is shut out, so it shows no effect yet. After the cutscene the key counts
  // because it is still down.
  PressKey(LEFT);
  EXPECT_EQ(Axes(), Vec2{});
  Cutscene::OnCutsceneEnded();
  Ticks(1);
  EXPECT_EQ(Axes(), (Vec2{-1, 0}));
}

TEST_P(EitherSchemeTest, AKeyCountsAfterAReloadOrAPauseOnlyIfItIsStillDown) {
  PressKey(RIGHT);
  Open();
  Ticks(2);
  EXPECT_EQ(Axes(), (Vec2{1, 0}));
  // During the pause a whole tap of SPACE comes and goes and is lost. Of the arrows only the final
  // state counts, so he turns left on the first tick after it.
  Time::SetScale(0);
  TapKey(SPACE);
  ReleaseKey(RIGHT);
  PressKey(LEFT);
  Time::SetScale(1);
  Ticks(1);
  EXPECT_EQ(Axes(), (Vec2{-1, 0}));
  EXPECT_EQ(Heard(), "");
}

TEST_P(EitherSchemeTest, HandsSteerJumpAndAttackAtOnceAndTakeHoldAgainAfterAReload) {
  Hands hands(Tick);
  hands.Steer(1);
  hands.Jump();
  hands.Attack();
  Ticks(1);
  EXPECT_EQ(Axes(), (Vec2{1, 0}));
  EXPECT_EQ(Heard(), "up attack ");
  Open();
  // The reload takes away what the hands were holding. Steering is repeated for a few ticks, as a
  // player's loop would, to let them find their grip in the new scene.
  for (int i = 0; i < 3; ++i) {
    hands.Steer(1, -1);
    Ticks(1);
  }
  EXPECT_EQ(Axes(), (Vec2{1, -1}));
  hands.LetGo();
  Ticks(1);
  EXPECT_EQ(Axes(), Vec2{});
}

}  // namespace
}  // namespace sirrel
