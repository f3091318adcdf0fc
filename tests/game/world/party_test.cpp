/*
 * Drags the party members' buttons onto things in a temple scene and checks what each member does
 * there, and what becomes of a drag when a remark interrupts it. Progress flags set before the
 * scene is entered decide which buttons show. The fixture listens for new remarks and keeps the
 * latest speaker, so a test can tell who answered. Remarks block dragging, so tests wait for
 * silence between a remark and the next drop that should work.
 */
#include "game/enemies/enemy.h"
#include "game/game_state/game_progress.h"
#include "game/story/sentences/sentence_presentation.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/world/lever/lever.h"
#include "game/world/party/button_draggable.h"
#include "support/fingers.h"
#include "support/mechanism_test.h"

namespace sirrel {
namespace {

const std::string kTemple = R"(
- {use: story/systems, with: {level: 6}}
- {use: hud/party, with: {spirits: true}}
- {use: world/lever, at: [6, 6]}
- {use: world/torch, at: [-5, 1.9]}
- {use: enemies/blob, at: [10, 1.4]}
)";

class PartyTest : public MechanismSchemesTest {
 protected:
  PartyTest() {
    ear.Subscribe(Sentence_Presentation::ShownNewSentence,
                  [this](const std::string& who, const std::string&) { speaker = who; });
  }

  void EnterWithBoth() {
    // Both flags are set before the scene is entered, as the buttons are expected to be there from
    // the start.
    Data_GameProgress::SetPapagenoDraggableEnabled();
    Data_GameProgress::SetChildrenDraggableEnabled();
    Enter("tamino", kTemple);
  }
  static Vec2 ButtonOf(const std::string& member) { return ScreenPointOf(Named("Button" + member)); }
  void Drop(const std::string& member, std::string_view target) {
    // The button moves with the finger, so its home has to be read before the drag. The 0.4
    // seconds let it travel back, and each drop thereby also checks the return.
    const Vec2 home = ButtonOf(member);
    hands.Drag(home, Over(target, 0.2f));
    Pass(0.4f);
    EXPECT_LT(Distance(ButtonOf(member), home), 0.1f);
  }
  static bool AwaitSilence() {
    const bool silent = PassUntil([] { return !Sentence_Presentation::currentlyActive; });
    // One more tick lets the rest of the game take note that the remark has ended before the test
    // acts again.
    Ticks(1);
    return silent;
  }

  std::string speaker;
};

TEST_P(PartyTest, OnlyThoseWhoHaveJoinedShow) {
  Data_GameProgress::SetPapagenoDraggableEnabled();
  Enter("tamino", kTemple);
  EXPECT_TRUE(Named("ButtonPapageno")->IsActive());
  EXPECT_FALSE(Named("ButtonSpirits")->IsActive());
}

TEST_P(PartyTest, EachMemberActsOnWhatHeIsDroppedOn) {
  EnterWithBoth();
  Drop("Papageno", "Blob");
  EXPECT_TRUE(The<Enemy>()->stunned);
  Named("Blob")->Destroy();

  Drop("Spirits", "Lever");
  EXPECT_EQ(speaker, "Children");
  Drop("Papageno", "Lever");  // Nobody is carried while a remark shows.
  EXPECT_FALSE(The<Interactive_Lever>()->activated);
  ASSERT_TRUE(AwaitSilence());

  // The same drop that failed during the remark now works, so it was the remark and not the lever
  // that refused it.
  Drop("Papageno", "Lever");
  EXPECT_TRUE(The<Interactive_Lever>()->activated);
  // The last speaker was "Children", so a change to "Papageno" proves that a new remark came.
  Drop("Papageno", "Torch");
  EXPECT_EQ(speaker, "Papageno");
  // None of these drags may be taken for steering, so he still stands at the start.
  EXPECT_NEAR(Soles().x, 0, 0.01f);
}

TEST_P(PartyTest, ARemarkSendsHimHomeTillItIsOverAndAFingerLiftedMeanwhileDropsNothing) {
  EnterWithBoth();
  int stopped = 0;
  Count(Button_Draggable::StoppedDrag, stopped);
  const Vec2 home = ButtonOf("Papageno");
  // Pressed again, the pointer comes back as the same finger, as the mouse always does; that press is not his.
  for (const auto& [liftedDuringIt, pressedAgain] : {std::pair{true, false}, {true, true}, {false, false}}) {
    // The count starts afresh in each round, because every round must end its drag exactly once.
    stopped = 0;
    hands.Press(home);
    Ticks(2);
    hands.Move(Over("Lever"));
    Ticks(2);
    EXPECT_LT(Distance(ButtonOf("Papageno"), Over("Lever")), 1);

    // The remark starts while the finger is still down over the lever. The button goes home, but
    // the lever stays on its "Interactive" layer, since the drag is suspended and not ended.
    Sentence_Selector::ShowSentence("checkpoint", 0);
    Pass(0.5f);
    EXPECT_LT(Distance(ButtonOf("Papageno"), home), 0.1f);
    EXPECT_EQ(Named("Lever")->layer, Layer("Interactive")) << "the drag is not over";
    if (liftedDuringIt) hands.Lift();
    if (pressedAgain) {
      Ticks(1);
      // This press lands on the lever while the remark shows. If it were taken for the old drag,
      // he would fly to the lever after the remark and be dropped on it.
      hands.Press(Over("Lever"));
    }
    ASSERT_TRUE(AwaitSilence());
    if (pressedAgain) {
      Ticks(2);
      EXPECT_LT(Distance(ButtonOf("Papageno"), home), 0.1f) << "he stays at home";
      hands.Lift();
    }
    if (!liftedDuringIt) {
      Ticks(2);
      EXPECT_LT(Distance(ButtonOf("Papageno"), Over("Lever")), 1) << "the finger takes him up again";
      hands.Lift();
    }
    Ticks(2);
    EXPECT_EQ(Named("Lever")->layer, Layer("Default"));
    // Only the last round, in which the finger stays down throughout, may activate the lever. Its
    // place at the end matters: an activated lever would spoil the check in a round after it.
    EXPECT_EQ(The<Interactive_Lever>()->activated, !liftedDuringIt);
    EXPECT_EQ(stopped, 1);
    Pass(0.4f);
    EXPECT_LT(Distance(ButtonOf("Papageno"), home), 0.1f);
  }
}

INSTANTIATE_TEST_SUITE_P(EitherScheme, PartyTest, testing::Values(0, 1));

}  // namespace
}  // namespace sirrel
