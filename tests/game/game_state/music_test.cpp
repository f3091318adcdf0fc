/*
 * Checks how music and ambience change over time, by sending requests to two static controllers
 * and reading the volume, clip and position of their sound sources. The constructor starts a level
 * for each test. Entering another level replaces both sources, so the fixture looks them up again
 * there.
 */
#include "game/game_state/music.h"

#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"
#include "game/characters/playable_character.h"
#include "support/scene_test.h"

namespace sirrel {
namespace {

using Music = Audio_OSTController;
using Ambience = Audio_AmbientsController;

class MusicTest : public SceneTest {
 protected:
  MusicTest() { EnterLevel(); }

  void EnterLevel(const std::string& more = "") {
    Play(R"(
- {name: Music, SoundSource: {loop: true}, Audio_OSTController: {}}
- {name: Ambience, SoundSource: {loop: true}, Audio_AmbientsController: {}}
)" + more);
    music = The<SoundSource>("Music");
    ambience = The<SoundSource>("Ambience");
  }

  const SoundClip calm{"music/level1"};
  const SoundClip wild{"music/chase"};
  Ref<SoundSource> music;
  Ref<SoundSource> ambience;
};

TEST_F(MusicTest, OneTrackFadesOutInStepsBeforeTheNextFadesIn) {
  Music::PlayOST(calm, 0.5f);
  Ambience::PlayAmbient(SoundClip("ambience/level1"), 0.5f);
  Pass(1.4f);
  // After 1.4 seconds the music is at full volume and the ambience half way to its 0.5.
  EXPECT_EQ(music->volume, 0.5f);
  EXPECT_NEAR(ambience->volume, 0.25f, 1e-4f);

  // A request for the track already playing is ignored, its new volume included.
  Music::PlayOST(calm, 0.9f);
  Pass(1);
  EXPECT_EQ(music->volume, 0.5f);

  Music::PlayOST(wild, 0.3f);
  Pass(1.4f);
  // Fading out comes first: the old clip stays in place until its volume is 0.
  EXPECT_EQ(music->clip, calm);
  EXPECT_EQ(music->volume, 0);
  Pass(1);
  EXPECT_EQ(music->clip, wild);
  EXPECT_EQ(music->volume, 0.3f);

  Music::StopOST();
  Ambience::StopAmbient();
  Pass(3.1f);
  EXPECT_TRUE(Sound::Voices().empty());
}

TEST_F(MusicTest, TheNewestRequestWins) {
  Music::PlayOST(calm, 0.5f);
  Pass(2);
  Music::PlayOST(wild, 0.5f);
  Pass(0.5f);
  Music::PlayOST(calm, 0.5f);
  Pass(3.5f);
  EXPECT_EQ(music->clip, calm);
  // 2 + 0.5 + 3.5 seconds: the track went on through the interrupted change and was not restarted.
  EXPECT_NEAR(music->PlaybackPosition(), 6, 0.01f);

  Music::StopOST();
  Pass(0.5f);
  // Comes while the stop is still fading and has to cancel it.
  Music::PlayOST(wild, 0.5f);
  Pass(4);
  EXPECT_TRUE(music->IsPlaying() && music->clip == wild);
  EXPECT_EQ(music->volume, 0.5f);
}

TEST_F(MusicTest, AfterADeathTheMusicGoesOnFromWhereItWas) {
  Music::PlayOST(calm, 0.5f);
  Pass(42.5f);
  PlayableCharacter::PlayableCharacterDeath.Raise();
  Pass(3.5f);
  EXPECT_FALSE(music->IsPlaying());
  // The first round resumes at the moment of death, 42.5, without the 3.5 seconds after it. With
  // the flag cleared, the second starts at 0.
  for (const float position : {42.5f, 0.0f}) {
    EnterLevel();
    Music::PlayOST(calm, 0.5f);
    EXPECT_NEAR(music->PlaybackPosition(), position, 0.01f);
    Music::playFromDeath = false;
  }

  // Without controllers in the scene the calls have to do nothing.
  Play("[]");
  Music::PlayOST(calm, 0.5f);
  Ambience::StopAmbient();
  EXPECT_TRUE(Sound::Voices().empty());
}

TEST_F(MusicTest, ZonesAnswerOnlyTheCharacter) {
  EnterLevel(R"(
- BoxCollider: {size: 2, trigger: true}
  Audio_OSTChanger: {stopTrack: true, audioTrackToPlay: music/chase, volume: 0.3}
  Audio_AmbientsChanger: {stopTrack: true}
- {name: Crate, Body: {gravityScale: 0}, BoxCollider: {size: 1}}
- {name: Hero, tag: PlayableCharacter, at: [9, 0], Body: {gravityScale: 0}, BoxCollider: {size: 1}})");
  Music::PlayOST(calm, 0.5f);
  Ambience::PlayAmbient(SoundClip("ambience/level1"), 0.5f);
  // The crate sits in the zone from the start but lacks the character's tag.
  Pass(4);
  EXPECT_TRUE(music->clip == calm && ambience->IsPlaying());

  // The zone reaches to x = 1 and the hero's box now spans 0.7 to 1.7, so they overlap.
  Named("Hero")->SetPosition({1.2f, 0, 0});
  Pass(4);
  EXPECT_TRUE(music->IsPlaying() && music->clip == wild);
  EXPECT_EQ(music->volume, 0.3f);
  EXPECT_FALSE(ambience->IsPlaying());
}

TEST_F(MusicTest, TheMenusMusicRunsOnThroughTheLoadingSceneAndEndsWithALevel) {
  const std::string scene = "- {SoundSource: {clip: music/menu, playOnWake: true}, Audio_LevelsToLoading: {}}";
  Play(scene, 1);
  Pass(1);
  Play(scene, 2);
  ASSERT_EQ(Sound::Voices().size(), 1u);
  // The second scene brings a source of its own, yet one voice remains and it is one second in, so
  // the first has carried over.
  EXPECT_NEAR(Sound::Voices()[0].position, 1, 0.01f);
  Play("[]", 3);
  Ticks(1);
  EXPECT_FALSE(The<SoundSource>());
}

}  // namespace
}  // namespace sirrel
