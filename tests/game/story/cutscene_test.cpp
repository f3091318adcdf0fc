/*
 * Tests the machinery shared by cutscenes: letterbox, skipping, saved progress, level completion
 * and a few stage effects. Sketch is a small cutscene that starts as soon as it is added to an
 * object and records when and how it ended. Open sets up the scene and adds a Sketch, after which
 * the tests tap, skip or wait and read those records. Its skip times are shared by all instances
 * and must be set before Open, and an intro already watched does not start again.
 */
#include "engine/core/strings.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/player_data_object.h"
#include "game/game_state/scene_flow/loader.h"
#include "game/game_state/stardust_data.h"
#include "game/story/effects/bush_wiggle.h"
#include "game/story/effects/queen_appears.h"
#include "game/story/level_cutscenes/level_cutscene.h"
#include "game/world/checkpoint_torch.h"
#include "story_test.h"
#include "support/character_test.h"
#include "support/data_files.h"

namespace sirrel {
namespace {

// The index of the scene, as distinct from the level number 5 that Sketch hands to its base.
constexpr int kLevel5 = 7;

/// A level's cutscenes in miniature: a pause, a conversation and another pause.
class Sketch : public LevelCutscene {
 public:
  Sketch() : LevelCutscene(5) {}

  /// The times of the next one's skip.
  static inline SkipTimes times;
  // Endings are appended, not replaced, so concluding twice would show as "playedplayed" or the
  // like.
  std::string endings;
  // Below 0 means that it has not happened yet.
  double skippedAt = -1, concludedAt = -1;

