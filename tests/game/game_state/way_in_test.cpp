/*
 * Walks through the opening, menu, loading scene and levels by pressing named objects and letting
 * simulated time pass, then checks opacities, sounds, stored progress and the scene that opens.
 * Tests that need earlier progress store it before Launch, because a launch keeps what is stored
 * but starts the rest afresh. Arrival then follows a change of scene through the loading scene to
 * its goal. The pause tests also watch the time scale and the sound, which are shared by all
 * scenes and would freeze the next one if left paused. The tests with a full disk watch tick by
 * tick for the warning.
 */
#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/film/film_image.h"
#include "engine/film/film_player.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/input/input_system.h"
#include "game/game_state/checkpoint_system.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/notification.h"
#include "game/game_state/menus/level_selection.h"
#include "game/game_state/menus/pause_menu.h"
#include "game/game_state/player_data_object.h"
#include "game/game_state/scene_flow/loader.h"
#include "game/game_state/stardust_data.h"
#include "game/story/cutscene.h"
#include "game/story/opening_video/video_streamer.h"
#include "support/data_files.h"
#include "support/fingers.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using Progress = Data_GameProgress;

constexpr int kOpening = 0;
constexpr int kMenu = 1;
constexpr int kLoading = 2;
// The button that one of the last tests builds stands at [700, 500] as well, so this point and
// that scene text have to change together.
constexpr Vec2 kAnywhere{700, 500};

// Levels follow directly after the loading scene at index 2: level 1 is at 3, level 4 at 6.
constexpr int IndexOfLevel(int level) { return level + 2; }

/// The real opening, menu and loading scene, leading to levels that hold nothing but the kit.
class WayIn : public SceneTest {
 protected:
  // The levels are defined again after each relaunch and before the scene opens, so that a launch
  // straight into a level, such as IndexOfLevel(1), finds the bare one.
  static void Launch(int scene) {
    Relaunch();
    const Node bareLevel = Node::Parse(R"(
- use: kit/systems
- use: hud/controls
- use: hud/hud
- {name: Camera, tag: MainCamera, Camera: {}}
- use: kit/keepers
)",
                                       "bare level");
    for (int level = 1; level <= Progress::kLevelCount; ++level) Scenes::Define(IndexOfLevel(level), bareLevel);
    OpenScene(scene);
    Ticks(1);
  }

  /// The next scene to open, other than the loading scene; -1 if none does.
  int Arrival() {
    // The loading scene is written down as -1, so the wait runs on through it: on the way from the
    // menu to level 1, index 2 opens and leaves -1, then index 3 opens and ends the wait.
    int arrival = -1;
    Listener watcher;
    // Watching begins here, so a scene that opened before the call does not count. The watcher is
    // declared after the variable it writes to and is therefore destroyed first.
    watcher.Subscribe(Scenes::Opened,
                      [&] { arrival = Scenes::ActiveIndex() == kLoading ? -1 : Scenes::ActiveIndex(); });
    return PassUntil([&] { return arrival >= 0; }) ? arrival : -1;
  }

  static void Press(std::string_view name) { Tap(Named(name)); }
  static float Alpha(std::string_view name) { return The<Tintable>(name)->Tint().a; }
  // The prompt must be fully opaque, so one that is still fading in does not yet count as the end.
  static bool FilmIsOver() { return Alpha("TapToPlay") == 1; }

  // The first tap trades the logo for the headphones notice, and the second is there to cut the
  // notice short. Callers count their own waits from the end of the two seconds.
  static void TapThroughToFilm() {
    Tap(kAnywhere);
    Tap(kAnywhere);
    Pass(2);
  }
};

