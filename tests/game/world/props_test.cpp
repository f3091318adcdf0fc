/*
 * Puts one or a few props into a meadow, uses them by touch, by drop or by walking into them, and
 * compares the lines heard with those expected. Meet enters the scene and replaces the loaded
 * remarks and dialogs with made-up ones whose text is their key and id, so a line names its own
 * source. Use plays a string of actions and waits each one out. Subscriptions made in SetUp gather
 * remarks and dialog lines into one list, in the order heard, which Meet empties.
 */
#include "game/characters/camera/camera_follow.h"
#include "game/game_state/game_progress.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/sentences/sentence_presentation.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/world/props/dialog_initiator.h"
#include "support/character_test.h"

namespace sirrel {
namespace {

using Lines = std::vector<std::string>;

/// Every remark and dialog here is one line: its own key and id.
class PropTest : public CharacterTest {
 protected:
  void Meet(const std::string& world) {
    Enter("tamino", "- use: story/systems\n" + kMeadow + world);
    // The assignment yields the list itself, so the reference is bound to the loader's own list,
    // now empty, and what is pushed below goes straight into the game.
    auto& remarks = The<Sentence_Loader>()->sentenceInitiators.initiators = {};
    auto& dialogs = The<Dialog_Loader>()->dialogInitiators.dialogInitiators = {};
    for (const std::string key :
         {"Signpost", "Zone", "Gold", "Waypoint", "generics", "Birdcage", "Children_Door", "Statue"}) {
      remarks.push_back({key, {}});
      dialogs.push_back({key, {}});
      // Ids run from 0 to 5, which covers the highest that the tests ask for. Gold with id 3
      // becomes the remark "Gold3" and the dialog "dialog Gold3".
      for (int id = 0; id < 6; ++id) {
        const std::string line = key + std::to_string(id);
        remarks.back().sentences.push_back({id, "Tamino", {{line}}});
        dialogs.back().dialogs.push_back({id, false, {{"Tamino", "dialog " + line, "", ""}}});
      }
    }
    // Lines heard while the scene was entered, or in an earlier scene of the same test, must not
    // count.
    said.clear();
  }

  void SetUp() override {
    // Subscribing here and not in Meet keeps it to once per test; a test that calls Meet several
    // times would otherwise record each line more than once.
    ear.Subscribe(Sentence_Presentation::ShownNewSentence,
                  [this](const std::string&, const std::string& line) { said.push_back(line); });
    ear.Subscribe(Dialog_Presentation::NewLineStarted, [this](const Line& line) { said.push_back(line.line); });
  }

  void Touch(Vec2 point = {0.8f, 1.5f}) { hands.Tap(Hands::OnScreen(point)); }
  /// W is a touch, and P and S are drops of Papageno and the spirits; each is heard out.
  void Use(std::string_view how) {
    // A character other than W, P or S does nothing but wait, which is how Use("-") hears out
    // whatever is being said. A dialog is skipped after a second, while a remark runs its course
    // in the 15 that follow.
    for (const char who : how) {
      if (who == 'W') Touch();
      if (who == 'P') The<Interactive>()->InteractPapageno();
      if (who == 'S') The<Interactive>()->InteractSpirits();
      Pass(1);
      if (Dialog_Presentation::dialogActive) Dialog_Presentation::SkipDialog();
      Pass(15);
    }
  }

