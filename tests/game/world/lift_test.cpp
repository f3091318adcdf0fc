/*
 * Rides a lift in both directions with both characters, and steps on floor buttons and plates,
 * checking that feet and deck stay together and that everything comes to rest where it should.
 * Ride is the shared step: it pulls the lever, waits for the lift to stop and reports the widest
 * gap seen. It needs a lever within reach and a lift that starts moving at once.
 */
#include "game/world/lift/lift.h"

#include "engine/audio/sound_source.h"
#include "game/game_state/hud/health_bar.h"
#include "game/world/lift/ground_button.h"
#include "support/mechanism_test.h"

namespace sirrel {
namespace {

class LiftTest : public MechanismSchemesTest {
 protected:
  /// Pulls the lever, and returns how far the character's feet ever were from the deck on the way.
  float Ride() {
    const Ref<Lift> lift = The<Lift>();
    hands.Tap(Over("Lever"));
    EXPECT_TRUE(lift->moving);
    float widestGap = 0;
    // The condition is also the probe: it measures the gap at each poll before it asks whether the
    // lift has stopped, so a brief slip midway counts too.
    EXPECT_TRUE(PassUntil([&] {
      widestGap = std::max(widestGap, std::abs(Soles().y - lift->Position().y));
      return !lift->moving;
    }));
    return widestGap;
  }
};

TEST_P(LiftTest, CarriesAWalkerUpAndDownAndComesWhenCalled) {
  for (const char* walker : {"tamino", "papageno"}) {
    SCOPED_TRACE(walker);
    // The block is 2 high around y 17, so its top is at 18, level with the raised lift, and he can
    // walk off onto it.
    Enter(walker, "- {use: world/lift, at: [6, 0], with: {height: 18, speed: 4}}\n" + Block("12.9, 17", "10, 2"));
    const Ref<WorldObject_Rotate> pulley = The<WorldObject_Rotate>("Pulley");
    ASSERT_TRUE(RunTo(5.5f));
    EXPECT_LT(Ride(), 0.1f);
    EXPECT_NEAR(Soles().y, 18, 0.05f);
    const float upwards = pulley->rotationSpeed;

    EXPECT_LT(Ride(), 0.1f);
    EXPECT_NEAR(Soles().y, 0, 0.05f);
    EXPECT_EQ(pulley->rotationSpeed, -upwards);
    EXPECT_FALSE(pulley->rotating);
    EXPECT_FALSE(The<Lift>()->Get<SoundSource>()->IsPlaying());
    EXPECT_EQ(*UI_HealthBar::currentHP, 3);

    Ride();
    ASSERT_TRUE(RunTo(12));
    // Once off the deck he must no longer be attached to it, or the lift's next journey would drag
    // him along.
    EXPECT_FALSE(Hero()->object->Parent());
    EXPECT_FALSE(The<Lift>()->moving);

    // It fetches one who has come down another way, and does not crush him.
    Hero()->object->SetPosition({0, 2, 0});
    ASSERT_TRUE(RunTo(6));
    // The lift was left at the top. It has to come down without a pull of the lever while he waits
    // beneath it, and his feet must still be on the ground afterwards.
    ASSERT_TRUE(PassUntil([] { return The<Lift>()->StandsAt(false); }));
    Pass(0.5f);
    EXPECT_NEAR(Soles().y, 0, 0.05f);
    EXPECT_LT(Ride(), 0.1f);
  }
}

TEST_P(LiftTest, ARiderCanJumpDuckAndTurnBackMidway) {
  Enter("tamino", "- {use: world/lift, with: {height: 20}}\n");
  hands.Tap(Over("Lever"));
  Pass(2);
  hands.Jump();
  Pass(0.4f);
  EXPECT_GT(Soles().y, HeightOf("Lift") + 1.5f);
  Pass(1);
  hands.Duck(true);
  Pass(0.5f);
  hands.Duck(false);
  Pass(0.5f);
  EXPECT_GT(HeightOf("Lift"), 8);
  // The lift is above 8 on its way to 20 when the lever is pulled again. Ending at 0 shows that
  // the pull turned it round.
  EXPECT_LT(Ride(), 0.15f);
  EXPECT_NEAR(Soles().y, 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(EitherScheme, LiftTest, testing::Values(0, 1));

class Doorbell : public GroundButton_Action {
 public:
  void SteppedOnButton() override { heard += "on "; }
  void SteppedOffButton() override { heard += "off "; }

  std::string heard;
};

// Registration lets the scene text below name this component.
REGISTER(Doorbell)

TEST_F(MechanismTest, AFloorButtonComesBackUpAndAPlateStaysDown) {
  Enter("tamino", kMeadow + R"(
- {use: world/floor_button, at: [3, 0], with: {action: .}, Doorbell: {}}
- {use: world/pressure_plate, at: [6, 0]}
)");
  ASSERT_TRUE(RunTo(3));
  EXPECT_NEAR(HeightOf("Top"), -0.1f, 1e-3f);
  ASSERT_TRUE(RunTo(9));
  EXPECT_NEAR(HeightOf("Top"), 0, 1e-3f);
  // The string keeps order as well as number: one step on, then one step off, with no flicker
  // between them.
  EXPECT_EQ(The<Doorbell>()->heard, "on off ");
  // He is already at x 9, well past the plate at 6, and it is still pressed to half its height.
  EXPECT_EQ(Named("Plate")->LocalScale().y, 0.5f);
}

}  // namespace
}  // namespace sirrel