TEST_F(WayIn, TheFirstRunCannotSkipTheFilmAndGoesStraightIntoTheForest) {
  Launch(kOpening);
  Tap(kAnywhere);
  Pass(0.5f);
  EXPECT_EQ(Alpha("Logo"), 0);
  EXPECT_EQ(Alpha("Headphones"), 1);

  Pass(6);
  EXPECT_EQ(The<FilmImage>()->color.a, 1);
  Press("Skip");
  Pass(20);
  EXPECT_EQ(Alpha("Skip"), 0);
  EXPECT_TRUE(The<SoundSource>("Film")->IsPlaying());
  // The film counts as watched at its end and not at its start, so a run broken off here would
  // leave the flag unset.
  EXPECT_FALSE(Progress::GetWatchedCinematic());

  ASSERT_TRUE(PassUntil(FilmIsOver));
  EXPECT_TRUE(Progress::GetWatchedCinematic());
  Tap(kAnywhere);
  Tap(kAnywhere);  // By now it is no longer the first time, which must not turn the player aside to the menu.
  EXPECT_EQ(Arrival(), IndexOfLevel(1));
}

// Both passes use the same stored level. In the first no level session is active, so the skip
// leads to the menu; the end of the loop body marks one as active, and the second pass goes to
// level 4 at index 6.
TEST_F(WayIn, AReturningPlayerSkipsTheFilmToTheMenuOrToTheLevelLeftOpen) {
  Progress::SetWatchedCinematic();
  Progress::SetFirstTimeCinematic();
  PlayerDataObject::UpdateLoadingLevelIndex(IndexOfLevel(4));
  ASSERT_TRUE(PlayerDataObject::UpdateAndSave());

  // Pressed just after it has come up, or just before it would go, it fades at once and stays down through the black.
  for (const auto& [expected, shownFor] : {std::pair{kMenu, 0.35f}, {IndexOfLevel(4), 2.2f}}) {
    Launch(kOpening);
    TapThroughToFilm();
    EXPECT_EQ(Alpha("Skip"), 1);
    // The button goes by itself within a second and the next tap brings it back, so the wait of
    // 0.35 or 2.2 seconds starts from a known moment.
    ASSERT_TRUE(PassUntil([] { return Alpha("Skip") == 0; }, 1));
    Tap(kAnywhere);
    Pass(shownFor);
    EXPECT_EQ(Alpha("Skip"), 1);
    Press("Skip");
    EXPECT_FALSE(The<SoundSource>("Film")->IsPlaying());
    Pass(0.3f);
    float shown = 0;
    // The highest opacity of all these ticks is kept, because a button that flashed up for a
    // single tick would escape a check at the end. The 0.3 seconds before the loop are left for
    // the fade itself.
    for (int tick = 0; tick < Time::TicksIn(1.9f); ++tick, Ticks(1)) shown = std::max(shown, Alpha("Skip"));
    EXPECT_EQ(shown, 0) << shownFor;
    EXPECT_TRUE(FilmIsOver());
    EXPECT_EQ(Alpha("Loader"), 0);
    // A skip has to carry the film to its very end, not merely silence it where it was.
    EXPECT_EQ(The<FilmPlayer>()->PlaybackPosition(), The<FilmPlayer>()->Length());
    Tap(kAnywhere);
    EXPECT_EQ(Arrival(), expected);
    Progress::Set_Gameplay_LevelSessionActive();
  }
}

TEST_F(WayIn, AFilmThatCannotBePreparedCountsAsPlayedAfterFiveSeconds) {
  // SetFirstTimeCinematic is not called here, unlike in the test above, and the way leads to level
  // 1 instead of the menu.
  Progress::SetWatchedCinematic();
  Launch(kOpening);
  // The clip is swapped once the scene has opened, since the streamer belongs to it, and before
  // the taps that lead to the film.
  The<Video_Streamer>()->videoClip = "lost";
  TapThroughToFilm();
  // Together with the two seconds in TapThroughToFilm this makes five, and the prompt must still
  // be away. It then has 1.5 more to come up fully.
  Pass(3);
  EXPECT_EQ(Alpha("TapToPlay"), 0);
  ASSERT_TRUE(PassUntil(FilmIsOver, 1.5f));
  Press("Skip");  // It is both a skip and the tap that goes on; the skip's fade must not swallow the change.
  EXPECT_EQ(Arrival(), IndexOfLevel(1));
}

