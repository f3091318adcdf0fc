/*
 * Checks which clip the movement source plays, how loud, and when it falls silent, for walkers
 * over changing ground and for flyers. Two sources are watched: Movement carries the steps or wing
 * beats, while Effects takes single sounds such as a jump or a death. A few ticks pass between an
 * input or event and the check, so that the sounds have followed before they are read.
 */
#include "engine/audio/sound_source.h"
#include "game/characters/locomotion/jumping.h"
#include "game/characters/locomotion/running.h"
#include "game/characters/sound/flyer_sounds.h"
#include "game/characters/sound/walker_sounds.h"
#include "game/game_state/hud/health_bar.h"
#include "game/story/cutscene.h"
#include "support/character_test.h"

namespace sirrel {
namespace {

class CharacterSoundsTest : public CharacterTest {
 protected:
  /// Level ground of that tag from `left` to `right`, its top at `top`.
  static std::string Floor(const std::string& tag, int left, int right, float top = 0) {
    // The height goes into the text as to_string writes it: Floor("Grass", 4, 40, 1) runs from [4,
    // 1.000000] to [40, 1.000000].
    const std::string t = std::to_string(top);
    return Ground("[" + std::to_string(left) + ", " + t + "], [" + std::to_string(right) + ", " + t + "]", tag);
  }
  /// The source of his steps or her wings, and that of the rest.
  static Ref<SoundSource> Moves() { return The<SoundSource>("Movement"); }
  static Ref<SoundSource> Effects() { return The<SoundSource>("Effects"); }
};

// Each walker runs over one ground onto the next, walking or with a jump up a step, and is then stopped.
TEST_F(CharacterSoundsTest, StepsSuitTheGroundAndLastOnlyWhileHeRunsOnIt) {
  enum Stop { LET_GO, DUCK, CUTSCENE, DEATH };
  // The clip is given as a pointer to member because the WalkerSounds that holds it is found only
  // after Enter; steps and volume are those due on the second ground.
  const struct {
    const char* who;
    const char* from;
    const char* onto;
    bool jumps;
    SoundClip WalkerSounds::*steps;
    float volume;
    Stop stop;
  } cases[] = {
      {"tamino", "Stone", "Grass", false, &WalkerSounds::grassMovement, 0.8f, DUCK},
      {"tamino", "Grass", "Wood", true, &WalkerSounds::woodMovement, 0.4f, LET_GO},
      {"tamino", "Wood", "Dirt", false, &WalkerSounds::dirtMovement, 0.4f, CUTSCENE},
      {"tamino", "Dirt", "Stone", true, &WalkerSounds::stoneMovement, 0.4f, DEATH},
      {"tamino", "Grass", "Sand", false, &WalkerSounds::grassMovement, 0.8f, LET_GO},  // Unknown: the last stays.
      {"papageno", "Stone", "Grass", true, &WalkerSounds::grassMovement, 0.8f, DUCK},
      {"papageno", "Grass", "Dirt", false, &WalkerSounds::dirtMovement, 0.4f, CUTSCENE},
      {"papageno", "Dirt", "Wood", true, &WalkerSounds::woodMovement, 0.4f, DEATH},
      {"papageno", "Wood", "Sand", true, &WalkerSounds::woodMovement, 0.4f, LET_GO},
  };
  for (const auto& each : cases) {
    const std::string row = std::string(each.who) + " onto " + each.onto;
    // The grounds meet at x 4, where a row with a jump has a step one unit high; x 2 is therefore
    // still the first ground and x 5 the second.
    Enter(each.who, Floor(each.from, -40, 4) + Floor(each.onto, 4, 40, each.jumps ? 1 : 0));
    const Ref<WalkerSounds> sounds = The<WalkerSounds>();
    EXPECT_FALSE(Moves()->IsPlaying()) << row;

    hands.Steer(1);
    ASSERT_TRUE(PassUntil([] { return Soles().x > 2; })) << row;
    EXPECT_TRUE(Moves()->IsPlaying()) << row;
    EXPECT_TRUE(Moves()->loop) << row;
    if (each.jumps) {
      hands.Jump();
      Ticks(6);
      EXPECT_FALSE(Moves()->IsPlaying()) << row << ": in the air";
      EXPECT_EQ(Effects()->clip.Name(), sounds->jumpEffect.Name()) << row;
      ASSERT_TRUE(PassUntil([] { return The<PlayableCharacter_Jumping>()->grounded; })) << row;
      // Height 1 proves that he landed on the step and did not drop back to the first ground.
      EXPECT_NEAR(Soles().y, 1, 0.05f) << row;
      Ticks(2);
    } else {
      ASSERT_TRUE(PassUntil([] { return Soles().x > 5; })) << row;
    }
    EXPECT_TRUE(Moves()->IsPlaying()) << row << ": landed or walked on";
    EXPECT_EQ(Moves()->clip.Name(), ((*sounds).*each.steps).Name()) << row;
    EXPECT_EQ(Moves()->volume, each.volume) << row;

    switch (each.stop) {
      case LET_GO: hands.Steer(0); break;
      case DUCK:
        hands.Steer(0);
        Ticks(3);
        hands.Duck(true);
        Ticks(3);
        // Only Tamino treads softly, and stands up at the steps' usual volume whatever the ground.
        EXPECT_EQ(Moves()->volume, each.who == std::string("tamino") ? 0.1f : each.volume) << row;
        // On grass Tamino's volume goes from 0.8 to 0.1 and then 0.4, while Papageno's stays at
        // 0.8.
        hands.Duck(false);
        Ticks(3);
        EXPECT_EQ(Moves()->volume, each.who == std::string("tamino") ? 0.4f : each.volume) << row;
        break;
      case CUTSCENE:
        // As a cutscene begins.
        PlayableCharacter_Running::StopMovement();
        Cutscene::OnCutsceneStarted();
        break;
      case DEATH: UI_HealthBar::InstantDeath(); break;
    }
    // Whatever the way of stopping, the steps must be silent two ticks later.
    Ticks(2);
    EXPECT_FALSE(Moves()->IsPlaying()) << row << ": stopped";
    // The death sound goes to Effects, so it can play although the steps have stopped.
    if (each.stop == DEATH) EXPECT_EQ(Effects()->clip.Name(), sounds->death.Name()) << row;
  }
}

// Her wings beat while she flies, whichever way, and fall silent when she stops.
TEST_F(CharacterSoundsTest, WingsBeatOnlyInFlight) {
  const struct {
    const char* who;
    float volume;
  } cases[] = {{"ladies", 0.4f}, {"queen", 0.9f}};
  for (const auto& [who, volume] : cases) {
    Enter(who, kMeadow);
    // The courses include straight up, where the sideways speed is 0, and one to the left, where
    // it is negative, so the beat cannot hang on moving right.
    for (const Vec2 course : {Vec2{1, 0}, Vec2{-1, 1}, Vec2{0, 1}, Vec2{1, -0.5f}}) {
      hands.Steer(course.x, course.y);
      Pass(0.3f);
      EXPECT_TRUE(Moves()->IsPlaying()) << who << testing::PrintToString(course);
      EXPECT_EQ(Moves()->clip.Name(), std::string(who) + "/flying") << who;
      EXPECT_EQ(Moves()->volume, volume) << who;
      // Silence between courses makes the next one start the beat afresh.
      hands.Steer(0);
      Ticks(3);
      EXPECT_FALSE(Moves()->IsPlaying()) << who << testing::PrintToString(course);
    }
  }
}

}  // namespace
}  // namespace sirrel
