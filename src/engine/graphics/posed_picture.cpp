/*
 * Keeps one pose for each piece of a figure and combines them, parent before child, into
 * placements for drawing or for things that ride on a piece. A picture without a figure has no
 * poses, so an empty list is the test for drawing it plainly.
 */
#include "engine/graphics/posed_picture.h"

#include "engine/core/settings.h"
#include "engine/graphics/draw_list.h"

namespace sirrel {

PosedPicture::PosedPicture(Picture picture) : picture(picture) {
  if (picture && picture->figure) poses.resize(picture->figure->pieces.size());
  Rest();
}

int PosedPicture::FindPiece(std::string_view name) const { return poses.empty() ? -1 : picture->figure->Find(name); }

void PosedPicture::Rest() {
  for (int piece = 0; piece < PieceCount(); ++piece) poses[piece] = RestPose(piece);
}

Affine PosedPicture::PiecePlacement(int piece) const {
  // The figure itself, -1, ends the climb through the parents. For piece 2 on piece 0 the result
  // is Joint(0) * Joint(2).
  return piece < 0 ? Affine{} : PiecePlacement(picture->figure->pieces.at(piece).parent) * Joint(piece);
}

Rect PosedPicture::Reach() const {
  const Rect bounds = picture.Bounds();
  return poses.empty() ? bounds : bounds.Grown(std::max(bounds.Width(), bounds.Height()) / 2);
}

void PosedPicture::Draw(DrawList& list, const Affine& place, const Paint& paint) const {
  if (poses.empty()) return list.AddPicture(picture, place, paint);

  // Entry 0 stands for the figure itself, which is the parent of its outermost pieces.
  std::vector<std::pair<Affine, float>> placed = {{place, paint.color.a}};
  placed.reserve(poses.size() + 1);
  for (int piece = 0; piece < PieceCount(); ++piece) {
    // One pass is enough, since a parent is always an earlier piece. Alpha multiplies down the
    // chain: paint at 0.8 and a piece at 0.5 give 0.4, and a child at 0.5 gets 0.2. A hidden piece
    // passes 0 on to its children.
    const auto [outer, alpha] = placed[picture->figure->pieces[piece].parent + 1];
    placed.emplace_back(outer * Joint(piece), poses[piece].shown ? alpha * poses[piece].alpha : 0);
  }
  Paint faded = paint;
  for (const Figure::Layer& layer : picture->figure->layers) {
    faded.color.a = placed[layer.piece + 1].second;
    list.AddPicture(layer.picture, placed[layer.piece + 1].first, faded);
  }
}

Affine PosedPicture::Joint(int piece) const {
  const PiecePose& pose = poses[piece];
  const Vec2 pivot = picture->figure->pieces[piece].pivot;
  Affine joint = Affine::Of(pivot + pose.offset, pose.angle, pose.scale);
  // Taking off the turned and scaled pivot makes the piece turn about it: the pivot itself lands
  // on pivot + offset.
  joint.origin -= joint.Vector(pivot);
  return joint;
}

void ReadSetting(Setting setting, PosedPicture& value) { value = PosedPicture(ReadAs<Picture>(setting.node)); }

}  // namespace sirrel
