/*
 * Plays level 4 with simulated fingers, room by room, and checks that wrong solutions keep the way
 * shut and right ones open it. Enter opens the level in one room and records its origin, from
 * which the other helpers count. Drag, Touch, Pull and FlyTo then act through the screen and let
 * game time pass, while GetsOut, Said and the places of pieces tell the outcome. Pieces are looked
 * up by name at the moment of the call, so a step depends on where earlier steps left them.
 */
#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/characters/locomotion/flying.h"
#include "game/enemies/puzzle_bird.h"
#include "game/extras/tutorial/drag_hints.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/level_cutscenes/level4_outro.h"
#include "game/story/sentences/sentence_presentation.h"
#include "game/world/puzzles/dominoes.h"
#include "game/world/puzzles/rock_teether.h"
#include "support/level_test.h"

namespace sirrel {
namespace {

struct PalaceIntro : CutsceneMomentTest {
  PalaceIntro() : CutsceneMomentTest(4) {}
};

// A skipped intro must report no start of the level and a watched one exactly one, while the stage
// is cleared the same way in both cases.
TEST_P(PalaceIntro, EndsInPlayWithThePortalClosed) {
  Open();
  const bool skipped = SkipAt(GetParam());
  ExpectPlay();
  EXPECT_FALSE(Named("Portal")->IsActive());
  EXPECT_FALSE(Named("Portrait")->IsActive());
  EXPECT_EQ(StartsReported(), skipped ? 0 : 1);
}
INSTANTIATE_TEST_SUITE_P(AtAnyMoment, PalaceIntro, testing::Values(0.f, 2.f, 4.f, 7.f, 10.f, 13.f, 300.f));

/// The rooms of the real level, played by fingers on the narrowest screen.
class Palace : public LevelTest {
 protected:
  Palace() : LevelTest(4) {}

  /// Begins at `spot` in the room whose floor has its middle at `origin`.
  void Enter(Vec2 origin, Vec2 spot = {-7.4f, 2.6f}) {
    // The screen is fitted before the level opens, so what counts as in view is judged at 4:3. For
    // origin {68, 0} and the default spot she begins at {60.6, 2.6}.
    Screen::Fit({1024, 768});
    room = origin;
    OpenAt(origin + spot);
    Pass(1.5f);
  }

  // The walk overwrites `place` at each object and ends at the first whose name or id matches. The
  // name must therefore exist: without a match the result is the place of the last object visited.
  static Vec2 At(std::string_view name) {
    Vec2 place;
    Stage::Top().Walk(Search::ALL, [&](Object& each) {
      place = each.Position().XY();
      return each.name != name && each.Id() != name;
    });
    return place;
  }

  // A finger reaches only what the camera shows, so a place out of view fails the test here
  // instead of as a puzzling miss later. Fly closer first if that happens.
  static Vec2 Seen(Vec2 place) {
    EXPECT_TRUE(Camera::Main()->View().Contains(place));
    return Hands::OnScreen(place);
  }

  // The finger aims kHover below the target because the held piece floats that far above it. The
  // ticks between press, move and lift let the game see each of them, and the last wait lets the
  // piece settle in its slot or fly home.
  void Drag(std::string_view piece, Vec2 to) {
    hands.Press(Seen(At(piece)));
    Ticks(2);
    hands.Move(Seen(to - Vec2{0, Interactive_DraggableObject::kHover}));
    Ticks(4);
    hands.Lift();
    Pass(1.6f);
  }
  void Drag(std::string_view piece, std::string_view slot) { Drag(piece, At(slot)); }
  void PutBack(std::string_view piece) { Drag(piece, room + Vec2{-8, 4}); }

  void Touch(Vec2 place, float thenSeconds = 1) {
    hands.Tap(Seen(place));
    Pass(thenSeconds);
  }
  // The seven seconds let whatever the lever sets going run to its end before the caller looks at
  // the result.
  void Pull(std::string_view lever) { Touch(At(lever) + Vec2{0.3f, 1.2f}, 7); }

