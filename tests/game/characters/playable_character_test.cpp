/*
 * Drives the playable characters by simulated input through attack, injury, death and return,
 * through the playground scene, and through saving and loading. Health is shared static state, so
 * a blow goes through UI_HealthBar and not through the character itself. The reload after a death
 * destroys the character, which a test sees by a Ref that turns false, while Hero() then finds the
 * new one.
 */
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/input/input_system.h"
#include "game/characters/locomotion/flying.h"
#include "game/characters/locomotion/running.h"
#include "game/enemies/enemy.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "game/game_state/player_data_object.h"
#include "game/game_state/scene_flow/loader.h"
#include "game/world/checkpoint_torch.h"
#include "support/character_test.h"
#include "support/fingers.h"

namespace sirrel {
namespace {

/// Stings whoever stays in it.
class Nettle : public Behaviour {
  void TriggerStayed(Collider& other) override {
    // Only frames whose number divides by 15 sting. They are counted by the engine and not from
    // the moment of entry, so the first sting may lag the touch.
    if (other.HasTag("PlayableCharacter") && Time::Frame() % 15 == 0) UI_HealthBar::TakeDamage(1);
  }
};

REGISTER(Nettle)

class LifeTest : public CharacterTest, public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(LifeTest, ShootsMovesIsHurtDiesAndComesBack) {
  Enter(std::get<0>(GetParam()), kMeadow + R"(
- {use: enemies/training_target, at: [5, 2.4]}
- {at: [9, 0], BoxCollider: {size: [4, 4], trigger: true}, Nettle: {}}
)");
  The<InputSystem>()->ChangeInputSystem(std::get<1>(GetParam()));
  int deaths = 0;
  Count(PlayableCharacter::PlayableCharacterDeath, deaths);
  const Ref<PlayableCharacter> first = Hero();
  const Ref<Sprite> figure = first->GetInChildren<Sprite>();

  hands.Attack();
  Pass(1.5f);
  EXPECT_LT(The<Enemy>()->health, 3);

  // The nettle reaches no higher than y 2, so flyers steer down into it while walkers just run.
  hands.Steer(1, first->Get<PlayableCharacter_Flying>() ? -1 : 0);
  ASSERT_TRUE(PassUntil([] { return UI_HealthBar::currentHP < 3; }, 2));
  hands.Steer(0);
  EXPECT_EQ(figure->shader, Shader::FLAT);
  Pass(0.15f);
  EXPECT_EQ(figure->shader, Shader::NORMAL);

  // Papageno can jump again in the air, so he is killed while falling with that second jump
  // unused; a rising velocity would show that the dead still jump.
  if (std::get<0>(GetParam()) == "papageno") {
    const Ref<Body> body = first->Get<Body>();
    hands.Jump();
    ASSERT_TRUE(PassUntil([&] { return body->velocity.y < 0; }));
    UI_HealthBar::InstantDeath();
    hands.Jump();
    Ticks(3);
    EXPECT_LT(body->velocity.y, 0) << "no double jump for the dead";
  }
  ASSERT_TRUE(PassUntil([&] { return first->IsDead(); }));
  const float grave = Soles().x;
  // Whatever could stir the dead is tried at once: movement enabled again, a second death, a jump
  // and 3.3 s of steering. Neither his place nor the count of deaths may change.
  PlayableCharacter_Running::EnableMovement();
  PlayableCharacter_Flying::EnableMovement();
  UI_HealthBar::InstantDeath();
  hands.Jump();
  Steer(-1, 0, 3.3f);
  EXPECT_NEAR(Soles().x, grave, 0.01f);
  EXPECT_EQ(Hero(), first);

