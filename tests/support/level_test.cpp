/*
 * Plays a real level through simulated touches and checks what its cutscenes leave behind. The
 * constructor starts counting ended cutscenes and collecting remarks, `Open` or `OpenAt` loads the
 * level, and `Watch` carries the story on. Both Expect methods first watch to the end and then let
 * more time pass, so that late effects count too.
 */
#include "support/level_test.h"

#include "engine/core/strings.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/ui/button.h"
#include "game/characters/camera/camera_follow.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/player_data_object.h"
#include "game/story/cutscene.h"
#include "game/story/sentences/sentence_presentation.h"
#include "playtest/levels.h"
#include "playtest/story.h"
#include "support/data_files.h"

namespace sirrel {
namespace {

using Progress = Data_GameProgress;

// Indexed by `level - 1`, as is the table of outros, so the entries must stay in the order of the
// levels.
constexpr bool (*kWatchedIntro[])() = {Progress::Level1_WatchedIntro, Progress::Level2_WatchedIntro,
                                       Progress::Level3_WatchedIntro, Progress::Level4_WatchedQueenIntro,
                                       Progress::Level5_WatchedIntro, Progress::Level6_WatchedIntro};
constexpr bool (*kWatchedOutro[])() = {Progress::Level1_WatchedOutro, Progress::Level2_WatchedOutro,
                                       Progress::Level3_WatchedOutro, Progress::Level4_WatchedOutro,
                                       Progress::Level5_WatchedOutro, Progress::Level6_WatchedOutro};
constexpr int kTicksToReadALine = 60;
/// Long enough for anything that a cutscene has left running to show itself.
constexpr float kAftermathSeconds = 8;

}  // namespace

// Both subscriptions exist before a level is opened, so events raised by its very first tick are
// counted.
LevelTest::LevelTest(int level) : level(level) {
  Count(Cutscene::CutsceneEnded, cutscenesEnded);
  ear.Subscribe(Sentence_Presentation::ShownNewSentence,
                [this](const std::string& /*speaker*/, const std::string& line) { remarks.push_back(line); });
}

void LevelTest::Open() {
  hands.LetGo();
  Scenes::Load(SceneOfLevel(level));
  Tick();
}

// The restart place must be saved before `Open`, which loads the scene at once.
void LevelTest::OpenAt(Vec2 place) {
  SaveRestartAt(SceneOfLevel(level), place);
  Open();
  Pass(3);
}

void LevelTest::Watch(float seconds) {
  // Counting starts at 1, so the first tap comes on pass 60 and a time of 0 does nothing at all:
  // `SkipAt(0)` looks for the button straight away.
  for (int tick = 1; Time::kTick * static_cast<float>(tick) <= seconds && StoryHasControl(); ++tick) {
    tick % kTicksToReadALine == 0 ? hands.TapAnywhere() : Tick();
  }
}

bool LevelTest::SkipAt(float seconds) {
  Watch(seconds);
  const Ref<Button> skip = IsInLevel() ? SkipButton() : nullptr;
  if (!skip) return false;
  // The point is taken once, before the first tap, so the second one lands on the same spot
  // whatever the first has done to the button.
  const Vec2 point = skip->Middle();
  hands.Tap(point);
  hands.Tap(point);
  return true;
}

void LevelTest::ExpectPlay() {
  Watch();
  // Noted only after the cutscene is over, so that a second ending during the aftermath shows as a
  // difference.
  const int ended = cutscenesEnded;
  Pass(kAftermathSeconds);
  ASSERT_TRUE(IsInLevel());
  EXPECT_FALSE(StoryHasControl());
  EXPECT_EQ(cutscenesEnded, ended);
  EXPECT_FALSE(SkipButton());
  EXPECT_TRUE(kWatchedIntro[level - 1]());
  EXPECT_EQ(PlayerDataObject::playerData->sceneToLoadIndex, SceneOfLevel(level));
  EXPECT_EQ(std::ranges::count_if(FindComponents<Camera>(), [](const Ref<Camera>& each) { return each->IsRunning(); }),
            1);
  EXPECT_TRUE(The<Camera_Follow>()->IsRunning() && The<Camera_Follow>()->follow);

  // Steering right for 0.3 seconds must carry the character more than half a unit, which proves
  // that the controls really answer.
  const float from = Hero()->Position().x;
  hands.Steer(1);
  Pass(0.3f);
  hands.Steer(0);
  EXPECT_GT(Hero()->Position().x, from + 0.5f);
  EXPECT_TRUE((Rect{{}, Screen::Size()}.Contains(Hands::OnScreen(Hero()->Position().XY()))));
}

void LevelTest::ExpectCompletedOnce() {
  Watch();
  // `Watch` also returns when control comes back inside the level, so the menu still has to be
  // waited for.
  ASSERT_TRUE(PassUntil([] { return Scenes::ActiveIndex() == kMenuScene; }, 20));
  Pass(kAftermathSeconds);
  EXPECT_EQ(Scenes::ActiveIndex(), kMenuScene);
  EXPECT_EQ(Reports("complete"), 1);
  // A new run over the same data folder: the flags checked below must have been saved, not merely
  // set in memory.
  Relaunch();
  EXPECT_TRUE(kWatchedOutro[level - 1]());
  // The last level has no successor to unlock.
  EXPECT_TRUE(level == kLevelCount || Progress::GetIsLevelUnlocked(level + 1));
}

bool LevelTest::IsInLevel() const { return Scenes::ActiveIndex() == SceneOfLevel(level); }

// The qualifier picks the free function. Without it the member would call itself.
bool LevelTest::StoryHasControl() const { return IsInLevel() && sirrel::StoryHasControl(); }

int LevelTest::Reports(std::string_view status) const {
  const std::string file = DataFile("analytics.jsonl");
  return static_cast<int>(std::ranges::count_if(Split(file, "\n"), [&](std::string_view line) {
    const Json event = Json::Parse(line);
    return event["status"].Text() == status && event["name"].Text() == "Level" + std::to_string(level);
  }));
}

}  // namespace sirrel
