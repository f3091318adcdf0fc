#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/behaviour.h"

namespace sirrel {

struct Line;

/// Frames whoever speaks in a conversation. It disables the follower; whoever began the conversation enables it again.
class Camera_Dialog : public Behaviour {
 public:
  /// Where the camera goes for each speaker. For one without an anchor it stays where it is.
  Ref<Object> mainDialogPosition, taminoPos, papagenoPos, ladiesPos, queenPos, spiritsPos;
  /// Close-ups, which start disabled.
  Ref<Camera> taminoCamera, papagenoCamera, ladiesCamera, queenCamera, spiritsCamera;
  float defaultOrtSize = 5;
  float defaultZoomOrtSize = 3;
  float defaultCharacterOrtSize = 3;
  SETTINGS(mainDialogPosition, taminoPos, papagenoPos, ladiesPos, queenPos, spiritsPos, taminoCamera, papagenoCamera,
           ladiesCamera, queenCamera, spiritsCamera, defaultOrtSize, defaultZoomOrtSize, defaultCharacterOrtSize)

  /// `character` is "Tamino", "Papageno", "Ladies", "Queen", "Spirits" or, for an anchor, "Main".
  void SetupTransforms(std::string_view character, const Ref<Object>& trans);
  void SetupCameras(std::string_view character, const Ref<Camera>& cam);
  /// Glides to the "Main" anchor and starts drifting.
  void SetCameraToStartPos();
  void SetCameraCustomZoom(float ortSize) { Zoom(ortSize, 0.7f); }

 private:
  void Woken() override { camera = Get<Camera>(); }
  void Enabled() override;
  void SetupDialogCamera(bool useCamera);
  void ChangePosToCharacter(const Line& line);
  void ResetDialogCamera();

  void ApplyEffect(std::string_view effect, std::string_view speaker);
  /// Ends any close-up, and begins that of `speaker` if there is one.
  void ShowCloseUp(std::string_view speaker);
  Ref<Object> AnchorOf(std::string_view speaker, bool withSpirits) const;
  void GlideTo(const Object& anchor);
  /// Takes the longer, the further it has to go.
  void ZoomTo(float size);
  void Zoom(float size, float seconds);
  void ShakyCamMove();

  Ref<Camera> camera;
  float startOrtographicSize = Camera::kUsualSize;
  bool usedCamera = false;
  bool zoomingBack = false;
};

}  // namespace sirrel
