#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

namespace sirrel {

struct Line;

/// Shows a hero's thought cloud from his first line on.
class Dialog_Cutscene : public Behaviour {
 public:
  Ref<Image> taminoCloud;
  Ref<Image> papagenoCloud;
  SETTINGS(taminoCloud, papagenoCloud)

 private:
  void Enabled() override;
  void ActivateCloud(const Line& line);
};

/// Shows the one of its children, the portraits, that is named like the speaker.
class Dialog_CharacterSelector : public Behaviour {
 public:
  void SelectCharacter(std::string_view character);

 private:
  void Enabled() override;
  void DeselectActiveCharacters();
};

/// Names the speaker in its object's text. A key such as "Papageno_proud" reads "Papageno:".
class Dialog_SpeakerSelector : public Behaviour {
 public:
  void SelectSpeaker(const std::string& character);

 private:
  void Enabled() override;
  void ClearSpeaker() { SelectSpeaker(""); }
};

/// The bobbing sign that a tap moves the conversation on. Its children show and hide with its image.
class Dialog_Pointer : public Behaviour {
 public:
  OPERATIONS(ShowIndicator, HideIndicator)

  void ShowIndicator();
  void HideIndicator();

 private:
  void Built() override { home = object->LocalPosition(); }
  void Enabled() override;
  void SetShown(bool shown);

  Vec3 home;
};

/// An actor in a conversation. Left idle, it talks during its own lines.
class DialogCharacterController : public Behaviour {
 public:
  Ref<Animator> characterAnimator;
  /// The key of its lines; without one it only plays what it is told to.
  std::string speaker;
  SETTINGS(characterAnimator, speaker)

  /// Also sets the animation's parameter "loop", if it has one.
  void PlayAnimation(std::string_view animationName, bool loopCondition = false);

 private:
  void Enabled() override;
  void SetTalking(bool talking);
};

}  // namespace sirrel
