#include "game/world/interactive/interactive.h"

#include <sstream>

#include "game/story/dialog/dialog_data.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_presentation.h"
#include "support/character_test.h"
#include "support/fingers.h"

namespace sirrel {
namespace {

/// Tamino stands in the triggers of two things, Left and Right; the key "Post" has a long dialog and a remark.
class InteractiveTest : public CharacterTest {
 protected:
  void Meet(const std::string& left, const std::string& right) {
    Enter("tamino", "- use: story/systems\n" + kMeadow + "- {use: world/" + left + ", name: Left, at: [-1.2, 0]}\n" +
                        "- {use: world/" + right + ", name: Right, at: [1.2, 0]}\n");
    const Line line{"Tamino", "Well?", "", ""};
    The<Dialog_Loader>()->dialogInitiators.dialogInitiators = {{"Post", {{0, false, {line, line, line, line}}}}};
    The<Sentence_Loader>()->sentenceInitiators.initiators = {{"Post", {{0, "Tamino", {{"Hm."}}}}}};
    heard.clear();
    for (const char* name : {"Left", "Right"}) {
      const Ref<Interactive> thing = The<Interactive>(name);
      ear.Subscribe(thing->StartedTouch, [this, name] { heard += std::string(" ") + name[0] + "+"; });
      ear.Subscribe(thing->StoppedTouch, [this, name] { heard += std::string(" ") + name[0] + "-"; });
    }
  }

  /// "L0" puts finger 0 down on Left, "R1" finger 1 on Right, "_1" on nothing; "^0" lifts finger 0. Each step, and
  /// then what it set off, goes into `heard`.
  void Do(const std::string& steps) {
    std::istringstream words(steps);
    for (std::string step; words >> step;) {
      heard += (heard.empty() ? "" : " ") + step;
      const int finger = step[1] - '0';
      if (step[0] == '^') {
        LiftFinger(finger);
      } else {
        const Vec2 place = step[0] == 'L' ? Vec2{-2.4f, 1.6f} : step[0] == 'R' ? Vec2{2.4f, 1.6f} : Vec2{6, 6};
        PressFinger(Hands::OnScreen(place), finger);
      }
    }
  }

  static std::string Talk() {
    return Dialog_Presentation::dialogActive ? "dialog" : Sentence_Presentation::currentlyActive ? "remark" : "";
  }

  std::string heard;
};

TEST_F(InteractiveTest, ATouchIsRefusedDuringItsOwnTalkAndUntilTheNewestTouchIsLifted) {
  const std::string quiet = "signpost, with: {id: -1}";
  const struct {
    std::string left, right, steps, heard, talk;
  } cases[] = {
      // One press at a time, whichever finger comes down on it next.
      {quiet, quiet, "L0 L1 ^0 ^1 L2 ^2", "L0 L+ L1 ^0 ^1 L- L2 L+ ^2 L-", ""},
      // Only the newest touch of any thing lets go, and it lets go of all of them.
      {quiet, quiet, "L0 R1 ^0 ^1", "L0 L+ R1 R+ ^0 ^1 L- R-", ""},
      // A finger on nothing is no touch of a thing.
      {quiet, quiet, "L0 _1 ^1 ^0", "L0 L+ _1 ^1 ^0 L-", ""},
      // Its own dialog bars it, and bars nothing else.
      {"dialog_post, with: {key: Post}", quiet, "L0 ^0 L1 ^1 R2 ^2", "L0 L+ ^0 L- L1 ^1 R2 R+ ^2 R-", "dialog"},
      // So does its own remark.
      {"signpost, with: {key: Post}", "dialog_post, with: {id: -1}", "L0 ^0 L1 ^1 R2 ^2",
       "L0 L+ ^0 L- L1 ^1 R2 R+ ^2 R-", "remark"},
  };
  for (const auto& each : cases) {
    Meet(each.left, each.right);
    Do(each.steps);
    EXPECT_EQ(heard, each.heard) << each.left << " and " << each.right;
    EXPECT_EQ(Talk(), each.talk) << each.left;
  }
}

}  // namespace
}  // namespace sirrel
