/*
 * Plays clips through sources in a scene and checks the voices they give to Sound: their position,
 * gain and pause. Time is passed in ticks, so positions can be worked out exactly. One test
 * carries the voices on to a device in memory, to cover the way from the clip to the samples.
 */
#include "engine/audio/sound_source.h"

#include <gmock/gmock.h>

#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using SoundSourceTest = SceneTest;

TEST_F(SoundSourceTest, PlaysForItsClipsLengthOverItsPitchWhateverTheTimeScale) {
  Play("- {name: A, SoundSource: {clip: serpent/roar, pitch: 2, playOnWake: true}}");
  const Ref<SoundSource> source = The<SoundSource>();
  // With game time at a standstill, the clip still ends after half its length, because sources run
  // on real time and the pitch is 2.
  Time::SetScale(0);
  ASSERT_TRUE(PassUntil([&] { return !source->IsPlaying(); }));
  EXPECT_NEAR(Time::RealNow(), source->clip.Length() / 2, Time::kTick);

  source->loop = true;
  source->object->Call("Play");
  source->SetPlaybackPosition(source->clip.Length() - 0.1f);
  Pass(0.2f);
  // 0.2 seconds at pitch 2 cover 0.4 of the clip: 0.1 to its end and 0.3 into the next round.
  EXPECT_NEAR(source->PlaybackPosition(), 0.3f, 1e-3f);

  source->clip = SoundClip("ui/click");
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  source->PlayOnce(SoundClip("ui/back"));
  EXPECT_EQ(Sound::Voices().size(), 2u);
  // Deactivating silences both the clip and the one-off sound, and Play on an inactive object adds
  // no voice.
  source->object->SetActive(false);
  source->Play();
  EXPECT_TRUE(Sound::Voices().empty());
}

TEST_F(SoundSourceTest, ThePauseHoldsAllButThoseThatIgnoreIt) {
  Play(R"(
- {name: Music, SoundSource: {clip: music/menu, playOnWake: true}}
- {name: Click, SoundSource: {clip: music/menu, playOnWake: true, ignoresPause: true}})");
  Sound::SetPaused(true);
  Pass(1);
  EXPECT_TRUE(Sound::Voices()[0].paused);
  Sound::SetPaused(false);
  Pass(1);
  EXPECT_NEAR(The<SoundSource>("Music")->PlaybackPosition(), 1, 1e-3f);
  // Click ran through both seconds, while Music gained nothing during the paused one and went on
  // from where it was.
  EXPECT_NEAR(The<SoundSource>("Click")->PlaybackPosition(), 2, 1e-3f);
}

TEST_F(SoundSourceTest, IsHeardByItsVolumeAndItsDistanceFromTheCamera) {
  Play(R"(
- {name: Eye, tag: MainCamera, at: [0, 0, -10]}
- {name: Fire, SoundSource: {clip: torch/fire, loop: true, playOnWake: true, volume: 0.8, range: 20}})");
  Sound::SetVolume(0.5f);
  // Volume 0.8 times the overall 0.5 gives 0.4, which still holds at 10 units, half the range. At
  // 15 a quarter of it is left, and at 20 nothing. Eye has the camera's tag but no Camera, so the
  // tag is enough to be the listener.
  for (const Vec2 step : {Vec2{0, 0.4f}, {10, 0.4f}, {15, 0.1f}, {-20, 0}}) {
    Named("Eye")->SetPosition({step.x, 0, -10});
    EXPECT_NEAR(Sound::Voices().at(0).gain, step.y, 1e-5f) << step.x;
  }
}

TEST_F(SoundSourceTest, BakedMusicAndEffectsReachTheDevice) {
  Play("- {name: A, SoundSource: {}}");
  for (const char* name : {"music/menu", "serpent/roar"}) {
    SoundDevice device(SoundDevice::MEMORY);
    The<SoundSource>()->Play(SoundClip(name));
    std::vector<float> heard;
    for (int tick = 0; tick < 120; ++tick) {
      // The tick comes first, so the device gets voices that are up to date; 120 rounds cover two
      // seconds, leaving room for a quiet opening.
      Ticks(1);
      device.Update(Sound::Voices());
      device.Render(heard);
    }
    EXPECT_GT(std::ranges::max(heard), 0.03f) << name;
  }
}

TEST_F(SoundSourceTest, AnUnknownClipIsReportedWithItsLine) {
  Play("- name: A\n  SoundSource: {clip: no/such}");
  EXPECT_THAT(TakeFaults(), testing::ElementsAre("test scene:2: there is no sound 'no/such'"));
}

}  // namespace
}  // namespace sirrel
