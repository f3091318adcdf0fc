#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap_source.h"

namespace sirrel {

struct Figure;
struct Setting;

/// What the baker knows about a picture. Lengths are in the picture's own units, from its origin, y up.
struct PictureInfo : BitmapSource {
  /// A part of the bitmap that holds something visible, in shares of its size, y down.
  struct Cover {
    float left, top, right, bottom;
    bool opaque;
  };
  /// The widths of the borders that keep their size when the picture is stretched.
  struct Slices {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  PictureInfo() : BitmapSource(Kind::STORED) {}
  void ReadRows(const RowReader& reader) const override;

  std::string name;
  std::string file;
  Rect rect;    ///< Where the bitmap lies.
  Rect bounds;  ///< The picture as it was drawn, with its empty margins.
  Slices slices;
  std::vector<Cover> cover;  ///< The opaque parts come first.
  float coveredShare = 1;
  const Figure* figure = nullptr;  ///< Its pieces, if it is jointed.
};

/// A baked picture, or none. As cheap to copy as a pointer, and of use without a window.
class Picture {
 public:
  Picture() = default;
  explicit Picture(const PictureInfo* info) : info(info) {}

  /// None if there is no such picture. Any thread may call it.
  static Picture Named(std::string_view name);

  explicit operator bool() const { return info; }
  const PictureInfo* operator->() const { return info; }
  const PictureInfo& operator*() const { return *info; }
  bool operator==(const Picture&) const = default;

  Rect Bounds() const { return info ? info->bounds : Rect{}; }

 private:
  const PictureInfo* info = nullptr;
};

/// Rejects a name that was not baked; an empty node is no picture.
void ReadSetting(Setting setting, Picture& value);

/// A picture cut into pieces that turn about their joints.
struct Figure {
  struct Piece {
    std::string name;
    int parent = -1;  ///< Always an earlier piece.
    Vec2 pivot;
    bool hidden = false;
  };
  struct Layer {
    int piece = -1;
    Picture picture;
  };

  /// The index of a piece, or -1.
  int Find(std::string_view piece) const;

  std::vector<Piece> pieces;
  std::vector<Layer> layers;  ///< Back to front.
};

/// A picture whose pixels the program supplies, such as the frames of a film.
class LivePicture : public BitmapSource {
 public:
  LivePicture() : BitmapSource(Kind::CHANGING) {}

  /// The frame is taken to be opaque.
  void Show(Bitmap newFrame);
  void ReadRows(const RowReader& reader) const override { frame.ReadRows(reader); }

 private:
  Bitmap frame;
};

}  // namespace sirrel
