#include "game/game_state/scene_flow/loader.h"

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/game_state/scene_flow/loading_scene.h"

namespace sirrel {
namespace {

constexpr float kOpeningSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

REGISTER(Loader)

void Loader::Woken() {
  instance = Ref<Loader>(this);
  Get<Image>()->SetTint(kBlack);
  StartRoutine(_FadeIn());
}

// The event does not hang on the tween, which a cutscene's own fade may replace.
Routine Loader::_FadeIn() {
  Fade(kClear, kOpeningSeconds);
  co_await RealSeconds(kOpeningSeconds);
  LoadedScene.Raise();
}

void Loader::LoadNewScene(int sceneIndex) {
  instance->Leave([sceneIndex] {
    Loader_SirrelAnimation::sceneIndex = sceneIndex;
    Scenes::Load(Scenes::IndexOf("Scene_Loader"));
  });
}

void Loader::LoadNewSceneWithoutLoader(int sceneIndex) {
  instance->Leave([sceneIndex] { Scenes::Load(sceneIndex); });
}

void Loader::GoToBlack() { instance->Fade(kBlack, kFadeSeconds); }
void Loader::GoFromBlack() { instance->Fade(kClear, kFadeSeconds); }
bool Loader::IsChangingScene() { return *instance && instance->leaving; }
bool Loader::HidesScene() { return IsChangingScene() || (*instance && instance->Get<Image>()->Tint().a > 0); }

void Loader::Leave(std::function<void()> load) {
  // A second change during the fade-out is dropped, as a repeated fade to black of the same length would be.
  if (std::exchange(leaving, true)) return;
  Time::SetScale(1);
  const auto change = [load = std::move(load)] {
    Time::SetScale(1);
    load();
  };
  Tween().Stop();
  Tween().ColorTo(kBlack, {.seconds = kFadeSeconds, .ease = Ease::LINEAR, .realTime = true, .done = change});
}

void Loader::Fade(Color color, float seconds) {
  // A cutscene's fade during a scene change would replace the fade-out, and the change with it, leaving the scene dark.
  if (!leaving) Tween().ColorTo(color, {.seconds = seconds, .ease = Ease::IN_OUT_QUAD, .realTime = true});
}

}  // namespace sirrel
