/*
 * Draws small scenes and hand-made draw lists into bitmaps without a window, and checks single
 * pixels along with the renderer's statistics. In the scene tests Play builds the objects, Shot
 * captures them, and At turns scene units into a pixel for Shows to compare. Other tests pass
 * Capture a function that fills the draw list, so that they control the exact placing. The
 * statistics are read after the capture they describe and before the next one.
 */
#include "engine/graphics/renderer.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/content_files.h"
#include "engine/graphics/camera_capture.h"
#include "engine/graphics/color_grade.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/offscreen_context.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_layout.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

constexpr int kWidth = 320, kHeight = 180;
/// A view of 32 by 18 units, ten pixels each.
const std::string kCamera = "- {tag: MainCamera, Camera: {size: 9, background: '#0000ff'}}\n";
constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

// Tolerates a distance below 5 on the 0 to 255 scale, taken over the three channels together.
// Alpha is not compared.
testing::AssertionResult Shows(Pixel pixel, Color color) {
  const Vec3 seen(pixel.r, pixel.g, pixel.b);
  if (Distance(seen, Vec3(color.r, color.g, color.b) * 255) < 5) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is " << testing::PrintToString(seen);
}

// The view's middle is the origin and rows count downwards, so {-6, 4} is read at x = 160 - 60 =
// 100, y = 90 - 40 = 50. This holds for a camera at the origin with the size in kCamera.
Pixel At(const Bitmap& picture, Vec2 point) {
  return picture.At(static_cast<int>(kWidth / 2.0f + point.x * 10), static_cast<int>(kHeight / 2.0f - point.y * 10));
}

class RendererTest : public SceneTest {
 protected:
  // The ASSERT returns at once when there is no context, so no renderer is made without one.
  void SetUp() override {
    ASSERT_TRUE(context);
    renderer = std::make_unique<Renderer>();
  }
  Bitmap Shot() { return renderer->Capture(kWidth, kHeight); }

