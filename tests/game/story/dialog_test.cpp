/*
 * Plays short dialogs and remarks in a running scene and checks what is shown and what taps,
 * holds, pauses and scene loads do to them. The fixture writes the events it hears into one list,
 * in order, and several tests drive fingers and time and then compare the whole list. That list is
 * never cleared, so a late comparison also covers what earlier steps set off.
 */
#include <gmock/gmock.h>

#include "engine/runtime/runtime.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "game/game_state/game_progress.h"
#include "game/story/dialog/dialog_views.h"
#include "game/story/sentences/sentence_presentation.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/story/story_text.h"
#include "game/world/party/button_draggable.h"
#include "story_test.h"

namespace sirrel {
namespace {

using testing::ElementsAre;

class DialogTest : public StoryTest {
 protected:
  DialogTest() {
    ear.Subscribe(Dialog_Presentation::DialogStarted,
                  [this](bool camera) { heard.push_back(camera ? "<camera" : "<"); });
    ear.Subscribe(Dialog_Presentation::NewLineStarted, [this](const Line& line) { heard.push_back(line.line); });
    // The flag is read inside the handler, so a dialog that announced its end before clearing it
    // would be heard as "still active".
    ear.Subscribe(Dialog_Presentation::DialogFinished, [this] { heard.push_back(Talking() ? "still active" : ">"); });
    ear.Subscribe(StoryText::Missed, [this] { heard.push_back("missed"); });
    Set();
  }

