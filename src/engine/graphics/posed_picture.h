#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/picture.h"

namespace sirrel {

class DrawList;
struct Paint;

/// How one piece of a figure differs from its rest. The pieces jointed to it follow, and are hidden or faded with it.
struct PiecePose {
  Vec2 offset = {};
  float angle = 0;  ///< Degrees anticlockwise about its pivot.
  Vec2 scale = {1, 1};
  bool shown = true;
  float alpha = 1;
};

/// A picture and, if it is a jointed figure, the poses of its pieces.
class PosedPicture {
 public:
  explicit PosedPicture(Picture picture = {});

  Picture Source() const { return picture; }
  int PieceCount() const { return static_cast<int>(poses.size()); }
  /// -1 if there is no such piece.
  int FindPiece(std::string_view name) const;
  PiecePose& Pose(int piece) { return poses.at(piece); }
  PiecePose RestPose(int piece) const { return {.shown = !picture->figure->pieces.at(piece).hidden}; }
  void Rest();
  /// From where a point of the piece is at rest to where it is now, in the figure's units.
  Affine PiecePlacement(int piece) const;
  /// Holds the picture in any likely pose.
  Rect Reach() const;

  void Draw(DrawList& list, const Affine& place, const Paint& paint) const;

 private:
  Affine Joint(int piece) const;

  Picture picture;
  std::vector<PiecePose> poses;
};

void ReadSetting(Setting setting, PosedPicture& value);

}  // namespace sirrel