TEST_F(WayIn, EveryBuildSilencesTheLogAsItStartsAndStillKeepsItsFaults) {
  SetLogEnabled(true);
  testing::internal::CaptureStderr();
  Log("before");
  Launch(kMenu);
  Log("after");
  ReportFault("a fault after the start");
  // The launch switches the log off, so "after" is dropped. The fault does not appear here either,
  // but is kept for TakeFaults.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "before\n");
  const std::vector<std::string> faults = TakeFaults();
  EXPECT_EQ(faults, std::vector<std::string>{"a fault after the start"});
  // The launch has left the log off, and the setting would carry over to later tests in the same
  // process.
  SetLogEnabled(true);
}

TEST_F(WayIn, TheMenuOffersWhatIsUnlocked) {
  Progress::SetLevelUnlocked(2);
  Progress::SetLevelUnlocked(3);
  Progress::SetStardustNumber(7, "Scene_Level2");
  Progress::Set_Gameplay_LevelSessionActive();
  Launch(kMenu);
  // Opening the menu ends the level session that was marked as active before the launch.
  EXPECT_FALSE(Progress::Gameplay_LevelSessionActive());
  EXPECT_TRUE(Named("Caverns")->IsActive());
  EXPECT_NE(The<Text>("Level3")->color, kWhite);
  EXPECT_EQ(Named("Level4")->Child(0)->Get<Image>()->color.a, 0.5f);

  Press("Level2");
  // Level 4 is still locked, so this press must change nothing: the description, the colours and
  // the count below remain those of level 2.
  Press("Level4");
  EXPECT_TRUE(Named("Treetops")->IsActive());
  EXPECT_FALSE(Named("Caverns")->IsActive());
  EXPECT_EQ(The<Text>("Level3")->color, kWhite);
  EXPECT_EQ(The<Text>("StardustCount")->text, "7/17");
}

TEST_F(WayIn, FiveTouchesOpenTheTempleWhichStartsWithBothGifts) {
  Launch(kMenu);
  for (int touch = 0; touch < 5; ++touch) Press("Level6");
  EXPECT_TRUE(Progress::GetIsLevelUnlocked(5));
  // The fifth touch unlocks the levels but does not choose one. Level 1 stays selected until the
  // sixth press, which now finds level 6 open.
  EXPECT_EQ(*LevelDescriptionController::selectedLevel, 1);

  Press("Level6");
  Press("Play");
  EXPECT_EQ(Arrival(), IndexOfLevel(6));
  EXPECT_TRUE(Progress::TaminoShieldEnabled() && Progress::PapagenoDraggableEnabled());
  EXPECT_EQ(PlayerDataObject::playerData->StartingPosition(), (Vec3{-13.3f, -10.65266f, 0}));
}

TEST_F(WayIn, PlayStartsALevelAfreshButKeepsItsStardust) {
  Progress::Level1_SetWatchedIntro();
  Progress::SetStardustNumber(4, "Scene_Level1");
  // A checkpoint and a saved position are left behind on purpose, so that the checks at the end
  // can tell a fresh start from a resumed one.
  ASSERT_TRUE(CheckpointSystem::AddObjectToList({9, 9, 0}));
  ASSERT_TRUE(PlayerDataObject::UpdateAndSave(1, 0, 0, {9, 9, 0}));
  Launch(kMenu);
  Press("Play");
  // The second press comes while the first is already being carried out and must not disturb the
  // way into the level.
  Press("Play");

  // The loading scene has to be caught here, because its tip and music can be checked only while
  // it is open, and Arrival would run past it.
  ASSERT_TRUE(PassUntil([] { return Scenes::ActiveIndex() == kLoading; }));
  EXPECT_NE(The<Text>("Tip")->text, "");
  EXPECT_TRUE(The<SoundSource>("Music")->IsPlaying());
  EXPECT_EQ(Arrival(), IndexOfLevel(1));
  EXPECT_FALSE(Progress::Level1_WatchedIntro());
  EXPECT_TRUE(CheckpointSystem::activatedCheckpoints->empty());
  EXPECT_EQ(*PlayerDataObject::playerData, PlayerData{});
  EXPECT_EQ(Progress::GetStardustNumber("Scene_Level1"), 4);
}

