/*
 * Checks when Tamino's shield can be raised, how long it lasts and what it does to shots and
 * creatures. A test with foes enters a scene where they are inactive, raises the shield by a tap
 * on the button, and only then wakes them, so that no foe acts before the shield is up. Damage is
 * counted in hits through the health bar's event.
 */
#include "game/characters/shield/shield.h"

#include "engine/physics/body.h"
#include "engine/ui/button.h"
#include "game/characters/projectiles/character_projectile.h"
#include "game/characters/shield/shield_button.h"
#include "game/enemies/enemy.h"
#include "game/enemies/projectiles/hostile_projectile.h"
#include "game/enemies/projectiles/spit_rock.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "support/character_test.h"

namespace sirrel {
namespace {

constexpr int kForest = 3, kDesert = 7, kTemple = 8;

class ShieldTest : public CharacterTest {
 protected:
  /// `foes` wait, inactive, below an object named Foes.
  void EnterWithShield(const std::string& foes = "", int scene = kDesert) {
    Data_GameProgress::SetTaminoShieldEnabled();
    EnterAmong(foes, scene);
  }
  void EnterAmong(const std::string& foes, int scene) {
    Enter("tamino", kMeadow + "- use: hud/shield_button\n- {name: Foes, active: false, children: [" + foes + "]}\n",
          scene);
    Count(UI_HealthBar::PlayerTakenDamage, hits);
  }
  void RaiseAndMeetFoes() {
    ASSERT_TRUE(Press());
    Named("Foes")->SetActive(true);
  }

  /// Taps the button, and tells whether the shield is then up.
  bool Press() {
    // True also when an earlier tap raised it, as the test of the six seconds relies on.
    hands.Tap(The<Button>("ShieldButton")->Middle());
    return IsUp();
  }
  static bool IsUp() { return The<Tamino_Shield>()->IsActive(); }
  static float Charge() { return The<Button_SpecialSirrel>()->fillImage->fillAmount; }

  int hits = 0;
};

TEST_F(ShieldTest, ItAndItsButtonAreThereOnlyOnceGivenAndOnlyInTheLastTwoLevels) {
  // The case without the gift comes first because nothing here takes the gift back.
  const struct {
    int scene;
    bool given;
    bool there;
  } cases[] = {{kDesert, false, false}, {kForest, true, false}, {kDesert, true, true}, {kTemple, true, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.scene);
    each.given ? EnterWithShield("", each.scene) : EnterAmong("", each.scene);
    EXPECT_EQ(The<Button_SpecialSirrel>()->presence->alpha > 0, each.there);
    EXPECT_EQ(The<Button>("ShieldButton")->IsWithinReach(), each.there);
    EXPECT_EQ(Press(), each.there);
  }
  EnterWithShield();
  UI_HealthBar::InstantDeath();
  EXPECT_FALSE(Press()) << "for the dead";
}

TEST_F(ShieldTest, LastsSixSecondsAndCoolsForFifteen) {
  EnterWithShield();
  ASSERT_TRUE(Press());
  Pass(5.7f);
  EXPECT_TRUE(Press()) << "which must not prolong it";
  EXPECT_TRUE(Named("Note"));
  // Raised at 0 and tapped again at 5.7 s, it is down by 6.1 s, so the second tap added no time.
  // Cooling then runs to about 21 s: at 20.5 s a tap is refused, at 21.1 s the button is ready.
  Pass(0.4f);
  EXPECT_FALSE(IsUp());
  EXPECT_LT(Charge(), 0.2f);

  Pass(14.4f);
  EXPECT_FALSE(Press());
  EXPECT_FALSE(Named("Note"));
  EXPECT_FALSE(The<Button_SpecialSirrel>()->readySign->IsActive());
  Pass(0.6f);
  EXPECT_TRUE(The<Button_SpecialSirrel>()->readySign->IsActive());
  EXPECT_NEAR(Charge(), 1, 0.01f);
  EXPECT_TRUE(Press());
}

TEST_F(ShieldTest, TurnsAFireballBackAndHeMayOvertakeIt) {
  EnterWithShield("{use: enemies/fixed_turret, at: [9, 0], with: {delay: 30, speed: 3}}");
  RaiseAndMeetFoes();
  ASSERT_TRUE(PassUntil([] { return The<Projectile_Enemy>() && The<Projectile_Enemy>()->movementVector.x > 0; }, 4));
  const Ref<Projectile_Enemy> shot = The<Projectile_Enemy>();
  EXPECT_FLOAT_EQ(shot->movementVector.x, 3);
  // He runs about 6.5 units a second against the shot's 3 and so passes through it; a returned
  // shot must not hurt him.
  Steer(1, 0, 1);
  EXPECT_GT(Soles().x, shot->Position().x);
  EXPECT_EQ(hits, 0);
}

TEST_F(ShieldTest, WardsOffAShotThatIsFiredFromWithinIt) {
  EnterWithShield("{use: enemies/turret, at: [1.5, 3.6]}");
  RaiseAndMeetFoes();
  Pass(5);
  EXPECT_EQ(hits, 0);
  // During these seconds the shield runs out and the same turret hits him, which shows that the
  // first 5 s were the shield's doing.
  Pass(5);
  EXPECT_GT(hits, 0);
}

TEST_F(ShieldTest, LetsHisOwnArrowsOut) {
  EnterWithShield();
  ASSERT_TRUE(Press());
  hands.Attack();
  EXPECT_TRUE(PassUntil(
      [] { return The<Projectile_PlayableCharacter>() && The<Projectile_PlayableCharacter>()->Position().x > 6; }, 2));
}

TEST_F(ShieldTest, BreaksASpittersRock) {
  EnterWithShield("{use: enemies/spitter, at: [7, 2], with: {patrol: 0}}");
  RaiseAndMeetFoes();
  ASSERT_TRUE(PassUntil([] { return bool(The<Projectile_MartyrSpit>()); }, 4));
  const Ref<Projectile_MartyrSpit> rock = The<Projectile_MartyrSpit>();
  // The Ref turns false when the rock is destroyed; with the shield still up and no hit taken, it
  // broke on the shield.
  ASSERT_TRUE(PassUntil([&] { return !rock; }, 2));
  EXPECT_TRUE(IsUp());
  EXPECT_EQ(hits, 0);
}

TEST_F(ShieldTest, HurtsABlobAndShovesItAwayOnEitherSide) {
  for (const float side : {1.0f, -1.0f}) {
    EnterWithShield("{use: enemies/blob, at: [" + std::to_string(5 * side) + ", 1.25]}");
    RaiseAndMeetFoes();
    const Ref<Enemy> blob = The<Enemy>();
    ASSERT_TRUE(PassUntil([&] { return blob->health < 3; }, 4));
    // Multiplied by side, a larger value means farther from him on either side: a shove from -3 to
    // -3.2 reads as 3 to 3.2.
    const float struckAt = blob->Position().x * side;
    EXPECT_EQ(blob->health, 2);
    EXPECT_TRUE(PassUntil([&] { return blob->Position().x * side > struckAt + 0.1f; }, 0.3f));
    Pass(3);
    EXPECT_EQ(hits, 0);
  }
}

}  // namespace
}  // namespace sirrel
