/*
 * Moves, zooms and shakes the camera through a conversation. If the dialogue uses the camera, its
 * start records the size to return to and switches off the follow behaviour, and its end zooms
 * back. Each new line applies its effect text, which can show a speaker's close-up camera or drive
 * this one to the speaker's anchor. The tweens carry names, so that one can be stopped while the
 * others run on.
 */
#include "game/characters/camera/camera_dialog.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/characters/camera/camera_follow.h"
#include "game/story/dialog/dialog_presentation.h"

namespace sirrel {
namespace {

// A small table searched from its first entry. It only refers to its elements, so it must not
// outlive the block that builds it.
template <class T>
using Slots = std::initializer_list<std::pair<std::string_view, T>>;

// Needs the exact name, and returns false for an unknown one so that the caller can log it.
template <class T>
bool Assign(Slots<Ref<T>*> slots, std::string_view name, const Ref<T>& value) {
  const auto slot = std::ranges::find_if(slots, [&](const auto& each) { return each.first == name; });
  if (slot != slots.end()) *slot->second = value;
  return slot != slots.end();
}

// Looks for the slot's name inside the speaker's, and the first hit wins: "Papageno and Tamino"
// finds Tamino if he is listed first. No hit gives null.
template <class T>
Ref<T> OfSpeaker(Slots<Ref<T>> slots, std::string_view speaker) {
  const auto slot = std::ranges::find_if(slots, [&](const auto& each) { return Contains(speaker, each.first); });
  return slot != slots.end() ? slot->second : nullptr;
}

/// The number that the effect's last three characters form, as in "zoomToCharacter2.5".
float SizeIn(std::string_view effect, float otherwise) {
  // The effect must have at least three characters, which the callers ensure by finding a keyword
  // first. "zoomToCharacter2.5" gives "2.5"; plain "zoomToCharacter" gives "ter", which does not
  // parse, so the default is used. A lone "3" would give "er3" and the default too.
  const std::string tail(effect.substr(effect.size() - 3));
  char* end = nullptr;
  const float size = std::strtof(tail.c_str(), &end);
  // A line ending in "0.0", "-.5", "nan" or "inf" would shrink the view to nothing or fill it with nonsense.
  return *end == '\0' && size > 0 && std::isfinite(size) ? size : otherwise;
}

}  // namespace

REGISTER(Camera_Dialog)

void Camera_Dialog::SetupTransforms(std::string_view character, const Ref<Object>& trans) {
  const Slots<Ref<Object>*> anchors = {{"Main", &mainDialogPosition}, {"Tamino", &taminoPos},
                                       {"Papageno", &papagenoPos},    {"Ladies", &ladiesPos},
                                       {"Queen", &queenPos},          {"Spirits", &spiritsPos}};
  if (Assign(anchors, character, trans)) return;
  Log("<color=red>ERROR: Camera_Dialog parameter is not passed in correctly</color>");
}

void Camera_Dialog::SetupCameras(std::string_view character, const Ref<Camera>& cam) {
  const Slots<Ref<Camera>*> closeUps = {{"Tamino", &taminoCamera},
                                        {"Papageno", &papagenoCamera},
                                        {"Ladies", &ladiesCamera},
                                        {"Queen", &queenCamera},
                                        {"Spirits", &spiritsCamera}};
  if (Assign(closeUps, character, cam)) return;
  Log("<color=red>ERROR: Camera_Dialog parameter CHARACTER is not passed in correctly</color>");
}

void Camera_Dialog::SetCameraToStartPos() {
  Tween().Stop();
  // Without a main anchor the target is the camera's own place, so it stays where it is.
  GlideTo(mainDialogPosition ? *mainDialogPosition : *object);
  ShakyCamMove();
}

void Camera_Dialog::Enabled() {
  Listen(Dialog_Presentation::DialogStarted, &Camera_Dialog::SetupDialogCamera);
  Listen(Dialog_Presentation::NewLineStarted, &Camera_Dialog::ChangePosToCharacter);
  Listen(Dialog_Presentation::DialogFinished, &Camera_Dialog::ResetDialogCamera);
}

void Camera_Dialog::SetupDialogCamera(bool useCamera) {
  // Remembered for the end, so that the zoom back runs only when a start size was recorded.
  usedCamera = useCamera;
  if (!usedCamera) return;
  // During the last conversation's zoom back, its size is kept: the size half-way would be where this one ends.
  if (!zoomingBack || !Tween().IsRunning("zooming")) startOrtographicSize = camera->size;
  Get<Camera_Follow>()->SetEnabled(false);
}

void Camera_Dialog::ChangePosToCharacter(const Line& line) {
  ApplyEffect(line.cameraEffect, line.character);
  // Each shake starts the next, so without this stop every line would add another chain.
  Tween().Stop("shaky");
  ShakyCamMove();
}

void Camera_Dialog::ResetDialogCamera() {
  // A close-up of the last line would otherwise stay on screen in place of the game.
  ShowCloseUp({});
  if (usedCamera) Zoom(startOrtographicSize, 1.5f);
  // Set after Zoom, which clears it.
  zoomingBack = usedCamera;
  Tween().Stop("shaky");
}

// The character effects are matched by substring, since a size may follow the keyword; the two
// normal ones must match exactly. Text that fits none leaves view and close-up as they were.
void Camera_Dialog::ApplyEffect(std::string_view effect, std::string_view speaker) {
  if (Contains(effect, "cutToCharacter")) {
    ShowCloseUp(speaker);
    ZoomTo(SizeIn(effect, defaultCharacterOrtSize));
  }
  if (const bool closer = Contains(effect, "zoomToCharacter"); closer || Contains(effect, "moveToCharacter")) {
    ShowCloseUp({});
    camera->SetEnabled(true);
    GlideTo(*AnchorOf(speaker, true));
    ZoomTo(SizeIn(effect, closer ? defaultZoomOrtSize : defaultOrtSize));
  }
  if (effect == "normal") {
    ShowCloseUp({});
    Zoom(defaultOrtSize, 0.7f);
  }
  if (effect == "cutToNormal") {
    ShowCloseUp({});
    camera->SetEnabled(true);
    // The last line's glide and zoom would otherwise carry the camera off the cut and away from its size.
    Tween().Stop("gliding");
    Tween().Stop("zooming");
    // Takes x and y from the anchor but keeps the camera's own depth.
    object->SetPosition(AnchorOf(speaker, false)->Position().WithZ(Position().z));
    camera->size = defaultOrtSize;
  }
}

// Enables the speaker's close-up and disables the others. A speaker without one, or an empty name,
// turns them all off.
void Camera_Dialog::ShowCloseUp(std::string_view speaker) {
  const Slots<Ref<Camera>> closeUps = {
      {"Tamino", taminoCamera}, {"Papageno", papagenoCamera}, {"Ladies", ladiesCamera}, {"Queen", queenCamera}};
  const Ref<Camera> shown = OfSpeaker(closeUps, speaker);
  for (const auto& [name, closeUp] : closeUps) {
    if (closeUp) closeUp->SetEnabled(closeUp == shown);
  }
}

// Falls back to the camera's own object, so an unknown speaker leaves it in place. Speakers named
// "Children" use the spirits' anchor, and only if withSpirits is set.
Ref<Object> Camera_Dialog::AnchorOf(std::string_view speaker, bool withSpirits) const {
  const Slots<Ref<Object>> anchors = {{"Tamino", taminoPos},
                                      {"Papageno", papagenoPos},
                                      {"Ladies", ladiesPos},
                                      {"Queen", queenPos},
                                      {"Children", withSpirits ? spiritsPos : nullptr}};
  const Ref<Object> anchor = OfSpeaker(anchors, speaker);
  return anchor ? anchor : object;
}

void Camera_Dialog::GlideTo(const Object& anchor) {
  // The anchor is read once, so the glide does not follow one that moves.
  Tween().MoveTo(Axes{.x = anchor.Position().x, .y = anchor.Position().y},
                 {.seconds = 0.5f, .ease = Ease::OUT_QUAD, .name = "gliding"});
}

void Camera_Dialog::ZoomTo(float size) {
  const float change = std::abs(size - camera->size);
  float seconds = 0.7f;
  // Later tests override earlier ones: from size 9 to 4 the change is 5, which passes the first
  // two and takes 2 seconds.
  if (change > 2) seconds = 1;
  if (change > 4) seconds = 2;
  if (change > 6) seconds = 3;
  Zoom(size, seconds);
}

void Camera_Dialog::Zoom(float size, float seconds) {
  // Left running, a slower zoom of an earlier line would write the size after this one ends, when taps come quickly.
  zoomingBack = false;
  Tween().Stop("zooming");
  // Starts from the present size, so a zoom that replaces another goes on without a jump.
  Tween().Value(camera->size, size, [this](float value) { camera->size = value; },
                {.seconds = seconds, .name = "zooming"});
}

void Camera_Dialog::ShakyCamMove() {
  float reach = 0.3f;
  // A closer view gets a smaller shake, as the same shift looks larger there: size 3.5 gives 0.2,
  // size 3 gives 0.1.
  if (camera->size <= 4) reach = 0.2f;
  if (camera->size <= 3) reach = 0.1f;
  Tween().MoveBy({Chance().Between(-reach, reach), Chance().Between(-reach, reach), 0},
                 {.seconds = 0.7f, .ease = Ease::LINEAR, .name = "shaky", .done = [this] { ShakyCamMove(); }});
}

}  // namespace sirrel
