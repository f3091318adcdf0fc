/*
 * Loads the next scene in the background while notes rise one after another, each passing through
 * raise, fade and reset by way of tween callbacks. Once the load is ready, a fade to black
 * releases it. A tip is picked separately when its text is enabled.
 */
#include "game/game_state/scene_flow/loading_scene.h"

#include "engine/audio/sound.h"
#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/ui/text.h"

namespace sirrel {

REGISTER(Loader_SirrelAnimation)
REGISTER(Loader_Tips)

void Loader_SirrelAnimation::Enabled() {
  Sound::SetVolume(1);
  // Zero scale hides the notes until RaiseNote grows them.
  for (const Ref<Object>& note : object->Children()) note->SetLocalScale(Vec3{0});
  StartRoutine(_LoadAsync());
}

Routine Loader_SirrelAnimation::_LoadAsync() {
  co_await Seconds(0.1f);
  Scenes::LoadInBackground(sceneIndex);
  for (;;) {
    // Progress is checked once per pass over the notes, so four notes put about four seconds
    // between checks.
    if (Scenes::BackgroundProgress() == Scenes::kReady) FadeToLoadedScene();
    // With no notes to raise, the loop would never give the tick back.
    if (object->ChildCount() == 0) co_await NextFrame();
    for (const Ref<Object>& note : object->Children()) {
      RaiseNote(note);
      // A note needs at most about 0.7 + 0.2 seconds to rise and fade, so even a lone note is back
      // at its start before its next turn reads that position.
      co_await Seconds(1);
    }
  }
}

// The delay is the time to read the tip.
void Loader_SirrelAnimation::FadeToLoadedScene() {
  Log("Loaded scene with index: " + std::to_string(*sceneIndex));
  const Ref<Object> blackLoadScreen = object->Parent()->Children().back();
  // The screen is fully black after 2.5 + 0.5 = 3 seconds, and only then is the loaded scene
  // released.
  Tween(blackLoadScreen).ColorTo(kBlack, {.seconds = 0.5f, .delay = 2.5f, .done = Scenes::ReleaseBackgroundLoad});
}

void Loader_SirrelAnimation::RaiseNote(const Ref<Object>& note) {
  const Vec3 start = note->Position();
  Tween(note).ScaleTo(Vec3{1}, {.seconds = 0.1f, .ease = Ease::IN_OUT_QUAD});
  const float rise = Looks().Between(20.5f, 30.5f);
  Tween(note).MoveTo(Axes{.y = start.y + rise},
                     {.seconds = Looks().Between(0.5f, 0.7f), .done = [=, this] { NoteFade(note, start); }});
}

void Loader_SirrelAnimation::NoteFade(const Ref<Object>& note, Vec3 startPosition) {
  const auto reset = [=, this] { ResetNote(note, startPosition); };
  Tween(note).ColorTo(kWhite.WithAlpha(0), {.seconds = 0.2f, .ease = Ease::IN_OUT_QUAD, .done = reset});
}

void Loader_SirrelAnimation::ResetNote(const Ref<Object>& note, Vec3 startPosition) {
  // The note is moved and shrunk while still transparent, so its return is not seen.
  note->SetPosition(startPosition);
  note->SetLocalScale(Vec3{0});
  Tween(note).ColorTo(kWhite, {.seconds = 0.001f, .ease = Ease::IN_OUT_QUAD});
}

Tips Tips::FromJson(std::string_view jsonText) {
  Tips all;
  for (const Json& entry : Json::Parse(jsonText)["tips"].Items()) all.tips.push_back({entry["tip"].Text()});
  return all;
}

void Loader_Tips::Enabled() {
  const Tips tipsObj = Tips::FromJson(ReadContent("text/loadingScreenTips.json").value_or(""));
  Get<Text>()->text = Looks().Pick(tipsObj.tips).tip;
}

}  // namespace sirrel
