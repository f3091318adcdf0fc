#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/quad.h"

namespace sirrel {

/// How something is coloured.
struct Paint {
  Color color = {1, 1, 1, 1};  ///< Multiplies the picture.
  bool additive = false;       ///< Adds light instead of covering.
  bool flat = false;           ///< Keeps only the picture's shape.
  Color wash = {0, 0, 0, 1};   ///< The colour that a vertex's `wash` fades the picture to.
};

/// A corner of a free-form quad or triangle.
struct Vertex {
  Vec2 position = {};
  Vec2 uv = {};  ///< 0 to 1 across the picture's `rect`, from its upper left.
  Color color = {1, 1, 1, 1};
  float wash = 0;
};

/// A change to every colour drawn: `color * gain + lift`. A gain may be up to 2.
struct Grade {
  Color gain = {1, 1, 1, 1};
  Color lift = {0, 0, 0, 0};
};

/// One picture in the making: everything in it, back to front. `place` always leads from the thing's own units to
/// those of the view, which are the world's or the virtual screen's. What lies outside the view costs next to nothing.
class DrawList {
 public:
  /// Starts an empty picture of so many pixels. With a margin, it also takes in what lies so many pixels beyond it.
  void Begin(int pixelWidth, int pixelHeight, float margin = 0);
  /// Sets what fills the picture from here on, and ends any grade and masking.
  void SetView(const Rect& newFrame);
  void SetGrade(const Grade& newGrade) { grade = newGrade; }
  /// To mask something: set WRITE and draw the mask's shape, set INSIDE or OUTSIDE and draw, then set NONE.
  void SetMasking(Masking newMasking) { masking = newMasking; }

  /// What fills the picture.
  const Rect& Frame() const { return frame; }
  /// What is worth adding: the frame and the margin.
  const Rect& View() const { return view; }
  float PixelsPerUnit() const { return toPixels.y.y; }

  /// A picture at its own size, with its origin at `place`'s.
  void AddPicture(Picture picture, const Affine& place, const Paint& paint = {});
  /// A picture made to fill `area`: repeated along the axes where it tiles, else stretched between its slices.
  void AddPicture(Picture picture, const Rect& area, const Affine& place, const Paint& paint = {});
  /// The part `from` of a picture, in the picture's own units, stretched over `area`.
  void AddPart(Picture picture, const Rect& from, const Rect& area, const Affine& place, const Paint& paint = {});
  /// A glyph or a live picture, stretched over `area`.
  void AddBitmap(const BitmapSource& source, const Rect& area, const Affine& place, const Paint& paint = {});
  void AddRect(const Rect& area, const Affine& place, const Paint& paint);
  void AddLine(Vec2 from, Vec2 to, float width, const Paint& paint);
  /// Corners go round the quad, either way. Without a picture it is plain colour. `solid` promises that the picture
  /// has no transparency there.
  void AddQuad(Picture picture, const std::array<Vertex, 4>& corners, const Affine& place, const Paint& paint = {},
               bool solid = false);
  void AddTriangle(Picture picture, const std::array<Vertex, 3>& corners, const Affine& place, const Paint& paint = {});
  /// Promises that what comes next covers `area` wholly, so that nothing added so far need be drawn there.
  void Hide(const Rect& area, const Affine& place, const Paint& paint);

  /// `point`, moved to the nearest corner between pixels.
  Vec2 SnapToPixel(Vec2 point) const;
  const PixelBox& Screen() const { return screen; }
  std::span<const Quad> Quads() const { return quads; }
  std::span<const Occluder> Occluders() const { return occluders; }

 private:
  Quad Blank(const BitmapSource* source, const Paint& paint) const;
  void Colour(Quad::Corner& corner, const Paint& paint, Color color, float wash) const;
  bool Covers(const Paint& paint) const;
  void AddShare(Quad quad, const Affine& fromUv, const PictureInfo::Cover& part);

  PixelBox screen;
  Vec2 pixels;
  Rect frame;
  Rect view;
  Affine toPixels;
  Grade grade;
  Masking masking = Masking::NONE;
  std::vector<Quad> quads;
  std::vector<Occluder> occluders;
};

}  // namespace sirrel