  Lines said;
};

TEST_F(PropTest, EachKindAnswersTouchesAndDrops) {
  // Lines and uses need not match one to one: two touches of the first story_post give three
  // lines.
  const struct {
    std::string entry;
    std::string uses;
    Lines lines;
  } cases[] = {
      {"signpost, with: {id: 2, papageno: 3}", "WPSW", {"Signpost2", "Signpost3", "Signpost2"}},
      {"story_post, with: {last: 1, again: 4}", "WW", {"Signpost0", "Signpost1", "Signpost4"}},
      {"story_post, Interactive_SentenceInitiatorWithIDRange: {papagenoMinId: 2, papagenoMaxId: 3, spiritsId: 5}",
       "PS",
       {"Signpost2", "Signpost3", "Signpost5"}},
      {"gold", "WPWPS", {"Gold0", "Gold1", "Gold3", "Gold4", "Gold2", "Gold5"}},
      {"dialog_post, with: {spirits: 1}", "WPS", {"dialog Signpost0", "dialog Signpost1"}},
      {"waypoint", "PWWPS", {"generics1", "dialog Waypoint0", "Waypoint1", "Waypoint0"}},
  };
  for (const auto& each : cases) {
    Meet("- {use: world/" + each.entry + "}\n");
    Use(each.uses);
    EXPECT_EQ(said, each.lines) << each.entry;
  }
}

TEST_F(PropTest, ZonesSpeakOnce) {
  for (const auto& [zone, line] : {std::pair{"remark_zone", "Zone0"}, {"dialog_zone", "dialog Zone0"}}) {
    Meet("- {at: [2, 0], use: world/" + std::string(zone) + "}\n");
    Steer(1, 0, 0.7f);
    // The remark or dialog must be over before he walks back. Otherwise silence on the second
    // crossing could be due to it and not to the zone being spent.
    Use("-");
    Steer(-1, 0, 0.8f);
    EXPECT_EQ(said, Lines{line});
  }
}

TEST_F(PropTest, DuringARemarkAZoneIsPassedByAndAPostWaitsForHim) {
  Meet(R"(
- {use: world/remark_zone, at: [1.5, 0]}
- {use: world/remark_zone, at: [3, 0], with: {id: 1}}
- {use: world/dialog_post, at: [6, 0]}
)");
  // He runs through both zones in one go. Zone0 starts to speak, and Zone1, entered during that
  // remark, must neither interrupt nor queue up.
  Steer(1, 0, 0.9f);
  Use("-");
  Touch({6.8f, 1.5f});
  EXPECT_EQ(said, (Lines{"Zone0", "dialog Signpost0"}));

  Steer(-1, 0, 0.6f);
  ASSERT_LT(Soles().x, 3);
  Steer(1, 0, 0.3f);
  Use("-");
  EXPECT_EQ(said.back(), "Zone1") << "the next entry makes it";

  // A zone that begins a dialog at the entry lets it pass as well, though he stands in it when the remark is over.
  Meet(
      "- {at: [3, 0], BoxCollider: {trigger: true, size: [3, 8]}, "
      "Interactive_DialogInitiator: {onTriggerEnter: true, initiator: Zone, playableId: 2}}\n");
  Sentence_Selector::ShowSentence("Signpost", 0);
  Steer(1, 0, 0.5f);
  // These two checks guard the setup: the remark has to be still showing and he has to be inside
  // the zone, or the silence after it would prove nothing.
  ASSERT_TRUE(*Sentence_Presentation::currentlyActive);
  ASSERT_NEAR(Soles().x, 3, 1);
  Use("-");
  EXPECT_EQ(said, Lines{"Signpost0"});
  Steer(-1, 0, 0.6f);
  // The zone is 3 wide around x 3 and so begins at 1.5; left of 1 he is truly out, and coming back
  // is a new entry.
  ASSERT_LT(Soles().x, 1);
  Steer(1, 0, 0.4f);
  Use("-");
  EXPECT_EQ(said.back(), "dialog Zone2") << "the next entry makes it";
}

TEST_F(PropTest, ADialogThatBeginsOnEntryGivesTheCameraBack) {
  Meet("- {at: [2, 0], use: world/dialog_zone}\n");
  // This has to follow Meet, which puts fresh dialogs in place.
  for (auto& initiator : The<Dialog_Loader>()->dialogInitiators.dialogInitiators) {
    initiator.dialogs.front().useDialogCamera = true;
  }
  Steer(1, 0, 0.7f);
  EXPECT_FALSE(The<Camera_Follow>()->IsEnabled());
  Use("-");
  EXPECT_TRUE(The<Camera_Follow>()->IsEnabled());
}

TEST_F(PropTest, TheLetterboxIsInForAsLongAsADialogLasts) {
  Meet("- use: world/dialog_post\n");
  Touch();
  // The bars take time to slide, and 2.1 seconds is enough for them to reach their full scale, or
  // to vanish again below.
  Pass(2.1f);
  EXPECT_EQ(Named("TopBar")->LocalScale().y, 1);
  Touch();  // It ends the dialog, and does not begin it again.
  Pass(2.1f);
  EXPECT_EQ(Named("TopBar")->LocalScale().y, 0);
}

TEST_F(PropTest, ThePlankBarsTheWayUntilItsBraceIsBroken) {
  Meet("- {use: world/plank, at: [3, 0]}\n");
  Steer(1, 0, 1);
  EXPECT_LT(Soles().x, 3);
  Touch(Named("BackPlank")->Position().XY());
  EXPECT_TRUE(Named("Splinter"));
  // Both the plank and its debris have to go within 3 seconds, and then the way is free.
  EXPECT_TRUE(PassUntil([] { return !Named("FrontPlank") && !Named("Splinter"); }, 3));
  Steer(1, 0, 1);
  EXPECT_GT(Soles().x, 8);
}

TEST_F(PropTest, CagesRunTheirMechanismsOnceAndTheOthersLetTheirBirdsOut) {
  Meet("- {use: world/cage_and_platform, at: [0, 3], with: {platformAt: [7, 4], by: [0, -5, 0]}}\n");
  Use("WPSW");
  // The platform's place is relative to the cage: 3 + 4 - 5 = 2. A second move would have taken it
  // to -3.
  EXPECT_NEAR(Named("OneWayPlatform")->Position().y, 2, 1e-3f) << "only the first touch moves it";
  EXPECT_TRUE(Named("Bird")->IsActive());
  EXPECT_TRUE(said.empty());

  Meet("- {use: world/bird_cage, at: [0, 3]}\n");
  Use("W");
  EXPECT_FALSE(Named("Bird")->IsActive());

  Meet("- {use: world/papageno_cage, at: [0, 3]}\n- {name: Gate, LeverAction_Move: {moveTo: [0, 9, 0]}}\n");
  Use("W");
  // His own touch must leave the gate where it is; it is the drop of Papageno that moves it.
  EXPECT_EQ(Named("Gate")->Position().y, 0);
  Use("P");
  EXPECT_EQ(Named("Gate")->Position().y, 9);
  EXPECT_EQ(said, (Lines{"Birdcage0", "Birdcage1"}));
}

TEST_F(PropTest, OnlyTheSpiritsOpenTheChildrensDoor) {
  Meet("- {use: world/children_door, at: [2, 0]}\n");
  Use("WP");
  Steer(1, 0, 1);
  // Neither a touch nor Papageno may open the door at x 2, so he is still held in front of it.
  EXPECT_LT(Soles().x, 1);
  Use("S");
  Steer(1, 0, 1);
  EXPECT_GT(Soles().x, 6);
  EXPECT_EQ(said, (Lines{"Children_Door0", "Children_Door1", "Children_Door2"}));
}

TEST_F(PropTest, TheStatueKeepsItsStonesButLeavesTheThirdToTheCutscene) {
  const std::string temple = "- use: world/children_statue\n";
  Meet(temple);
  Use("WP");
  // Stones 3 and 1 are picked up, out of order and without the second, to show that the statue
  // goes by their number.
  Data_GameProgress::Level6_SetPickedUpStone3();
  Data_GameProgress::Level6_SetPickedUpStone1();
  Use("WW");
  EXPECT_EQ(said, (Lines{"Statue3", "Statue2", "Statue1", "Statue1"})) << "each of the two stones speaks as it lands";

  Meet(temple);
  // After the scene is entered anew the two stones are still there, and they fill the first two
  // places although the third stone was one of them.
  EXPECT_TRUE(Named("Stone2")->IsActive());
  EXPECT_FALSE(Named("Stone3")->IsActive());
  Data_GameProgress::Level6_SetPickedUpStone2();
  Touch();
  EXPECT_TRUE(Named("Stone3")->IsActive());
  // The third stone appears on the statue, but the count of set stones stays at 2.
  EXPECT_EQ(Data_GameProgress::Level6_GetNumberOfSetStones(), 2);
}

}  // namespace

}  // namespace sirrel
