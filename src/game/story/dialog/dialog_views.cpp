/*
 * These views follow a conversation through the static events of `Dialog_Presentation` and never
 * steer it. A new line picks the cloud, portrait, name or talking actor by the speaker's key, and
 * the end of the conversation clears all of these but the clouds. The actors listen to
 * `Sentence_Presentation` in the same way.
 */
#include "game/story/dialog/dialog_views.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "game/story/dialog/dialog_presentation.h"
#include "game/story/sentences/sentence_presentation.h"

namespace sirrel {
namespace {

/// How far the tap sign rises and falls.
constexpr float kPointerBob = 2.5f;

}  // namespace

REGISTER(Dialog_Cutscene)
REGISTER(Dialog_CharacterSelector)
REGISTER(Dialog_SpeakerSelector)
REGISTER(Dialog_Pointer)
REGISTER(DialogCharacterController)

void Dialog_Cutscene::Enabled() {
  taminoCloud->object->SetLocalScale(Vec3{0});
  papagenoCloud->object->SetLocalScale(Vec3{0});
  Listen(Dialog_Presentation::NewLineStarted, &Dialog_Cutscene::ActivateCloud);
}

void Dialog_Cutscene::ActivateCloud(const Line& line) {
  // Part of the key is enough, so "Tamino_sad" would count too. A cloud once shown stays until
  // this is enabled again.
  if (Contains(line.character, "Tamino")) {
    taminoCloud->object->SetLocalScale(Vec3{1});
  } else if (Contains(line.character, "Papageno")) {
    papagenoCloud->object->SetLocalScale(Vec3{1});
  }
}

void Dialog_CharacterSelector::Enabled() {
  Listen(Dialog_Presentation::NewLineStarted, [this](const Line& line) { SelectCharacter(line.character); });
  Listen(Dialog_Presentation::DialogFinished, &Dialog_CharacterSelector::DeselectActiveCharacters);
}

void Dialog_CharacterSelector::SelectCharacter(std::string_view character) {
  // The whole name must match: a speaker without a portrait leaves none showing.
  for (const Ref<Object>& portrait : object->Children()) portrait->SetActive(portrait->name == character);
}

void Dialog_CharacterSelector::DeselectActiveCharacters() {
  for (const Ref<Object>& portrait : object->Children()) portrait->SetActive(false);
}

void Dialog_SpeakerSelector::Enabled() {
  ClearSpeaker();
  Listen(Dialog_Presentation::NewLineStarted, [this](const Line& line) { SelectSpeaker(line.character); });
  Listen(Dialog_Presentation::DialogFinished, &Dialog_SpeakerSelector::ClearSpeaker);
}

void Dialog_SpeakerSelector::SelectSpeaker(const std::string& character) {
  const size_t suffix = character.find('_');
  // In "Papageno_proud" the underscore is at 8, so the first 8 characters and a colon are shown. A
  // key without an underscore, or with one in front, is shown as it stands, without a colon; that
  // is also how the empty key clears the text.
  Get<Text>()->text = suffix != 0 && suffix != std::string::npos ? character.substr(0, suffix) + ":" : character;
}

void Dialog_Pointer::Enabled() {
  Listen(Dialog_Presentation::DialogStarted, &Dialog_Pointer::ShowIndicator);
  Listen(Dialog_Presentation::DialogFinished, &Dialog_Pointer::HideIndicator);
  HideIndicator();
}

void Dialog_Pointer::ShowIndicator() {
  // Also returns the sign to `home`, from which the relative move below starts. Shown again while
  // 1 unit up, it would otherwise bob between 1 and 3.5 instead of 0 and 2.5.
  SetShown(true);
  Tween().MoveBy({0, kPointerBob, 0},
                 {.seconds = 0.3f, .ease = Ease::IN_OUT_QUAD, .loop = Loop::PING_PONG, .name = "floating"});
}

void Dialog_Pointer::HideIndicator() { SetShown(false); }

void Dialog_Pointer::SetShown(bool shown) {
  // Stopped before the position is reset, or the running tween would move the sign away again.
  Tween().Stop("floating");
  object->SetLocalPosition(home);
  Get<Image>()->SetEnabled(shown);
  for (const Ref<Object>& child : object->Children()) child->SetActive(shown);
}

void DialogCharacterController::Enabled() {
  if (speaker.empty()) return;
  Listen(Dialog_Presentation::NewLineStarted, [this](const Line& line) { SetTalking(line.character == speaker); });
  Listen(Dialog_Presentation::DialogFinished, [this] { SetTalking(false); });
  // Sentences drive the actor just as lines do, by the same key.
  Listen(Sentence_Presentation::ShownNewSentence,
         [this](const std::string& character, const std::string& /*line*/) { SetTalking(character == speaker); });
  Listen(Sentence_Presentation::ShownAllSentences, [this] { SetTalking(false); });
}

void DialogCharacterController::PlayAnimation(std::string_view animationName, bool loopCondition) {
  characterAnimator->Play(animationName);
  if (characterAnimator->HasParameter("loop")) characterAnimator->SetBool("loop", loopCondition);
}

void DialogCharacterController::SetTalking(bool talking) {
  // Changes only from the opposite clip. A second line in a row does not restart "Talk", and any
  // other animation started through `PlayAnimation` is left to play.
  if (characterAnimator->CurrentClip() == (talking ? "Idle" : "Talk")) PlayAnimation(talking ? "Talk" : "Idle", true);
}

}  // namespace sirrel