 private:
  void HandleEnable() override {
    // A level whose intro was watched before goes straight to play, and nothing below is started.
    if (!OpenLevel()) return;
    OnCutsceneStarted();
    OfferSkip(times);
    Direct(Script());
  }
  Routine Script() {
    co_await Seconds(2);
    co_await Dialog_Presentation::Converse("Chat", 5);
    co_await Seconds(1);
    Finish();
  }
  void Skipping() override { skippedAt = Time::Now(); }
  void Conclude(bool skipped) override {
    concludedAt = Time::Now();
    endings += skipped ? "skipped" : "played";
    // Saved progress is what keeps the next opening from playing the intro again, so a test that
    // wants another run has to delete it first.
    MarkIntroWatched();
    OnCutsceneEnded();
    object->SetActive(false);
  }
};

class CutsceneTest : public StoryTest {
 protected:
  static Ref<Sketch> Open() {
    Set("", kLevel5);
    return Object::Create("Sketch")->Add<Sketch>();
  }
  static float Darkness() { return The<Loader>()->Get<Image>()->color.a; }
  // Each bar grows from 0 to 1, so the sum is 2 when both are fully in and 0 when both are gone.
  static float Bars() { return Named("TopBar")->LocalScale().y + Named("BottomBar")->LocalScale().y; }
  static void TapThrough() {
    // Waits for the talk to begin, since the loop after it would otherwise end at once.
    ASSERT_TRUE(PassUntil(Talking));
    while (Talking()) Tap(kAnywhere);
  }
};

TEST_F(CutsceneTest, TheLetterboxFollowsTheFlagEvenInAPauseAndASceneLoadClearsIt) {
  Set();
  EXPECT_EQ(Bars(), 0);
  Time::SetScale(0);
  // Started twice but ended once below: the state is a flag and not a count, so a single end must
  // clear it. Time stands still meanwhile, and the bars must move all the same.
  Cutscene::OnCutsceneStarted();
  Cutscene::OnCutsceneStarted();
  Pass(2.1f);
  EXPECT_EQ(Bars(), 2);
  Cutscene::OnCutsceneEnded();
  EXPECT_FALSE(Cutscene::cutsceneActive);
  Pass(2.1f);
  EXPECT_EQ(Bars(), 0);

  Cutscene::OnCutsceneStarted();
  OpenScene(kPlayground);
  EXPECT_FALSE(Cutscene::cutsceneActive);
}

TEST_F(CutsceneTest, OnlyTheFirstOpeningOfALevelStartsThePlayerAfresh) {
  Checkpoint_Torch::checkpointsLit = 4;
  const Ref<Sketch> sketch = Open();
  EXPECT_EQ(*Checkpoint_Torch::checkpointsLit, 0);
  EXPECT_TRUE(Data_GameProgress::Gameplay_LevelSessionActive());
  TapThrough();
  // Outlasts the closing pause of one second, so the script ends by itself. The tap on the skip
  // button then comes too late to change the ending.
  Pass(1.1f);
  Tap(Named("SkipButton"));
  Pass(1);
  EXPECT_EQ(sketch->endings, "played");
  EXPECT_EQ(The<CanvasGroup>("SkipPanel")->alpha, 0);

  // A single health point is saved as a mark. Finding it again after the relaunch shows that the
  // second opening did not reset the player.
  PlayerDataObject::UpdateHP(1);
  PlayerDataObject::UpdateAndSave();
  Relaunch();
  Open();
  EXPECT_FALSE(Cutscene::cutsceneActive);
  EXPECT_EQ(PlayerDataObject::playerData->currentHP, 1);
  EXPECT_EQ(PlayerDataObject::playerData->sceneToLoadIndex, kLevel5);
}

TEST_F(CutsceneTest, ASkipAtAnyMomentConcludesOnceAtItsOwnTimesAndClearsTheScreen) {
  struct Case {
    SkipTimes times;
    float moment;  // Below 0: once the conversation is over.
  };
  // Before the conversation, in it and after it; the screen clearing as the cutscene concludes, after it, or never
  // darkening at all.
  for (const auto& [times, moment] : std::vector<Case>{
           {{.conclude = 0.5f, .clear = 0.5f}, 0.1f},
           {{.conclude = 1, .clear = 1}, 1.8f},
           {{.conclude = 0.5f, .clear = 1}, 2.5f},
           {{.conclude = 1, .clear = 2}, -1},
           {{}, 1.8f},
       }) {
    SCOPED_TRACE(testing::Message() << times.conclude << " " << times.clear << " at " << moment);
    // The round before marked the intro as watched, and without this the cutscene would not start
    // again.
    Data_GameProgress::DeleteLevel5Progress();
    Sketch::times = times;
    const Ref<Sketch> sketch = Open();
    // The opening pause lasts two seconds, so 0.1 and 1.8 fall before the conversation and 2.5
    // falls within it.
    moment < 0 ? TapThrough() : Pass(moment);
    Tap(Named("SkipButton"));
    // A second request straight after the tap must not conclude the cutscene again or shift its
    // times.
    sketch->SkipCutscene();
    ASSERT_GE(sketch->skippedAt, 0);

    // The last moment at which the screen was wholly black, and the darkest it was as the cutscene concluded.
    double lastBlack = -1;
    float darknessAtConclusion = -1;
    for (int tick = 0; tick < 4 * Time::kTicksPerSecond; ++tick) {
      if (Darkness() == 1) lastBlack = Time::Now();
      // Taken once, on the first tick that finds the cutscene concluded, to show that the change
      // happens behind a dark screen.
      if (sketch->concludedAt >= 0 && darknessAtConclusion < 0) darknessAtConclusion = Darkness();
      Ticks(1);
    }
    // A late finish, as if the script had run on, must not add a second ending.
    sketch->Finish();
    EXPECT_EQ(sketch->endings, "skipped");
    EXPECT_NEAR(sketch->concludedAt - sketch->skippedAt, times.conclude, Time::kTick * 1.5f);
    if (times.conclude > 0) {
      EXPECT_GT(darknessAtConclusion, 0.95f);
      EXPECT_NEAR(lastBlack - sketch->skippedAt, times.clear, Time::kTick * 1.5f);
    } else {
      EXPECT_EQ(lastBlack, -1) << "the screen went black";
    }
    EXPECT_EQ(Darkness(), 0);
    EXPECT_FALSE(Talking() || Cutscene::cutsceneActive);
  }
}

TEST_F(CutsceneTest, ALevelIsCompletedOnceWithItsLastStardust) {
  const Ref<Sketch> sketch = Open();
  Data_StardustData::staging = {3, 4};
  sketch->LoadNextLevel(CompletionReport::LAST);
  // The repeated call must leave a single score in the analytics and not a second one.
  sketch->LoadNextLevel(CompletionReport::LAST);
  EXPECT_TRUE(Data_GameProgress::Level5_WatchedOutro() && Data_GameProgress::GetIsLevelUnlocked(6));

  std::vector<int> scores;
  const std::string events = DataFile("analytics.jsonl");
  for (const std::string_view line : Split(events, "\n")) {
    // Events without a score are passed over, so the list holds the completions alone.
    if (const Json score = Json::Parse(line)["score"]; !score.IsEmpty()) scores.push_back(score.Int());
  }
  EXPECT_EQ(scores, std::vector{2});
  EXPECT_TRUE(PassUntil([] { return Scenes::ActiveIndex() != kLevel5; }, 1));
}

TEST_F(CutsceneTest, AnApparitionComesGoesAndComesAgainAtItsOwnSize) {
  Set("- {use: story/apparition, with: {figure: {name: Ghost, scale: 2}, duration: 0.5}}");
  int came = 0, went = 0;
  Count(Animation_QueenAppears::QueenAppeared, came);
  Count(Animation_QueenAppears::QueenDisappeared, went);
  const Ref<Object> ghost = Named("Ghost");
  // The second visit shows that the figure grows back to its own scale of 2 and not to whatever
  // size the disappearance left it at.
  for (const int visit : {1, 2}) {
    The<Animation_QueenAppears>()->QueenAppear(true);
    Pass(1.9f);
    // The figure is still away at 1.9 s, has come but is still growing at 2.1 s, and has its full
    // size at 2.3 s.
    EXPECT_FALSE(ghost->IsActive());
    Pass(0.2f);
    EXPECT_EQ(came, visit);
    EXPECT_LT(ghost->LocalScale().x, 2);
    Pass(0.2f);
    EXPECT_EQ(ghost->LocalScale(), Vec3{2});
    The<Animation_QueenAppears>()->QueenDisappear(false);
    Pass(2.3f);
    EXPECT_EQ(went, visit);
  }
}

TEST_F(CutsceneTest, ABushThatIsHitAgainAndAgainKeepsItsShape) {
  Set("- use: story/bush");
  float widest = 0;
  for (int tick = 0; tick < 30; ++tick) {
    // A hit on each tick restarts the wiggle while it runs. If it started from the current width,
    // the stretch would build up beyond 1.25 and the bush would not return to 1.
    The<Animation_BushWiggle>()->Wiggle();
    Ticks(1);
    widest = std::max(widest, Named("Bush")->LocalScale().x);
  }
  EXPECT_TRUE(The<Particles>("Bush")->IsPlaying());
  Pass(0.5f);
  EXPECT_NEAR(widest, 1.25f, 0.02f);
  EXPECT_NEAR(Named("Bush")->LocalScale().x, 1, 1e-4f);
}

using CameraStopTest = CharacterTest;

TEST_F(CameraStopTest, TakesTheCameraOffTheCharacter) {
  Enter("tamino", kMeadow + "- {use: story/camera_stop, at: [4, 2], with: {to: [12, 6, -30], seconds: 1}}\n");
  // Steering goes on past the stop at x = 4 for longer than the camera's one-second move, so a
  // camera still following the character would not be exactly at the target.
  Steer(1, 0, 3);
  EXPECT_EQ(Camera::Main()->Position(), (Vec3{12, 6, -30}));
}

}  // namespace
}  // namespace sirrel