  // Declared before the renderer and therefore destroyed after it, so the context still exists
  // while the renderer is torn down.
  std::unique_ptr<OffscreenContext> context = OffscreenContext::Create();
  std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererTest, TintsLightAndFlashesShareOneDrawCallAndAreGraded) {
  Play(kCamera + R"(
- {at: [-6, 4], Sprite: {picture: fx/white, color: '#ffff00', materialColor: [1, 0, 1, 0.5]}}
- {at: [-3, 4], Sprite: {picture: fx/white, color: '#ff0000', additive: true}}
- {at: [3, 0], scale: 2, Sprite: {picture: cast/tamino, shader: flat}}
- ColorGrade: {weight: 0, tint: '#ff0000', lift: [0, 0.5, 0]})");
  const Bitmap plain = Shot();
  // Sprite and material colours multiply to (1, 0, 0) at alpha 0.5; laid over blue that gives
  // (0.5, 0, 0.5). The additive red below keeps all of the blue and gives (1, 0, 1).
  EXPECT_TRUE(Shows(At(plain, {-6, 4}), {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Shows(At(plain, {-3, 4}), {1, 0, 1}));
  EXPECT_TRUE(Shows(At(plain, {3, 0.3f}), kWhite));
  // This point lies near the flat-shaded sprite but must stay blue: the shader whitens the figure
  // and not its surroundings.
  EXPECT_TRUE(Shows(At(plain, {1.3f, 2.6f}), kBlue));
  EXPECT_EQ(renderer->Statistics().drawCalls, 2) << "the background, and all the rest";

  The<ColorGrade>()->weight = 0.5f;
  // Fully graded, the tint leaves (0.5, 0, 0) and the lift adds 0.5 green. Weight 0.5 lands half
  // way between that and the plain (0.5, 0, 0.5).
  EXPECT_TRUE(Shows(At(Shot(), {-6, 4}), {0.5f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, MasksShowSpritesInsideOrOutsideThem) {
  Play(kCamera + R"(
- {at: [-4, 0], scale: [2, 12], SpriteMask: {picture: fx/white}}
- {at: [-4, 3], scale: [6, 2], Sprite: {picture: fx/white, color: '#ff0000', mask: inside}}
- {at: [-4, -3], scale: [6, 2], Sprite: {picture: fx/white, color: '#ff0000', mask: outside}}
- {at: [8, 0], Sprite: {picture: fx/white, color: '#ff0000', mask: inside}})");
  const Bitmap shot = Shot();
  // Points at x = -4 lie in the mask and those at x = -6 beside it. {-4, 0} has the mask but no
  // sprite, so a mask paints nothing itself; at {8, 0} an inside sprite with no mask under it
  // stays hidden.
  const std::pair<Vec2, Color> expected[] = {{{-4, 3}, kRed},  {{-6, 3}, kBlue}, {{-4, -3}, kBlue},
                                             {{-6, -3}, kRed}, {{-4, 0}, kBlue}, {{8, 0}, kBlue}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(At(shot, point), color)) << point.x << ", " << point.y;
}

TEST_F(RendererTest, GroundFillsItsOutlineWithoutHolesAndSavesWhatItHides) {
  // The outline runs past the view at the sides and below, and has a pit with a ledge jutting over
  // it from the right. Its position moves the corners off whole pixels.
  Play(kCamera + R"(
- at: [0.37, 0.21]
  Outline: {points: [[-30, 3], [-3, 5], [-3, -3], [6, -3], [6, 2], [2, 3], [2, 6], [30, 7], [30, -20], [-30, -20]]}
  Ground: {material: forest, color: [0, 1, 0]})");
  const Bitmap shot = Shot();
  EXPECT_TRUE(Shows(At(shot, {1, 0}), kBlue));
  EXPECT_TRUE(Shows(At(shot, {-8, 8}), kBlue));
  int leaks = 0;
  // Each rectangle ends at least 0.2 units, two pixels, inside the moved outline, so soft edges do
  // not count as leaks.
  for (const Rect& solid :
       {Rect{{-16, -8.9f}, {-3.2f, 3.8f}}, Rect{{-16, -8.9f}, {15.9f, -3}}, Rect{{3, 3.8f}, {15.9f, 6}}}) {
    for (float y = solid.min.y; y < solid.max.y; y += 0.1f) {
      for (float x = solid.min.x; x < solid.max.x; x += 0.1f) {
        // The ground is pure green on a blue background: any blue, or no green, means that the
        // background shows through. A step of 0.1 is one pixel.
        leaks += At(shot, {x, y}).b > 0 || At(shot, {x, y}).g == 0;
      }
    }
  }
  EXPECT_EQ(leaks, 0);

  const float screens = renderer->Statistics().screens;
  // Slightly transparent ground no longer hides what lies behind it, so more than 0.4 of a screen
  // has to be filled in addition.
  The<Drawable>()->object->Get<Tintable>()->SetTint(kWhite.WithAlpha(0.9f));
  Shot();
  EXPECT_GT(renderer->Statistics().screens, screens + 0.4f);
}

TEST_F(RendererTest, ATiledPlaneIsTheSameOneTileOnAndLeavesNoGap) {
  Play(kCamera + "- Backdrop: {picture: forest/woods, scroll: 1, below: '#ff0000'}");
  const Rect tile = Picture::Named("forest/woods")->rect;
  // The camera's middle sits on the tile's lower edge, so the shot shows the picture in its upper
  // half and the colour below it in the other.
  const auto shotAt = [&](float x) {
    Camera::Main()->object->SetPosition({x, tile.min.y, 0});
    return Shot();
  };
  const Bitmap atSeam = shotAt(tile.max.x), farOn = shotAt(tile.max.x - 7 * tile.Width());
  for (int x = 0; x < kWidth; ++x) {
    // Starts two units above the lower edge, so the join between the picture and the red below is
    // checked as well. The background has blue 255, far over the limit of 160.
    for (int y = kHeight / 2 - 20; y < kHeight; ++y) {
      const Pixel pixel = atSeam.At(x, y);
      ASSERT_LT(pixel.b, 160) << "the background shows at " << x << ", " << y;
      ASSERT_TRUE(Shows(farOn.At(x, y), Color::FromBytes(pixel.r, pixel.g, pixel.b)));
    }
  }
}

TEST_F(RendererTest, PicturesOutlastAReloadButNotTheirScene) {
  const std::string scene = kCamera + "- Backdrop: {picture: forest/sky, fit: true}";
  Play(scene);
  Shot();
  const size_t loaded = renderer->Statistics().texturePixels;
  // The same scene index as before, as in a reload, keeps the textures although nothing shows the
  // sky now. The other index further down lets them go.
  Play(kCamera);
  Shot();
  EXPECT_GE(renderer->Statistics().texturePixels, loaded);
  EXPECT_GT(loaded, 0u);
  Play(kCamera, kPlayground - 1);
  Shot();
  EXPECT_EQ(renderer->Statistics().texturePixels, 0u);
}

TEST_F(RendererTest, ALargePictureIsHeldOnlyWhereItIsSeenAndShowsNoSeams) {
  const Picture sky = Picture::Named("forest/sky");
  const Bitmap file = ReadPng(ContentPath(sky->file));
  constexpr int kLeft = 400, kTop = 200;
  for (const float mirror : {1.0f, -1.0f}) {
    const Bitmap shot = renderer->Capture(kWidth, kHeight, [&](DrawList& list) {
      // The area is as large as the picture, so one picture pixel covers one screen pixel, and the
      // shot's top left corner falls on column 400, row 200.
      const Rect area = {{-kLeft, static_cast<float>(kHeight + kTop - sky->height)},
                         {static_cast<float>(sky->width - kLeft), kHeight + kTop}};
      list.AddPart(sky, sky->rect, area, Affine::Of({mirror < 0 ? kWidth : 0.0f, 0}, 0, {mirror, 1}));
    });
    for (int i = 0; i < kWidth * kHeight; ++i) {
      const int x = i % kWidth, y = i / kWidth;
      // Mirrored, column 0 shows what column 319 did, so it is compared with the file's column 400
      // + 319 = 719.
      const Pixel wanted = file.At(kLeft + (mirror < 0 ? kWidth - 1 - x : x), kTop + y);
      ASSERT_TRUE(Shows(shot.At(x, y), Color::FromBytes(wanted.r, wanted.g, wanted.b))) << x << ", " << y;
    }
  }
  EXPECT_LT(renderer->Statistics().texturePixels, file.pixels.size() / 4);
}

TEST_F(RendererTest, WhatIsOutOfSightMakesRoomAndComesBackTheSame) {
  const auto shotOf = [&](const char* name) {
    const Picture picture = Picture::Named(name);
    return renderer->Capture(picture->width * 0.6f, picture->height * 0.6f,
                             [&](DrawList& list) { list.AddPart(picture, picture->rect, list.View(), {}); });
  };
  const Bitmap first = shotOf("forest/sky");
  for (const char* other : {"temple/hall", "palace/hall", "palace/arcade", "forest/woods", "caverns/near_hall",
                            "desert/sky", "treetops/sky", "certificate/sheet"}) {
    shotOf(other);
    EXPECT_LT(renderer->Statistics().texturePixels, 13'000'000u) << other;
  }
  // The comparison is exact, without the tolerance of Shows: pieces loaded again must be placed
  // and filtered just as they were the first time.
  EXPECT_TRUE(shotOf("forest/sky").pixels == first.pixels);
  EXPECT_EQ(renderer->Statistics().drawCalls, 1);
}

TEST_F(RendererTest, LivePicturesChangeAndTextStaysInItsBlock) {
  LivePicture film;
  const TextLayout text = LayOutText("Quill", {.size = 60});
  const auto draw = [&](DrawList& list) {
    list.AddBitmap(film, list.View(), {});
    DrawText(list, text, Affine::Of({50, kHeight - 40}), {});
  };
  for (const uint8_t red : {255, 0}) {
    // The second bitmap must replace the first in the same LivePicture, or red would stay at 255.
    film.Show(Bitmap(4, 4, {red, 0, 0, 255}));
    const Bitmap shot = renderer->Capture(kWidth, kHeight, draw);
    EXPECT_EQ(shot.At(5, 5).r, red);
    Rect ink = Rect::Empty();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // The film has no green, so bright green marks the text. The block starts 50 pixels in and
        // 40 down, which is height 140 counted from below; subtracting both gives positions within
        // the block.
        if (shot.At(x, y).g > 128) ink = ink.Including(Vec2{x - 50.0f, y - 40.0f});
      }
    }
    EXPECT_LT(Distance(ink.Centre(), text.size / 2), 5);
    EXPECT_NEAR(ink.Width(), text.size.x, 6);
  }
}

// Uses the plain scene fixture, so the capture has to work without the context that RendererTest
// makes. The camera being captured is disabled, too.
TEST_F(SceneTest, ACameraIsCapturedWithoutAWindow) {
  Play(kCamera + R"(
- {at: [100, 0], Camera: {enabled: false, size: 1}, CameraCapture: {camera: ., width: 40, height: 20}}
- {at: [101, 0.5], Sprite: {picture: fx/white, color: '#ff0000'}})");
  const std::string path = testing::TempDir() + "sirrel_capture_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(The<CameraCapture>()->Save(path));
  const Bitmap saved = ReadPng(path);
  std::remove(path.c_str());
  ASSERT_EQ(saved.width, 40);
  // Two units fill 20 rows, so a unit is ten pixels and the left edge is at 98. The sprite at
  // (101, 0.5) is centred on column 30, row 5; row 15 is half a unit below the middle, where this
  // camera's black shows.
  EXPECT_TRUE(Shows(saved.At(30, 5), kRed));
  EXPECT_TRUE(Shows(saved.At(30, 15), kBlack));
  // The file has just been removed, so its path names no folder to write into.
  EXPECT_FALSE(The<CameraCapture>()->Save(path + "/nowhere.png"));
}

}  // namespace
}  // namespace sirrel
