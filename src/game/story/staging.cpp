/*
 * Places, swaps and hands back cameras for cutscenes. The main camera is looked up afresh at each
 * use, so these calls act on the one that CutBetween() last put in place.
 */
#include "game/story/staging.h"

#include "engine/graphics/camera.h"
#include "game/characters/camera/camera_dialog.h"
#include "game/characters/camera/camera_follow.h"

namespace sirrel {

Ref<Camera_Follow> Follower() { return Camera::Main()->Get<Camera_Follow>(); }

void ResumeFollowing() {
  Follower()->SetEnabled(true);
  Follower()->StartFollowing();
}

void CutTo(const Object& marker) { PutAt(*Camera::Main()->object, marker); }

void CutBetween(Object& from, Object& to) {
  // The old camera gives up its tag before the new one takes it, so the two never share
  // "MainCamera".
  from.tag = "Untagged";
  from.SetActive(false);
  to.tag = "MainCamera";
  to.SetActive(true);
}

void SetDialogAnchors(std::initializer_list<DialogAnchor> anchors) {
  const Ref<Camera_Dialog> framing = Camera::Main()->Get<Camera_Dialog>();
  for (const DialogAnchor& anchor : anchors) framing->SetupTransforms(anchor.speaker, anchor.place);
}

}  // namespace sirrel
