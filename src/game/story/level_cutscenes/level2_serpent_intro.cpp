/*
 * Stops the character at a trigger, shakes the camera for 3 s, shows a remark and returns control
 * when it is over. Two strands run side by side: the stop, which waits for a landing if he is in
 * the air, and the chain from the shake through PapagenoSpeak to _EndCutscene.
 */
#include "game/story/level_cutscenes/level2_serpent_intro.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/characters/input/input_controller.h"
#include "game/characters/locomotion/jumping.h"
#include "game/characters/locomotion/running.h"
#include "game/story/sentences/sentence_presentation.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/story/staging.h"
#include "game/world/contact.h"

namespace sirrel {
namespace {

constexpr const char* kRemark = "SerpentIntro";

}  // namespace

REGISTER(Cutscene_Level2_SerpentIntro)

void Cutscene_Level2_SerpentIntro::TriggerEntered(Collider& other) {
  if (!IsCharacter(other)) return;
  // Comes before the check of his feet, because ResetMovement unsubscribes; the other way round,
  // his next landing would stop him a second time.
  Listen(PlayableCharacter_Jumping::Grounded, &Cutscene_Level2_SerpentIntro::ResetMovement);
  StartCutscene();
  // On foot he has no landing to wait for, and would run on through the shaking and his remark.
  const Ref<PlayableCharacter_Jumping> feet = other.GetInChildren<PlayableCharacter_Jumping>();
  if (feet->grounded && !feet->jumping) ResetMovement();
}

void Cutscene_Level2_SerpentIntro::Lint() { Sentence_Loader::Require(kRemark, {0}); }

void Cutscene_Level2_SerpentIntro::StartCutscene() {
  SetupCutsceneCameraSettings();
  // Spends the trigger at once, so that entering it again cannot start a second shake.
  Get<Collider>()->SetEnabled(false);
  OnCutsceneStarted();
  if (tremor) tremor->SetActive(true);
  const auto speak = [this] { PapagenoSpeak(); };
  Tween(Camera::Main()->object).Shake({0.1f, 0.1f, 0}, {.seconds = 3, .ease = Ease::IN_OUT_QUAD, .done = speak});
}

void Cutscene_Level2_SerpentIntro::SetupCutsceneCameraSettings() const {
  SetDialogAnchors({{"Main", cameraPosition}, {"Papageno", cameraPosition}});
}

void Cutscene_Level2_SerpentIntro::ResetMovement() {
  Unsubscribe(PlayableCharacter_Jumping::Grounded);
  PlayableCharacter_Running::StopMovement(true);
  // A direction held at the moment of the stop would otherwise remain in these shared values.
  Input_Controller::xAxis = 0;
  Input_Controller::yAxis = 0;
}

void Cutscene_Level2_SerpentIntro::PapagenoSpeak() {
  Sentence_Selector::ShowSentence(kRemark, 0);
  StartRoutine(_EndCutscene());
}

Routine Cutscene_Level2_SerpentIntro::_EndCutscene() {
  // The remark has to be shown before this wait, which could otherwise find silence and give
  // control back at once.
  co_await Sentence_Presentation::Silence();
  OnCutsceneEnded();
  PlayableCharacter_Running::EnableMovement();
  ResumeFollowing();
  SetEnabled(false);  // Which also disarms a stop that is still waiting for a landing.
}

}  // namespace sirrel
