/*
 * Checks scenery that moves, fades or switches as the character or the camera moves, or with time
 * alone. Each test builds its own small scene, lets it run and compares places, opacities or
 * switches with fixed values. The last one instead gathers what it sees over minutes of game time.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/ground.h"
#include "engine/particles/particles.h"
#include "engine/scene/template.h"
#include "game/story/cutscene.h"
#include "support/character_test.h"

namespace sirrel {
namespace {

using SceneEffectTest = CharacterTest;

TEST_F(SceneEffectTest, ParallaxPiecesInViewDriftByTheirDepthButNotInACutscene) {
  Play(R"(
- {name: Eye, tag: MainCamera, Camera: {}}
- Parallaxing: {}
  children: [{name: Far, at: [0, 0, 30]}, {name: Near, at: [0, 0, -15]}, {name: Unseen, at: [40, 0, 30]}]
)");
  Ticks(2);
  Cutscene::OnCutsceneStarted();
  // Moved during the cutscene, when nothing may drift; the shift is made up afterwards. It is 4
  // times depth / 60: 4 * 30 / 60 = 2 for Far and 4 * -15 / 60 = -1 for Near. Unseen is as deep as
  // Far but out of view, and stays.
  Named("Eye")->MoveBy({4, 0, 0});
  Ticks(5);
  EXPECT_EQ(Named("Far")->Position().x, 0);
  Cutscene::OnCutsceneEnded();
  Ticks(5);
  EXPECT_NEAR(Named("Far")->Position().x, 2, 1e-3f);
  EXPECT_NEAR(Named("Near")->Position().x, -1, 1e-3f);
  EXPECT_EQ(Named("Unseen")->Position().x, 40);
}

TEST_F(SceneEffectTest, CoversOpenWhileHeIsBehindThem) {
  for (const char* cover : {"secret_room", "ground_fader"}) {
    SCOPED_TRACE(cover);
    Enter("tamino", kMeadow + "- {name: Hidden, at: [2, 0], use: world/" + cover + "}\n");
    const Ref<sirrel::Ground> wall = The<sirrel::Ground>("Hidden");
    Steer(1, 0, 0.8f);
    Pass(1.5f);
    EXPECT_EQ(wall->Tint().a, 0);
    Steer(-1, 0, 0.9f);
    Pass(2);
    EXPECT_EQ(wall->Tint().a, 1);
  }
}

TEST_F(SceneEffectTest, ZonesSwitchSectionsAndFireflies) {
  Enter("tamino", kMeadow + R"(
- {name: Behind}
- {name: Ahead, active: false}
- {use: world/section_toggler, at: [2, 0], with: {turnOns: [/Ahead], turnOffs: [/Behind]}}
- {use: world/firefly_zone, at: [2, 0], with: {play: false}}
)");
  const Ref<Particles> flies = Template("world/fireflies").Spawn({.parent = Camera::Main()->object})->Get<Particles>();
  // Without this, flies that had never started would pass the last check.
  ASSERT_TRUE(flies->IsEmitting());
  Steer(1, 0, 0.5f);
  EXPECT_TRUE(Named("Ahead")->IsActive());
  EXPECT_FALSE(Named("Behind")->IsActive());
  EXPECT_FALSE(flies->IsEmitting());
}

TEST_F(SceneEffectTest, AStartTweenPrefersToOverByAndScalesByFactors) {
  Play(
      "- {name: A, at: [1, 0], scale: 2, WorldObject_StartTween: "
      "{moveTo: true, moveBy: true, position: [5, 0, 0], scaleBy: true, scale: [3, 1, 1]}}");
  Pass(1.1f);
  // Moving to a place wins: x is 5, not 1 + 5 = 6. The scale is multiplied axis by axis: 2 * 3 = 6
  // and 2 * 1 = 2.
  EXPECT_EQ(Named("A")->Position().x, 5);
  EXPECT_EQ(Named("A")->LocalScale().XY(), (Vec2{6, 2}));
}

TEST_F(SceneEffectTest, TheAnimalsGoThroughAllTheyDo) {
  Play("[{tag: MainCamera, Camera: {}}, {use: world/doe}, {use: world/dolphin}, {use: world/squirrel_bushes}]");
  std::set<std::string> seen;
  // 400 s of game time, looked at after each tick so that a short clip is not missed.
  for (int i = 0; i < 400 * Time::kTicksPerSecond; ++i) {
    Ticks(1);
    for (const Ref<Animator>& animator : FindComponents<Animator>()) seen.insert(animator->CurrentClip());
    for (const Ref<Object>& bush : FindAllTagged("Bush")) {
      // A bush swollen by more than a tenth counts as seen, and its side of x = 0 tells which one
      // it is.
      if (bush->LocalScale().x > 1.1f) seen.insert(bush->Position().x < 0 ? "left bush" : "right bush");
    }
  }
  for (const char* each : {"Graze", "Listen", "Call", "Stamp", "Leap", "Nibble", "left bush", "right bush"}) {
    EXPECT_TRUE(seen.contains(each)) << each;
  }
}

}  // namespace

}  // namespace sirrel