  // The reload falls between 3.3 and 3.6 s after the death; it replaces the character and refills
  // the health to 3.
  Pass(0.3f);
  EXPECT_FALSE(first);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(*UI_HealthBar::currentHP, 3);
  Pass(3);
  Steer(-1, 0, 1);
  // One second of moving from x 0 covers about 6.5 units.
  EXPECT_NEAR(Soles().x, -6.5f, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(EachCharacterAndScheme, LifeTest,
                         testing::Combine(testing::Values("tamino", "papageno", "ladies", "queen"),
                                          testing::Values(0, 1)));

TEST_F(CharacterTest, ThePlaygroundsButtonsSwitchTheCharacterAndTheCameraFollows) {
  OpenScene(kPlayground);
  Pass(3);
  const std::vector<Ref<Object>> buttons = Named("Switcher")->Children();
  const std::vector<Ref<Object>> cast = Named("Characters")->Children();
  for (const int chosen : {1, 2, 0}) {
    Tap(buttons[chosen]);
    const float x = cast[chosen]->Position().x;
    Steer(-1, 0, 0.5f);
    EXPECT_NEAR(cast[chosen]->Position().x, x - 3.25f, 0.25f) << chosen;
    EXPECT_EQ(FindAllTagged("PlayableCharacter").size(), 1);
    EXPECT_EQ(The<Camera_Follow>()->target, cast[chosen]);
  }
}

TEST_F(CharacterTest, ThePlaygroundCanBeCrossedToItsDeadlyDrop) {
  OpenScene(kPlayground);
  Pass(3);
  const auto runTo = [&](float x) {
    // The steering stays on after the return, so the jumps below are taken at a run.
    hands.Steer(1);
    return PassUntil([&] { return Soles().x > x; });
  };
  for (const float step : {35.0f, 41.0f}) {
    ASSERT_TRUE(runTo(step));
    hands.Jump();
  }
  ASSERT_TRUE(runTo(48));
  // He comes to a stand before he ducks, then crosses from 48 to 52 crouched.
  Steer(0, 0, 0.2f);
  hands.Duck(true);
  Ticks(3);
  ASSERT_TRUE(runTo(52));
  hands.Duck(false);
  ASSERT_TRUE(runTo(70));
  EXPECT_EQ(Hero()->stardustCount, 1);
  EXPECT_TRUE(PassUntil([] { return Hero()->IsDead(); }, 3));
}

TEST_F(CharacterTest, ThePlaygroundsFarEndOffersATapAnywhereToTheMenu) {
  OpenScene(kPlayground);
  Pass(3);
  Tap(Named("Switcher")->Children()[2]);
  const Ref<Object> ladies = Named("Characters")->Children()[2];
  Steer(0, 1, 1.5f);
  const auto flyTo = [&](float x) {
    hands.Steer(1);
    const bool there = PassUntil([&] { return ladies->Position().x > x; }, 30);
    hands.Steer(0);
    return there;
  };
  ASSERT_TRUE(flyTo(92));
  Tap(Vec2{900, 300});  // Short of the wall, a tap is only an attack.
  Pass(2);
  EXPECT_EQ(Scenes::ActiveIndex(), kPlayground);
  EXPECT_FALSE(Named("TapToMenu")->IsActive());
  ASSERT_TRUE(flyTo(101.6f));
  EXPECT_TRUE(Named("TapToMenu")->IsActive());
  Tap(Vec2{900, 300});
  EXPECT_TRUE(PassUntil([] { return Scenes::ActiveIndex() == Loader::kMenuIndex; }));
}

TEST_F(CharacterTest, ADeathsReloadGivesWayToLeavingForTheMenu) {
  Enter("tamino", kMeadow);
  UI_HealthBar::InstantDeath();
  Pass(3.25f);
  // A dead character is still there at 3.3 s, so this asks for the menu before the reload has
  // replaced the scene.
  Loader::LoadNewScene(Loader::kMenuIndex);
  EXPECT_TRUE(PassUntil([] { return Scenes::ActiveIndex() == Loader::kMenuIndex; }));
}

TEST_F(CharacterTest, TheSavedPlaceCountsOnceTheIntroIsWatchedAndStardustOnceATorchIsLit) {
  constexpr int kLevel2 = 4;
  Enter("papageno", kMeadow, kLevel2);
  PlayerDataObject::UpdateStartingPosition({12, 2, 0});
  PlayerDataObject::UpdateAndSave();
  Hero()->AddStardust(2);
  Checkpoint_Torch::CheckpointLitStatic.Raise();
  Hero()->AddStardust(1);

  Enter("papageno", kMeadow, kLevel2);
  // The saved x of 12 is ignored until the intro counts as watched, while the 2 stardust from
  // before the torch are kept and the 1 after it is not.
  EXPECT_EQ(Soles().x, 0);
  EXPECT_EQ(Hero()->stardustCount, 2);

  Data_GameProgress::Level2_SetWatchedIntro();
  OpenScene(kLevel2);
  EXPECT_EQ(Soles().x, 12);
  EXPECT_EQ(Named("MainCamera")->Position().x, 12);
}

}  // namespace
}  // namespace sirrel
