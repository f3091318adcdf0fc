#pragma once

#include "game/characters/cast/character_to_party_button.h"
#include "game/extras/tutorial/children_party_button.h"
#include "game/story/cutscene.h"
#include "game/story/effects/queen_appears.h"

namespace sirrel {

/// Frees the spirits once the statue has its third stone, and seats them in the party.
class Cutscene_Level6_Children : public Cutscene {
 public:
  Ref<Tutorial_ChildrenPartyButton> childrenPartyTutorial;
  Ref<CharacterToPartyButton> spiritsToButton, papagenoToButton;
  Ref<Animation_QueenAppears> childrenAppearAnim;
  Ref<Object> cameraMainPos, cameraTaminoPos, cameraPapagenoPos, cameraSpiritsPos;
  /// The statue's figures, which are gone once the spirits are free.
  Ref<Object> stoneChildren;
  SETTINGS(childrenPartyTutorial, spiritsToButton, papagenoToButton, childrenAppearAnim, cameraMainPos, cameraTaminoPos,
           cameraPapagenoPos, cameraSpiritsPos, stoneChildren)

  void StartCutscene();
  void Lint() override;

 private:
  void HandleEnable() override;
  void SetupCamera() const;
  Routine _Cutscene();
  void JoinParty() const;

  bool childrenAppeared = false;
  bool childrenDisappeared = false;
};

}  // namespace sirrel