  /// Flies there, or as far as she can.
  void FlyTo(Vec2 place) {
    // An axis within 0.15 of its goal is no longer steered. With both axes there the distance is
    // at most about 0.21, which is below the 0.25 that ends the loop, so she does not hover short
    // of the goal. The 300 ticks end a flight that something blocks.
    const auto way = [](float gap) { return std::abs(gap) < 0.15f ? 0 : Sign(gap); };
    for (int tick = 0; tick < 300 && Distance(place, Hero()->Position().XY()) > 0.25f; ++tick) {
      const Vec2 gap = place - Hero()->Position().XY();
      hands.Steer(way(gap.x), way(gap.y));
      Ticks(1);
    }
    hands.Steer(0);
    Pass(0.2f);
  }

  /// Tries the far doorway, and comes back.
  bool GetsOut() {
    // Arriving means at most 0.25 short of +12, so +11 separates a free doorway from a shut one.
    // She flies back to where she was so that the next step finds the same pieces in view.
    const Vec2 from = Hero()->Position().XY();
    FlyTo(room + Vec2{12, 2.6f});
    const bool out = Hero()->Position().x > room.x + 11;
    FlyTo(from);
    Pass(1);
    return out;
  }

  bool Said(std::string_view words) const {
    return std::ranges::any_of(remarks, [&](const std::string& line) { return line.find(words) != line.npos; });
  }

  /// Shoots until that bird is stunned, and carries it to the stool.
  void Seat(const std::string& bird, std::string_view stool) {
    // The bird counts as stunned once its draggable part is enabled. If it already is, no shot is
    // fired; otherwise at most 100 shots are tried, about 30 seconds.
    const Ref<Interactive_DraggableObject> draggable = The<Interactive_DraggableObject>(bird);
    for (int shots = 0; shots < 100 && !draggable->IsEnabled(); ++shots) {
      hands.Attack();
      Pass(0.3f);
    }
    Drag(bird, stool);
  }

  /// Sets the flask into the machine and runs that.
  void Run(std::string_view machine) {
    // She flies up beside the machine first, so that the flask's new place and the switch above it
    // are in view for the fingers.
    FlyTo(At(machine) + Vec2{-1.5f, 9});
    Drag("Flask", At(machine) + Vec2{0, 3.5f});
    Touch(At(machine) + Vec2{0, 6.6f}, 2.2f);
  }

