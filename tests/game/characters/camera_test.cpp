/*
 * Checks where the main camera looks and how much it shows while characters move through zones,
 * the earth shakes or a dialog takes over. The tests steer the hero or raise the dialog's events
 * themselves, let time pass, and then compare Eye and the camera's size. A dialog switches
 * Camera_Follow off and changes the size, which has to return to 7 when it ends. The last test
 * follows a companion from the world to a place on the screen and back.
 */
#include "engine/graphics/camera.h"

#include "game/characters/camera/camera_dialog.h"
#include "game/characters/camera/camera_earthquake.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/cast/character_to_party_button.h"
#include "game/story/dialog/dialog_presentation.h"
#include "support/character_test.h"

namespace sirrel {
namespace {

class CameraTest : public CharacterTest {
 protected:
  static Vec2 Eye() { return Camera::Main()->Position().XY(); }
  static void Say(const std::string& speaker, const std::string& effect) {
    Dialog_Presentation::NewLineStarted.Raise({speaker, "", "", effect});
  }
};

TEST_F(CameraTest, KeepsUpWithARunOverHillsWithoutJudderAndKeepsADropInView) {
  Enter("tamino", Ground("[-40, 0], [8, 0], [14, 3], [20, 0], [30, 0], [30, -6], [50, -6]") +
                      "- {use: camera/zone, at: [27, 0], with: {lift: -1}}\n");
  hands.Steer(1);
  Pass(1);
  Vec2 before = Eye();
  Ticks(1);
  while (Soles().x < 29) {
    const Vec2 now = Eye();
    Ticks(1);
    // Compares the way of the eye in this tick with that in the tick before. Steps of 0.100 and
    // 0.104 differ by 0.004 and pass; a jerk of 0.005 or more fails, even if the eye catches up
    // later.
    ASSERT_LT(Length((Eye() - now) - (now - before)), 0.005f) << Soles().x;
    // The look-ahead makes up for most of what the damping lags.
    ASSERT_GT(Eye().x, Soles().x - 1);
    before = now;
  }
  // Past x = 30 the ground drops by 6. His soles must not sink below the lower edge of the view in
  // the 2 s that follow.
  EXPECT_FALSE(PassUntil([] { return Soles().y < Camera::Main()->View().min.y; }, 2));
}

TEST_F(CameraTest, TheLastZoneEnteredHasItsWay) {
  Enter("tamino", kMeadow + R"(
- {use: camera/zone, at: [3, 0], with: {zoom: 12, lift: 6}, Camera_ChangeValues: {zoomTime: 3}}
- {use: camera/zone, at: [6, 0], with: {zoom: 8, lift: -2}}
- {use: camera/zone, at: [15, 0], Camera_ChangeValues: {followPlayer: false, stickPosition: [20, 5]}}
)");
  // He enters the second zone while the 3 s zoom of the first, towards 12, is still running. The
  // wait of 4 s outlasts that zoom, so a size of 8 shows that it was stopped.
  Steer(1, 0, 1.5f);
  Pass(4);
  EXPECT_EQ(Camera::Main()->size, 8);
  EXPECT_NEAR(Eye().y, Hero()->Position().y - 2, 0.01f);
  Steer(1, 0, 3);
  EXPECT_EQ(Eye(), (Vec2{20, 5}));
  EXPECT_EQ(Camera::Main()->size, 7);
}

TEST_F(CameraTest, TheWorldsBandEndsVerticalFollowing) {
  Enter("ladies", "");
  The<Camera_Follow>()->object->Add<Camera_WorldBoundaries>()->maximumCameraPosition = {0, 6};
  Steer(0, 1, 3);
  EXPECT_LT(Eye().y, 7.5f);
  Steer(0, -1, 3);
  Pass(3);
  EXPECT_NEAR(Eye().y, Hero()->Position().y + 2, 0.01f);
}

TEST_F(CameraTest, AnEndlessEarthquakeStopsAndLeavesNoDrift) {
  Enter("tamino", kMeadow);
  const Vec2 calm = Eye();
  Camera_Earthquake::InitiateEarthquake({0.5f, 0.5f, 0}, kInfinity);
  Pass(20);
  // A shake passes through its resting point again and again, so a single look could find the eye
  // near calm by chance.
  EXPECT_TRUE(PassUntil([&] { return Distance(Eye(), calm) > 0.2f; }, 1));
  Camera_Earthquake::StopEarthquake();
  Ticks(1);
  EXPECT_LT(Distance(Eye(), calm), 1e-3f);
}

TEST_F(CameraTest, ADialogFramesEachSpeakerAndGivesTheSizeBack) {
  Enter("tamino", kMeadow + "- {name: Anchor, at: [30, 9]}\n- {name: CloseUp, Camera: {enabled: false}}\n");
  // Set up for "Spirits", while the lines below are spoken by "Children": both names have to lead
  // to the same anchor.
  The<Camera_Dialog>()->SetupTransforms("Spirits", Named("Anchor"));
  The<Camera_Dialog>()->SetupCameras("Queen", The<Camera>("CloseUp"));
  Dialog_Presentation::DialogStarted.Raise(true);
  EXPECT_FALSE(The<Camera_Follow>()->IsEnabled());
  // The order matters, since a row starts from the size that the row before left: the blank effect
  // keeps 3. A number sets the size of a zoom, but a move does not go below 5, so 4 gives 5 and
  // 9.5 gives 9.5.
  const std::pair<const char*, float> sizes[] = {
      {"moveToCharacter", 5},  {"zoomToCharacter", 3},       {"", 3},       {"zoomToCharacter2.5", 2.5f},
      {"moveToCharacter4", 5}, {"moveToCharacter9.5", 9.5f}, {"normal", 5}, {"cutToCharacter", 3}};
  for (const auto& [effect, size] : sizes) {
    Say("Children", effect);
    Pass(2.1f);
    EXPECT_EQ(Camera::Main()->size, size) << effect;
    EXPECT_LT(Distance(Eye(), {30, 9}), 1.5f) << effect;
  }
  Say("Children", "moveToCharacter9.5");
  Pass(0.2f);
  Say("Children", "normal");
  Pass(3.5f);
  EXPECT_EQ(Camera::Main()->size, 5) << "the slow zoom of the line before is stopped";
  // The Queen has a camera of her own, so that one is shown. The cut to normal brings back a view
  // of size 5.
  Say("Queen", "cutToCharacter9.5");
  EXPECT_EQ(Camera::Shown(), The<Camera>("CloseUp"));
  Say("Papageno", "cutToNormal");
  Pass(1);
  EXPECT_EQ(Camera::Shown()->size, 5);

  Dialog_Presentation::DialogFinished.Raise();
  const Vec2 last = Eye();
  Pass(1.6f);
  EXPECT_EQ(Camera::Main()->size, 7);
  EXPECT_EQ(Eye(), last);

  // One conversation after another, tapped through quickly.
  Dialog_Presentation::DialogStarted.Raise(true);
  Say("Children", "zoomToCharacter");
  Pass(2.1f);
  Dialog_Presentation::DialogFinished.Raise();
  Pass(0.1f);
  // The size is still on its way back to 7 when the second dialog starts. Were that value
  // remembered, the camera would stay too close afterwards.
  ASSERT_LT(Camera::Main()->size, 6);
  Dialog_Presentation::DialogStarted.Raise(true);
  Say("Children", "normal");
  Dialog_Presentation::DialogFinished.Raise();
  Pass(1.6f);
  EXPECT_EQ(Camera::Main()->size, 7) << "the size before the first of them";
}

TEST_F(CameraTest, ACompanionBecomesAButtonWhereTheCameraShowsHimAndComesBack) {
  Play(R"(
- {tag: MainCamera, Camera: {}}
- {name: Companion, scale: 2}
- {at: [100, 0], CharacterToPartyButton: {characterToAnimate: Companion}, children: [{name: Face, at: [0, 900], active: false}]}
)");
  The<CharacterToPartyButton>()->AnimateToButton();
  Pass(0.9f);
  // Companion and camera both stand at the origin, so the face starts in the middle of a screen of
  // 1920 by 1080. It ends at its own place under the button: (100, 0) + (0, 900).
  EXPECT_EQ(Named("Face")->Position().XY(), (Vec2{960, 540}));
  Pass(0.8f);
  EXPECT_EQ(Named("Face")->Position().XY(), (Vec2{100, 900}));
  EXPECT_EQ(Named("Companion")->LocalScale(), Vec3{0});
  The<CharacterToPartyButton>()->AnimateFromButton();
  Pass(1.1f);
  EXPECT_FALSE(Named("Face")->IsActive());
  EXPECT_EQ(Named("Companion")->LocalScale(), Vec3{2});
}

}  // namespace
}  // namespace sirrel