  std::vector<std::string> heard;
};

// Field names match whatever their case and unknown ones are passed over, but the key itself keeps
// its case: "a" finds nothing. The first "A" hides the second, so id 0 is not found.
TEST(DialogDataTest, ForgivesCaseAndGapsAndFindsTheFirstOfTwins) {
  const auto all = DialogInitiators::From(Json::Parse(R"({"dialogInitiators": [
    {"dialogInitiator": "A", "Dialogs": [{"id": 5, "odd": 1}, {"ID": 2, "lines": [{"line": "bare"}]}, {"id": 2}]},
    {"dialogInitiator": "A", "dialogs": [{"id": 0}]}]})"));
  ASSERT_TRUE(all.Find("A", 2));
  const Line& line = all.Find("A", 2)->lines.at(0);
  EXPECT_EQ(line.line + line.character + line.cameraEffect, "bare");
  EXPECT_TRUE(all.Find("A", 5)->lines.empty());
  EXPECT_FALSE(all.Find("A", 0));
  EXPECT_FALSE(all.Find("a", 5));
  for (const char* damaged : {"", "{", "[1]", R"({"dialogInitiators": 3})", R"({"dialogInitiators": [7, null]})"}) {
    EXPECT_FALSE(DialogInitiators::From(Json::Parse(damaged)).Find("A", 0)) << damaged;
  }
}

TEST_F(DialogTest, EveryLevelsTextsAreWellFormed) {
  for (int level = 1; level <= Data_GameProgress::kLevelCount; ++level) {
    EXPECT_TRUE(StoryText::Read("DialogSystem", "dialogs", level).IsObject()) << level;
    Play("- Sentence_Loader: {level: " + std::to_string(level) + "}");
    EXPECT_TRUE(The<Sentence_Loader>()->sentenceInitiators.Find("checkpoint")) << level;
  }
}

// The first line needs no tap, and five seconds bring no other; three taps then give "two",
// "three" and the end. Enter counts as a tap.
TEST_F(DialogTest, EachTapBringsOneLine) {
  Chat();
  Pass(5);
  EXPECT_THAT(heard, ElementsAre("<camera", "one"));
  Tap(kAnywhere);
  TapKey(KeyboardKey::ENTER);
  EXPECT_TRUE(Talking());
  Tap(kAnywhere);
  EXPECT_THAT(heard, ElementsAre("<camera", "one", "two", "three", ">"));
}

TEST_F(DialogTest, WhatIsMissingOrEmptyHoldsNobodyUp) {
  Dialog_Presentation::StartDialog("Chat", 2);
  Dialog_Presentation::StartDialog("Chat", 0);
  // Dialog 2 has no lines, so it starts and ends at once; id 0 is a miss. These systems replace
  // the test's words, so even dialog 5 is missed after this.
  Play("- {use: story/systems, with: {level: 7}}");
  Chat();
  Sentence_Selector::ShowSentence("checkpoint", 0);
  EXPECT_THAT(heard, ElementsAre("<", ">", "missed", "missed", "missed"));
  EXPECT_FALSE(Talking() || Sentence_Presentation::currentlyActive);
}

// Had the early skip or either tap counted, "one" would not be the last thing heard. The time
// scale is restored first, so that the second tap tests the switch alone.
TEST_F(DialogTest, TapsCountNeitherInAPauseNorWhileSwitchedOffAndAnOldSkipIsForgotten) {
  Dialog_Presentation::SkipDialog();
  Chat();
  Time::SetScale(0);
  Tap(kAnywhere);
  Time::SetScale(1);
  Dialog_Presentation::DisableSkipping();
  Tap(kAnywhere);
  EXPECT_THAT(heard, ElementsAre("<camera", "one"));
}

TEST_F(DialogTest, HoldingForASecondSkipsTheRestEvenWithTapsOff) {
  const Ref<Image> gauge = The<Image>("HoldToSkip");
  Chat();
  Dialog_Presentation::DisableSkipping();
  PressFinger(kAnywhere);
  Pass(0.6f);
  EXPECT_NEAR(gauge->fillAmount, 0.6f, 0.03f);
  EXPECT_EQ(The<Text>("HoldToSkip")->color.a, 1);
  LiftFinger();
  EXPECT_EQ(gauge->fillAmount, 0);

  // The gauge fills in a second and the first hold's 0.6 is lost on lifting, so 0.9 s is not
  // enough and 1.1 s is. Had it been kept, 0.4 s more would have ended the dialog.
  PressFinger(kAnywhere);
  Pass(0.9f);
  EXPECT_TRUE(Talking());
  Pass(0.2f);
  EXPECT_THAT(heard, ElementsAre("<camera", "one", ">"));

  // The finger from the skip is still down here, and two seconds is twice the hold time.
  Chat();
  Pass(2);
  EXPECT_TRUE(Talking()) << "a finger that was down already fills nothing";
}

TEST_F(DialogTest, TheLastTapLeavesNoGaugeBehind) {
  Chat();
  Ticks(1);
  for (int line = 0; line < 3; ++line) Tap(kAnywhere);
  Pass(1);
  EXPECT_FALSE(Talking());
  EXPECT_EQ(The<Image>("HoldToSkip")->fillAmount, 0);
  EXPECT_EQ(The<Text>("HoldToSkip")->color.a, 0);
}

TEST_F(DialogTest, TheViewsFollowTheSpeaker) {
  // Joins both bubbles, the speaker's name, the active portraits, Tamino's clip and the pointer.
  // The half second lets the change of line settle.
  const auto views = [] {
    Pass(0.5f);
    std::string seen = Reads("TaminoDialog") + "|" + Reads("PapagenoDialog") + "|" + The<Text>("SpeakerName")->text;
    for (const Ref<Object>& portrait : Named("Portraits")->Children())
      seen += portrait->IsActive() ? "|" + portrait->name : "";
    seen += "|" + The<Animator>("TaminoActor")->CurrentClip();
    return seen + (The<Image>("NextLine")->IsEnabled() ? "|pointer" : "");
  };
  Chat();
  EXPECT_EQ(views(), "one|(hidden)|Tamino|Tamino|Talk|pointer");
  EXPECT_EQ(Named("TaminoThought")->LocalScale(), Vec3{1});
  EXPECT_EQ(Named("PapagenoThought")->LocalScale(), Vec3{0});
  Tap(kAnywhere);
  EXPECT_EQ(views(), "(hidden)|two|Papageno|Papageno|Idle|pointer");
  Tap(kAnywhere);
  EXPECT_EQ(views(), "(hidden)|(hidden)|Nobody|Idle|pointer");
  Tap(kAnywhere);
  EXPECT_EQ(views(), "(hidden)|(hidden)||Idle");

  // A key is cut at its underscore and given a colon; with nothing before the underscore it is
  // shown whole.
  for (const auto& [key, label] : {std::pair{"Papageno_proud", "Papageno:"}, {"_aside", "_aside"}}) {
    The<Dialog_SpeakerSelector>()->SelectSpeaker(key);
    EXPECT_EQ(The<Text>("SpeakerName")->text, label);
  }
}

TEST_F(DialogTest, AnExclamationShowsForItsOwnLineOnly) {
  const auto opacity = [](const char* bubble, const char* word) {
    return Named(bubble)->Find(word)->GetInChildren<Text>()->color.a;
  };
  const Ref<Object> aha = Named("TaminoDialog")->Find("Aha!");
  Chat();
  Pass(0.5f);
  EXPECT_NEAR(aha->LocalScale().x, 1.8f, 0.1f);
  EXPECT_EQ(opacity("TaminoDialog", "Aha!"), 1);
  EXPECT_EQ(opacity("TaminoDialog", "Hmm") + opacity("PapagenoDialog", "Aha!"), 0);
  Pass(3);
  Tap(kAnywhere);
  Pass(0.3f);
  EXPECT_EQ(opacity("TaminoDialog", "Aha!"), 0);
  EXPECT_EQ(aha->LocalScale(), Vec3{1});
  EXPECT_EQ(opacity("PapagenoDialog", "Eek!"), 1);
}

TEST_F(DialogTest, ARangeOfRemarksGivesEachLineItsTimeAndPassesOverGaps) {
  Data_GameProgress::SetPapagenoDraggableEnabled();
  Set("- use: hud/party");
  Sentence_Selector::ShowSentence("Aside", 2, 0);
  EXPECT_FALSE(Sentence_Presentation::currentlyActive);
  // Each line has 2.5 s: "first" until 2.5, "second" until 5, "third" until 7.5. The checks fall
  // at 2.4, 4.9, 7.4 and 7.9 s.
  Sentence_Selector::ShowSentence("Aside", 0, 2);
  Pass(2.4f);
  EXPECT_EQ(Reads("TaminoRemark"), "first");
  EXPECT_FALSE(The<Button_Draggable>()->IsEnabled());
  Pass(2.5f);
  EXPECT_EQ(Reads("TaminoRemark"), "second");
  Pass(2.5f);
  EXPECT_EQ(Reads("TaminoRemark") + Reads("PapagenoRemark"), "(hidden)third");
  Pass(0.5f);
  EXPECT_EQ(Reads("PapagenoRemark"), "(hidden)");
  EXPECT_TRUE(The<Button_Draggable>()->IsEnabled());
  // One miss in all, though the calls include a reversed range and a gap at id 1.
  EXPECT_THAT(heard, ElementsAre("missed"));
}

TEST_F(DialogTest, ARemarkGoesOnBesideAConversationAndASceneLoadEndsBoth) {
  const auto card = [](std::string_view bubble) {
    const Ref<Object> object = Named(bubble)->Find("Card");
    return object->Placement().Bounds(*Box::AreaOf(*object));
  };
  Sentence_Selector::ShowSentence("Aside", 0);
  Chat();
  Pass(1);
  EXPECT_EQ(Reads("TaminoRemark") + "|" + Reads("TaminoDialog"), "first|one");
  EXPECT_FALSE(card("TaminoRemark").Overlaps(card("TaminoDialog"))) << "the remark stands clear";
  // 2.5 s in all: the remark moves on by its own clock while the dialog still waits for a tap.
  Pass(1.5f);
  EXPECT_EQ(Reads("TaminoRemark") + "|" + Reads("TaminoDialog"), "second|one");
  // Both flags are static and would outlive the scene if loading did not clear them.
  OpenScene(kPlayground);
  EXPECT_FALSE(Talking() || Sentence_Presentation::currentlyActive);
}

}  // namespace
}  // namespace sirrel