TEST_F(WayIn, ThePauseMenuHoldsTheGameAndOffersTheControls) {
  Launch(IndexOfLevel(1));
  Press("PauseButton");
  EXPECT_TRUE(Time::Scale() == 0 && Sound::IsPaused());

  Press("UseButtons");
  EXPECT_EQ(InputSystem::GetControlType(), InputSystem::InputControlTypes::BUTTONS);
  EXPECT_TRUE(Named("ButtonsMark")->IsActive() && !Named("SwipesMark")->IsActive());
  // The finger is held down instead of tapped, since the help shows only until it lifts.
  PressFinger(ScreenPointOf(Named("Help")));
  EXPECT_TRUE(Named("ControlsHelp")->IsActive());
  LiftFinger();
  EXPECT_FALSE(Named("ControlsHelp")->IsActive());

  Press("Menu");
  // While the question is up, neither the key nor the pause button may resume the game behind it.
  TapKey(KeyboardKey::ESCAPE);
  Press("PauseButton");
  EXPECT_TRUE(Named("AreYouSure")->IsActive()) << "the question waits for its answer";
  Press("Stay");
  Press("Resume");
  EXPECT_TRUE(Time::Scale() == 1 && !Sound::IsPaused());

  // Announcing a cutscene is enough to make the pause button do nothing; none has to run.
  Cutscene::OnCutsceneStarted();
  Press("PauseButton");
  EXPECT_FALSE(Button_Pause::paused);
}

TEST_F(WayIn, RestartAndLeavingEndThePauseWhateverIsPressedDuringTheFade) {
  Launch(IndexOfLevel(2));
  Press("PauseButton");
  Press("Restart");
  // The restart is already fading out, so these three presses must not turn it into a way to the
  // menu.
  Press("PauseButton");
  Press("Menu");
  Press("Leave");
  EXPECT_EQ(Arrival(), IndexOfLevel(2));
  EXPECT_TRUE(Time::Scale() == 1 && !Sound::IsPaused());

  Press("PauseButton");
  Press("Menu");
  Press("Stay");
  EXPECT_TRUE(Button_Pause::paused && !Named("AreYouSure")->IsActive());
  Press("Menu");
  Press("Leave");
  EXPECT_EQ(Arrival(), kMenu);
  EXPECT_TRUE(Time::Scale() == 1 && !Sound::IsPaused() && !Button_Pause::paused);
}

TEST_F(WayIn, APauseInTheTickOfAReloadDoesNotOutlastIt) {
  Launch(IndexOfLevel(1));
  // The pause and the load follow each other without a tick between them, so the pause is fresh
  // when the scene is replaced.
  The<Button_Pause>()->PauseGame();
  Scenes::Load(IndexOfLevel(1));
  Ticks(1);
  EXPECT_TRUE(Time::Scale() == 1 && !Sound::IsPaused() && !Button_Pause::paused);
}

