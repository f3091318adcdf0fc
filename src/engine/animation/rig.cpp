/*
 * Resolves each channel of an animation, once, into a tie to a sprite's piece or to an object, so
 * that playing needs no lookup by name. Ties, rest values and the value lists passed in all share
 * the channel's index. Object channels are then read and written one by one on the live objects,
 * while piece channels are written together by PosePieces. Pictures travel as floats that index a
 * list, which begins with the animation's own pictures.
 */
#include "engine/animation/rig.h"

#include "engine/core/strings.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/stage.h"

namespace sirrel {
namespace {

using Property = Channel::Property;

/// Any property but SHOWN.
float& FieldOf(PiecePose& pose, Property property) {
  switch (property) {
    case Property::X: return pose.offset.x;
    case Property::Y: return pose.offset.y;
    case Property::SCALE_X: return pose.scale.x;
    case Property::SCALE_Y: return pose.scale.y;
    case Property::ALPHA: return pose.alpha;
    // TURN has no case of its own and ends up here.
    default: return pose.angle;
  }
}

float& FieldOf(Color& color, Property property) {
  switch (property) {
    case Property::RED: return color.r;
    case Property::GREEN: return color.g;
    case Property::BLUE: return color.b;
    // Both ALPHA and FADE mean the alpha component.
    default: return color.a;
  }
}

}  // namespace

Rig::Rig(const Animation& animation, Object& root, const Ref<Sprite>& sprite) : pictures(animation.pictures) {
  for (const Channel& channel : animation.channels) {
    // A placeholder that keeps this list as long as the ties; each branch below overwrites it.
    rest.push_back(0);
    if (channel.ofObject) {
      ties.push_back(TieToObject(channel, root));
      if (channel.property == Property::PICTURE) {
        // The picture shown now joins the list so that it too has a number. If the animation
        // brings 3 pictures, the first such channel rests at 3 and the next at 4.
        rest.back() = static_cast<float>(pictures.size());
        pictures.push_back(ties.back().sprite->Shown());
      } else {
        // Read goes through the tie, so this must come after the tie has been added.
        rest.back() = Read(static_cast<int>(ties.size()) - 1);
      }
      continue;
    }
    const int piece = sprite ? sprite->Pieces().FindPiece(channel.target) : -1;
    if (piece < 0) throw Fault("the animated figure has no piece '" + channel.target + "'");
    ties.push_back({channel.property, piece});
    PiecePose pose = sprite->Pieces().RestPose(piece);
    rest.back() =
        channel.property == Property::SHOWN ? static_cast<float>(pose.shown) : FieldOf(pose, channel.property);
    figure = sprite;
    // The piece numbers were looked up in this picture, so posing stops while the sprite shows
    // another.
    figurePicture = sprite->Shown();
  }
}

Ref<Object> Rig::Locate(Object& root, std::string_view path) {
  // The walk starts at the top of the scene or at `root`, and each name moves it one step. From
  // `root`, `../A` goes to the parent and then to what that finds as `A`. Checking after every
  // step keeps the next one from using a null place.
  Ref<Object> place = path.starts_with('/') ? Stage::Top() : root;
  for (const std::string_view name : Split(path, "/")) {
    if (name != "self") place = name == ".." ? place->Parent() : place->Find(name);
    if (!place) throw Fault("there is no object '" + std::string(path) + "' to animate");
  }
  return place;
}

Rig::Tie Rig::TieToObject(const Channel& channel, Object& root) {
  const Ref<Object> object = Locate(root, channel.target);
  Tie tie{channel.property, -1, object, object->Get<Sprite>(), object->Get<Camera>(), object->GetAll<Tintable>()};
  // Channels of one object share one set of angles. If TURN sets z to 30 and TURN_Y then sets y to
  // 90, the second write still carries the 30; with separate sets each would undo the other. The
  // new tie is not in the list yet, so a match is an earlier channel.
  const auto sibling = std::ranges::find(ties, object, &Tie::object);
  tie.angles = sibling != ties.end() ? sibling->angles : static_cast<int>(angles.size());
  if (sibling == ties.end()) angles.push_back(object->LocalAngles());

  const auto need = [&](bool present, const char* what) {
    if (!present) throw Fault("'" + channel.target + "' has no " + what + " to animate");
  };
  switch (channel.property) {
    // Fading reaches the whole subtree, so the object's own tintables are replaced by this wider
    // list before the shared check.
    case Property::FADE: tie.tintables = object->GetAllInChildren<Tintable>(Search::ALL); [[fallthrough]];
    case Property::RED:
    case Property::ALPHA: need(!tie.tintables.empty(), "colour"); break;
    case Property::PICTURE: need(static_cast<bool>(tie.sprite), "sprite"); break;
    case Property::CAMERA: need(static_cast<bool>(tie.camera), "camera"); break;
    default: break;
  }
  // Without this, ColorOf and Recolor would prefer the sprite and leave the children unfaded.
  if (channel.property == Property::FADE) tie.sprite = nullptr;
  return tie;
}

bool Rig::IsWatched(const Rect& view) const {
  return figure && figure->IsRunning() && figure->Shown() == figurePicture && figure->Bounds().Overlaps(view);
}

// Expects one value per channel, in channel order; those of objects are skipped.
void Rig::PosePieces(const std::vector<float>& values) const {
  if (!figure || figure->Shown() != figurePicture) return;
  PosedPicture& pieces = figure->Pieces();
  for (size_t i = 0; i < ties.size(); ++i) {
    if (ties[i].piece < 0) continue;
    PiecePose& pose = pieces.Pose(ties[i].piece);
    if (ties[i].property == Property::SHOWN) {
      // Values are floats and may lie between the two states, so anything above one half counts as
      // shown.
      pose.shown = values[i] > 0.5f;
    } else {
      FieldOf(pose, ties[i].property) = values[i];
    }
  }
}

// For several tintables the first one speaks for all, and white stands in if it is gone or there
// is none.
Color Rig::ColorOf(const Tie& tie) {
  if (tie.sprite) return tie.sprite->color;
  return !tie.tintables.empty() && tie.tintables.front() ? tie.tintables.front()->Tint() : kWhite;
}

void Rig::Recolor(const Tie& tie, float value) {
  if (tie.sprite) {
    FieldOf(tie.sprite->color, tie.property) = value;
    return;
  }
  // Each tintable's own tint is fetched first, so only the one component changes and differing
  // colours survive a fade.
  for (const Ref<Tintable>& tintable : tie.tintables) {
    if (!tintable) continue;
    Color tint = tintable->Tint();
    FieldOf(tint, tie.property) = value;
    tintable->SetTint(tint);
  }
}

// Channels of pieces have no object either, so they too read as at rest.
float Rig::Read(int channel) const {
  const Tie& tie = ties[channel];
  if (!tie.object) return rest[channel];
  switch (tie.property) {
    case Property::X: return tie.object->LocalPosition().x;
    case Property::Y: return tie.object->LocalPosition().y;
    case Property::Z: return tie.object->LocalPosition().z;
    // Taken from the kept angles, so a turn made by other code does not show up here.
    case Property::TURN: return angles[tie.angles].z;
    case Property::TURN_Y: return angles[tie.angles].y;
    case Property::SCALE_X: return tie.object->LocalScale().x;
    case Property::SCALE_Y: return tie.object->LocalScale().y;
    case Property::SHOWN: return tie.object->IsActiveSelf() ? 1 : 0;
    case Property::CAMERA: return tie.camera->size;
    // The number from the start, whatever the sprite shows by now.
    case Property::PICTURE: return rest[channel];
    default: {
      Color color = ColorOf(tie);
      return FieldOf(color, tie.property);
    }
  }
}

void Rig::Write(int channel, float value) const {
  const Tie& tie = ties[channel];
  if (!tie.object) return;
  Object& object = *tie.object;
  Vec3& turn = angles[tie.angles];
  switch (tie.property) {
    case Property::X: return object.SetLocalPosition(object.LocalPosition().WithX(value));
    case Property::Y: return object.SetLocalPosition(object.LocalPosition().WithY(value));
    case Property::Z: return object.SetLocalPosition(object.LocalPosition().WithZ(value));
    // The assignment stores the new angles for the next write and passes them on in one go.
    case Property::TURN: return object.SetLocalAngles(turn = turn.WithZ(value));
    case Property::TURN_Y: return object.SetLocalAngles(turn = turn.WithY(value));
    case Property::SCALE_X: return object.SetLocalScale(object.LocalScale().WithX(value));
    case Property::SCALE_Y: return object.SetLocalScale(object.LocalScale().WithY(value));
    case Property::SHOWN: return object.SetActive(value > 0.5f);
    // Rounding guards against a float just below its whole number, and `at` throws for a number
    // outside the list.
    case Property::PICTURE: return tie.sprite->Show(pictures.at(std::lround(value)));
    case Property::CAMERA: tie.camera->size = value; return;
    default: return Recolor(tie, value);
  }
}

}  // namespace sirrel
