/*
 * Keeps one list of the sources that have sounded, shared by the whole game. Sources enter it
 * through NoteSounding, Step advances them and drops the finished ones, and Voices turns the rest
 * into a flat list with final gains.
 */
#include "engine/audio/sound.h"

#include "engine/audio/sound_source.h"
#include "engine/core/run_state.h"
#include "engine/scene/stage.h"

namespace sirrel {
namespace {

struct State {
  float volume = 1;
  bool paused = false;
  std::vector<Ref<SoundSource>> sounding;
  Ref<Object> camera;
};

RunState<State> state;

Ref<Object> HearingCamera() {
  if (state->camera && state->camera->IsActive()) return state->camera;
  // A cutscene may switch the main camera off; the sounds then stay as that one last heard them.
  if (const Ref<Object> found = FindTagged("MainCamera")) state->camera = found;
  return state->camera;
}

float Nearness(const SoundSource& source, const Ref<Object>& camera) {
  if (source.range <= 0 || !camera) return 1;
  // With a range of 10, a source 5 away is at full strength, one 7.5 away gives 0.5 squared, so
  // 0.25, and one 10 away gives 0. Depth does not count.
  const float near =
      InverseLerp(source.range, source.range / 2, Distance(source.Position().XY(), camera->Position().XY()));
  return near * near;  // A straight line would sound like a sudden end.
}

}  // namespace

float Sound::Volume() { return state->volume; }
void Sound::SetVolume(float volume) { state->volume = Clamp01(volume); }
bool Sound::IsPaused() { return state->paused; }
void Sound::SetPaused(bool paused) { state->paused = paused; }
void Sound::NoteSounding(SoundSource& source) { state->sounding.emplace_back(source); }

void Sound::Step() {
  // Advance must run once per source and step, as it both moves the source on and tells whether it
  // stays.
  std::erase_if(state->sounding, [](const Ref<SoundSource>& source) { return !source || !source->Advance(); });
}

std::vector<Voice> Sound::Voices() {
  std::vector<Voice> voices;
  const Ref<Object> camera = HearingCamera();
  for (const Ref<SoundSource>& source : state->sounding) {
    // A source can vanish after the last Step and still be listed.
    if (!source) continue;
    const float gain = state->volume * Clamp01(source->volume) * Nearness(*source, camera);
    const auto add = [&](const SoundSource::Playback& playback, bool loop) {
      voices.push_back({playback.voice, playback.clip.Asset(), playback.startedAt,
                        static_cast<float>(playback.position), gain * Clamp01(playback.share), source->pitch, loop,
                        source->IsPaused()});
    };
    if (source->IsPlaying()) add(source->main, source->loop);
    // Extras are added even when the main sound is not playing, and they never loop.
    for (const SoundSource::Playback& extra : source->extras) add(extra, false);
  }
  return voices;
}

}  // namespace sirrel
