/*
 * Lights a torch when the character enters its trigger, and saves the game there. Loaded
 * checkpoint data first tells each torch whether its position is on the list, and only an unlisted
 * one reacts. Lighting counts it, plays its effects, writes the save, reports whether that worked
 * and switches the torch off. The beam of light listens to its parent torch and then runs its own
 * tweens.
 */
#include "game/world/checkpoint_torch.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "game/game_state/checkpoint_system.h"
#include "game/game_state/hud/health_bar.h"
#include "game/game_state/hud/notification.h"
#include "game/game_state/hud/save_warning.h"
#include "game/game_state/player_data_object.h"
#include "game/game_state/save_file.h"
#include "game/story/sentences/sentence_presentation.h"
#include "game/story/sentences/sentence_selector.h"
#include "game/world/contact.h"
#include "game/world/party/button_draggable.h"

namespace sirrel {
namespace {

constexpr const char* kRemarks = "checkpoint";

/// Says one of these, unless a remark is showing.
void Remark(std::initializer_list<int> ids) {
  if (!Sentence_Presentation::currentlyActive) {
    Sentence_Selector::ShowSentence(kRemarks, Chance().Pick(std::vector(ids)));
  }
}

Checkpoint_Position RecordOf(Vec3 position) { return {position.x, position.y, position.z}; }

}  // namespace

REGISTER(Checkpoint_Torch)
REGISTER(Checkpoint_Activation)

void Checkpoint_Torch::InteractPlayableCharacter() { alreadyActive ? Remark({0}) : Remark({8, 9}); }
void Checkpoint_Torch::InteractPapageno() { alreadyActive ? Remark({1, 2, 3}) : Remark({5, 6, 7}); }
void Checkpoint_Torch::InteractSpirits() { Remark({4}); }

void Checkpoint_Torch::Lint() {
  // These ids mirror the ones in the three Interact methods, so change both together. Those of
  // Papageno and the spirits are needed only where their buttons are in the scene.
  Sentence_Loader::Require(kRemarks, {0, 8, 9});
  if (Button_Draggable::IsInScene(Button_Draggable::kPapageno)) Sentence_Loader::Require(kRemarks, {1, 2, 3, 5, 6, 7});
  if (Button_Draggable::IsInScene(Button_Draggable::kSpirits)) Sentence_Loader::Require(kRemarks, {4});
}

void Checkpoint_Torch::OnEnableOverride() {
  Interactive::OnEnableOverride();
  Listen(CheckpointSystem::CheckpointDataLoaded, &Checkpoint_Torch::CheckThisTorch);
}

void Checkpoint_Torch::CheckThisTorch() {
  // Its position is all that identifies a torch in the list, so one that is moved in the level may
  // no longer match older saves.
  alreadyActive = std::ranges::count(*CheckpointSystem::activatedCheckpoints, RecordOf(Position())) > 0;
  checkedPos = !alreadyActive;
  if (alreadyActive) ActivateParticles();
}

void Checkpoint_Torch::TriggerEntered(Collider& other) {
  // Before CheckThisTorch() has run, both flags are false. Testing `checkedPos` keeps a torch that
  // was lit earlier from being lit and counted again by an early contact.
  if (!checkedPos || alreadyActive || !IsCharacter(other)) return;
  Interactive::TriggerEntered(other);
  ActivateCheckpoint();
  ShouldActivate.Raise();
}

void Checkpoint_Torch::ActivateCheckpoint() {
  ++*checkpointsLit;
  ActivateParticles();
  Get<SoundSource>()->Play();
  // Those who hear of the lighting write files of their own, which count too.
  Listen(SaveFile::WriteFailed, [this] { saveFailed = true; });
  // Saved only after the listener is in place, or a failure raised during these writes would go
  // unheard.
  Save();
  alreadyActive = true;
  TurnFromInteractive();
  CheckpointLitStatic.Raise();
  // Only once every write has worked: a torch that said so over a lost file would promise a start that is not kept.
  if (Preferences::Flush() && !saveFailed) {
    UI_Notification::ShowNotification("game saved");
  } else {
    UI_SaveWarning::Show();
  }
  SetEnabled(false);
}

void Checkpoint_Torch::Save() const {
  // The start lies a third of a unit above the torch: a torch at height 2 gives about 2.33. The
  // list gets the unshifted position, since CheckThisTorch() compares with that.
  PlayerDataObject::UpdateStartingPosition(Position() + Vec3{0, 1.0f / 3, 0});
  PlayerDataObject::UpdateHP(UI_HealthBar::currentHP);
  PlayerDataObject::UpdateAndSave();
  CheckpointSystem::AddObjectToList(RecordOf(Position()));
}

void Checkpoint_Torch::ActivateParticles() {
  const Ref<Object> flameParticles = object->Child(0);
  flameParticles->SetActive(true);
  flameParticles->Get<SoundSource>()->Play();
}

void Checkpoint_Activation::Enabled() {
  // Zero width hides the beam until the torch is lit.
  object->SetLocalScale({0, 1, 0});
  Listen(GetInParents<Checkpoint_Torch>()->ShouldActivate, &Checkpoint_Activation::Activate);
}

void Checkpoint_Activation::Activate() {
  particles->Play();
  Tween().ScaleTo(Axes{.y = 50}, {.seconds = 0.4f, .name = "y"});
  // The height grows from 0 to 0.4 seconds, the width from 0.1 to 0.5. ScaleDown() then takes 0.2,
  // so the beam is gone after about 0.7 seconds.
  Tween().ScaleTo(Axes{.x = 0.03f}, {.seconds = 0.4f, .delay = 0.1f, .name = "x", .done = [this] { ScaleDown(); }});
}

void Checkpoint_Activation::ScaleDown() { Tween().ScaleTo(Axes{.x = 0}, {.seconds = 0.2f}); }

}  // namespace sirrel
