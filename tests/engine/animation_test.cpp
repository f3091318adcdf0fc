/*
 * Drives an Animator through small state machines written as text and checks which clip runs,
 * which events fire and how the picture's pieces are posed. Stage builds a scene with a camera,
 * one animated actor and its child Prop, then keeps a reference to the animator. The tests set
 * parameters or call Play, let time pass and compare clip names, piece angles and the string
 * ClipListener gathers. That string mixes event letters with state group names, in the order they
 * came.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

/// Writes down what its animator tells it.
class ClipListener : public Behaviour {
 public:
  std::string heard;
  OPERATIONS(A, B, Restart)

 private:
  void A() { heard += 'A'; }
  void B() { heard += 'B'; }
  void Restart() { Get<Animator>()->Play("Idle"); }
  // Runs inside the animator's own hook, so the object goes off and on in the middle of a
  // transition.
  void Blink() {
    object->SetActive(false);
    object->SetActive(true);
  }
  void EnteredStateGroup(std::string_view group) override {
    heard += group;
    if (group == "Blinking") Blink();
  }
};
REGISTER(ClipListener)

class AnimationTest : public SceneTest {
 protected:
  // The text in more goes in front of the animation key of the same map, so it must end with a
  // comma, as "staged: true, " does.
  void Stage(const std::string& animation, const std::string& more = "") {
    Play(
        "- {name: Camera, tag: MainCamera, Camera: {}}\n"
        "- {name: Actor, Sprite: {picture: cast/tamino}, ClipListener: {}, Animator: {" +
        more + "animation: {" + animation + "}}, children: [{name: Prop, at: [5, 0], Sprite: {picture: fx/dot}}]}");
    animator = The<Animator>();
  }
  static float Angle(const char* piece) {
    PosedPicture& pieces = The<Sprite>("Actor")->Pieces();
    return pieces.Pose(pieces.FindPiece(piece)).angle;
  }
  static std::string Heard() { return The<ClipListener>()->heard; }

  Ref<Animator> animator;
};

TEST_F(AnimationTest, TransitionsFollowParametersAndUseUpTriggers) {
  Stage(R"(parameters: {Go: bool, Hit: trigger, Dead: trigger, mood: int}, any: {Death: Dead, Hurt: Hit},
    groups: {G: {states: [Walk, Run], to: {Idle: "!Go"}}},
    states: {Idle: {to: {Walk: Go}}, Walk: {seconds: 1, loop: true, to: {Run: end mood=2}}, Run: {seconds: 1},
             Hurt: {seconds: 0.5, to: {Idle: end}}, Death: {final: true}})");
  // The comma operator lets the time pass before the clip's name is read.
  const auto after = [&](float seconds) { return Pass(seconds), animator->CurrentClip(); };
  animator->SetBool("Go", true);
  EXPECT_EQ(after(1.5f), "Walk");
  // Walk is now 1.5 s in, halfway through its second lap. Its way out needs both the end of a lap
  // and mood 2, so it still runs at 1.9 s and has given way to Run at 2.1 s.
  animator->SetInt("mood", 2);
  EXPECT_EQ(after(0.4f), "Walk");
  EXPECT_EQ(after(0.2f), "Run");
  EXPECT_EQ(Heard(), "G");
  animator->SetBool("Go", false);
  EXPECT_EQ(after(0.1f), "Idle");
  animator->SetTrigger("Hit");
  EXPECT_EQ(after(0.4f), "Hurt");
  EXPECT_EQ(after(0.2f), "Idle");
  // Death is listed before Hurt and is final, so with both triggers set it must win and stay.
  animator->SetTrigger("Dead");
  animator->SetTrigger("Hit");
  EXPECT_EQ(after(1), "Death");
}

TEST_F(AnimationTest, AHookThatSwitchesItsObjectOffAndOnStartsTheMachineAfresh) {
  Stage(R"(parameters: {Go: bool}, groups: {Blinking: {states: [Away]}},
    states: {Idle: {seconds: 1, keys: {"Prop:x": [5, 6]}, events: {0: A}, to: {Away: Go}}, Away: {seconds: 1}})");
  Pass(0.5f);
  animator->SetBool("Go", true);
  Pass(0.5f);
  // Still being in Idle shows that Go was reset as well; had it stayed true, the machine would
  // have left for Away again.
  EXPECT_EQ(animator->CurrentClip(), "Idle");
  EXPECT_EQ(Heard(), "ABlinkingA");
}

TEST_F(AnimationTest, EachEventFiresOnceALapAtAnySpeedAndNotWhilePaused) {
  Stage(
      "states: {Idle: {seconds: 0.5, loop: true, events: {0: A, end: B}}, "
      "Once: {seconds: 0.1, events: {0.05: [B, Restart], end: B}}}");
  Pass(0.9f);
  // In 0.9 s of a 0.5 s loop come A at 0, then B and the next lap's A together at 0.5.
  EXPECT_EQ(Heard(), "ABA");
  // At speed 60 one tick of 1/60 s covers a whole second, which is two laps, and both laps' events
  // must still be heard.
  animator->speed = 60;
  Ticks(1);
  EXPECT_EQ(Heard(), "ABABABA");
  // Once is passed within a single tick. Its B at 0.05 is heard, then Restart switches to Idle, so
  // the B at its end must not follow.
  animator->Play("Once");
  Ticks(1);
  Time::SetScale(0);
  Pass(1);
  EXPECT_EQ(Heard(), "ABABABAB");
}

TEST_F(AnimationTest, ObjectsMoveOffScreenWhilePiecesWaitToBeSeen) {
  Stage(
      R"(states: {Idle: {seconds: 2, keys: {head: {0: 0, 2: 40 linear}, "Prop:x": [rest, 9], "Prop:active": {0: true, 1.5: false},
           "Prop:picture": {0: rest, 0.5: fx/star}, "/Camera:cameraSize": [7, 9]}}})");
  Named("Actor")->SetPosition({100, 0, 0});
  Pass(1);
  // Halfway through the 2 s clip, x lies between its rest at 5 and 9, and the camera size between
  // 7 and 9. The head would stand at 20 degrees by now, but it is left alone while out of view.
  EXPECT_NEAR(Named("Prop")->LocalPosition().x, 7, 0.01f);
  EXPECT_NEAR(The<Camera>()->size, 8, 0.01f);
  EXPECT_EQ(The<Sprite>("Prop")->Shown(), Picture::Named("fx/star"));
  EXPECT_LT(Angle("head"), 1);
  Named("Actor")->SetPosition({});
  Pass(0.5f);
  // Once in view the angle catches up with the clip's time: 1.5 s of 2 s towards 40 is 30.
  EXPECT_NEAR(Angle("head"), 30, 0.01f);
  EXPECT_FALSE(Named("Prop")->IsActive());
}

TEST_F(AnimationTest, PosesMeltIntoEachOtherUnderAnOverlay) {
  Stage(R"(poses: {a: {head: 10, torso: 20}, b: {like: a, head: 50}},
    states: {A: {pose: a}, B: {pose: b, fade: 0.2, waves: {cloak > cloak-tail: {by: 4, period: 4, lag: 0.5, grow: 2}}}},
    overlays: {Top: {states: {Off: {}, On: {pose: {torso: -5}}}}})");
  Ticks(1);
  animator->Play("B");
  animator->Play("On");
  // Half of the 0.2 s fade, so the head is somewhere between 10 and 50.
  Pass(0.1f);
  EXPECT_GT(Angle("head"), 15);
  EXPECT_LT(Angle("head"), 45);
  Pass(0.9f);
  EXPECT_EQ(Angle("head"), 50);
  EXPECT_EQ(Angle("torso"), -5);
  // After 1 s, a quarter of the period, the wave is at its peak of 4. The tail swings twice as far
  // and lags half a period, which puts it at -8.
  EXPECT_NEAR(Angle("cloak"), 4, 0.01f);
  EXPECT_NEAR(Angle("cloak-tail"), -8, 0.01f);
}

TEST_F(AnimationTest, AStagedActorHeedsOnlyTheEndsOfClips) {
  // Go is false, so without staging Run would fall back to Idle at once and A would be heard. The
  // end of Rise at 0.2 s still has to lead on to Run.
  Stage(R"(parameters: {Go: bool}, states: {Idle: {}, Rise: {seconds: 0.2, events: {0: A}, to: {Run: end}},
           Run: {to: {Idle: "!Go"}}})",
        "staged: true, start: Rise, ");
  Pass(1);
  EXPECT_EQ(animator->CurrentClip(), "Run");
  EXPECT_EQ(Heard(), "");
}

TEST_F(AnimationTest, MistakesAreRefused) {
  for (const char* text : {"states: {A: {to: {B: end}}}", "states: {A: {to: {A: Go}}}", "states: {A: {pose: none}}",
                           "states: {A: {seconds: 1, events: {2: X}}}", "states: {A: {keys: {head.z: 1}}}",
                           "states: {A: {loop: true}}", "states: {A: {like: A}}", "states: {A: {secs: 1}}"}) {
    EXPECT_THROW(Animation::Read(Node::Parse(text, "test")), Fault) << text;
  }
}

}  // namespace
}  // namespace sirrel
