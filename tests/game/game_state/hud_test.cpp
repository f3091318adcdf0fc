/*
 * Loads interface prefabs into small scenes, drives them through static calls and reads the
 * results from colours, sizes and weights on the objects. The Hud fixture puts four elements under
 * one canvas and counts two signals of the health bar, while the last two tests build scenes of
 * their own. Waits between the calls decide which stage of an animation is checked.
 */
#include <gmock/gmock.h>

#include "engine/graphics/color_grade.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/game_state/hud/health_bar.h"
#include "game/game_state/hud/notification.h"
#include "game/game_state/hud/stains.h"
#include "game/game_state/hud/vignette.h"
#include "game/story/cutscene.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

class Hud : public SceneTest {
 protected:
  Hud() {
    Play(
        "[{Canvas: {}, children: [{use: hud/health_bar}, {use: hud/notice}, {use: hud/stains}, {use: hud/vignette}]}]");
    Count(UI_HealthBar::PlayerTakenDamage, hurts);
    Count(UI_HealthBar::HealthReachedZero, deaths);
  }

  /// "##." is two berries present and one lost.
  static std::string Berries() {
    std::string row;
    // Relies on the children being in display order. An opacity of exactly 1 marks a berry that is
    // present.
    for (const Ref<Object>& berry : Named("HealthBar")->Children()) {
      row += berry->Get<Image>()->color.a == 1 ? '#' : '.';
    }
    return row;
  }

  int hurts = 0;
  int deaths = 0;
};

TEST_F(Hud, EveryHitCostsOneBerryAndEveryBerryMendsOne) {
  // Healing at full health must not add to the bar. The size of a hit does not matter either: 5
  // takes it from 3 to 2, and 0.5 from 2 to 1.
  UI_HealthBar::RestoreHealth(1);
  UI_HealthBar::TakeDamage(5);
  UI_HealthBar::TakeDamage(0.5f);
  EXPECT_EQ(Berries(), "#..");
  UI_HealthBar::RestoreHealth(3);
  EXPECT_EQ(Berries(), "##.");
  for (int hit = 0; hit < 3; ++hit) UI_HealthBar::TakeDamage(1);
  EXPECT_EQ(*UI_HealthBar::currentHP, 0);
  // The hit that empties the bar raises the death signal instead of the hurt signal, and the one
  // after it raises neither. Two hits before the mending and one after it make 3.
  EXPECT_EQ(hurts, 3);
  EXPECT_EQ(deaths, 1);
}

TEST_F(Hud, InvincibilityWardsOffHitsButNotInstantDeath) {
  UI_HealthBar::invincible = true;
  UI_HealthBar::TakeDamage(1);
  EXPECT_EQ(Berries(), "###");
  UI_HealthBar::InstantDeath();
  EXPECT_EQ(Berries(), "...");
  EXPECT_EQ(hurts, 0);
  EXPECT_EQ(deaths, 1);
}

TEST_F(Hud, ALostBerryIsStillLostAfterACutscene) {
  UI_HealthBar::TakeDamage(1);
  Cutscene::OnCutsceneStarted();
  Pass(0.2f);
  // The bar is hidden through its group's opacity, which is separate from the colours that mark
  // lost berries.
  EXPECT_EQ(The<CanvasGroup>("HealthBar")->alpha, 0);
  Cutscene::OnCutsceneEnded();
  Pass(0.2f);
  EXPECT_EQ(The<CanvasGroup>("HealthBar")->alpha, 1);
  EXPECT_EQ(Berries(), "##.");
}

TEST_F(Hud, WhatPopsUpGoesAwayAgain) {
  const Vec3 berrySize = Named("Berry1")->LocalScale();
  UI_Notification::ShowNotification("game saved");
  Pass(1.4f);
  UI_Notification::ShowNotification("game saved");
  UI_StainController::CreateStains();
  UI_HealthBar::HealthFullAnimation();
  UI_VignetteController::ActivateVignette();
  Pass(0.4f);
  EXPECT_GE(Named("Stains")->ChildCount(), 2);
  EXPECT_GT(Named("Berry1")->LocalScale().x, berrySize.x);
  EXPECT_EQ(The<Image>("Vignette")->color.a, 1);
  Pass(0.8f);
  // 2.6 seconds after the first request and 1.2 after the second. The second has to restart the
  // wait, since 2.2 seconds after a request the notice is gone, as checked next.
  EXPECT_EQ(Named("Notice")->LocalScale(), Vec3{1});

  Pass(1);
  EXPECT_EQ(Named("Notice")->LocalScale(), Vec3{0});
  EXPECT_EQ(Named("Stains")->ChildCount(), 0);
  EXPECT_EQ(Named("Berry1")->LocalScale(), berrySize);
}

using StainLayer = SceneTest;

TEST_F(StainLayer, OneThatIsShortOfPicturesIsRefusedAndSplashesWhatItHas) {
  Play(
      R"([{name: Stains, UI_StainController: {stains: [{name: Stain, Image: {picture: ui/stain_1}, UI_Stain: {}}]}}])");
  // The shortage is reported as a fault, but the one picture given is still used.
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("three stains are needed")));
  UI_StainController::CreateStains();
  EXPECT_GE(Named("Stains")->ChildCount(), 2);
}

using GradeZone = SceneTest;

TEST_F(GradeZone, SwitchesAtOnceWhereTheCharacterStartsAndBlendsWhereHeWalksIn) {
  Play(R"(
- {name: Wood, ColorGrade: {weight: 1}}
- {name: Cave, ColorGrade: {weight: 0}}
- {use: kit/grade_zone, with: {to: Cave, from: Wood}}
- {use: kit/grade_zone, at: [10, 0], with: {to: Wood, from: Cave, seconds: 1}}
- {use: kit/grade_zone, at: [20, 0], PostProcessingEffectChanger: {turnOffEveryPP: true, allLevelVolumes: [Wood, Cave]}}
- {name: Hero, tag: PlayableCharacter, layer: Player, Body: {gravityScale: 0}, BoxCollider: {size: 1}}
)");
  // The hero starts inside the first zone, so two ticks have to be enough, without a blend.
  Ticks(2);
  EXPECT_EQ(The<ColorGrade>("Cave")->weight, 1);
  Pass(1);
  Named("Hero")->SetPosition({10, 0, 0});
  // Half of the zone's one second, so both weights should be near 0.5.
  Pass(0.5f);
  EXPECT_NEAR(The<ColorGrade>("Wood")->weight, 0.5f, 0.1f);
  EXPECT_NEAR(The<ColorGrade>("Cave")->weight, 0.5f, 0.1f);
  Named("Hero")->SetPosition({20, 0, 0});
  Pass(1);
  EXPECT_EQ(The<ColorGrade>("Wood")->weight + The<ColorGrade>("Cave")->weight, 0);
}

}  // namespace

}  // namespace sirrel
