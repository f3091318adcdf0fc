/*
 * Checks what stands between the scene and the screen: camera and window coordinates, drawing
 * order and visibility, pinned objects, outlines and text layout. Most tests play a scene written
 * as text, move or pose its objects and query the result, some of them without a tick in between.
 * NamesInView and Lines turn drawables and glyphs into strings, so order and grouping can be
 * compared at a glance.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_layout.h"
#include "engine/scene/outline.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GraphicsTest : public SceneTest {};

class Lookout : public Behaviour {
 public:
  std::string notices;

 private:
  void BecameVisible() override { notices += "in "; }
  void BecameInvisible() override { notices += "out "; }
};
REGISTER(Lookout)

std::string NamesInView(const Rect& view) {
  std::string names;
  // InView gives the drawables in drawing order, so one-letter names spell that order out.
  for (const Drawable* each : Drawable::InView(view)) names += each->object->name;
  return names;
}

std::vector<std::string> Lines(const std::string& text, float wrapWidth) {
  const TextLayout layout = LayOutText(text, {.size = 40, .wrapWidth = wrapWidth});
  std::vector<std::string> lines(layout.lines);
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    // A glyph owns the bytes up to the start of the next one, and the last glyph those up to the
    // end of the text. Spaces, line breaks and characters of several bytes therefore show up whole
    // in the line they were laid out in.
    const size_t end = i + 1 < layout.glyphs.size() ? layout.glyphs[i + 1].byte : text.size();
    lines[layout.glyphs[i].line] += text.substr(layout.glyphs[i].byte, end - layout.glyphs[i].byte);
  }
  return lines;
}

float WidthOf(std::string_view text) { return LayOutText(text, {.size = 40}).size.x; }

TEST_F(GraphicsTest, AWindowPointLeadsThroughTheBarsAndTheCameraIntoTheWorld) {
  Play("[{tag: MainCamera, at: [10, 5], Camera: {size: 6}}, {name: CloseUp, active: false, Camera: }]");
  Screen::Fit({800, 800});
  EXPECT_EQ(Screen::Size(), (Vec2{1440, 1080}));
  // The square window shows a 4:3 picture of 800 by 600 with bars of 100 above and below, so y 100
  // is its top edge. Size 6 is half the view's height and 8 half its width, which leads from the
  // camera at (10, 5) to (18, 11).
  const Vec2 upperRight = Screen::FromWindow({800, 100}, {800, 800});
  EXPECT_LT(Distance(Camera::Main()->ScreenToWorld(upperRight), {18, 11}), 1e-3f);
  EXPECT_LT(Distance(Camera::Main()->WorldToScreen({18, 11}), upperRight), 0.1f);

  Named("CloseUp")->SetActive(true);
  EXPECT_EQ(Camera::Shown(), The<Camera>("CloseUp"));
  EXPECT_NE(Camera::Main(), Camera::Shown());
}

TEST_F(GraphicsTest, DrawablesAreSortedAndFoundWhereverTheyGo) {
  // The layer counts first, so E comes last in spite of its order of -9. Then comes the order,
  // which puts D after the others, then depth, with the farther A drawn first. B and C tie and
  // keep their place in the scene.
  Play(R"([{name: E, Sprite: {picture: fx/white, layer: front, order: -9}},
           {name: D, Sprite: {picture: fx/white, order: 1}, at: [0, 0, 9]},
           {name: B, Sprite: {picture: fx/white}},
           {name: C, Sprite: {picture: fx/white}},
           {name: A, Sprite: {picture: fx/white}, at: [0, 0, 1]},
           {name: Cart, at: [200, 0], children: [{name: F, Sprite: {picture: fx/white, layer: overlay}}]}])");
  const Rect view = Rect::Around({}, {20, 14});
  // Asked three times running, the order must not change, not even between equals.
  for (int settling = 0; settling < 3; ++settling) EXPECT_EQ(NamesInView(view), "ABCDE");

  // Centred on x 200 and 400 wide, F now reaches back to 0 and so into the view, though its object
  // stays outside.
  The<Sprite>("F")->SetSize({400, 1});
  Named("B")->Destroy();
  Named("C")->SetPosition({-90, 0, 0});
  Ticks(1);
  EXPECT_EQ(NamesInView(view), "ADEF");
  Named("Cart")->SetPosition({0, 90, 0});
  // There is no tick after the cart moves, so a parent's move must count at once for its children.
  EXPECT_EQ(NamesInView(view), "ADE");
}

TEST_F(GraphicsTest, ASpriteTellsOfEnteringAndLeavingTheViewOnce) {
  Play("[{tag: MainCamera, Camera: }, {name: Rock, at: [0, 7.6], Sprite: {picture: fx/white}, Lookout: }]");
  // The edge lies between 7.4 and 7.6. Staying inside at 0 and going farther out at -20 must add
  // no second notice.
  for (const float y : {7.6f, 7.4f, 0.0f, -7.6f, -20.0f}) {
    Named("Rock")->SetPosition({0, y, 0});
    Ticks(2);
  }
  EXPECT_EQ(The<Lookout>()->notices, "in out ");
}

TEST_F(GraphicsTest, APinnedObjectFollowsItsPieceAndThePiecesAboveThat) {
  Play("[{Sprite: {picture: cast/tamino}, children: [{name: Glint, at: [1, 0], Pin: {piece: bow}}]}]");
  PosedPicture& figure = The<Sprite>()->Pieces();
  const int torso = figure.FindPiece("torso");
  // The torso is posed and not the bow that Glint is pinned to, so the pose has to come down
  // through the pieces above.
  figure.Pose(torso) = {.offset = {0, 2}, .angle = 90};
  Ticks(1);
  const Vec2 pivot = figure.Source()->figure->pieces[torso].pivot;
  // A quarter turn about the torso's pivot, then the shift by the offset.
  EXPECT_LT(Distance(Named("Glint")->Position().XY(), pivot + Vec2{0, 2} + Perpendicular(Vec2{1, 0} - pivot)), 1e-4f);
  EXPECT_NEAR(Named("Glint")->Angles().z, 90, 0.01f);
}

TEST_F(GraphicsTest, UnknownPicturesPiecesAndMaterialsAreReported) {
  Play(R"([{Sprite: {picture: fx/nothing}, children: [{Pin: {piece: tail}}]},
           {Outline: {points: [[0, 0], [1, 0], [0, 1]]}, Ground: {material: cheese}}])");
  // One mistake must not hide the others, and the order of the reports does not matter.
  EXPECT_THAT(TakeFaults(),
              testing::UnorderedElementsAre(HasSubstr("fx/nothing"), HasSubstr("tail"), HasSubstr("cheese")));
}

TEST_F(GraphicsTest, ASmoothOutlineKeepsLevelGroundLevel) {
  Play(
      "[{Outline: {smooth: true, points: [[0, 0, corner], [30, 0], [34, 2], [40, 2, corner], [40, -9, corner], [0, -9, "
      "corner]]}}]");
  const std::vector<Vec2> polygon = The<Outline>()->Polygon();
  // More points than the six given show that smoothing did add a curve.
  EXPECT_GT(polygon.size(), 8u);
  for (const Vec2 point : polygon) {
    if (point.y == -9) continue;
    // With the next check this pins y to 0 up to x 30 and to 2 from x 34 on, so the curve may
    // neither dip nor overshoot; in between it can lie anywhere from 0 to 2.
    EXPECT_GE(point.y, point.x < 34 ? 0 : 2) << point.x;
    EXPECT_LE(point.y, point.x > 30 ? 2 : 0) << point.x;
  }
}

TEST_F(GraphicsTest, TextIsKernedAndBreaksBetweenWordsWhereItCan) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
  // The width is that of the two words without the space after them, so a space at the end of a
  // line must not count towards it.
  EXPECT_THAT(Lines("süße Ночь ends", WidthOf("süße Ночь")), ElementsAre("süße Ночь ", "ends"));
  EXPECT_THAT(Lines("one\n\ntwo", 0), ElementsAre("one\n", "\n", "two"));
  // A word without spaces that is too wide is broken between its letters.
  EXPECT_THAT(Lines("ooooo", WidthOf("oo")), ElementsAre("oo", "oo", "o"));
  // The last character lacks its third byte, so its bytes become a glyph each. Width 1 is too
  // narrow for any of them, yet a line still takes one.
  EXPECT_THAT(Lines("a\xe2\x82", 1), ElementsAre("a", "\xe2", "\x82"));
}

}  // namespace
}  // namespace sirrel
