#include "game/world/props/dialog_initiator.h"

#include "game/characters/camera/camera_dialog.h"
#include "game/characters/camera/camera_follow.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/sentences/sentence_presentation.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

Routine _ReleaseCameraAfterDialog() {
  co_await Dialog_Presentation::Silence();
  Camera::Main()->Get<Camera_Follow>()->SetEnabled(true);
}

}  // namespace

REGISTER(Interactive_DialogInitiator)
REGISTER(Interactive_Waypoint)

bool Interactive_DialogInitiator::IsBusy() const { return Dialog_Presentation::dialogActive; }

void Interactive_DialogInitiator::TriggerEntered(Collider& other) {
  // An entry that a remark swallowed counts once it is over, or a signpost he stands at would stay deaf to his touch.
  // A zone that speaks on entry lets it pass, as a remark zone does.
  if (IsCharacter(other)) cameDuringRemark = Sentence_Presentation::currentlyActive && !onTriggerEnter;
  if (Sentence_Presentation::currentlyActive) return;
  Interactive::TriggerEntered(other);
  if (!IsCharacter(other) || !onTriggerEnter) return;
  Dialog_Presentation::StartDialog(initiator, playableId);
  // Gives the camera back, or it would stand still for good; it outlives the zone, which switches itself off at once.
  StartLastingRoutine(_ReleaseCameraAfterDialog());
}

// Until he walks out and in again, he would stand beside it unlit, and his touches would go to nothing.
void Interactive_DialogInitiator::TriggerStayed(Collider& other) {
  if (cameDuringRemark && IsCharacter(other)) TriggerEntered(other);
}

void Interactive_DialogInitiator::Converse(int id, bool start) {
  if (id == -1) return;
  SetUpCamera();
  DialogInitiated.Raise();
  if (start && !Dialog_Presentation::dialogActive) Dialog_Presentation::StartDialog(initiator, id);
  StartRoutine(_WaitForDialogEnd());
}

void Interactive_DialogInitiator::SetUpCamera() const {
  const Ref<Camera_Dialog> camera = Camera::Main()->Get<Camera_Dialog>();
  if (mainPosition) camera->SetupTransforms("Main", mainPosition);
  if (taminoPosition) camera->SetupTransforms("Tamino", taminoPosition);
  if (papagenoPosition) camera->SetupTransforms("Papageno", papagenoPosition);
}

Routine Interactive_DialogInitiator::_WaitForDialogEnd() {
  co_await _ReleaseCameraAfterDialog();
  DialogEnded.Raise();
}

void Interactive_DialogInitiator::Lint() {
  for (const int id : {playableId, papagenoId, spiritsId}) {
    if (id != -1) Dialog_Loader::Require(initiator, {id});
  }
}

void Interactive_Waypoint::InteractPlayableCharacter() {
  if (std::exchange(taminoInteractedAlready, true)) return Sentence_Selector::ShowSentence("Waypoint", 1);
  // Frames the argument on the stone; without it the dialog camera keeps whatever place an earlier conversation set.
  SetUpCamera();
  DialogInitiated.Raise();
  Dialog_Presentation::StartDialog("Waypoint", 0);
  StartRoutine(_WaitForDialogEnd());
}

void Interactive_Waypoint::InteractPapageno() {
  if (taminoInteractedAlready) {
    Sentence_Selector::ShowSentence("Waypoint", 0);
  } else {
    Sentence_Selector::ShowSentence("generics", 1);
  }
}

void Interactive_Waypoint::Lint() {
  Dialog_Loader::Require("Waypoint", {0});
  Sentence_Loader::Require("Waypoint", {0, 1});
  Sentence_Loader::Require("generics", {1});
}

}  // namespace sirrel