  Vec2 room;
};

TEST_F(Palace, TheFirstLessonsHandLetsGoOverTheSocket) {
  Enter({32.5f, 0});
  const Ref<Tutorial_TapAnimation> tap = The<Tutorial_Telekinesis>()->GetInChildren<Tutorial_TapAnimation>();
  const auto hand = [&] { return tap->Position().XY(); };
  ASSERT_TRUE(PassUntil([&] { return Distance(hand(), At("MoonGem")) < 0.2f; }, 3));
  EXPECT_TRUE(PassUntil([&] { return Distance(hand(), At("moon_socket")) < 0.2f; }, 3));
  // Half a second later the hand must still be over the socket, which tells a stop there from a
  // mere passing.
  Pass(0.5f);
  EXPECT_LT(Distance(hand(), At("moon_socket")), 0.2f);
}

TEST_F(Palace, CabinetsOpenForWhateverIsSetInThemAndEachHidesTheNextOnesSocket) {
  Enter({68, 0});
  const Vec2 shelf = At("HexagonGem");
  // Both sockets are still hidden behind closed cabinets, so the gem must return exactly to its
  // shelf.
  for (const std::string_view hidden : {"lion_socket", "drop_socket"}) {
    Drag("HexagonGem", hidden);
    EXPECT_EQ(At("HexagonGem"), shelf) << hidden;
  }

  Drag("HexagonGem", "hexagon_socket");
  // The drop gem's place is read once the first cabinet is open. The lion's socket still refuses
  // it, because the cabinet in between is shut.
  const Vec2 niche = At("DropGem");
  Drag("DropGem", "lion_socket");
  EXPECT_EQ(At("DropGem"), niche);
  EXPECT_FALSE(GetsOut());

  Named("UpTile")->SetPosition({room + Vec2{-8, 10}, 0});  // A tile of the maze, which is no gem at all.
  Ticks(2);
  Drag("UpTile", "drop_socket");
  Drag("DropGem", "lion_socket");  // And a drop for the lion's star.
  EXPECT_TRUE(GetsOut());
  PutBack("DropGem");
  EXPECT_LT(Distance(At("DropGem"), At("lion_socket")), 0.01f) << "it rises with the lion, and stays";
}

TEST_F(Palace, TheRockFallsOnlyFromTheButtonAndRingsTheGongByTwoPlanks) {
  Enter({124, 0}, {-4, 3.5f});
  Touch(At("RockLever") + Vec2{0.3f, 1.2f});
  EXPECT_FALSE(The<Level4_Puzzle_RockTeether>());
  EXPECT_TRUE(Said("button"));

  FlyTo(room + Vec2{-7.4f, 1.8f});
  Drag("PlankA", "top_bracket");
  // No time passes after this touch, so that the wait below catches the pieces of the rock as they
  // appear.
  Touch(At("RockLever") + Vec2{0.3f, 1.2f}, 0);
  ASSERT_TRUE(PassUntil([] { return bool(Named("RockPiece")); }));
  EXPECT_EQ(std::ranges::count(Stage::Top().Children(), "RockPiece", [](const auto& each) { return each->name; }), 5);
  Pass(0.6f);
  EXPECT_FALSE(The<Level4_Puzzle_RockTeether>());
  Drag("PlankB", "right_bracket");
  Pull("RockLever");
  EXPECT_FALSE(GetsOut());

  // GetsOut has brought her back to the spot she pulled from, so swapping the second plank is all
  // that changes before the next pull.
  PutBack("PlankB");
  Drag("PlankC", "right_bracket");
  Pull("RockLever");
  EXPECT_TRUE(GetsOut());
}

TEST_F(Palace, DominoesOpenTheGateOnceAFlipMakesThemMatch) {
  Enter({172, 24});
  // The flip button has no size while its field is empty.
  EXPECT_EQ(Named("Flip3")->LocalScale(), Vec3{0});
  Drag("HeartStar", "Field1");
  Drag("StarMoon", "Field2");
  Drag("DropMoon", "Field3");
  Drag("DropStar", "Field4");
  EXPECT_FALSE(GetsOut());

  // The third domino lies drop first, against the moon of the second. One flip puts the moon
  // first; had the second touch counted too, it would read drop again.
  Touch(At("Flip3"), 0.2f);
  Touch(At("Flip3"), 0);
  EXPECT_EQ(The<Domino>("DropMoon")->symbolOne, "moon") << "a flip that is under way ignores the button";
  // The domino is taken up straight after the touches. Its symbol and angle must still come to
  // rest at their usual values, and the gate must stay open without it.
  PutBack("DropMoon");
  EXPECT_NEAR(Distance(The<Domino>("DropMoon")->leftSymbol->LocalPosition(), Vec3{0.74f, 0, 0}), 0, 0.001f);
  EXPECT_NEAR(Named("DropMoon")->Angles().z, 90, 0.01f);
  EXPECT_TRUE(GetsOut());
}

TEST_F(Palace, TheSparkFallsAtEveryGapThatLacksItsOwnTile) {
  Enter({228, 24});
  const Vec2 source = At("Spark");
  Pull("WireLever");  // Into the drain.
  Drag("MidHigh", "Gap1");
  Drag("LowHigh", "Gap2");
  Drag("HighLow", "Gap3");
  Pull("WireLever");  // Onto the wrong tile.
  // Having fallen twice, once with no tiles and once at the wrong third tile, the spark is back at
  // its source for another try.
  EXPECT_EQ(At("Spark"), source);
  PutBack("HighLow");
  Drag("MidLow", "Gap3");
  // Now the last two gaps are right and the first is empty, so a correct end of the wire alone
  // must not be enough.
  PutBack("MidHigh");
  Pull("WireLever");
  EXPECT_FALSE(GetsOut());

  Drag("MidHigh", "Gap1");
  Pull("WireLever");
  EXPECT_TRUE(GetsOut());
}

TEST_F(Palace, TheMazeLosesASparkThatLeavesItsTiles) {
  Enter({280, 8});
  // The wire puzzle has a Spark too, so this one is looked up under its own board.
  const Ref<Object> spark = Named("MazeBoard")->Find("Spark");
  const Vec3 start = spark->Position();
  Drag("UpTile", start.XY());  // Over the waiting spark.
  EXPECT_EQ(spark->Position(), start);
  PutBack("UpTile");
  Drag("UpTile", "Fork");
  Drag("RightTile", "TopLeft");
  Drag("DownTile", "TopMiddle");
  Pull("MazeLever");
  EXPECT_EQ(spark->Position(), start);
  EXPECT_FALSE(GetsOut());

  // The order matters: each drag vacates the slot that the next one needs, first Fork, then
  // TopMiddle.
  Drag("UpTile", "LowMiddle");
  Drag("DownTile", "Fork");
  Drag("RightTile", "TopMiddle");
  Pull("MazeLever");
  EXPECT_TRUE(GetsOut());
}

TEST_F(Palace, MoonsFlyHomeUnlessTheyAreHungInOrder) {
  Enter({332, 8});
  // Digits at the same index belong together: "12345" with "54321" hangs Moon1 on Night5 first and
  // Moon5 on Night1 last.
  const auto hang = [this](const std::string& moons, const std::string& nights) {
    for (size_t i = 0; i < moons.size(); ++i) Drag("Moon" + moons.substr(i, 1), "Night" + nights.substr(i, 1));
  };
  const Vec2 table = At("Moon3");
  hang("13245", "13245");
  EXPECT_TRUE(Said("No, no."));
  EXPECT_EQ(At("Moon3"), table);
  EXPECT_FALSE(GetsOut());

  hang("12345", "54321");
  EXPECT_TRUE(Said("tidy sky"));
  EXPECT_TRUE(GetsOut());
}

TEST_F(Palace, APieceFromAnotherPuzzleIsJustAWrongPiece) {
  const struct {
    Vec2 room;
    std::vector<const char*> slots;
  } puzzles[] = {{{172, 24}, {"Field1", "Field2", "Field3", "Field4"}},
                 {{228, 24}, {"Gap1", "Gap2", "Gap3"}},
                 {{332, 8}, {"Night1", "Night2", "Night3", "Night4", "Night5"}},
                 {{380, 8}, {"JadeStool", "RoseStool", "IceStool"}}};
  // The slot index also picks the stray, so this list must be at least as long as the longest list
  // of slots, which is five.
  const char* strays[] = {"MoonGem", "HexagonGem", "UpTile", "DownTile", "Flask"};
  for (const auto& puzzle : puzzles) {
    Enter(puzzle.room);
    for (size_t i = 0; i < puzzle.slots.size(); ++i) {
      Named(strays[i])->SetPosition({room + Vec2{-8, 10}, 0});
      Ticks(2);
      Drag(strays[i], puzzle.slots[i]);
    }
    // A door that has opened lies below its starting height, at a negative local y.
    const auto sunk = [](const Ref<LeverAction_Move>& door) { return door->object->LocalPosition().y < 0; };
    EXPECT_TRUE(std::ranges::none_of(FindComponents<LeverAction_Move>(), sunk));
    EXPECT_EQ(Cutscene_Level4_Outro::ReturnStateOfPuzzle(), 0);
  }
}

TEST_F(Palace, BirdsOnTheirOwnStoolsYieldTheSirrelAndFreeTheTrapdoor) {
  Enter({380, 8}, {6.5f, 2.6f});
  // The waypoints bring her to the trapdoor, which is then dragged upwards. It counts as open if
  // it stays above 12.
  const auto opensTrapdoor = [this] {
    FlyTo({386, 10.6f});
    FlyTo({395, 10.6f});
    Pass(1);
    Drag("Trapdoor", {399, 16});
    return At("Trapdoor").y > 12;
  };
  EXPECT_FALSE(The<Collider>("IceBird")->IsEnabled()) << "asleep until something is touched";
  Touch(room + Vec2{7.6f, 2.6f});
  FlyTo(room + Vec2{0, 9.4f});
  Seat("JadeBird", "JadeStool");
  // These two are swapped, so the full set of stools starts a talk but leaves the trapdoor fixed.
  Seat("RoseBird", "IceStool");
  Seat("IceBird", "RoseStool");
  EXPECT_TRUE(*Dialog_Presentation::dialogActive);
  Watch();
  EXPECT_FALSE(opensTrapdoor());

  FlyTo({384, 10.6f});
  FlyTo(room + Vec2{0, 9.4f});
  Drag("RoseBird", "JadeStool");  // It is taken.
  EXPECT_GT(At("RoseBird").y, room.y + 7);
  Drag("IceBird", "IceStool");
  // Seat shoots again only if the bird has come round since the taken stool refused it.
  Seat("RoseBird", "RoseStool");
  Watch();
  EXPECT_FALSE(The<Enemy_Bird>());
  EXPECT_TRUE(Said("The Sirrel!"));
  EXPECT_TRUE(opensTrapdoor());
}

TEST_F(Palace, TheOwlAnswersThoughSheFlewUpToItWhileTalking) {
  Enter({380, 8}, {-14, 2.6f});
  FlyTo(room + Vec2{6.5f, 2.6f});
  // She must still be talking on arrival, or the test would not cover the case it is named for.
  ASSERT_TRUE(*Sentence_Presentation::currentlyActive);
  ASSERT_TRUE(PassUntil([] { return !*Sentence_Presentation::currentlyActive; }));
  Touch(room + Vec2{7.6f, 2.6f});
  EXPECT_TRUE(Said("Up, all of you!"));
}

TEST_F(Palace, TheTrapdoorCannotPushHerIntoTheVault) {
  // Set before the level opens, so that it opens with this puzzle state already in place.
  Cutscene_Level4_Outro::puzzleState = 1;
  Enter({399, 8}, {0, 4});
  // The finger goes straight up to the top edge of the screen, with her hovering beneath the
  // trapdoor.
  hands.Drag(Seen(At("Trapdoor")), {Seen(At("Trapdoor")).x, Screen::kHeight - 1}, 2);
  Pass(1);
  EXPECT_LT(Hero()->Position().y, 19);
  FlyTo({394, 12});
  FlyTo({399, 10.6f});
  FlyTo({399, -4});
  EXPECT_LT(Hero()->Position().y, 0);
}

TEST_F(Palace, AWrongOrderEmptiesTheFlaskAndTheRightOneEndsTheLevelOnce) {
  Enter({444, -10});
  const Vec2 shelf = At("Flask");
  Run("FireMachine");
  EXPECT_TRUE(Said("empty flask"));
  Run("DewMachine");
  EXPECT_EQ(The<Sprite>("Brew")->color.a, 1);
  PutBack("Flask");
  EXPECT_EQ(At("Flask"), shelf);
  // Dew, ice, fire has the last two machines swapped. The verdict comes after the third one and
  // takes the brew away.
  Run("IceMachine");
  Run("FireMachine");
  EXPECT_TRUE(*Dialog_Presentation::dialogActive);
  Watch();
  EXPECT_EQ(The<Sprite>("Brew")->color.a, 0);
  EXPECT_EQ(Cutscene_Level4_Outro::ReturnStateOfPuzzle(), 0);

  int laughs = 0;
  Count(The<Cutscene_Level4_Outro>()->ShouldPlayEvilLaugh, laughs);
  // This extra interaction and the success raised again below must add neither a second completion
  // nor a second laugh.
  The<Interactive_Machine>()->InteractPapageno();
  for (const char* machine : {"DewMachine", "FireMachine", "IceMachine"}) Run(machine);
  The<MachineController>()->MachineSuccess.Raise();
  ExpectCompletedOnce();
  EXPECT_EQ(laughs, 1);
}

}  // namespace
}  // namespace sirrel
