#include "game/characters/playground/player_changer.h"

#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "game/characters/camera/camera_follow.h"
#include "game/characters/playable_character.h"

namespace sirrel {

REGISTER(TestLevel_PlayerChanger)
REGISTER(Button_ChangeCharacter)

void TestLevel_PlayerChanger::Enabled() {
  tamino = object->Child(0);
  papageno = object->Child(1);
  ladies = object->Child(2);
  cam = FindComponent<Camera_Follow>();
}

void TestLevel_PlayerChanger::ChangeCharachter(std::string_view character) {
  // Hiding the dead would end the reload, and whoever was shown would be stopped for good, as the dead are.
  if (PlayableCharacter::HasDied()) return;
  const std::pair<std::string_view, Ref<Object>> cast[] = {
      {"Tamino", *tamino}, {"Papageno", *papageno}, {"Ladies", *ladies}};
  for (const auto& [name, each] : cast) each->SetActive(false);
  for (const auto& [name, each] : cast) {
    if (name != character) continue;
    each->SetActive(true);
    cam->target = each;
  }
}

void Button_ChangeCharacter::OnTouched() { TestLevel_PlayerChanger::ChangeCharachter(GetInChildren<Text>()->text); }

}  // namespace sirrel
