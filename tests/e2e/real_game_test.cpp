/*
 * Plays the real executable on a virtual display and judges it by its pixels, its files and its
 * output. A test first opens the same screens in its own runtime and captures them as landmarks,
 * then starts the game and clicks until those landmarks show in its window. The key test instead
 * follows the bright figure of the hero across a bare scene, and the last test needs no display at
 * all.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "e2e/desktop.h"
#include "e2e/play_test.h"
#include "engine/core/content_files.h"
#include "engine/graphics/offscreen_context.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "game/characters/playable_character.h"
#include "playtest/levels.h"
#include "support/fingers.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr Vec2 kAnywhere{400, 600};

/// A button, known by its place and its look.
struct Landmark {
  Vec2 point;
  // The whole window, of which only a square around the point is compared, so one picture can
  // serve several landmarks.
  Bitmap picture;

  bool ShowsIn(const Bitmap& seen) const {
    // The square is 21 by 21, or 441 pixels. Their largest channel differences must add up to less
    // than 12 * 441 = 5292, so a slight difference in drawing passes, and so do a few pixels that
    // are far off. The point has to lie at least 10 pixels inside the window.
    constexpr int kReach = 10, kSide = 2 * kReach + 1, kTolerance = 12;
    const Vec2 centre = Desktop::ToPixels(point);
    int difference = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
      const int x = static_cast<int>(centre.x) - kReach + i % kSide,
                y = static_cast<int>(centre.y) - kReach + i / kSide;
      const Pixel a = picture.At(x, y), b = seen.At(x, y);
      difference += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return difference < kTolerance * kSide * kSide;
  }
};

/// The middle of all that is not black, in pixels from the upper left; nothing on a black screen.
std::optional<Vec2> BrightSpot(const Bitmap& picture) {
  Vec2 sum;
  float count = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Green alone stands for brightness, so something purely red or blue would count as black.
      if (picture.At(x, y).g < 60) continue;
      sum += {static_cast<float>(x), static_cast<float>(y)};
      ++count;
    }
  }
  return count > 0 ? std::optional(sum / count) : std::nullopt;
}

/// Starts the game's own executable. The runtime in this process only tells what its screens look like.
class RealGameTest : public SceneTest {
 protected:
  static std::string Executable() { return fs::read_symlink("/proc/self/exe").replace_filename("sirrel"); }
  static std::string Folder() { return DataPath(""); }

  /// A copy of the executable, with no content beside it.
  static std::string CopyExecutable() {
    fs::create_directories(DataPath("bin"));
    fs::copy_file(Executable(), DataPath("bin/sirrel"));
    return DataPath("bin/sirrel");
  }

  /// The game with another first scene.
  static std::string InstallWithOpening(const std::string& yaml) {
    fs::create_directories(DataPath("content"));
    for (const fs::path& entry : fs::directory_iterator(ContentPath(""))) {
      // The scenes are copied while the rest is linked, because writing the opening through a link
      // would overwrite the real one.
      if (entry.filename() != "scenes") fs::create_symlink(entry, DataPath("content") / entry.filename());
    }
    fs::copy(ContentPath("scenes"), DataPath("content/scenes"));
    std::ofstream(DataPath("content/scenes/opening.yaml")) << yaml;
    return CopyExecutable();
  }

  /// The object of that name in this process's scene, once it has settled. `offset` is in screen units.
  static Landmark Learn(std::string_view name, Vec2 offset = {}) {
    Pass(3);
    // Kept in a variable so that it lives until the capture is done.
    const auto context = OffscreenContext::Create();
    if (!context) throw Fault("there is no OpenGL here");
    const Vec2 point = ScreenPointOf(FindObject(name)) + offset;
    return {point, Renderer().Capture(Desktop::kWidth, Desktop::kHeight)};
  }

  /// Clicks `from`, or past whatever hides it, until `to` shows. Each click gets time to act: some buttons toggle.
  static bool Go(Desktop& desktop, const Landmark& from, const Landmark& to) {
    return desktop.Await([&] {
      desktop.Click(from.ShowsIn(desktop.Picture()) ? from.point : kAnywhere);
      // When these 5 seconds run out, only this click has failed: the outer wait looks and clicks
      // again, for up to 240 seconds.
      return desktop.Await([&] { return to.ShowsIn(desktop.Picture()); }, 5);
    });
  }

  // Clicks before every look, without the pause that Go leaves, so it suits only places where
  // extra clicks do no harm.
  static bool ClickUntil(Desktop& desktop, const Landmark& landmark) {
    return desktop.Await([&] {
      desktop.Click(kAnywhere);
      return landmark.ShowsIn(desktop.Picture());
    });
  }
};

TEST_F(RealGameTest, TheMouseLeadsThroughTheFilmIntoTheForestToTheMenuAndBack) {
  Play("[use: hud/controls, use: hud/hud]");
  // Each landmark is learnt on the screen that the tap before it opened, so the order is that of
  // the visit. All must be known before the real game starts.
  const Landmark pause = Learn("PauseButton");
  Tap(pause.point);
  const Landmark menu = Learn("Menu");
  Tap(menu.point);
  const Landmark leave = Learn("Leave");
  Relaunch();
  OpenScene(1);
  const Landmark play = Learn("Play");

  Desktop desktop(Executable(), Folder());
  ASSERT_TRUE(ClickUntil(desktop, pause)) << desktop.Game().Output();
  ASSERT_TRUE(Go(desktop, pause, menu));
  ASSERT_TRUE(Go(desktop, menu, leave));
  ASSERT_TRUE(Go(desktop, leave, play));
  // The film that follows has no landmark, so the click counts as done once the button is gone.
  ASSERT_TRUE(desktop.Await([&] {
    desktop.Click(play.point);
    return !play.ShowsIn(desktop.Picture());
  }));
  ASSERT_TRUE(ClickUntil(desktop, pause));

  desktop.Game().Terminate();
  // A game that simply died of SIGTERM would give 128 + 15 = 143, so zero shows that it closed in
  // an orderly way.
  EXPECT_EQ(desktop.Game().ExitStatus(), 0);
  EXPECT_THAT(desktop.Game().Output(), testing::Not(HasSubstr("error: ")));
  EXPECT_THAT(desktop.DataFile("preferences.json"), HasSubstr("WatchedCinematic"));
  EXPECT_THAT(desktop.DataFile("analytics.jsonl"), HasSubstr("Level1"));
}

TEST_F(RealGameTest, ClosedAfterATorchItResumesThereAfterTheFilm) {
  // The bot leaves the files of a run that ends between the forest's first two torches.
  const std::string saves = Folder() + "/Tavrin/Sirrel";
  fs::create_directories(saves);
  ASSERT_EQ(PlayTest({"play", "1", "--seconds", "42", "--data", saves})["torches"].Int(), 1);

  // The runtime in this process reads its data from the folder itself and the game from one
  // further down, so both resume from the same files.
  fs::copy(saves, Folder());
  Relaunch();
  OpenScene(SceneOfLevel(1));
  const Landmark log = Learn("GreatLog", {80, 230});
  const Landmark hero{ScreenPointOf(The<PlayableCharacter>()->object), log.picture};
  // Makes sure that the picture was taken at the torch, or finding the hero in it later would
  // prove nothing.
  ASSERT_NEAR(The<PlayableCharacter>()->Position().x, Named("Torch")->Position().x, 0.1f);

  Desktop desktop(Executable(), Folder());
  ASSERT_TRUE(ClickUntil(desktop, log)) << desktop.Game().Output();
  EXPECT_TRUE(desktop.Await([&] { return hero.ShowsIn(desktop.Picture()); }, 30));
}

TEST_F(RealGameTest, KeysRunAndJump) {
  // Floor and walls are colliders without a picture, so they do not draw BrightSpot away from the
  // hero. The inner faces of the walls, at -4.5 and 4.5, stop him however long a key is held while
  // the test looks.
  Desktop desktop(InstallWithOpening(R"(
- use: kit/systems
- use: hud/controls
- {tag: MainCamera, Camera: {}}
- {at: [0, -1.9], layer: Walkable, BoxCollider: {size: [20, 1]}}
- {at: [-5, 0], BoxCollider: {size: [1, 30]}}
- {at: [5, 0], BoxCollider: {size: [1, 30]}}
- use: characters/tamino
)"),
                  Folder());
  const auto seen = [&](const Rect& area) {
    const std::optional<Vec2> hero = BrightSpot(desktop.Picture());
    return hero && area.Contains(*hero);
  };
  // He starts in the middle, at (320, 180).
  desktop.Do({"keydown", "Right"});
  // Rows 165 to 215 hold him on the ground and those down to 150 only in a jump, which keeps
  // running and jumping apart.
  ASSERT_TRUE(desktop.Await([&] { return seen({{400, 165}, {640, 215}}); })) << desktop.Game().Output();
  // The way back uses a letter, so that both the arrows and the letters are tried.
  desktop.Do({"keyup", "Right", "keydown", "a"});
  ASSERT_TRUE(desktop.Await([&] { return seen({{0, 165}, {240, 215}}); }));
  desktop.Do({"keyup", "a"});
  // Space is pressed again before each look, since a jump may be over by the time the picture is
  // read.
  EXPECT_TRUE(desktop.Await([&] { return desktop.Do({"key", "space"}) && seen({{0, 0}, {640, 150}}); }));
}

TEST_F(RealGameTest, WithoutADisplayOrContentItSaysSoInOneLine) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{Executable()}, "no display"},
      {{"DISPLAY=/nowhere:0", Executable()}, "no display"},
      {{CopyExecutable()}, "content is missing"}};
  for (auto [command, complaint] : cases) {
    // All of this goes to env, which unsets first and then assigns, so the DISPLAY of the second
    // case still takes effect.
    command.insert(command.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                     "ASAN_OPTIONS=detect_leaks=0"});
    Process game(command, DataPath("game.log"));
    EXPECT_EQ(game.ExitStatus(), 1);
    EXPECT_THAT(game.Output(), HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1);
  }
}

}  // namespace
}  // namespace sirrel
