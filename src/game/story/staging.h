#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/timing/tween.h"

// The stagehands' work that most cutscenes need: moving figures and cameras about.

namespace sirrel {

class Camera_Follow;

/// Where the dialog camera goes for a speaker, or for "Main".
struct DialogAnchor {
  std::string_view speaker;
  Ref<Object> place;
};

/// Sets off and arrives gently.
inline TweenOptions Glide(float seconds) { return {.seconds = seconds, .ease = Ease::IN_OUT_QUAD}; }
/// As a tween's goal that leaves the depth alone.
inline Axes PlaceOf(const Object& marker) { return {.x = marker.Position().x, .y = marker.Position().y}; }
/// `moved` keeps its own depth.
inline void PutAt(Object& moved, const Object& marker) { moved.SetPosition(PlaceOf(marker).Over(moved.Position())); }

/// That of the main camera.
Ref<Camera_Follow> Follower();
/// Gives the main camera back to the character, also after a conversation has switched its follower off.
void ResumeFollowing();
/// Moves the main camera there at once.
void CutTo(const Object& marker);
/// Puts one camera's object away and makes the other the main camera.
void CutBetween(Object& from, Object& to);
void SetDialogAnchors(std::initializer_list<DialogAnchor> anchors);

}  // namespace sirrel
