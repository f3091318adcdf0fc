/*
 * Compares the stones picked up with the stones set, both kept in the game progress, and flies the
 * missing ones into place at a touch. Each flight ends in `SpeakAfterStoneIsPlaced`, which remarks
 * on the first two stones and starts the cutscene at the third.
 */
#include "game/world/props/children_statue.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/stage.h"
#include "game/game_state/game_progress.h"
#include "game/story/level_cutscenes/level6_children.h"
#include "game/story/sentences/sentence_data.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

constexpr const char* kRemarks = "Statue";
constexpr int kStoneCount = 3;

// Only the number counts, not which stones they are: stones 1 and 3 give 2, and fill children 0
// and 1.
int StonesPickedUp() {
  return int{Data_GameProgress::Level6_PickedUpStone1()} + int{Data_GameProgress::Level6_PickedUpStone2()} +
         int{Data_GameProgress::Level6_PickedUpStone3()};
}

}  // namespace

REGISTER(Interactive_ChildrenStatue)
REGISTER(helper_interactivestatuetester)

void Interactive_ChildrenStatue::OnEnableOverride() {
  Interactive::OnEnableOverride();
  const int set = Data_GameProgress::Level6_GetNumberOfSetStones();
  for (int i = 0; i < object->ChildCount(); ++i) object->Child(i)->SetActive(i < set);
}

void Interactive_ChildrenStatue::TriggerEntered(Collider& other) {
  Interactive::TriggerEntered(other);
  if (!tamino && IsCharacter(other)) tamino = other.object;
}

void Interactive_ChildrenStatue::InteractPlayableCharacter() {
  if (Data_GameProgress::Level6_FreedSpirits()) return;
  const int count = StonesPickedUp();
  if (count == 0) return Sentence_Selector::ShowSentence(kRemarks, 3);
  // The total is passed on, not the difference. With equal numbers there is nothing to place, and
  // the touch does nothing.
  if (count > Data_GameProgress::Level6_GetNumberOfSetStones()) PlaceStones(count);
}

void Interactive_ChildrenStatue::InteractPapageno() { Sentence_Selector::ShowSentence(kRemarks, 2); }

void Interactive_ChildrenStatue::PlaceStones(int count) {
  // The cutscene records the last one, so that it cannot be missed by dying or quitting.
  if (count != kStoneCount) Data_GameProgress::Level6_SetStones(count);
  for (int i = 0; i < count; ++i) {
    const Ref<Object> stone = object->Child(i);
    // Only the new stones fly. As the third is not recorded here, a touch during its flight can
    // come this far again, but it finds every stone active and starts nothing.
    if (stone->IsActiveSelf()) continue;
    stone->SetActive(true);
    // The stone flies to its own place, from the plinth's position if he has not entered the
    // trigger yet.
    Tween(stone).MoveFrom((tamino ? tamino : object)->Position(),
                          {.ease = Ease::IN_OUT_QUAD, .done = [this, count] { SpeakAfterStoneIsPlaced(count); }});
  }
}

void Interactive_ChildrenStatue::SpeakAfterStoneIsPlaced(int stoneIndex) {
  if (const Ref<SoundSource> sound = Get<SoundSource>()) sound->Play();
  // Counts start at 1 and ids at 0: the first stone brings remark 0, the second remark 1.
  if (stoneIndex < kStoneCount) return Sentence_Selector::ShowSentence(kRemarks, stoneIndex - 1);
  // Stones placed together all land here with the same count, so a later one may find the statue
  // already switched off.
  if (!IsEnabled()) return;
  FindComponent<Cutscene_Level6_Children>()->StartCutscene();
  DisableInteractive();
}

void Interactive_ChildrenStatue::Lint() { Sentence_Loader::Require(kRemarks, {0, 1, 2, 3}); }

}  // namespace sirrel