/// The way in, with a data folder that takes no file.
class WayInWithoutSaving : public WayIn {
 protected:
  /// The test's own output may be a file too, so the disk is full only while `action` and so many seconds last. Returns
  /// the scene of each time that the warning came up on a clear screen.
  static std::vector<int> WarningsAfter(const std::function<void()>& action, int seconds = 12) {
    SetLogEnabled(false);
    // Stays in force until the function returns, and so covers the action and the ticks that
    // follow. The log is off meanwhile, and the destructor of the fixture switches it on again.
    const FullDisk full;
    action();
    std::vector<int> scenes;
    bool wasUp = false;
    for (int tick = 0; tick < seconds * 60; ++tick) {
      Tick();
      // Looked up anew in each tick, because a change of scene takes the notice away with it.
      const Ref<UI_Notification> notice = The<UI_Notification>();
      const bool up = notice && notice->object->LocalScale().x > 0.5f && Alpha("Loader") == 0 &&
                      notice->GetInChildren<Text>()->text == "could not save";
      // Only the change from down to up is counted: down, up, up, down, up gives two entries, each
      // with the scene active at that moment.
      if (!std::exchange(wasUp, up) && up) scenes.push_back(Scenes::ActiveIndex());
    }
    return scenes;
  }
  ~WayInWithoutSaving() override { SetLogEnabled(true); }
};

TEST_F(WayInWithoutSaving, ThePlayButtonSaysSoAndTheLevelStillOpens) {
  Progress::Level1_SetWatchedIntro();
  Launch(kMenu);
  Pass(2);
  // The level has files of its own to write as it opens.
  EXPECT_EQ(WarningsAfter([] { Press("Play"); }), (std::vector{kMenu, IndexOfLevel(1)}));
  // The intro is reset for this run even though the reset could not be written.
  EXPECT_FALSE(Progress::Level1_WatchedIntro());
}

TEST_F(WayInWithoutSaving, ACompletionIsKeptForThisRunAndTheMenuSaysThatItWasNotSaved) {
  Launch(IndexOfLevel(1));
  Pass(2);
  const auto complete = [] {
    Data_StardustData::AddCollectedStardust();
    Progress::SetLevelUnlocked(2);
    Loader::LoadNewScene(kMenu);
  };
  // The saves are asked for in the level, but the one warning must be seen in the menu; a warning
  // hidden behind the fade would not count.
  EXPECT_EQ(WarningsAfter(complete), std::vector{kMenu});
  EXPECT_EQ(*LevelDescriptionController::selectedLevel, 2);
}

TEST_F(WayInWithoutSaving, AChoiceOfControlsHoldsAndIsWarnedOfOnce) {
  Launch(IndexOfLevel(1));
  Pass(2);
  const auto choose = [] {
    // Three choices in one pause all fail to be saved, yet a single warning is expected.
    for (const char* button : {"PauseButton", "UseButtons", "UseSwipes", "UseButtons", "Resume"}) Press(button);
  };
  EXPECT_EQ(WarningsAfter(choose), std::vector{IndexOfLevel(1)});
  EXPECT_EQ(InputSystem::GetControlType(), InputSystem::InputControlTypes::BUTTONS);
}

TEST_F(WayIn, AMenuButtonOutsideThePauseMenuAndATapAnywhereAskNoQuestion) {
  for (const std::string way :
       {"{use: hud/wide_button, at: [700, 500], Button: {clicked: OnTouched}, Button_MainMenu: {}}",
        "{use: hud/tap_to_menu, active: true}"}) {
    // The button is placed where the tap lands, so the same tap serves both scenes. Neither
    // contains a pause menu that could ask.
    Play("[{use: hud/loader}, {name: AllElements, Canvas: {}, children: [" + way + "]}]");
    Tap(kAnywhere);
    EXPECT_EQ(Arrival(), kMenu) << way;
    Relaunch();
  }
}

TEST_F(WayIn, ASceneCountsAsLoadedEvenIfACutsceneTakesOverItsFade) {
  Launch(IndexOfLevel(1));
  int loaded = 0;
  Count(Loader::LoadedScene, loaded);
  // Takes over while the level is still fading in, as Launch has run a single tick. The loaded
  // event must still come, between 1.4 and 1.6 seconds from here, although the screen stays black.
  Loader::GoToBlack();
  Pass(1.4f);
  EXPECT_EQ(loaded, 0);
  Pass(0.2f);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(Alpha("Loader"), 1);
}

}  // namespace

}  // namespace sirrel
