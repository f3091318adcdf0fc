/*
 * Renders voices into memory and measures the samples, once with the sound cached and once
 * streamed. Each step passes the device the full list of voices with Update and then takes the
 * sound with Render. The device tells voices by their id, so tests reuse an id to go on with a
 * voice and take a new one to start afresh.
 */
#include "engine/audio/sound_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/sound_file.h"
#include "engine/storage/data_folder.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

constexpr float kAmplitude = 0.5f;

/// Plays a quarter of a second of 200 Hz, which loops without a seam: cached, and then streamed.
class SoundDeviceTest : public SceneTest, public testing::WithParamInterface<bool> {
 protected:
  SoundDeviceTest() {
    std::vector<float> samples;
    for (int frame = 0; frame < SoundDevice::kRate / 4; ++frame) {
      // Each frame holds the same sample twice, for left and right. A quarter second at 200 Hz is
      // 50 whole waves, so the end meets the beginning.
      samples.insert(samples.end(), 2, kAmplitude * std::sin(2 * std::numbers::pi * 200 * frame / SoundDevice::kRate));
    }
    EXPECT_TRUE(WriteWav(tone.path, samples, SoundDevice::kRate));
  }

  /// What is heard during the next ticks.
  std::vector<float> Listen(const std::vector<Voice>& voices, int ticks) {
    std::vector<float> heard;
    for (int tick = 0; tick < ticks; ++tick) {
      device.Update(voices);
      device.Render(heard);
    }
    return heard;
  }

  /// The peak once a change has settled.
  float Level(const std::vector<Voice>& voices) {
    Listen(voices, 2);
    return Peak(Listen(voices, 2));
  }

  static float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  // The voices point to this asset; being declared before the device, it is destroyed after it.
  SoundAsset tone{"tone", DataPath("tone.wav"), 0.25f, GetParam()};
  SoundDevice device{SoundDevice::MEMORY};
};

TEST_P(SoundDeviceTest, FollowsAVoiceThroughGainPauseAndEnd) {
  EXPECT_NEAR(Level({{.id = 1, .sound = &tone}}), kAmplitude, 0.02f);
  EXPECT_NEAR(Level({{.id = 1, .sound = &tone, .gain = 0.2f}}), 0.2f * kAmplitude, 0.01f);
  // The pause lasts longer than the whole tone, so a voice that ran on in secret would be silent
  // when resumed.
  Listen({{.id = 1, .sound = &tone, .paused = true}}, 30);
  EXPECT_LT(Level({{.id = 1, .sound = &tone, .paused = true}}), 0.001f);
  EXPECT_NEAR(Level({{.id = 1, .sound = &tone}}), kAmplitude, 0.02f);

  // A game that runs behind the device still lists a voice that has been heard to its end.
  Listen({{.id = 1, .sound = &tone}}, 4);
  EXPECT_LT(Peak(Listen({{.id = 1, .sound = &tone}}, 30)), 0.001f);

  EXPECT_GT(Level({{.id = 2, .sound = &tone}}), 0.4f);
  EXPECT_LT(Level({}), 0.001f);
  // Only 0.01 seconds are left at this position, less than a tick, so it is over before Level
  // starts to measure.
  EXPECT_LT(Level({{.id = 3, .sound = &tone, .startedAt = 0.24f, .position = 0.24f}}), 0.001f);
}

TEST_P(SoundDeviceTest, LoopsWithoutASeamAndOutlivesAStall) {
  const std::vector<Voice> voices{{.id = 1, .sound = &tone, .loop = true}};
  std::vector<float> heard = Listen(voices, 240);
  float steepest = 0;
  // Left and right alternate, so the sample before on the same side is two back.
  for (size_t i = 2; i < heard.size(); ++i) steepest = std::max(steepest, std::abs(heard[i] - heard[i - 2]));
  EXPECT_LT(steepest, 0.016f);  // The tone's own steepest step is 0.0143.

  // Three seconds are rendered without an Update, as when the game hangs.
  device.Render(heard, 3 * SoundDevice::kRate);
  EXPECT_NEAR(Level(voices), kAmplitude, 0.02f);
}

TEST_P(SoundDeviceTest, ACrowdOfSoundsDoesNotClip) {
  std::vector<Voice> voices;
  for (uint64_t id = 1; id <= 12; ++id) voices.push_back({.id = id, .sound = &tone});
  const std::vector<float> heard = Listen(voices, 15);
  // Twelve tones of 0.5 add up to 6, six times full scale, yet the peak must stay between about
  // 0.8 and 1.
  EXPECT_NEAR(Peak(heard), 0.9f, 0.1001f);
  const size_t nearFullScale = std::count_if(heard.begin(), heard.end(), [](float x) { return std::abs(x) > 0.98f; });
  // A sine turned down to full scale spends about an eighth of its time above 0.98; one cut off
  // from 6 would spend about nine tenths there.
  EXPECT_LT(nearFullScale, heard.size() / 5) << "The wave is flattened instead of turned down";
}

TEST_P(SoundDeviceTest, AMissingFileIsSilent) {
  tone.path = DataPath("missing.wav");
  EXPECT_EQ(Level({{.id = 1, .sound = &tone, .loop = true}}), 0);
}

INSTANTIATE_TEST_SUITE_P(CachedAndStreamed, SoundDeviceTest, testing::Bool());

}  // namespace
}  // namespace sirrel
