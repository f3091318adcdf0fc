#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/scene/object.h"

namespace sirrel {

class Camera;
class Sprite;
class Tintable;

/// Ties an animation's channels to the pieces and objects that they name.
class Rig {
 public:
  Rig() = default;
  /// Throws a `Fault` if a channel names something that is not there.
  Rig(const Animation& animation, Object& root, const Ref<Sprite>& sprite);

  /// `self`, a descendant, `A/B`, `../A`, or `/A` anywhere in the scene. Throws a `Fault` if there is none.
  static Ref<Object> Locate(Object& root, std::string_view path);

  /// Each channel's value before any clip touched it.
  const std::vector<float>& Rest() const { return rest; }
  /// Whether there are pieces to pose, and anyone could see them.
  bool IsWatched(const Rect& view) const;
  void PosePieces(const std::vector<float>& values) const;

  /// For channels of objects. One whose object is gone reads as at rest.
  float Read(int channel) const;
  void Write(int channel, float value) const;

 private:
  struct Tie {
    Channel::Property property;
    int piece = -1;
    Ref<Object> object{};
    Ref<Sprite> sprite{};
    Ref<Camera> camera{};
    std::vector<Ref<Tintable>> tintables{};
    /// Kept here, because a rotation does not remember which angles made it.
    int angles = 0;
  };

  Tie TieToObject(const Channel& channel, Object& root);
  static Color ColorOf(const Tie& tie);
  static void Recolor(const Tie& tie, float value);

  std::vector<Tie> ties;
  std::vector<float> rest;
  std::vector<Picture> pictures;
  mutable std::vector<Vec3> angles;
  Ref<Sprite> figure;
  Picture figurePicture;
};

}  // namespace sirrel
