/*
 * Runs the character from waking to the reload after its death. Waking announces it and puts its
 * body in `staticRB`, through which the static methods reach it; enabling subscribes to the events
 * that drive the rest. Loaded player data places it and restores its count, damage makes it flash,
 * and a lit torch stores the count. Zero health leads through `Die` to loading the scene again.
 */
#include "game/characters/playable_character.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "game/characters/camera/camera_earthquake.h"
#include "game/game_state/game_progress.h"
#include "game/game_state/hud/health_bar.h"
#include "game/game_state/player_data_object.h"
#include "game/game_state/scene_flow/loader.h"
#include "game/world/checkpoint_torch.h"

namespace sirrel {

void PlayableCharacter::Woken() {
  // Listeners run before `sr` and `staticRB` are filled in below, so they must not rely on either.
  PlayableInstanceSet.Raise(*this);
  sr = GetInChildren<Sprite>(Search::ALL);
  staticRB = Get<Body>();
}

void PlayableCharacter::OnEnableOverride() {
  // The playground switches between characters that have all woken.
  staticRB = Get<Body>();
  UI_HealthBar::maxHP = maxHealth;
  Listen(PlayerDataObject::DataLoaded, &PlayableCharacter::SetToStartPosition);
  Listen(UI_HealthBar::HealthReachedZero, &PlayableCharacter::Die);
  Listen(UI_HealthBar::PlayerTakenDamage, &PlayableCharacter::ChangeSpriteToWhite);
  Listen(Checkpoint_Torch::CheckpointLitStatic, &PlayableCharacter::SaveStardust);
}

void PlayableCharacter::AddStardust(int amount) {
  // Raised before the field changes: with a count of 4 and an amount of 2, listeners are given 4
  // and 6 while `stardustCount` still reads 4.
  StardustCountChanged.Raise(stardustCount, stardustCount + amount);
  stardustCount += amount;
}

bool PlayableCharacter::HasDied() { return *staticRB && staticRB->Get<PlayableCharacter>()->dead; }

void PlayableCharacter::TurnAround(std::string_view direction) {
  if (direction == "left") staticRB->AddImpulse({-1, 0});
  if (direction == "right") staticRB->AddImpulse({1, 0});
}

void PlayableCharacter::SetToStartPosition() {
  // Only x and y come from the saved place; z stays as it was.
  if (ListenCheckpoint()) object->SetPosition(PlayerDataObject::playerData->StartingPosition().WithZ(Position().z));
  PlayableCharacterSet.Raise(*object);
  stardustCount = Data_GameProgress::GetStardustNumber(Scenes::ActiveName());
  // Comes last, so it wins over the saved place and over a listener of `PlayableCharacterSet` that
  // has moved the character.
  if (overridePos != Vec3{}) object->SetPosition(overridePos);
}

// The first matching name decides. In a scene that matches none, the saved place is not used.
bool PlayableCharacter::ListenCheckpoint() {
  const std::string scene = Scenes::ActiveName();
  if (Contains(scene, "Level1")) return Data_GameProgress::Level1_WatchedIntro();
  if (Contains(scene, "Level2")) return Data_GameProgress::Level2_WatchedIntro();
  if (Contains(scene, "Level3")) return Data_GameProgress::Level3_WatchedIntro();
  if (Contains(scene, "Level4")) return Data_GameProgress::Level4_WatchedQueenIntro();
  if (Contains(scene, "Level5")) return Data_GameProgress::Level5_WatchedIntro();
  return Contains(scene, "Level6") && Data_GameProgress::Level6_WatchedIntro();
}

void PlayableCharacter::SaveStardust() const {
  const std::string scene = Scenes::ActiveName();
  if (Data_GameProgress::GetStardustNumber(scene) == stardustCount) return;
  Data_GameProgress::SetStardustNumber(stardustCount, scene);
}

void PlayableCharacter::ChangeSpriteToWhite() {
  Camera_Earthquake::InitiateEarthquake({Looks().Between(-0.2f, 0.2f), Looks().Between(-0.2f, 0.2f), 0}, 0.3f);
  if (!sr) return;
  sr->shader = Shader::FLAT;
  sr->color = kWhite;
  StartLastingRoutine(_ChangeSpriteToNormal());
}

Routine PlayableCharacter::_ChangeSpriteToNormal() {
  co_await Seconds(0.1f);
  sr->shader = Shader::NORMAL;
  sr->color = kWhite;
}

void PlayableCharacter::Die() {
  // Later calls end here, so one death is announced once and starts one reload.
  if (std::exchange(dead, true)) return;
  ChangeSpriteToWhite();
  PlayableCharacterDeath.Raise();
  StartRoutine(_WaitForReload());
}

Routine PlayableCharacter::_WaitForReload() {
  co_await Seconds(3.5f);
  // The player may have just chosen to leave for the menu, and the reload would take him back into the level.
  if (!Loader::IsChangingScene()) Scenes::Load(Scenes::ActiveIndex());
}

}  // namespace sirrel
